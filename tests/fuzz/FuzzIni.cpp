// Fuzz target of the settings reader: any bytes read without fault into settings within
// their ranges, byte-order marks in front change nothing, and what was read comes back
// unchanged after it has been written into the same file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "app/model/Settings.h"
#include "toolkit/IniFile.h"

namespace {

bool InRanges(const TSettings& s) {
  const int colours = s.NumberOfColours;
  return (colours == 0 || colours == 6 || colours == 18 || colours == 36 || colours == 54) &&
         s.ColorChart >= -1 && s.ColorChart < kDisplayTypeCount && s.ZoomState >= 0 && s.ZoomState <= 3 &&
         s.MixMode >= -1 && s.MixMode <= 2 && s.PickingArea >= -1 && s.PickingArea <= 3;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TIniFile ini = TIniFile::FromText(text);
  const TSettings settings = LoadSettings(ini);
  FUZZ_CHECK(InRanges(settings));

  const TIniFile marked = TIniFile::FromText("\xEF\xBB\xBF\xEF\xBB\xBF" + std::string(text));
  FUZZ_CHECK(LoadSettings(marked) == settings);

  SaveSettings(ini, settings);
  const std::string written = ini.Text();
  TIniFile reread = TIniFile::FromText(written);
  FUZZ_CHECK(LoadSettings(reread) == settings);
  SaveSettings(reread, settings);
  FUZZ_CHECK(reread.Text() == written);
  return 0;
}
