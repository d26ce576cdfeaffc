// The fill and lines of a dark tab item.
#include <gtest/gtest.h>

#include "theme/model/TabShape.h"

namespace {

// Right and bottom lie one past the end: the last column is 59, which is where the expected right
// lines stand.
constexpr TRect kTab{0, 0, 60, 20};

TEST(TabShapeTest, FillByState) {
  struct TCase {
    const char* Name;
    int State;
    TRect Fill;
    TTabFill Color;
  };
  // The selected fill in numbers: {0, 0, 60, 20} gives up its bottom row and becomes {0, 0, 60,
  // 19}, then one pixel off each side leaves {1, 1, 59, 18}.
  const TCase cases[] = {
      {"normal", 1, kTab, TTabFill::Normal},
      {"hot", 2, kTab, TTabFill::Hot},
      {"selected: bottom up one, then shrunk by one", 3, {1, 1, 59, 18}, TTabFill::Selected},
      {"disabled looks normal", 4, kTab, TTabFill::Normal},
      {"focused looks normal", 5, kTab, TTabFill::Normal},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TTabItemShape shape = TabItemShape(1, c.State, kTab);
    EXPECT_EQ(shape.Fill, c.Fill);
    EXPECT_EQ(shape.FillColor, c.Color);
  }
}

TEST(TabShapeTest, LinesByPartAndState) {
  // The short lines end at 19 instead of 20, matching the bottom that a selected tab has raised by
  // one.
  const TLine left{{0, 0}, {0, 20}}, shortLeft{{0, 0}, {0, 19}};
  const TLine right{{59, 0}, {59, 20}}, shortRight{{59, 0}, {59, 19}};
  const TLine top{{0, 0}, {60, 0}};
  struct TCase {
    const char* Name;
    int Part, State;
    std::vector<TLine> Expected;
  };
  // The vectors compare element by element, so the order left, right, top is part of the expected
  // result. When selected, the part decides the left line: short for 1 and 5, full for 2 and 8,
  // none for 3 and 7.
  const TCase cases[] = {
      {"item, normal", 1, 1, {right, top}},
      {"left-edge item, normal", 2, 1, {left, right, top}},
      {"right-edge item, hot", 3, 2, {right, top}},
      {"both-edges item, disabled", 4, 4, {left, right, top}},
      {"item, selected", 1, 3, {shortLeft, shortRight, top}},
      {"top item, selected", 5, 3, {shortLeft, shortRight, top}},
      {"left-edge item, selected: the full left line", 2, 3, {left, shortRight, top}},
      {"right-edge item, selected: no left line", 3, 3, {shortRight, top}},
      {"top right-edge item, selected: no left line", 7, 3, {shortRight, top}},
      {"top both-edges item, selected", 8, 3, {left, shortRight, top}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(TabItemShape(c.Part, c.State, kTab).Lines, c.Expected);
  }
}

TEST(TabShapeTest, ItemParts) {
  for (int part = 1; part <= 8; ++part) EXPECT_TRUE(IsTabItemPart(part)) << part;
  for (int part : {0, -1, 9, 10, 11}) EXPECT_FALSE(IsTabItemPart(part)) << part;
}

}  // namespace
