// Shared helper of the catalogue tests: a table of texts translated in a given language.
#pragma once

#include <gtest/gtest.h>

#include <span>

#include "lang/Language.h"

struct TTranslateCase {
  const char* name;
  const char* language;
  const char* text;
  const char* expected;
};

// Each case makes its language current, then translates its text.
inline void ExpectTranslations(TLanguage& lang, std::span<const TTranslateCase> cases) {
  for (const TTranslateCase& c : cases) {
    SCOPED_TRACE(c.name);
    lang.SetLanguage(c.language);
    EXPECT_EQ(lang.Translate(c.text), c.expected);
  }
}
