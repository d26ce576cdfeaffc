// The main text of the About window, in the current language.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class TLanguage;

// Three lines: the product name; "Version: " and the version; "Home page: " (the link
// label below the text shows the address). The two headings are translated.
std::vector<std::string> AboutTextLines(std::string_view productName, std::string_view productVersion,
                                        const TLanguage& lang);
// The lines joined with CR LF, as a multi-line label shows them.
std::string ComposeAboutText(std::string_view productName, std::string_view productVersion,
                             const TLanguage& lang);
