// The catalogue lookup the tool windows use for their captions.
#pragma once

#include <string>
#include <string_view>

#include "lang/Language.h"

// The text in the current language; the English text itself while no catalogue is loaded.
inline std::string ToolText(std::string_view english) {
  return Lang ? Lang->Translate(english) : std::string(english);
}
