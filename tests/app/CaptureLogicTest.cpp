// Capture bookkeeping: which clicks capture, the distance label, the Ctrl+arrow cursor moves
// and what a pick does to the picked, mixed and gradient colours.
#include <gtest/gtest.h>

#include <vector>

#include "app/model/CaptureLogic.h"
#include "files/ColorEntryVector.h"

namespace {

// Outside the form that was active when the button went down, and on its paint boxes.
TEST(ClickCapturesTest, OutsideTheActiveFormAndOnItsPaintBoxes) {
  struct TCase {
    const char* Name;
    TClickPlace Place;
    bool Expected;
  };
  const TCase cases[] = {
      {"another program's window or the desktop", TClickPlace::OtherProgram, true},
      {"anywhere on another form of the program", TClickPlace::OtherForm, true},
      {"a paint box of the active form", TClickPlace::ActiveFormPaintBox, true},
      {"list items, buttons, caption, menu bar of the active form", TClickPlace::ActiveFormOtherPart, false},
      {"a form behind a modal window", TClickPlace::FormBehindModal, false},
      {"a menu, drop-down list or message box of the program", TClickPlace::NoForm, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(ClickCaptures(c.Place), c.Expected);
  }
}

// An activation that came with the press or after it was the press's own; one before it
// was not, however short the gap.
TEST(ActivatedByPressTest, AtOrAfterThePressTime) {
  struct TCase {
    const char* Name;
    std::uint32_t Activation, Press;
    bool Expected;
  };
  // The last two rows rule out a plain comparison of the tick counts. In unsigned 32-bit
  // arithmetic 2 - 0xFFFFFFFE is 4, a small step forward, so the activation came later. 0xFFFFFFF0
  // - 5 is 0xFFFFFFEB, which is -21 when read as signed, so it came earlier. A simple >= would
  // give the opposite answer for both.
  const TCase cases[] = {
      {"a few milliseconds after the press", 1003, 1000, true},
      {"in the press's millisecond", 1000, 1000, true},
      {"shortly before the press", 991, 1000, false},
      {"long before the press", 5, 1000000, false},
      {"after the press, the tick count wrapped in between", 2, 0xFFFFFFFEu, true},
      {"before the press, the tick count wrapped in between", 0xFFFFFFF0u, 5, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(ActivatedByPress(c.Activation, c.Press), c.Expected);
  }
}

// The label counts pixels with both ends included, so each number is the absolute difference plus
// 1: from (10, 20) to (13, 15) it is 3 + 1 = 4 and 5 + 1 = 6. Two captures on one spot therefore
// read 1, 1, and 0, 0 is left for the time before a second capture.
TEST(CaptureDistanceTest, LastTwoCapturePositions) {
  // In the last row the difference is 4294967294, too large for a signed 32-bit int, so the
  // subtraction has to be done in a wider type.
  const struct {
    const char* name;
    std::vector<TPoint> captures;
    const char* text;
  } cases[] = {
      {"no second capture yet", {{10, 20}}, "|0, 0|"},
      {"same position twice", {{5, 5}, {5, 5}}, "|1, 1|"},
      {"(10, 20) then (13, 15)", {{10, 20}, {13, 15}}, "|4, 6|"},
      {"only the last two count", {{0, 0}, {10, 20}, {13, 15}}, "|4, 6|"},
      {"negative coordinates of a left monitor", {{-100, -5}, {20, 5}}, "|121, 11|"},
      {"spans past 32 bits", {{INT_MIN, 0}, {INT_MAX - 1, 0}}, "|4294967295, 1|"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TCapturePositions positions;
    TCaptureDistance distance;
    // One TCapturePositions carries the earlier position from call to call, and only the distance
    // of the final call is kept. A row needs at least one capture, because back() below is
    // undefined on an empty vector.
    for (const TPoint& p : c.captures) distance = UpdateCaptureDistance(positions, p);
    EXPECT_EQ(CaptureDistanceText(distance), c.text);
    EXPECT_EQ(positions.Last, c.captures.back());
  }
}

// No value means the key is not a cursor move and the cursor stays put. Ctrl is required, while
// Shift or Alt held with it makes no difference. Screen y grows downwards, so Up takes 200 to 199.
TEST(NudgedCursorPosTest, CtrlArrowMovesOnePixel) {
  const TPoint start{100, 200};
  const struct {
    const char* name;
    std::uint16_t key;
    TShiftState shift;
    std::optional<TPoint> expected;
  } cases[] = {
      {"Ctrl+Left", kVkLeft, ssCtrl, TPoint{99, 200}},
      {"Ctrl+Up", kVkUp, ssCtrl, TPoint{100, 199}},
      {"Ctrl+Right", kVkRight, ssCtrl, TPoint{101, 200}},
      {"Ctrl+Down", kVkDown, ssCtrl, TPoint{100, 201}},
      {"Ctrl+Shift+Up", kVkUp, ssCtrl | ssShift, TPoint{100, 199}},
      {"Ctrl+Alt+Right", kVkRight, ssCtrl | ssAlt, TPoint{101, 200}},
      {"Right without Ctrl", kVkRight, 0, std::nullopt},
      {"Shift+Right", kVkRight, ssShift, std::nullopt},
      {"Ctrl+Home", 36, ssCtrl, std::nullopt},
      {"Ctrl+X", 'X', ssCtrl, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NudgedCursorPos(start, c.key, c.shift), c.expected);
  }
}

TEST(PickColorTest, GradientRunsFromNewestPickToThePickBefore) {
  TPickedColors colors;
  EXPECT_EQ(colors.Picked, clNone);
  EXPECT_EQ(colors.Mix, 0u);
  EXPECT_EQ(colors.GradientNew, 0xFFFFFFu);
  EXPECT_EQ(colors.GradientOld, 0u);

  const TColor c = 0x563412, d = 0x0000FF;
  PickColor(colors, c);
  EXPECT_EQ(colors.Picked, c);
  EXPECT_EQ(colors.Mix, c);
  EXPECT_EQ(colors.GradientNew, c);
  // The first pick pushes the initial white of GradientNew into GradientOld; the initial black is
  // dropped and clNone never enters the gradient.
  EXPECT_EQ(colors.GradientOld, 0xFFFFFFu);

  // Moving the sliders changes only the mixed colour; the next pick still shifts the picks.
  colors.Mix = 0x123456;
  PickColor(colors, d);
  EXPECT_EQ(colors.Picked, d);
  EXPECT_EQ(colors.Mix, d);
  EXPECT_EQ(colors.GradientNew, d);
  // The old end comes from the previous pick, not from the mixed colour; otherwise 0x123456 would
  // turn up here.
  EXPECT_EQ(colors.GradientOld, c);

  // The same colour twice gives a gradient of one colour.
  PickColor(colors, d);
  EXPECT_EQ(colors.GradientNew, d);
  EXPECT_EQ(colors.GradientOld, d);
}

TEST(AddPickedColorToListTest, NewestOnTopAndEqualColoursNotMerged) {
  TColorEntryVector entries({0x000001});
  AddPickedColorToList(entries, 0xFFFFFF);
  AddPickedColorToList(entries, 0xFFFFFF);
  AddPickedColorToList(entries, 0x0000FF);
  // Read from the top down: the last pick comes first, white stays as two entries, and the entry
  // that was there at the start has sunk to the bottom.
  EXPECT_EQ(entries.Colors(), (std::vector<TColor>{0x0000FF, 0xFFFFFF, 0xFFFFFF, 0x000001}));
}

}  // namespace
