// Fuzz target of the text-list reader: any bytes read without fault, and what was read
// comes back unchanged through the writer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "files/ColorEntryVector.h"
#include "files/TextLines.h"
#include "files/TxtColorList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TColorEntryVector entries;
  TComments comments;
  ReadTxtLines(DecodeText(std::string(reinterpret_cast<const char*>(data), size)), entries, comments);

  TColorEntryVector again;
  TComments againComments;
  ReadTxtLines(DecodeText(EncodeTextLines(TxtListLines(entries, comments))), again, againComments);
  FUZZ_CHECK(again.Colors() == entries.Colors());
  for (const TColor color : entries.Colors()) {
    FUZZ_CHECK(againComments.GetCommentText(color) == comments.GetCommentText(color));
  }
  return 0;
}
