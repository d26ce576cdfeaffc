// UTF-8 and UTF-16 conversions of the file formats.
#include "files/Utf.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The length of the well-formed sequence at pos, 0 when it is malformed; cp gets its
// code point.
std::size_t SequenceAt(std::string_view text, std::size_t pos, char32_t& cp) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  // Reads without a check, so pos must be below the text's size, as each caller's loop ensures.
  const std::uint8_t lead = byte(pos);
  if (lead < 0x80) {
    cp = lead;
    return 1;
  }
  std::size_t length;
  char32_t minimum;
  // C0 and C1 are left out because they could only begin overlong forms of ASCII; 80 to BF are
  // continuation bytes and cannot lead.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, cp = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, cp = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, cp = lead & 0x07, minimum = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is malformed; this also keeps the loop below inside
  // the text.
  if (text.size() - pos < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const std::uint8_t next = byte(pos + i);
    if ((next & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC.
    cp = (cp << 6) | (next & 0x3F);
  }
  // The lead byte alone cannot exclude these: E0 80 80 is an overlong zero, ED A0 80 is the
  // surrogate D800, and F4 90 80 80 is 0x110000, past the last code point.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return length;
}

// Decodes one code point at pos and moves past it; a malformed sequence yields U+FFFD
// and moves one byte on.
char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
  char32_t cp;
  const std::size_t length = SequenceAt(text, pos, cp);
  if (length == 0) {
    // Only one byte is skipped, so a good character after a broken lead survives: C3 41 yields
    // U+FFFD and then "A". cp may be unset here and is not read.
    ++pos;
    return kReplacement;
  }
  pos += length;
  return cp;
}

// Does no checking of its own: cp must be neither a surrogate nor above 0x10FFFF, or the output is
// not valid UTF-8.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// A run maps First, First + Stride and so on up to Last, each by adding Delta. With a Stride of 2
// the code points in between stay as they are.
struct TFoldRun {
  char32_t First, Last;
  std::int32_t Delta;
  char32_t Stride;
};

// The runs must be in ascending order of First for the binary search in SimpleCaseFold, and must
// not overlap, as only one run is tried.
constexpr TFoldRun kFoldRuns[] = {
#include "files/CaseFoldingTable.inc"
};

// UTF-16 units one after the other, each made by unitAt(i).
template <typename TUnitAt>
std::string Utf16UnitsToUtf8(std::size_t count, TUnitAt unitAt) {
  std::string out;
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const char16_t unit = unitAt(i);
    // A high surrogate in the last unit has no partner to read and falls through to the
    // replacement.
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < count) {
      const char16_t next = unitAt(i + 1);
      if (next >= 0xDC00 && next <= 0xDFFF) {
        // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        AppendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (next - 0xDC00));
        ++i;
        continue;
      }
    }
    // Only the lone surrogate is replaced; the unit after it gets its own turn in the loop.
    AppendUtf8(out, unit >= 0xD800 && unit <= 0xDFFF ? kReplacement : unit);
  }
  return out;
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    const char32_t cp = NextCodePoint(text, pos);
    if (cp >= 0x10000) {
      // The offset above 0x10000 is split into two halves of ten bits: 0x1F600 leaves 0xF600,
      // which gives D83D and DE00.
      out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  return Utf16UnitsToUtf8(text.size(), [&](std::size_t i) { return text[i]; });
}

std::string Utf16BytesToUtf8(std::string_view bytes, bool bigEndian) {
  // The division rounds down, so byte 2 * i + 1 exists for each unit and an odd last byte is never
  // read.
  return Utf16UnitsToUtf8(bytes.size() / 2, [&](std::size_t i) {
    const auto first = static_cast<unsigned char>(bytes[2 * i]);
    const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
    return static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
  });
}

std::string Utf8ToUtf16Bytes(std::string_view text, bool bigEndian) {
  const std::u16string units = Utf8ToUtf16(text);
  std::string bytes;
  bytes.reserve(units.size() * 2);
  for (const char16_t unit : units) {
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? high : low;
    bytes += bigEndian ? low : high;
  }
  return bytes;
}

bool IsValidUtf8(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (static_cast<std::uint8_t>(text[pos]) < 0x80) {
      ++pos;
      continue;
    }
    char32_t cp;
    const std::size_t length = SequenceAt(text, pos, cp);
    if (length == 0) return false;
    pos += length;
  }
  return true;
}

std::string ValidUtf8(std::string text) {
  // Returning the by-value parameter moves it, so a valid text keeps its buffer.
  if (IsValidUtf8(text)) return text;
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) AppendUtf8(out, NextCodePoint(text, pos));
  return out;
}

char32_t SimpleCaseFold(char32_t cp) {
  // The last run that starts at or before cp.
  const TFoldRun* run = std::upper_bound(std::begin(kFoldRuns), std::end(kFoldRuns), cp,
                                         [](char32_t value, const TFoldRun& r) { return value < r.First; });
  // cp lies before the first run; stepping back from here would leave the table.
  if (run == std::begin(kFoldRuns)) return cp;
  --run;
  // The run found starts at or before cp, so the unsigned difference cannot wrap.
  if (cp > run->Last || (cp - run->First) % run->Stride != 0) return cp;
  // Delta is signed, since a folded form can lie below or above cp.
  return static_cast<char32_t>(static_cast<std::int32_t>(cp) + run->Delta);
}

std::string Utf8CaseFold(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    const char c = text[pos];
    if (static_cast<std::uint8_t>(c) < 0x80) {
      // ASCII letters are folded here without a table search; other ASCII characters stay
      // unchanged.
      out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
      ++pos;
    } else {
      AppendUtf8(out, SimpleCaseFold(NextCodePoint(text, pos)));
    }
  }
  return out;
}
