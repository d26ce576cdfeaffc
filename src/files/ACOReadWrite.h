// The ACO swatch file: blocks of big-endian 16-bit words (version, count, colour records;
// version 2 records carry UTF-16 names). Works on the file's bytes in memory.
#pragma once

#include <cstdint>
#include <string>

#include "files/ColorList.h"

class TACOReadWrite {
 public:
  static constexpr int kMaxColors = 65535;  // the count is one word

  TACOReadWrite() = default;
  explicit TACOReadWrite(std::string data) : FData(std::move(data)) {}

  // Reads from the current position to the end; Colors holds the last block's swatches.
  // Raises EColorListError on an unsupported version or colour space and when the data
  // ends inside a block ("Stream read error").
  void ReadColors(TColorList& colors);
  // Appends a version 1 and a version 2 block for every entry. Refuses a list longer than
  // kMaxColors before writing anything.
  void WriteColors(const TColorList& colors);
  const std::string& Data() const { return FData; }

 private:
  std::uint16_t ReadWord();
  void WriteWord(std::uint16_t word);

  std::string FData;
  std::size_t FPosition = 0;
};

// The colour of one swatch: colour space 0 RGB, 1 HSB, 2 CMYK or 8 greyscale.
TColor ACOSwatchColor(std::uint16_t space, std::uint16_t w, std::uint16_t x, std::uint16_t y,
                      std::uint16_t z);
