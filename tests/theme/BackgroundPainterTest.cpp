// Which painter a recorded class list gets.
#include <gtest/gtest.h>

#include <string>

#include "theme/model/BackgroundPainter.h"

namespace {

TEST(BackgroundPainterTest, ClassListsToPainters) {
  struct TCase {
    const wchar_t* Class;
    TBackgroundPainter Expected;
  };
  const TCase cases[] = {
      {L"DarkMode_Explorer::Button", TBackgroundPainter::Button},
      {L"darkmode_explorer::button", TBackgroundPainter::Button},
      {L"BrowserTab::Tab", TBackgroundPainter::Tab},
      {L"BROWSERTAB::TAB", TBackgroundPainter::Tab},
      {L"PROGRESS", TBackgroundPainter::ProgressBar},
      {L"Progress", TBackgroundPainter::ProgressBar},
      {L"Indeterminate::Progress", TBackgroundPainter::ProgressBar},
      {L"DarkMode_CFD::Edit", TBackgroundPainter::System},
      {L"DarkMode_CFD::Combobox", TBackgroundPainter::System},
      {L"DarkMode_Explorer::ScrollBar", TBackgroundPainter::System},
      {L"Tab", TBackgroundPainter::System},
      {L"BrowserTab::Tab;Tab", TBackgroundPainter::System},
      {L"", TBackgroundPainter::System},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Class, c.Class + std::wstring_view(c.Class).size()));
    EXPECT_EQ(BackgroundPainterOf(c.Class), c.Expected);
  }
}

}  // namespace
