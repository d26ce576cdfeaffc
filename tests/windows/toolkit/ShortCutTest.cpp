// The key conversion and the text form of shortcut words (menus, hotkey window).
#include <gtest/gtest.h>
#include <windows.h>

#include "toolkit/ShortCut.h"

// The low byte holds the key and the high bits the modifiers: Ctrl 0x4000 plus Shift 0x2000 plus
// VK_F5 0x74 is 0x6074. A key too large for the low byte gives 0, even with Ctrl held.
TEST(ShortCutTest, KeyAndShiftStateMakeTheWord) {
  struct {
    const char* Name;
    unsigned Key;
    TShiftState Shift;
    TShortCut Expected;
  } const cases[] = {
      {"Alt+X", 'X', ssAlt, 0x8058},  {"Ctrl+Shift+F5", VK_F5, ssCtrl | ssShift, 0x6074},
      {"Meta", 'A', ssMeta, 0x1041},  {"AltGr", 'Q', ssAltGr, 0x0851},
      {"plain Down", VK_DOWN, 0, 40}, {"key above 255", 0x100, ssCtrl, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(KeyToShortCut(c.Key, c.Shift), c.Expected);
  }
}

// 0xF841 sets five modifier bits over the key 0x41 and so shows the whole order. The bit 0x0800,
// which KeyToShortCut sets for ssAltGr, is written as Fn.
TEST(ShortCutTest, TextNamesModifiersInFixedOrderThenTheKey) {
  struct {
    TShortCut Word;
    const char* Expected;
  } const cases[] = {
      {0x8058, "Alt+X"},
      {0x6074, "Shift+Ctrl+F5"},
      {0xF841, "Shift+Ctrl+Meta+Alt+Fn+A"},
      {VK_PRIOR, "PgUp"},
      {VK_NEXT, "PgDn"},
      {0x402E, "Ctrl+Del"},
      {0x2030, "Shift+0"},
      {0x8000 | VK_NUMPAD7, "Alt+Num 7"},
      {0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Expected);
    EXPECT_EQ(ShortCutToText(c.Word), c.Expected);
  }
}
