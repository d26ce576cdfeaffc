/*
 * Holds an INI file as a list of lines, so that comments, blank lines and their order survive a
 * rewrite. Parse marks each line as heading, entry or neither; reads search these marks, and
 * writes change or insert single lines and set FModified. UpdateFile writes the text back in the
 * encoding it was read in, and only after a change. The destructor calls it too but swallows
 * errors, so code that must know about a failed save calls it itself.
 */
#include "toolkit/IniFile.h"

#include <charconv>

#include "files/FileIO.h"
#include "files/FileSystem.h"
#include "files/Utf.h"

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LEMark = "\xFF\xFE";
constexpr std::string_view kUtf16BEMark = "\xFE\xFF";

// The result points into the argument's characters, which must outlive it.
std::string_view Trim(std::string_view s) {
  const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Folds ASCII letters only, whatever the locale; other UTF-8 bytes must match exactly.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// A line break inside a name or value would turn the rest into a line of its own.
std::string OneLine(std::string_view s) {
  // Trimmed like the names Parse stores, so that a name written with outer blanks finds its
  // existing line.
  std::string result(Trim(s));
  for (char& c : result)
    if (c == '\r' || c == '\n') c = ' ';
  return result;
}

}  // namespace

// If reading fails, the list stays empty and reads return their defaults; the reason is not passed
// on.
TIniFile::TIniFile(std::string fileName) : FFileName(std::move(fileName)) {
  std::string text, reason;
  bool opened = false;
  if (ReadWholeFile(FFileName, text, opened, reason)) Parse(text);
}

// FFileName stays empty, which keeps UpdateFile from writing anything.
TIniFile::TIniFile(TInMemory, std::string_view text) { Parse(text); }

TIniFile TIniFile::FromText(std::string_view text) { return TIniFile(TInMemory{}, text); }

TIniFile::~TIniFile() {
  try {
    UpdateFile();
  } catch (...) {
    // A destructor cannot report; callers that care call UpdateFile themselves.
  }
}

void TIniFile::Parse(std::string_view text) {
  // Declared out here because text points into it for the rest of the function.
  std::string decoded;
  if (text.starts_with(kUtf16LEMark) || text.starts_with(kUtf16BEMark)) {
    FEncoding = text.starts_with(kUtf16BEMark) ? TEncoding::Utf16BE : TEncoding::Utf16LE;
    decoded = Utf16BytesToUtf8(text.substr(2), FEncoding == TEncoding::Utf16BE);
    text = decoded;
  }
  // A file that went through several editors can carry more than one mark.
  while (text.starts_with(kBom)) text.remove_prefix(kBom.size());
  while (!text.empty()) {
    // CR, LF and CR LF each end one line. With "a=1\r\n" the break is at 3, the rest starts at 5
    // and is empty, so the final break adds no blank line.
    std::size_t end = text.find_first_of("\r\n");
    std::string_view raw = text.substr(0, end);
    if (end == std::string_view::npos) {
      text = {};
    } else {
      std::size_t next = end + 1;
      if (text[end] == '\r' && next < text.size() && text[next] == '\n') ++next;
      text.remove_prefix(next);
    }

    TLine line;
    line.Text = std::string(raw);
    std::string_view body = Trim(raw);
    if (body.starts_with('[')) {
      // Text after the bracket is not part of the name: "[ Main ] x" gives "Main". Without a
      // closing bracket the line is neither heading nor entry.
      std::size_t close = body.find(']');
      if (close != std::string_view::npos) {
        line.IsSection = true;
        line.Section = std::string(Trim(body.substr(1, close - 1)));
      }
    } else if (!body.starts_with(';') && !body.starts_with('#')) {
      // The first equals sign divides: "a=b=c" is key "a" with value "b=c". A line with nothing
      // before the sign is no entry.
      std::size_t eq = body.find('=');
      if (eq != std::string_view::npos && !Trim(body.substr(0, eq)).empty()) {
        line.IsEntry = true;
        line.Key = std::string(Trim(body.substr(0, eq)));
        line.Value = std::string(Trim(body.substr(eq + 1)));
      }
    }
    // Anything else (comments, blank or damaged lines) is kept as it stands.
    FLines.push_back(std::move(line));
  }
}

// The first heading of that name wins; entries under a repeated heading are not found.
std::ptrdiff_t TIniFile::FindSection(std::string_view section) const {
  for (std::size_t i = 0; i < FLines.size(); ++i)
    if (FLines[i].IsSection && SameName(FLines[i].Section, section)) return static_cast<std::ptrdiff_t>(i);
  return -1;
}

