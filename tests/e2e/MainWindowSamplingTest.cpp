// The window following the mouse: swatch colour, position and code labels, averages, the
// zoom lens at the screen's edges, and what a menu choice changes in them.
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "CommandsTestSupport.h"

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
  const char* Checked;  // the entry of the Zoom menu that shows the check mark
};

void PrintTo(const TZoomCase& c, std::ostream* out) { *out << c.Name; }

class MainWindowZoomTest : public TMainWindowTest, public ::testing::WithParamInterface<TZoomCase> {};

// The zoom factor is kept in the settings: 1 3x, 2 9x, 3 15x, 0 lens disabled. The menu,
// filled before the keys, shows the new factor when it opens.
TEST_P(MainWindowZoomTest, PageUpAndPageDownStepTheLens) {
  FTintwell.Place("Tintwell.ini", Settings("ZoomState=" + std::to_string(GetParam().ZoomState) + "\r\n"));
  Start();
  FocusMain();
  for (const std::string& key : GetParam().Keys) Desktop::Key(key);
  WaitKeysHandled();
  std::vector<std::string> checked;
  for (const TMenuItem& item : FDriver.Menu(FMain.Hwnd, {kBarOptions, kOptionsZoom}))
    if (item.Checked) checked.push_back(item.Caption);
  EXPECT_EQ(checked, std::vector<std::string>{GetParam().Checked});
  Close();
  const std::string expected = "ZoomState=" + std::to_string(GetParam().Expected) + "\r\n";
  EXPECT_NE(FTintwell.ReadFile("Tintwell.ini").value_or("").find(expected), std::string::npos) << expected;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MainWindowZoomTest,
    ::testing::Values(TZoomCase{"UpThreeTimesEndsAt15x", 1, {"Prior", "Prior", "Prior"}, 3, "15x"},
                      TZoomCase{"DownFrom15xGoesTo9x", 3, {"Next"}, 2, "9x"},
                      TZoomCase{"DownStaysAt3x", 1, {"Next", "Next"}, 1, "3x"},
                      TZoomCase{"DisabledLensStaysDisabled", 0, {"Prior", "Next"}, 0, "Disable"}),
    [](const auto& info) { return std::string(info.param.Name); });

// What a paint box of the main window shows inside its 1-pixel frame.
struct TPaintBoxPixels {
  int Black = 0, LensFrame = 0, CrossHair = 0;
};

struct TMenuChoiceCase {
  const char* Name;
  const char* Settings;
  std::vector<std::string> Keys;  // in the Options menu, opened from the menu bar by F10
  std::vector<int> Menu;          // the (sub)menu of the entry chosen, which is checked then
  const char* Chosen;
  const char* CodeBefore;  // the live code label before the choice, and after it
  const char* Code;
  std::function<bool(const TPaintBoxPixels& swatch, const TPaintBoxPixels& lens)> Shown;
};

void PrintTo(const TMenuChoiceCase& c, std::ostream* out) { *out << c.Name; }

class MainWindowMenuChoiceTest : public TMainWindowTest,
                                 public ::testing::WithParamInterface<TMenuChoiceCase> {
 protected:
  TPaintBoxPixels Inside(const TScreenshot& screen, const char* name) {
    const TWindowInfo box = FDriver.Info(Control(name));
    TPaintBoxPixels count;
    for (int y = box.ClientY + 1; y < box.ClientY + box.ClientH - 1; ++y) {
      for (int x = box.ClientX + 1; x < box.ClientX + box.ClientW - 1; ++x) {
        const TRgb pixel = screen.Pixel(x, y);
        count.Black += pixel == TRgb{0, 0, 0};
        count.LensFrame += pixel == TRgb{0xC0, 0xC0, 0xC0};
        count.CrossHair += pixel == TRgb{0xFF, 0, 0};
      }
    }
    return count;
  }
};

