// The window following the mouse: swatch colour, position and code labels, averages.
#include <string>
#include <vector>

#include "MainWindowTestSupport.h"

namespace {

// Puts known colours on the screen, moves the mouse over them and compares the window's code label
// and swatch; a further group steps the lens with keys. Every test places Tintwell.ini before the
// program starts, so the options under test are there from the beginning. The average and zoom
// tests run once per table row, and the zoom result is read from the settings file after Close.
class MainWindowSamplingTest : public TMainWindowTest {};

TEST_F(MainWindowSamplingTest, FollowsTheMouseOverKnownColours) {
  FTintwell.Place("Tintwell.ini", Settings());
  Start();
  Desktop::SetRootColour("#123456");
  MoveMouseAndWaitPosition(60, 70);
  EXPECT_TRUE(WaitText("lbColor", "123456"));

  Desktop::SetRootColour("#FF8000");
  // One pixel further than before, so the awaited position is a new one and cannot be met by the
  // old display.
  MoveMouseAndWaitPosition(61, 70);
  EXPECT_TRUE(WaitText("lbColor", "FF8000"));
  // The swatch shows the live colour.
  const TWindowInfo swatch = FDriver.Info(Control("pbColor"));
  EXPECT_TRUE(WaitUntil([&] { return FDriver.Pixel(swatch.X + swatch.W / 2, swatch.Y + 5) == "FF8000"; }));
}

// PickingArea n stands for a square of side 2n + 1: 0 is one pixel, 3 is 7 by 7.
struct TAverageCase {
  const char* Name;
  int PickingArea;
  const char* Code;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the type's namespace;
// failures then show the name.
void PrintTo(const TAverageCase& c, std::ostream* out) { *out << c.Name; }

class MainWindowAverageTest : public TMainWindowTest, public ::testing::WithParamInterface<TAverageCase> {};

// Black with one white column just right of the sampling point: the square holds one
// column of white, so each channel is 255 / side, rounded.
TEST_P(MainWindowAverageTest, AveragesTheSquareAroundThePoint) {
  FTintwell.Place("Tintwell.ini", Settings("PickingArea=" + std::to_string(GetParam().PickingArea) + "\r\n"));
  // The white column starts at offset 51 of a pattern placed at x = 100, so it is at screen x =
  // 151.
  TBackgroundDriver pattern({"show-colours", "100", "700", "100", "50", "000000", "51,0,1,50,FFFFFF"});
  Start();
  WaitScreenColour(151, 720, "FFFFFF");
  // From x = 150 the 3 by 3 square covers 149 to 151 and holds three white pixels of nine; the
  // single pixel misses the column.
  MoveMouseAndWaitPosition(150, 720);
  EXPECT_TRUE(WaitText("lbColor", GetParam().Code));
}

INSTANTIATE_TEST_SUITE_P(Areas, MainWindowAverageTest,
                         ::testing::Values(TAverageCase{"OnePixel", 0, "000000"},
                                           TAverageCase{"ThreeByThree", 1, "555555"},   // 765 / 9 = 85
                                           TAverageCase{"FiveByFive", 2, "333333"},     // 1275 / 25 = 51
                                           TAverageCase{"SevenBySeven", 3, "242424"}),  // 1785 / 49 = 36.4
                         [](const auto& info) { return std::string(info.param.Name); });

struct TZoomCase {
  const char* Name;
  int ZoomState;
  std::vector<std::string> Keys;
  int Expected;
};

void PrintTo(const TZoomCase& c, std::ostream* out) { *out << c.Name; }

class MainWindowZoomTest : public TMainWindowTest, public ::testing::WithParamInterface<TZoomCase> {};

// The zoom factor is kept in the settings: 1 3x, 2 9x, 3 15x, 0 lens disabled.
TEST_P(MainWindowZoomTest, PageUpAndPageDownStepTheLens) {
  FTintwell.Place("Tintwell.ini", Settings("ZoomState=" + std::to_string(GetParam().ZoomState) + "\r\n"));
  Start();
  FocusMain();
  for (const std::string& key : GetParam().Keys) Desktop::Key(key);
  // The keys must be handled before Close, or the stored factor could miss the last steps.
  WaitKeysHandled();
  Close();
  // The line end is part of the search, so a longer number starting with the same digit does not
  // match.
  const std::string expected = "ZoomState=" + std::to_string(GetParam().Expected) + "\r\n";
  EXPECT_NE(FTintwell.ReadFile("Tintwell.ini").value_or("").find(expected), std::string::npos) << expected;
}

// The first row presses once more than there are steps: 1, 2, 3, then still 3.
INSTANTIATE_TEST_SUITE_P(
    Keys, MainWindowZoomTest,
    ::testing::Values(TZoomCase{"UpThreeTimesEndsAt15x", 1, {"Prior", "Prior", "Prior"}, 3},
                      TZoomCase{"DownFrom15xGoesTo9x", 3, {"Next"}, 2},
                      TZoomCase{"DownStaysAt3x", 1, {"Next", "Next"}, 1},
                      TZoomCase{"DisabledLensStaysDisabled", 0, {"Prior", "Next"}, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
