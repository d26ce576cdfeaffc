// Fuzz target of the settings reader: any bytes read without fault into settings within
// their ranges, as UTF-8 and as UTF-16 of either byte order; byte-order marks in front
// change nothing; what was read comes back unchanged after it has been written into the
// same file, in the file's own encoding; and a text saved as UTF-16 reads and writes back as
// the same text does in UTF-8.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "app/model/Settings.h"
#include "files/Utf.h"
#include "toolkit/IniFile.h"

namespace {

bool InRanges(const TSettings& s) {
  const int colours = s.NumberOfColours;
  return (colours == 0 || colours == 6 || colours == 18 || colours == 36 || colours == 54) &&
         s.ColorChart >= -1 && s.ColorChart < kDisplayTypeCount && s.ZoomState >= 0 && s.ZoomState <= 3 &&
         s.MixMode >= -1 && s.MixMode <= 2 && s.PickingArea >= -1 && s.PickingArea <= 3;
}

std::string Utf16Mark(bool bigEndian) { return bigEndian ? "\xFE\xFF" : "\xFF\xFE"; }

// Reads the file, writes the settings back into it and checks that the written file reads
// the same and is written again unchanged. Gives what was read and, in written, the file.
TSettings CheckRoundTrip(std::string_view text, std::string& written) {
  TIniFile ini = TIniFile::FromText(text);
  const TSettings settings = LoadSettings(ini);
  FUZZ_CHECK(InRanges(settings));
  SaveSettings(ini, settings);
  written = ini.Text();
  TIniFile reread = TIniFile::FromText(written);
  FUZZ_CHECK(LoadSettings(reread) == settings);
  SaveSettings(reread, settings);
  FUZZ_CHECK(reread.Text() == written);
  return settings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string written;
  const TSettings settings = CheckRoundTrip(text, written);

  // A UTF-16 mark counts only at the very start, so marks in front would hide it.
  if (!text.starts_with("\xFF\xFE") && !text.starts_with("\xFE\xFF")) {
    const TIniFile marked = TIniFile::FromText("\xEF\xBB\xBF\xEF\xBB\xBF" + std::string(text));
    FUZZ_CHECK(LoadSettings(marked) == settings);
  }

  for (const bool bigEndian : {false, true}) {
    // The bytes as the body of a UTF-16 file: broken units and an odd length included.
    std::string writtenUtf16;
    CheckRoundTrip(Utf16Mark(bigEndian) + std::string(text), writtenUtf16);
    FUZZ_CHECK(writtenUtf16.starts_with(Utf16Mark(bigEndian)));

    // The same text saved as UTF-16.
    if (!IsValidUtf8(text)) continue;
    TIniFile utf16 = TIniFile::FromText(Utf16Mark(bigEndian) + Utf8ToUtf16Bytes(text, bigEndian));
    FUZZ_CHECK(LoadSettings(utf16) == settings);
    SaveSettings(utf16, settings);
    FUZZ_CHECK(utf16.Text() == Utf16Mark(bigEndian) + Utf8ToUtf16Bytes(written, bigEndian));
  }
  return 0;
}
