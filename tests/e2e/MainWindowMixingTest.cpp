// The mixing sliders, their swatch and the gradient as a user sees them: the labels and the
// mixed colour in RGB, HSV and HSL mode, a slider moved by its arrow, and the gradient
// following the last two picks.
#include <cstdlib>
#include <string>

#include "ListFilesTestSupport.h"

namespace {

// Drives the main window with typed codes, mode buttons and a slider arrow, then compares label
// texts, slider ranges and screen pixels with worked values. Each test begins with StartWith,
// because the helpers look up their controls in the running window. TypeAndEnter makes a pick and
// ChooseMode changes what the three sliders stand for. Checks that directly follow an input poll
// with WaitUntil; the plain ones after them rely on the window having caught up by then.
class MainWindowMixingTest : public TListFilesTest {
 protected:
  // Setting the text does not move the keyboard focus, so the click in the middle of the box comes
  // before Return.
  void TypeAndEnter(const std::string& text) {
    FDriver.Call({"set-text", FormatHandle(Control("edCurrentColor")), text});
    const TWindowInfo box = FDriver.Info(Control("edCurrentColor"));
    ClickAt(box.X + box.W / 2, box.Y + box.H / 2);
    Desktop::Key("Return");
  }

  // The button is looked up by its caption, so the mode string must be that text.
  void ChooseMode(const std::string& mode) {
    const TWindowInfo button = FDriver.FindChild(FMain.Hwnd, "Button", mode);
    ClickAt(button.X + button.W / 2, button.Y + button.H / 2);
  }

  // The texts hold the channel letter as well as the number, so one comparison checks mode and
  // value together.
  std::vector<std::string> Labels() {
    return {ControlText("lbRValue"), ControlText("lbGValue"), ControlText("lbBValue")};
  }
  bool WaitLabels(const std::vector<std::string>& labels) {
    return WaitUntil([&] { return Labels() == labels; });
  }
  std::vector<int> Maxima() {
    std::vector<int> maxima;
    for (const char* name : {"sbRValue", "sbGValue", "sbBValue"})
      maxima.push_back(FDriver.Scroll(Control(name)).Max);
    return maxima;
  }

  // Screen pixels of a paint box: its middle, and its left and right edge inside the frame.
  std::string Middle(const char* name) {
    const TWindowInfo box = FDriver.Info(Control(name));
    return FDriver.Pixel(box.ClientX + box.ClientW / 2, box.ClientY + box.ClientH / 2);
  }
  std::string LeftEdge(const char* name) {
    const TWindowInfo box = FDriver.Info(Control(name));
    return FDriver.Pixel(box.ClientX + 1, box.ClientY + box.ClientH / 2);
  }
  std::string RightEdge(const char* name) {
    const TWindowInfo box = FDriver.Info(Control(name));
    // ClientX + ClientW is the first column outside the box, so minus 2 is the last column but
    // one, mirroring the 1 in LeftEdge.
    return FDriver.Pixel(box.ClientX + box.ClientW - 2, box.ClientY + box.ClientH / 2);
  }

