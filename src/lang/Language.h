// The translation catalogue: every language's texts keyed by their English text, the
// current language, and a reverse index so that an already translated text finds its key.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Lets the dictionaries be searched with a string_view without building a string.
struct TTextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

using TTextDictionary = std::unordered_map<std::string, std::string, TTextHash, std::equal_to<>>;

// Callers translate through the process-wide object: Lang->Translate("Open").
// Names and keys match exactly (case, spaces and punctuation count). Errors are
// std::runtime_error with the messages "Duplicates not allowed in dictionary" and
// "No such language: <name>".
class TLanguage {
 public:
  // Parses a whole catalogue: UTF-8 text with an optional byte-order mark, "[Name]"
  // section lines, ";" comments and "key = value" pairs. No language is current afterwards.
  explicit TLanguage(std::string_view catalogue);
  TLanguage(const TLanguage&) = delete;
  TLanguage& operator=(const TLanguage&) = delete;

  // The text in the current language: a text that is already a translation (in any
  // language) is first mapped back to its English key; a trailing "..." is kept; a text
  // without translation comes back as it is, and so does every text while no language
  // is current.
  std::string Translate(std::string_view text) const;
  // Makes a section current; an unknown name raises and leaves the current one as it was.
  void SetLanguage(std::string_view name);
  // Replaces the list's contents with the section names, sorted ignoring case.
  void GetLanguageNames(std::vector<std::string>& list) const;

  // Name of the current language, empty until the first successful SetLanguage. Read
  // directly by the settings and the language command; only SetLanguage changes it.
  std::string FLanguageName;

 private:
  void LoadCatalogue(std::string_view catalogue);
  void ParseCatalogue(const std::vector<std::string_view>& lines);
  void BuildReverseIndex();

  std::unordered_map<std::string, TTextDictionary, TTextHash, std::equal_to<>> FLanguages;
  const TTextDictionary* FCurrent = nullptr;  // points into FLanguages, not owned
  TTextDictionary FReverse;                   // every translation -> its English key
};

// The process-wide catalogue, created before the first window and freed after the last
// (InitLanguageModule / DoneLanguageModule).
extern TLanguage* Lang;
