// Parsing and lookup of the translation catalogue; nothing here knows where the bytes
// come from (the Windows module hands in the compiled-in resource).
#include "lang/Language.h"

#include <algorithm>
#include <stdexcept>

TLanguage* Lang = nullptr;

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kEllipsis = "...";
constexpr const char* kDuplicateError = "Duplicates not allowed in dictionary";

// Splits like a text file reader: CR LF, LF or a lone CR ends a line, and a break at
// the very end does not start one more (empty) line.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  return lines;
}

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

// Removes spaces and control characters (codes 0 to 32) at both ends.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool LessIgnoringCase(const std::string& a, const std::string& b) {
  const auto byLower = [](char x, char y) { return LowerAscii(x) < LowerAscii(y); };
  if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), byLower)) return true;
  if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), byLower)) return false;
  return a < b;  // names that differ only in case still sort the same way every time
}

}  // namespace

TLanguage::TLanguage(std::string_view catalogue) { LoadCatalogue(catalogue); }

void TLanguage::LoadCatalogue(std::string_view catalogue) {
  if (catalogue.starts_with(kByteOrderMark)) catalogue.remove_prefix(kByteOrderMark.size());
  ParseCatalogue(SplitLines(catalogue));
  BuildReverseIndex();
}

void TLanguage::ParseCatalogue(const std::vector<std::string_view>& lines) {
  FLanguages.clear();
  FCurrent = nullptr;
  FLanguageName.clear();
  TTextDictionary* receiving = nullptr;
  for (std::string_view line : lines) {
    if (line.starts_with('[')) {
      // Only the first and the last character go: "[Name] " keeps its bracket.
      const std::string_view name = line.size() >= 2 ? line.substr(1, line.size() - 2) : "";
      const auto [it, added] = FLanguages.try_emplace(std::string(name));
      if (!added) throw std::runtime_error(kDuplicateError);
      receiving = &it->second;
    } else if (line.starts_with(';')) {
      continue;
    } else if (receiving != nullptr) {
      // A pair before the first section has no language to go into and is skipped.
      const std::size_t equals = line.find('=');
      const std::string_view key = equals == std::string_view::npos ? "" : Trim(line.substr(0, equals));
      const std::string_view value = Trim(equals == std::string_view::npos ? line : line.substr(equals + 1));
      if (!receiving->try_emplace(std::string(key), value).second) throw std::runtime_error(kDuplicateError);
    }
  }
}

void TLanguage::BuildReverseIndex() {
  FReverse.clear();
  for (const auto& [name, dictionary] : FLanguages)
    for (const auto& [key, text] : dictionary) FReverse.insert_or_assign(text, key);
}

std::string TLanguage::Translate(std::string_view text) const {
  if (FCurrent == nullptr) return std::string(text);
  const bool ellipsis = text.ends_with(kEllipsis);
  std::string_view key = ellipsis ? text.substr(0, text.size() - kEllipsis.size()) : text;
  if (const auto it = FReverse.find(key); it != FReverse.end()) key = it->second;
  const auto it = FCurrent->find(key);
  std::string result(it != FCurrent->end() ? std::string_view(it->second) : key);
  if (ellipsis) result += kEllipsis;
  return result;
}

void TLanguage::SetLanguage(std::string_view name) {
  if (name == FLanguageName) return;
  const auto it = FLanguages.find(name);
  if (it == FLanguages.end()) throw std::runtime_error("No such language: " + std::string(name));
  FLanguageName = it->first;
  FCurrent = &it->second;
}

void TLanguage::GetLanguageNames(std::vector<std::string>& list) const {
  list.clear();
  for (const auto& entry : FLanguages) list.push_back(entry.first);
  std::sort(list.begin(), list.end(), LessIgnoringCase);
}
