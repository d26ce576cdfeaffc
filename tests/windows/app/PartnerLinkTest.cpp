// The partner link shows its whole text in a language whose caption is wider than the
// link's line: the window widens by what is missing and stays laid out.
#include <gtest/gtest.h>

#include <string>

#include "../layout/FormLayoutChecks.h"
#include "MainWindowSupport.h"
#include "lang/Language.h"

namespace {

// A catalogue of one language whose partner-link caption is far wider than the window.
constexpr char kWideCatalogue[] =
    "[Wide]\n"
    "Discover more apps on our partner's website = Discover many more applications, tools and "
    "utilities on the website of our long-standing partner\n";

}  // namespace

TEST(PartnerLinkTest, AWiderCaptionWidensTheWindowToShowItWhole) {
  TfmColorPicker* main = MainWindowTest::OpenMainWindow();
  ASSERT_NE(main, nullptr);
  TLabel& link = TColorPickerProbe::PartnerLink(*main);
  const int shownWidth = main->ClientWidth();
  const int minWidth = main->MinWidth();
  EXPECT_LE(link.TextWidth(), link.Width()) << "the English caption fits as designed";

  TLanguage* shipped = Lang;
  TLanguage wide(kWideCatalogue);
  wide.SetLanguage("Wide");
  Lang = &wide;
  TColorPickerProbe::TranslateUI(*main);
  MainWindowTest::Pump();
  EXPECT_GT(main->ClientWidth(), shownWidth);
  EXPECT_GE(link.Width(), link.TextWidth());
  // The limit is kept in design units: a pixel of rounding either way.
  EXPECT_NEAR(main->MinWidth(), minWidth + main->ClientWidth() - shownWidth, 1);
  FormLayout::ExpectLaidOut(*main);

  // Back in a language whose caption fits, the window keeps the width the user has.
  const int wideWidth = main->ClientWidth();
  Lang = shipped;
  TColorPickerProbe::TranslateUI(*main);
  MainWindowTest::Pump();
  EXPECT_EQ(main->ClientWidth(), wideWidth);
  MainWindowTest::CloseMainWindow();
}
