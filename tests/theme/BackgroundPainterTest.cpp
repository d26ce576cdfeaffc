// Which painter a recorded class list gets.
#include <gtest/gtest.h>

#include <string>

#include "theme/model/BackgroundPainter.h"

namespace {

// Gives class lists to BackgroundPainterOf and checks the painter chosen for each, with System as
// the answer for lists that have no painter of their own.
TEST(BackgroundPainterTest, ClassListsToPainters) {
  struct TCase {
    const char* Class;
    TBackgroundPainter Expected;
  };
  // Case does not matter, but the whole list does: "BrowserTab::Tab" gets the tab painter, while
  // "Tab" alone and "BrowserTab::Tab;Tab" fall back to System. Progress is recognised with and
  // without the Indeterminate prefix.
  const TCase cases[] = {
      {"DarkMode_Explorer::Button", TBackgroundPainter::Button},
      {"darkmode_explorer::button", TBackgroundPainter::Button},
      {"BrowserTab::Tab", TBackgroundPainter::Tab},
      {"BROWSERTAB::TAB", TBackgroundPainter::Tab},
      {"PROGRESS", TBackgroundPainter::ProgressBar},
      {"Progress", TBackgroundPainter::ProgressBar},
      {"Indeterminate::Progress", TBackgroundPainter::ProgressBar},
      {"DarkMode_CFD::Edit", TBackgroundPainter::System},
      {"DarkMode_CFD::Combobox", TBackgroundPainter::System},
      {"DarkMode_Explorer::ScrollBar", TBackgroundPainter::System},
      {"Tab", TBackgroundPainter::System},
      {"BrowserTab::Tab;Tab", TBackgroundPainter::System},
      {"", TBackgroundPainter::System},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Class);
    EXPECT_EQ(BackgroundPainterOf(c.Class), c.Expected);
  }
}

}  // namespace