// A choice in the menu shows at once, with the pointer still: the menu that was open over the
// swatch and the lens does not leave the picture of before them.
TEST_P(MainWindowMenuChoiceTest, ShowsAtOnceWithThePointerStill) {
  FTintwell.Place("Tintwell.ini", Settings(GetParam().Settings));
  Start();
  Desktop::SetRootColour("#ABCDEF");
  MoveMouseAndWaitPosition(30, 30);
  ASSERT_TRUE(WaitText("lbColor", GetParam().CodeBefore));
  FocusMain();
  Desktop::Key("F10");
  for (const std::string& key : GetParam().Keys) Desktop::Key(key);

  EXPECT_TRUE(WaitText("lbColor", GetParam().Code));
  TPaintBoxPixels swatch, lens;
  EXPECT_TRUE(WaitUntil([&] {
    const TScreenshot screen = TScreenshot::Take();
    swatch = Inside(screen, "pbColor");
    lens = Inside(screen, "pbZoom");
    return GetParam().Shown(swatch, lens);
  })) << "swatch: "
      << swatch.Black << " black; lens: " << lens.LensFrame << " frame, " << lens.CrossHair << " cross-hair";
  EXPECT_EQ(ControlText("lbPosition"), "[30, 30]");
  bool chosen = false;
  for (const TMenuItem& item : FDriver.Menu(FMain.Hwnd, GetParam().Menu))
    chosen = chosen || (item.Caption.rfind(GetParam().Chosen, 0) == 0 && item.Checked);
  EXPECT_TRUE(chosen) << "the keys did not choose " << GetParam().Chosen;
}

bool AreaShown(const TPaintBoxPixels& swatch, const TPaintBoxPixels& lens) {
  return swatch.Black > 0 && lens.LensFrame > 0;  // the swatch's label, the lens's averaging frame
}
bool LensEmpty(const TPaintBoxPixels&, const TPaintBoxPixels& lens) { return lens.CrossHair == 0; }

INSTANTIATE_TEST_SUITE_P(
    Choices, MainWindowMenuChoiceTest,
    ::testing::Values(TMenuChoiceCase{"SampleArea3By3",
                                      "PickingArea=0\r\nZoomState=1\r\n",
                                      {"Down", "Down", "Right", "Down", "Return"},
                                      {kBarOptions, kOptionsSampleArea},
                                      "3 by 3 Average",
                                      "ABCDEF",
                                      "ABCDEF",
                                      AreaShown},
                      TMenuChoiceCase{"ZoomDisable",
                                      "PickingArea=0\r\nZoomState=1\r\n",
                                      {"Down", "Right", "Down", "Down", "Down", "Return"},
                                      {kBarOptions, kOptionsZoom},
                                      "Disable",
                                      "ABCDEF",
                                      "ABCDEF",
                                      LensEmpty},
                      // The live code label takes the letter case; the swatch and lens stay.
                      TMenuChoiceCase{"LowercaseCode",
                                      "PickingArea=1\r\nZoomState=1\r\n",
                                      {"Down", "Down", "Down", "Down", "Down", "Down", "Return"},
                                      {kBarOptions},
                                      "Lowercase Code",
                                      "ABCDEF",
                                      "abcdef",
                                      AreaShown},
                      // The separator too, as the notation; the live label never shows the CSS form.
                      TMenuChoiceCase{"Separator",
                                      "PickingArea=1\r\nZoomState=1\r\nColorChart=1\r\n",
                                      {"Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down",
                                       "Right", "Down", "Down", "Return"},
                                      {kBarOptions, kOptionsSeparator},
                                      "Semicolon",
                                      "171, 205, 239",
                                      "171; 205; 239",
                                      AreaShown}),
    [](const auto& info) { return std::string(info.param.Name); });

// Where on one axis a test puts the pattern and the pointer: at the near edge (left or top),
// in the middle, or at the far edge (right or bottom).
enum TEdge { kNear, kMiddle, kFar };

struct TLensEdgeCase {
  const char* Name;
  TEdge Horizontal, Vertical;
};