  // Within tolerance per channel of "RRGGBB".
  static bool Near(const std::string& pixel, int r, int g, int b, int tolerance) {
    // A shorter text would make substr or stoi throw below.
    if (pixel.size() != 6) return false;
    const int channels[] = {r, g, b};
    for (int i = 0; i < 3; ++i)
      if (std::abs(std::stoi(pixel.substr(i * 2, 2), nullptr, 16) - channels[i]) > tolerance) return false;
    return true;
  }
};

TEST_F(MainWindowMixingTest, BeforeAnyPickTheMixedColourIsBlackAndTheGradientWhiteToBlack) {
  StartWith("");
  EXPECT_TRUE(WaitLabels({"R: 0", "G: 0", "B: 0"}));
  EXPECT_TRUE(WaitUntil([&] { return Middle("pbPickedColor") == "000000"; }));
  // The gradient is painted after the swatch; its pixels mean something only once it is.
  EXPECT_TRUE(WaitUntil([&] { return LeftEdge("pbGradient") == "FFFFFF"; })) << LeftEdge("pbGradient");
  EXPECT_TRUE(WaitUntil([&] { return Near(RightEdge("pbGradient"), 0, 0, 0, 4); }))
      << RightEdge("pbGradient");
}

struct TModeCase {
  const char* Mode;
  const char* Code;
  std::vector<std::string> Labels;
  std::vector<int> Maxima;
  int R, G, B;  // the mixed colour after the round trip through the sliders
};

TEST_F(MainWindowMixingTest, APickLoadsTheSlidersInEachMode) {
  // HSL(210, 65, 20) back to RGB by the usual formula gives 18, 51, 84.
  const TModeCase cases[] = {
      {"RGB", "123456", {"R: 18", "G: 52", "B: 86"}, {255, 255, 255}, 0x12, 0x34, 0x56},
      {"HSV", "FF0000", {"H: 0", "S: 100", "V: 100"}, {360, 100, 100}, 255, 0, 0},
      {"HSL", "123456", {"H: 210", "S: 65", "L: 20"}, {360, 100, 100}, 18, 51, 84},
  };
  StartWith("");
  for (const TModeCase& c : cases) {
    SCOPED_TRACE(c.Mode);
    ChooseMode(c.Mode);
    TypeAndEnter(c.Code);
    EXPECT_TRUE(WaitLabels(c.Labels)) << Labels()[0] << " " << Labels()[1] << " " << Labels()[2];
    EXPECT_TRUE(WaitUntil([&] { return Maxima() == c.Maxima; }));
    EXPECT_TRUE(WaitUntil([&] { return Near(Middle("pbPickedColor"), c.R, c.G, c.B, 1); }))
        << Middle("pbPickedColor");
  }
}

TEST_F(MainWindowMixingTest, ModeSwitchConvertsTheMixedColourAndASliderMovesOnlyIt) {
  StartWith("");
  TypeAndEnter("123456");
  ASSERT_TRUE(WaitLabels({"R: 18", "G: 52", "B: 86"}));
  ChooseMode("HSV");
  EXPECT_TRUE(WaitLabels({"H: 210", "S: 79", "V: 34"}));
  ChooseMode("RGB");
  // HSV(210, 79, 34) back to RGB: 18, 52, 87; the label may show either blue.
  EXPECT_TRUE(WaitUntil([&] {
    const std::vector<std::string> labels = Labels();
    return labels[0] == "R: 18" && labels[1] == "G: 52" && (labels[2] == "B: 86" || labels[2] == "B: 87");
  })) << Labels()[0]
      << " " << Labels()[1] << " " << Labels()[2];

  // The right arrow of the first slider: one step.
  const TWindowInfo slider = FDriver.Info(Control("sbRValue"));
  ClickAt(slider.X + slider.W - 4, slider.Y + slider.H / 2);
  EXPECT_TRUE(WaitUntil([&] { return Labels()[0] == "R: 19"; })) << Labels()[0];
  EXPECT_TRUE(WaitUntil([&] { return Near(Middle("pbPickedColor"), 19, 52, 87, 1); }))
      << Middle("pbPickedColor");
  EXPECT_EQ(ControlText("edCurrentColor"), "123456") << "the code box stays";
  EXPECT_EQ(ListColours(), (std::vector<long long>{kColour123456})) << "the list stays";
  EXPECT_TRUE(WaitUntil([&] { return LeftEdge("pbGradient") == "123456"; })) << "the gradient stays";
}

TEST_F(MainWindowMixingTest, TheGradientRunsFromTheNewestPickToThePreviousOne) {
  StartWith("");
  TypeAndEnter("123456");
  EXPECT_TRUE(WaitUntil([&] { return LeftEdge("pbGradient") == "123456"; })) << LeftEdge("pbGradient");
  EXPECT_TRUE(WaitUntil([&] { return Near(RightEdge("pbGradient"), 255, 255, 255, 4); }))
      << RightEdge("pbGradient");
  TypeAndEnter("FF0000");
  EXPECT_TRUE(WaitUntil([&] { return LeftEdge("pbGradient") == "FF0000"; })) << LeftEdge("pbGradient");
  EXPECT_TRUE(WaitUntil([&] { return Near(RightEdge("pbGradient"), 0x12, 0x34, 0x56, 4); }))
      << RightEdge("pbGradient");
}

}  // namespace
