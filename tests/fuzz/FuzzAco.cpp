// Fuzz target of the ACO reader: any bytes read without fault or raise its error, and
// what was read comes back unchanged through the writer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "files/ACOReadWrite.h"
#include "files/ColorListError.h"
#include "files/Utf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TACOReadWrite file(std::string(reinterpret_cast<const char*>(data), size));
  TColorList colors;
  try {
    file.ReadColors(colors);
  } catch (const EColorListError&) {
    return 0;
  }
  for (const auto& entry : colors.Entries()) {
    if (Utf8ToUtf16(entry.Text).size() > 65534) return 0;  // cut by the writer
  }
  TACOReadWrite written;
  written.WriteColors(colors);
  TACOReadWrite reread(written.Data());
  TColorList again;
  reread.ReadColors(again);
  FUZZ_CHECK(again.Entries() == colors.Entries());
  return 0;
}
