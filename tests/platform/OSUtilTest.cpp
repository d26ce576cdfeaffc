// The pure parts of the operating-system services.
#include <gtest/gtest.h>

#include "platform/OSUtil.h"

namespace {

// Runs three functions that need no window or system state against tables of named cases: whether
// a colour is dark, the parameter line for a restart, and a date and time as a number of days.
// Each case stands alone, and SCOPED_TRACE puts its name into the failure message.
TEST(OSUtil, IsDarkColorByLuminance) {
  struct TCase {
    const char* name;
    // Red is the lowest byte and blue the third, so 0x0000FF is pure red.
    TColor color;
    bool dark;
  };
  // L = (0.2126 R + 0.7152 G + 0.0722 B) / 255, dark below 0.5.
  const TCase cases[] = {
      {"black", 0x000000, true},
      {"white", 0xFFFFFF, false},
      {"grey 127 (0.498)", 0x7F7F7F, true},
      {"grey 128 (0.502)", 0x808080, false},
      {"pure green (0.7152)", 0x00FF00, false},
      {"pure red (0.2126)", 0x0000FF, true},
      {"pure blue (0.0722)", 0xFF0000, true},
      {"red and blue (0.2848)", 0xFF00FF, true},
      {"fourth byte ignored", 0xFF000000, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsDarkColor(c.color), c.dark);
  }
}

TEST(OSUtil, RestartParametersDropOldSwitchAndQuoteSpaces) {
  struct TCase {
    const char* name;
    std::vector<std::string> params;
    std::string expected;
  };
  // The result starts with one "/restart", and each kept parameter follows after a blank. An old
  // switch is dropped only when the whole parameter equals it, ignoring case. An empty parameter
  // adds just its blank.
  const TCase cases[] = {
      {"no parameters", {}, "/restart"},
      {"switch dropped, space quoted", {"x", "/RESTART", "c d"}, "/restart x \"c d\""},
      {"mixed case switch", {"/ReStArT"}, "/restart"},
      {"longer word kept", {"/restarts"}, "/restart /restarts"},
      {"switch with a space is another word", {"/restart x"}, "/restart \"/restart x\""},
      {"empty parameter kept", {""}, "/restart "},
      {"UTF-8 unchanged", {"f\xC3\xA4rg"}, "/restart f\xC3\xA4rg"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RestartParameters(c.params), c.expected);
  }
}

TEST(OSUtil, DateTimeFromPartsCountsDaysFrom1899) {
  struct TCase {
    const char* name;
    int year, month, day, hour, minute, second, millisecond;
    // Whole days plus the time as a fraction: 18:00 is 0.75. Before the epoch the fraction counts
    // away from zero, so 06:00 on the day before is -1.25 and not -0.75.
    double expected;
  };
  const TCase cases[] = {
      {"epoch", 1899, 12, 30, 0, 0, 0, 0, 0.0},
      {"noon at the epoch", 1899, 12, 30, 12, 0, 0, 0, 0.5},
      {"1900-03-01", 1900, 3, 1, 0, 0, 0, 0, 61.0},
      {"Unix epoch", 1970, 1, 1, 0, 0, 0, 0, 25569.0},
      {"2000-01-01 06:00", 2000, 1, 1, 6, 0, 0, 0, 36526.25},
      {"leap day 2024", 2024, 2, 29, 18, 0, 0, 0, 45351.75},
      {"before the epoch", 1899, 12, 29, 6, 0, 0, 0, -1.25},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(DateTimeFromParts(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond),
                     c.expected);
  }
  const double oneMillisecond = 1.0 / 86400000.0;
  // The tolerance is less than a hundredth of a millisecond, so a lost millisecond would still
  // show.
  EXPECT_NEAR(DateTimeFromParts(1970, 1, 1, 23, 59, 59, 999), 25570.0 - oneMillisecond, 1e-10);
}

}  // namespace
