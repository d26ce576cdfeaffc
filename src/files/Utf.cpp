// UTF-8 and UTF-16 conversions of the file formats.
#include "files/Utf.h"

#include <cstdint>

namespace {

// Converts text one code point at a time between UTF-8, UTF-16 and lower case. The loops over
// UTF-8 rely on NextCodePoint moving at least one byte on, so they end on any input, and
// AppendUtf8 writes the UTF-8 results. Bad input is replaced while decoding, before case mapping
// or encoding sees it. ValidUtf8 and Utf8Lower take a shorter path for pure ASCII, with the same
// result.
constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at pos and moves past it; a malformed sequence yields U+FFFD
// and moves one byte on.
char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  // Callers make sure that pos is before the end.
  const std::uint8_t lead = byte(pos);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  int length;
  char32_t cp;
  char32_t minimum;
  // 0xC0 and 0xC1 could only start overlong forms of codes below 0x80, so they are left out;
  // minimum catches overlong forms of the longer lengths.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, cp = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, cp = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, cp = lead & 0x07, minimum = 0x10000;
  } else {
    ++pos;
    return kReplacement;
  }
  if (text.size() - pos < static_cast<std::size_t>(length)) {
    ++pos;
    return kReplacement;
  }
  for (int i = 1; i < length; ++i) {
    const std::uint8_t next = byte(pos + i);
    if ((next & 0xC0) != 0x80) {
      // Only the lead is passed, so the byte that broke the sequence is decoded afresh: E2 41 42
      // gives U+FFFD, "A" and "B".
      ++pos;
      return kReplacement;
    }
    // Each continuation byte adds six bits: E2 82 AC builds 0x2, 0x82, then 0x20AC.
    cp = (cp << 6) | (next & 0x3F);
  }
  // E0 80 80 decodes to 0, below its minimum of 0x800, and ED A0 80 to the surrogate 0xD800; both
  // are refused.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return kReplacement;
  }
  pos += length;
  return cp;
}

// Checks nothing itself: the callers pass code points that are already valid or replaced.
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

bool IsAscii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<std::uint8_t>(c) >= 0x80) return false;
  }
  return true;
}

// Maps one code point to one code point; those outside the handled ranges come back unchanged.
char32_t LowerCodePoint(char32_t cp) {
  if (cp >= 'A' && cp <= 'Z') return cp + 32;
  if (cp < 0xC0) return cp;
  if ((cp <= 0xDE && cp != 0xD7)) return cp + 32;  // Latin-1 capitals
  if (cp >= 0x100 && cp <= 0x17F) {                // Latin Extended-A: pairs
    // These do not follow the pairing of neighbours, so the parity rules below must not touch
    // them.
    if (cp == 0x130 || cp == 0x131 || cp == 0x138 || cp == 0x149 || cp == 0x17F) return cp;
    const bool oddPairs = (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E);
    // Capitals are odd in these ranges, 0x139 becoming 0x13A; in the others they are even, 0x100
    // becoming 0x101.
    if (oddPairs) return (cp % 2 == 1) ? cp + 1 : cp;
    // Its small letter lies in Latin-1; the parity rule would give 0x179.
    if (cp == 0x178) return 0xFF;
    return (cp % 2 == 0) ? cp + 1 : cp;
  }
  if (cp >= 0x391 && cp <= 0x3AB && cp != 0x3A2) return cp + 32;  // Greek
  if (cp >= 0x410 && cp <= 0x42F) return cp + 32;                 // Cyrillic
  if (cp >= 0x400 && cp <= 0x40F) return cp + 80;
  return cp;
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    const char32_t cp = NextCodePoint(text, pos);
    if (cp >= 0x10000) {
      // 0x1F600 leaves 0xF600 after the subtraction, whose upper bits give 0xD83D and lower ten
      // 0xDE00.
      out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      AppendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      // The low surrogate was used up together with the high one.
      ++i;
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      AppendUtf8(out, kReplacement);
    } else {
      AppendUtf8(out, unit);
    }
  }
  return out;
}

std::string ValidUtf8(std::string_view text) {
  if (IsAscii(text)) return std::string(text);
  std::string out;
  // Only a starting size: a bad byte grows to the three bytes of U+FFFD.
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) AppendUtf8(out, NextCodePoint(text, pos));
  return out;
}

std::string Utf8Lower(std::string_view text) {
  if (IsAscii(text)) {
    std::string out(text);
    for (char& c : out) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
  }
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) AppendUtf8(out, LowerCodePoint(NextCodePoint(text, pos)));
  return out;
}
