// The GPL palette: text lines, a colour line being "R G B<tab>name". Holds the file's text
// (UTF-8, as TextLines decodes and encodes it); loading and saving it is the file code's.
#pragma once

#include <string>

#include "files/ColorList.h"

class TGPLReadWrite {
 public:
  TGPLReadWrite() = default;
  explicit TGPLReadWrite(std::string text) : FText(std::move(text)) {}

  // Empties Colors and appends (name, colour) for each colour line, in line order. Raises
  // EColorListError for a number field that is a sign alone or outside 32 bits.
  void ReadColors(TColorList& colors) const;
  // Replaces the text by one colour line per entry, in its order, each ended by CR LF.
  void WriteColors(const TColorList& colors);
  const std::string& Text() const { return FText; }

 private:
  std::string FText;
};

// The palette's name line: the file name without its folder and its last extension.
std::string GPLNameLine(const std::string& fileName);