// Expects the index of a heading and stops at the next one. Of duplicate keys the first counts.
std::ptrdiff_t TIniFile::FindKey(std::ptrdiff_t heading, std::string_view key) const {
  for (std::size_t i = static_cast<std::size_t>(heading) + 1; i < FLines.size() && !FLines[i].IsSection; ++i)
    if (FLines[i].IsEntry && SameName(FLines[i].Key, key)) return static_cast<std::ptrdiff_t>(i);
  return -1;
}

// The pointer is valid only until FLines changes, as an insertion can move the lines.
const TIniFile::TLine* TIniFile::FindEntry(std::string_view section, std::string_view key) const {
  std::ptrdiff_t heading = FindSection(section);
  if (heading < 0) return nullptr;
  std::ptrdiff_t index = FindKey(heading, key);
  return index < 0 ? nullptr : &FLines[static_cast<std::size_t>(index)];
}

// A key that is present with an empty value returns the empty text, not the default.
std::string TIniFile::ReadString(std::string_view section, std::string_view key, std::string_view def) const {
  const TLine* entry = FindEntry(section, key);
  return entry ? entry->Value : std::string(def);
}

std::int32_t TIniFile::ReadInteger(std::string_view section, std::string_view key, std::int32_t def) const {
  const TLine* entry = FindEntry(section, key);
  if (!entry) return def;
  std::string_view text = entry->Value;
  // from_chars takes a minus but no plus sign.
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    // Without this "+-5" would be read as -5.
    if (text.starts_with('-')) return def;
  }
  std::int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
  // The whole value must be a number in range: "12px", an empty value and 99999999999 all give the
  // default.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return def;
  return value;
}

// Looks at the first character only: "1" and "10" are true, "0" and "true" are false.
bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
  const TLine* entry = FindEntry(section, key);
  if (!entry || entry->Value.empty()) return def;
  return entry->Value.front() == '1';
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  std::string name = OneLine(section);
  std::string keyName = OneLine(key);
  std::string text = OneLine(value);

  std::ptrdiff_t heading = FindSection(name);
  if (heading < 0) {
    TLine line;
    line.Text = "[" + name + "]";
    line.Section = name;
    line.IsSection = true;
    FLines.push_back(std::move(line));
    heading = static_cast<std::ptrdiff_t>(FLines.size()) - 1;
  }

  std::ptrdiff_t index = FindKey(heading, keyName);
  if (index >= 0) {
    TLine& line = FLines[static_cast<std::size_t>(index)];
    // An equal value leaves FModified alone, so storing unchanged settings does not rewrite the
    // file.
    if (line.Value == text) return;
    line.Value = text;
    // The key keeps its spelling from the file, while blanks around the equals sign are lost.
    line.Text = line.Key + "=" + text;
  } else {
    // A new key goes after the section's last entry, ahead of blank lines and comments
    // that lead into the next section.
    std::size_t insertAt = static_cast<std::size_t>(heading) + 1;
    // With the heading at 0, entries at 1 and 2, a blank line at 3 and the next heading at 4, the
    // new line goes in at 3. In a section without entries it directly follows the heading.
    for (std::size_t i = insertAt; i < FLines.size() && !FLines[i].IsSection; ++i)
      if (FLines[i].IsEntry) insertAt = i + 1;
    TLine line;
    line.Text = keyName + "=" + text;
    line.Key = keyName;
    line.Value = text;
    line.IsEntry = true;
    FLines.insert(FLines.begin() + static_cast<std::ptrdiff_t>(insertAt), std::move(line));
  }
  FModified = true;
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value) {
  // The longest value, -2147483648, takes 11 characters, so the conversion cannot fail. It writes
  // no terminator, hence the explicit length below.
  char buffer[16];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  (void)error;
  WriteString(section, key, std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
}

void TIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

// Every line ends in CR LF here, whichever break it was read with. A UTF-16 text gets its mark
// back.
std::string TIniFile::Text() const {
  std::string text;
  for (const TLine& line : FLines) {
    text += line.Text;
    text += "\r\n";
  }
  switch (FEncoding) {
    case TEncoding::Utf16LE: return std::string(kUtf16LEMark) + Utf8ToUtf16Bytes(text, false);
    case TEncoding::Utf16BE: return std::string(kUtf16BEMark) + Utf8ToUtf16Bytes(text, true);
    case TEncoding::Utf8: break;
  }
  // What followed a skipped UTF-8 mark may begin like a UTF-16 mark; the UTF-8 mark stays in
  // front of it, or the file would read back as UTF-16.
  if (text.starts_with(kUtf16LEMark) || text.starts_with(kUtf16BEMark)) text.insert(0, kBom);
  return text;
}

void TIniFile::UpdateFile() {
  if (!FModified || FFileName.empty()) return;
  try {
    WriteFileReplacing(FFileName, Text());
  } catch (const std::exception& error) {
    throw TIniFileError(error.what());
  }
  // Reached only when the write succeeded; after a failure the changes still count as unsaved and
  // the next call tries again.
  FModified = false;
}
