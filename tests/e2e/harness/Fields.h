// One result line of the driver: key=value fields, values quoted and escaped where they are texts.
#pragma once

#include <map>
#include <string>
#include <string_view>

class TFields {
 public:
  explicit TFields(std::string_view line);

  bool Has(const std::string& key) const { return FValues.count(key) != 0; }
  // Throws when the key is missing, so a changed output fails loudly.
  const std::string& Text(const std::string& key) const;
  long long Number(const std::string& key) const;
  bool Flag(const std::string& key) const { return Number(key) != 0; }
  const std::string& Line() const { return FLine; }

 private:
  std::string FLine;
  std::map<std::string, std::string> FValues;
};

// Quotes a word for the driver's command line (spaces, quotes and backslashes escaped).
std::string QuoteWord(std::string_view word);