void PrintTo(const TLensEdgeCase& c, std::ostream* out) { *out << c.Name; }

class MainWindowLensEdgeTest : public TMainWindowTest, public ::testing::WithParamInterface<TLensEdgeCase> {
 protected:
  static constexpr int kPatternSize = 40;
  static constexpr const char* kPatternColour = "2080C0";

  static int PatternAt(TEdge edge, int screenSize) {
    return edge == kNear ? 0 : edge == kFar ? screenSize - kPatternSize : screenSize / 2 - kPatternSize / 2;
  }
  // Two pixels in from the edge: at 15x the lens's source reaches one pixel beyond it.
  static int PointerAt(TEdge edge, int screenSize) {
    return edge == kNear ? 2 : edge == kFar ? screenSize - 3 : screenSize / 2;
  }

  struct TProbe {
    int At;        // in the lens's client area
    bool Outside;  // shows a pixel off the screen
  };
  // Lens pixels to read on one axis of a lens of this client size: next to each edge of
  // the lens (the one towards the screen's edge shows what is off the screen) and beside the
  // cross-hair, on the sampled pixel.
  static std::vector<TProbe> Probes(TEdge edge, int clientSize) {
    const int first = 1 + 2, last = clientSize - 1 - 3, centre = (clientSize - 3) / 2 + 1;
    return {{first, edge == kNear}, {centre + 4, false}, {last, edge == kFar}};
  }
};

// Another Wine program's window under the lens: the part of the lens that shows pixels off
// the screen is black, the rest shows the window, the sampled pixel under the cross-hair.
TEST_P(MainWindowLensEdgeTest, ShowsTheScreenAndBlackBeyondIt) {
  FTintwell.Place("Tintwell.ini", Settings("ZoomState=3\r\nPickingArea=0\r\n"));
  const TScreenshot screen = TScreenshot::Take();
  const int patternX = PatternAt(GetParam().Horizontal, screen.Width());
  const int patternY = PatternAt(GetParam().Vertical, screen.Height());
  TBackgroundDriver pattern({"show-colours", std::to_string(patternX), std::to_string(patternY),
                             std::to_string(kPatternSize), std::to_string(kPatternSize), kPatternColour});
  Start();
  WaitScreenColour(patternX + kPatternSize / 2, patternY + kPatternSize / 2, kPatternColour);
  MoveMouseAndWaitPosition(PointerAt(GetParam().Horizontal, screen.Width()),
                           PointerAt(GetParam().Vertical, screen.Height()));

  const TWindowInfo lens = FDriver.Info(Control("pbZoom"));
  std::string wrong;
  const bool shown = WaitUntil([&] {
    std::ostringstream report;
    for (const TProbe& x : Probes(GetParam().Horizontal, lens.ClientW)) {
      for (const TProbe& y : Probes(GetParam().Vertical, lens.ClientH)) {
        const std::string expected = x.Outside || y.Outside ? "000000" : kPatternColour;
        const std::string colour = FDriver.Pixel(lens.ClientX + x.At, lens.ClientY + y.At);
        if (colour != expected)
          report << " (" << x.At << ", " << y.At << ") " << colour << " not " << expected;
      }
    }
    wrong = report.str();
    return wrong.empty();
  });
  EXPECT_TRUE(shown) << "lens pixels:" << wrong;
}

INSTANTIATE_TEST_SUITE_P(Places, MainWindowLensEdgeTest,
                         ::testing::Values(TLensEdgeCase{"TopLeftCorner", kNear, kNear},
                                           TLensEdgeCase{"TopRightCorner", kFar, kNear},
                                           TLensEdgeCase{"BottomLeftCorner", kNear, kFar},
                                           TLensEdgeCase{"BottomRightCorner", kFar, kFar},
                                           TLensEdgeCase{"LeftEdge", kNear, kMiddle},
                                           TLensEdgeCase{"BottomEdge", kMiddle, kFar}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
