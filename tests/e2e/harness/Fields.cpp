/*
 * Parses the key=value lines that the driver prints and quotes the words sent to it. The
 * constructor does all the parsing; Number and Flag convert what Text finds, so a missing key
 * throws through each of them.
 */
#include "harness/Fields.h"

#include <stdexcept>

// For example, id=7 text="a \"b\"" stores 7 and a "b". A repeated key keeps its last value, and a
// rest without an equals sign is ignored.
TFields::TFields(std::string_view line) : FLine(line) {
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    size_t equals = line.find('=', i);
    if (equals == std::string_view::npos) break;
    std::string key(line.substr(i, equals - i));
    i = equals + 1;
    std::string value;
    if (i < line.size() && line[i] == '"') {
      for (++i; i < line.size() && line[i] != '"'; ++i) {
        char c = line[i];
        if (c == '\\' && i + 1 < line.size()) {
          char next = line[++i];
          if (next == 'n')
            value += '\n';
          else if (next == 'r')
            value += '\r';
          else if (next == 't')
            value += '\t';
          else if (next == 'x' && i + 2 < line.size()) {
            // Takes exactly two hex digits: \x41 becomes A.
            value += static_cast<char>(std::stoi(std::string(line.substr(i + 1, 2)), nullptr, 16));
            i += 2;
          } else
            value += next;
        } else {
          value += c;
        }
      }
      ++i;
    } else {
      size_t end = line.find(' ', i);
      if (end == std::string_view::npos) end = line.size();
      value = line.substr(i, end - i);
      i = end;
    }
    FValues[key] = value;
  }
}

const std::string& TFields::Text(const std::string& key) const {
  auto found = FValues.find(key);
  if (found == FValues.end()) throw std::runtime_error("no field '" + key + "' in: " + FLine);
  return found->second;
}

// Base 0 reads decimal as well as prefixed numbers, so 0x1f gives 31.
long long TFields::Number(const std::string& key) const { return std::stoll(Text(key), nullptr, 0); }

std::string QuoteWord(std::string_view word) {
  std::string result = "\"";
  for (char c : word) {
    if (c == '"' || c == '\\') result += '\\';
    // A real newline would end the command too early.
    if (c == '\n') {
      result += "\\n";
      continue;
    }
    result += c;
  }
  return result + "\"";
}
