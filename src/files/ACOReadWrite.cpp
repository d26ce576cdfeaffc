// The ACO swatch file.
#include "files/ACOReadWrite.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "files/ColorListError.h"
#include "files/Utf.h"

namespace {

// Translates between the bytes of an ACO file and a TColorList. Both directions share FData: each
// word read moves FPosition on by two bytes, while writing appends to the end and leaves FPosition
// alone. ReadColors takes one block after another and empties the list at each, so the last block
// wins. WriteColors puts the version 2 block last, which is how names survive a round trip. An
// error in mid-block leaves the list partly filled, so callers should read into a list they can
// discard.
constexpr std::size_t kMaxNameUnits = 65534;  // the length word also counts the final zero

std::uint8_t InkChannel(std::uint16_t ink, std::uint16_t black) {
  // The inks are stored inverted: 65535 means no ink and 0 full ink, so both factors at 65535 give
  // 255. With ink 65535 and black 32768 the value is about 127.502, which rounds to 128.
  const double value = (black / 65535.0) * ((ink / 65535.0) * 255.0);
  return static_cast<std::uint8_t>(std::min(255.0, std::nearbyint(value)));
}

// The name cut to what the length word can count, never inside a surrogate pair.
std::u16string FittedName(std::u16string name) {
  if (name.size() <= kMaxNameUnits) return name;
  std::size_t size = kMaxNameUnits;
  // A high surrogate in last place has its partner beyond the cut, so it is dropped too and 65533
  // units remain.
  if (name[size - 1] >= 0xD800 && name[size - 1] <= 0xDBFF) --size;
  name.resize(size);
  return name;
}

}  // namespace

TColor ACOSwatchColor(std::uint16_t space, std::uint16_t w, std::uint16_t x, std::uint16_t y,
                      std::uint16_t z) {
  switch (space) {
    // The high byte is the channel. WriteColors stores channel * 256, so 200 is written as 51200
    // and comes back as 200.
    case 0: return ColorFromRGB(MakeRGB(w >> 8, x >> 8, y >> 8));
    // The divisors bring full-range words to the degrees and percents HSVToRGB takes: 65535 /
    // 655.35 is 100.
    case 1: return ColorFromRGB(HSVToRGB(THSV{w / 182.04, x / 655.35, y / 655.35}));
    case 2: return ColorFromRGB(MakeRGB(InkChannel(w, z), InkChannel(x, z), InkChannel(y, z)));
    default: {
      // Greyscale is computed in single precision.
      const float black = std::nearbyint(static_cast<float>(w) / 39.0625f);
      // A w of 0 gives white and 5000 gives 128, so grey 127. At 10000 the quotient is 256;
      // without the limit of 255 the subtraction would give -1, which wraps to white instead of
      // black.
      const auto grey = static_cast<std::uint8_t>(255 - static_cast<int>(std::min(255.0f, black)));
      return ColorFromRGB(MakeRGB(grey, grey, grey));
    }
  }
}

std::uint16_t TACOReadWrite::ReadWord() {
  // FPosition never passes the end, since it moves only after this check, so the unsigned
  // subtraction cannot wrap.
  if (FData.size() - FPosition < 2) throw EColorListError("Stream read error");
  // Going through unsigned char keeps bytes from 0x80 up from being sign-extended into the other
  // half of the word.
  const auto high = static_cast<unsigned char>(FData[FPosition]);
  const auto low = static_cast<unsigned char>(FData[FPosition + 1]);
  FPosition += 2;
  return static_cast<std::uint16_t>((high << 8) | low);
}

void TACOReadWrite::WriteWord(std::uint16_t word) {
  FData += static_cast<char>(word >> 8);
  FData += static_cast<char>(word & 0xFF);
}

void TACOReadWrite::ReadColors(TColorList& colors) {
  // Maps each colour to the position of its first entry in the current block, so it must be
  // emptied together with the list.
  std::unordered_map<TColor, int> firstIndex;
  // With no data left the loop is not entered and the caller's list stays as it was.
  while (FPosition < FData.size()) {
    colors.Clear();
    firstIndex.clear();
    const std::uint16_t version = ReadWord();
    if (version != 1 && version != 2) {
      throw EColorListError("Unsupported version: " + std::to_string(version));
    }
    const std::uint16_t count = ReadWord();
    for (int i = 0; i < count; ++i) {
      const std::uint16_t space = ReadWord();
      if (space != 0 && space != 1 && space != 2 && space != 8) {
        throw EColorListError("Unsupported color space: " + std::to_string(space));
      }
      const std::uint16_t w = ReadWord();
      const std::uint16_t x = ReadWord();
      const std::uint16_t y = ReadWord();
      const std::uint16_t z = ReadWord();
      std::string name;
      if (version == 2) {
        ReadWord();
        // A length of 0 wraps to 65535 units, as an unsigned word minus one does.
        const std::uint16_t units = static_cast<std::uint16_t>(ReadWord() - 1);
        // Checked before the string is allocated and filled. The final zero is not included; its
        // own ReadWord checks for it.
        if (FData.size() - FPosition < 2u * units) throw EColorListError("Stream read error");
        std::u16string utf16(units, u'\0');
        for (auto& unit : utf16) unit = static_cast<char16_t>(ReadWord());
        ReadWord();
        name = Utf16ToUtf8(utf16);
      }
      const TColor color = ACOSwatchColor(space, w, x, y, z);
      const auto found = firstIndex.find(color);
      if (found == firstIndex.end()) {
        // Count() before the Add is the index the new entry is about to get.
        firstIndex.emplace(color, colors.Count());
        colors.Add(std::move(name), color);
      } else if (!name.empty() && colors.Text(found->second).empty()) {
        // A named repeat lends its name to an unnamed first entry instead of adding a second one.
        // Red without a name followed by red "Rose" leaves one entry; a further red "Ruby" is
        // added separately.
        colors.SetText(found->second, std::move(name));
      } else {
        colors.Add(std::move(name), color);
      }
    }
  }
}

void TACOReadWrite::WriteColors(const TColorList& colors) {
  if (colors.Count() > kMaxColors) {
    throw EColorListError("An ACO file holds at most " + std::to_string(kMaxColors) +
                          " colours; this list has " + std::to_string(colors.Count()));
  }
  for (const std::uint16_t version : {1, 2}) {
    WriteWord(version);
    WriteWord(static_cast<std::uint16_t>(colors.Count()));
    for (const TColorList::TEntry& entry : colors.Entries()) {
      const TRGB rgb = RGBFromColor(entry.Color);
      WriteWord(0);
      WriteWord(static_cast<std::uint16_t>(rgb.R * 256));
      WriteWord(static_cast<std::uint16_t>(rgb.G * 256));
      WriteWord(static_cast<std::uint16_t>(rgb.B * 256));
      WriteWord(0);
      if (version == 2) {
        const std::u16string name = FittedName(Utf8ToUtf16(entry.Text));
        WriteWord(0);
        // FittedName keeps the size at 65534 or less, so adding one for the final zero still fits
        // the word.
        WriteWord(static_cast<std::uint16_t>(name.size() + 1));
        for (const char16_t unit : name) WriteWord(unit);
        WriteWord(0);
      }
    }
  }
}
