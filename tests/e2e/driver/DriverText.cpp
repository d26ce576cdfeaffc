/*
 * Translates between the driver's text lines and its values. SplitWords cuts a request into words,
 * and ParseNumber and ParseWindow turn such words into values, throwing TDriverError for a word
 * that is no number. In the other direction Field and HexField build key=value pairs, which Join
 * puts on one line with blanks between them. Nothing is kept between calls.
 */
#include "DriverText.h"

#include <cstdio>
#include <cstdlib>

#include "DriverCommand.h"

// Quotes hold blanks together and are dropped, also in the middle of a word: clip-set "a b" gives
// clip-set and a b, and "" gives an empty word. A backslash escapes inside and outside quotes, so
// a path needs its backslashes doubled; one at the very end stands for itself.
std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
    std::string word;
    bool quoted = false;
    for (; i < line.size(); ++i) {
      char c = line[i];
      if (c == '"') {
        quoted = !quoted;
      } else if (c == '\\' && i + 1 < line.size()) {
        char next = line[++i];
        word += next == 'n' ? '\n' : next == 'r' ? '\r' : next == 't' ? '\t' : next;
      } else if (!quoted && (c == ' ' || c == '\t')) {
        break;
      } else {
        word += c;
      }
    }
    words.push_back(std::move(word));
  }
  return words;
}

std::string Quote(std::string_view text) {
  std::string result = "\"";
  // Unsigned, so that UTF-8 bytes from 0x80 up do not count as negative and get escaped as control
  // characters.
  for (unsigned char c : text) {
    switch (c) {
      case '"': result += "\\\""; break;
      case '\\': result += "\\\\"; break;
      case '\n': result += "\\n"; break;
      case '\r': result += "\\r"; break;
      case '\t': result += "\\t"; break;
      default:
        if (c < 0x20) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\x%02x", c);
          result += buffer;
        } else {
          result += static_cast<char>(c);
        }
    }
  }
  return result + "\"";
}

std::string Field(std::string_view key, std::string_view value) {
  return std::string(key) + "=" + Quote(value);
}

std::string Field(std::string_view key, long long value) {
  return std::string(key) + "=" + std::to_string(value);
}

std::string HexField(std::string_view key, unsigned long long value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "0x%llx", value);
  return std::string(key) + "=" + buffer;
}

std::string Join(std::initializer_list<std::string> fields) {
  std::string line;
  for (const std::string& field : fields) {
    if (!line.empty()) line += ' ';
    line += field;
  }
  return line;
}

long long ParseNumber(const std::string& word) {
  if (word.empty()) throw TDriverError("empty number");
  char* end = nullptr;
  // Base 0 lets the prefix decide: 16 and 0x10 are the same number, while 010 is octal 8.
  long long value = std::strtoll(word.c_str(), &end, 0);
  if (*end != '\0') {
    // Values above the signed range (handles, masks) in hex.
    value = static_cast<long long>(std::strtoull(word.c_str(), &end, 0));
    if (*end != '\0') throw TDriverError("not a number: " + word);
  }
  return value;
}

HWND ParseWindow(const std::string& word) {
  return reinterpret_cast<HWND>(static_cast<uintptr_t>(ParseNumber(word)));
}

// The 0x prefix makes ParseNumber read the handle as hex when it comes back as an argument.
std::string FormatWindow(HWND window) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "0x%llx",
                static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(window)));
  return buffer;
}
