// Fuzz target of the GPL reader: any bytes read without fault or raise its error, and
// what was read comes back unchanged through the writer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "files/ColorListError.h"
#include "files/GPLReadWrite.h"
#include "files/TextLines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const TGPLReadWrite file(DecodeText(std::string(reinterpret_cast<const char*>(data), size)));
  TColorList colors;
  try {
    file.ReadColors(colors);
  } catch (const EColorListError&) {
    return 0;
  }
  TGPLReadWrite written;
  written.WriteColors(colors);
  const TGPLReadWrite reread(DecodeText(written.Text()));
  TColorList again;
  reread.ReadColors(again);
  FUZZ_CHECK(again.Entries() == colors.Entries());
  return 0;
}
