// The GPL palette: text lines, a colour line being "R G B<tab>name". Holds the file's lines;
// loading and saving them is the text-file code's.
#pragma once

#include <string>
#include <vector>

#include "files/ColorList.h"

class TGPLReadWrite {
 public:
  std::vector<std::string>& Lines() { return FLines; }
  const std::vector<std::string>& Lines() const { return FLines; }

  // Empties Colors and appends (name, colour) for each colour line, in line order. Raises
  // EColorListError for a number field that is a sign alone or outside 32 bits.
  void ReadColors(TColorList& colors) const;
  // Replaces the lines by one colour line per entry, in its order.
  void WriteColors(const TColorList& colors);

 private:
  std::vector<std::string> FLines;
};

// The palette's name line: the file name without its folder and its last extension.
std::string GPLNameLine(const std::string& fileName);
