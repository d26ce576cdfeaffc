/*
 * Builds the About text in two steps: one function makes the lines and the other joins them.
 */
#include "tools/model/AboutText.h"

#include "lang/Language.h"

std::vector<std::string> AboutTextLines(std::string_view productName, std::string_view productVersion,
                                        const TLanguage& lang) {
  return {std::string(productName), lang.Translate("Version") + ": " + std::string(productVersion),
          lang.Translate("Home Page") + ": "};
}

std::string ComposeAboutText(std::string_view productName, std::string_view productVersion,
                             const TLanguage& lang) {
  std::string text;
  for (const std::string& line : AboutTextLines(productName, productVersion, lang)) {
    // A break goes in front of a line only once there is text, so none leads or trails.
    if (!text.empty()) text += "\r\n";
    text += line;
  }
  return text;
}
