// An INI file (sections in brackets, Key=Value lines) read into memory and written back
// whole: unknown sections, keys, comments and blank lines keep their place and order.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Raised when the file cannot be written; the message names the file and the reason.
class TIniFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reading rules: section and key names match without regard to ASCII letter case, the
// first of duplicate sections or keys counts, names and values are trimmed of spaces and
// tabs. A missing or unreadable file reads as empty. Text is UTF-8 (leading byte-order
// marks are skipped), or UTF-16 of either byte order behind its mark, as editors save
// "Unicode" (a lone surrogate reads as U+FFFD, an odd last byte is dropped); lines may end
// in CR LF, LF or CR.
//
// Writing: Write* change the copy in memory; UpdateFile writes the whole file with CR LF
// line ends, in the encoding it was read in (UTF-16 behind the same mark, else UTF-8
// without one, unless its text begins like a UTF-16 mark), to a temporary file beside it
// that replaces it only when complete, and raises TIniFileError when it cannot (the old
// file then stays). The destructor writes pending changes too, but silently, since it must
// not raise: call UpdateFile to learn of failures.
class TIniFile {
 public:
  explicit TIniFile(std::string fileName);
  // A file's text held in memory only, without a file behind it: UpdateFile writes nothing.
  static TIniFile FromText(std::string_view text);
  ~TIniFile();
  TIniFile(const TIniFile&) = delete;
  TIniFile& operator=(const TIniFile&) = delete;

  const std::string& FileName() const { return FFileName; }

  // The value as it stands (an empty value reads as the empty text); def when the key is missing.
  std::string ReadString(std::string_view section, std::string_view key, std::string_view def) const;
  // A signed 32-bit decimal number; def when the key is missing, empty or holds no such number.
  std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t def) const;
  // True when the value's first character is "1"; def when the key is missing or empty.
  bool ReadBool(std::string_view section, std::string_view key, bool def) const;

  // Line breaks in a name or value would split the line; they are written as spaces.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
  void WriteBool(std::string_view section, std::string_view key, bool value);

  // Writes the file when something was written since it was read or last updated.
  void UpdateFile();
  // The whole file as UpdateFile writes it, in the file's encoding.
  std::string Text() const;

 private:
  struct TLine {
    std::string Text;     // the line as it is written back
    std::string Section;  // set on a section heading
    std::string Key;      // set on a Key=Value line
    std::string Value;
    bool IsSection = false;
    bool IsEntry = false;
  };

  enum class TEncoding { Utf8, Utf16LE, Utf16BE };

  struct TInMemory {};
  TIniFile(TInMemory, std::string_view text);
  void Parse(std::string_view text);
  // Index of the first heading of section, or -1.
  std::ptrdiff_t FindSection(std::string_view section) const;
  // Index of key's line inside the section that starts at heading, or -1.
  std::ptrdiff_t FindKey(std::ptrdiff_t heading, std::string_view key) const;
  const TLine* FindEntry(std::string_view section, std::string_view key) const;

  std::string FFileName;
  std::vector<TLine> FLines;
  TEncoding FEncoding = TEncoding::Utf8;  // lines are held as UTF-8 in every case
  bool FModified = false;
};
