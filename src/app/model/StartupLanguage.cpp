/*
 * Picks the language to start in from a stored name and a Windows locale id. The stored name is
 * tried first, and an exception while setting it leads to the fallback. That maps the locale id to
 * a name, looks the name up in the catalogue's list and sets it, or English when it is not listed.
 */
#include "app/model/StartupLanguage.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "lang/Language.h"

namespace {

constexpr std::uint32_t kChineseTraditionalSubLanguage = 1;

}  // namespace

std::string GetDefaultLanguageName(std::uint32_t localeId) {
  const std::uint32_t primary = localeId & 0x3FF;
  // For example, 0x0404 splits into primary 4 and sub 1, Traditional; 0x0804 has sub 2 and gives
  // Simplified, as does every sub-language but 1.
  const std::uint32_t sub = (localeId >> 10) & 0x3F;
  switch (primary) {
    case 1: return "Arabic";
    case 2: return "Bulgarian";
    case 3: return "Catalan";
    case 4: return sub == kChineseTraditionalSubLanguage ? "Chinese (Traditional)" : "Chinese (Simplified)";
    case 5: return "Czech";
    case 6: return "Danish";
    case 7: return "German";
    case 8: return "Greek";
    case 10: return "Spanish";
    case 11: return "Finnish";
    case 12: return "French";
    case 14: return "Hungarian";
    case 16: return "Italian";
    case 17: return "Japanese";
    case 18: return "Korean";
    case 19: return "Dutch";
    case 20: return "Norwegian";
    case 21: return "Polish";
    case 22: return "Portuguese";
    case 24: return "Romanian";
    case 25: return "Russian";
    case 26: return "Croatian";
    case 27: return "Slovak";
    case 29: return "Swedish";
    case 30: return "Thai";
    case 31: return "Turkish";
    case 34: return "Ukrainian";
    case 36: return "Slovenian";
    case 54: return "Afrikaans";
    default: return "English";
  }
}

bool SetStartupLanguage(TLanguage& lang, std::string_view storedName, std::uint32_t localeId) {
  // An empty name must take the fallback: while no language is current, setting the empty
  // name succeeds without making one current.
  if (!storedName.empty()) {
    try {
      lang.SetLanguage(storedName);
      return false;
    } catch (const std::exception&) {
      // Falls back below.
    }
  }
  std::string name = GetDefaultLanguageName(localeId);
  std::vector<std::string> names;
  lang.GetLanguageNames(names);
  if (std::find(names.begin(), names.end(), name) == names.end()) name = "English";
  // This call stands outside the try block, so a failure to set the fallback reaches the caller as
  // an exception.
  lang.SetLanguage(name);
  return true;
}
