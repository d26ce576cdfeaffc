// The language the program starts in: the stored one, or on the first run (and whenever
// the stored name cannot be set) the language of the user's Windows locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class TLanguage;

// The catalogue name for a Windows locale id: the primary language (low 10 bits) and, for
// Chinese, the sub-language (next 6 bits) choose it; "English" for every language without
// a name of its own. Some names returned have no catalogue section ("Turkish", ...). The
// window passes the thread's locale id at start, 0 when the system reports none.
std::string GetDefaultLanguageName(std::uint32_t localeId);

// Makes the stored language current. When the stored name is empty or cannot be set, makes
// the locale's language current instead, English when the catalogue lacks it, and returns
// true: the window then posts itself the message that opens the language choice.
bool SetStartupLanguage(TLanguage& lang, std::string_view storedName, std::uint32_t localeId);
