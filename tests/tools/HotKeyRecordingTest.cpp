// What the hotkey editor records for a key press, and how it shows a hotkey.
#include <gtest/gtest.h>

#include <optional>

#include "tools/model/HotKeyRecording.h"

namespace {

// Each row gives a key code and the modifiers held, and the expected result is either a word or
// nullopt. The word has the key code in its low byte and the modifiers above it: Shift 0x2000,
// Ctrl 0x4000, Alt 0x8000, AltGr 0x0800. Ctrl+Shift+F5 is thus 0x4000 + 0x2000 + 0x74 = 0x6074.
TEST(HotKeyRecordingTest, RecordedShortCut) {
  struct TCase {
    const char* Name;
    unsigned Key;
    TShiftState Shift;
    std::optional<TShortCut> Expected;
  };
  // Enter, Space, Tab and Escape give nullopt both bare and with Shift; with Ctrl, Alt or AltGr
  // they are recorded. A key code above 255 gives the word 0, which the optional keeps apart from
  // nullopt.
  const TCase cases[] = {
      {"Ctrl+Shift+F5", 0x74, ssCtrl | ssShift, 0x6074},
      {"Ctrl+Shift+K", 'K', ssCtrl | ssShift, 0x604B},
      {"Alt+X", 'X', ssAlt, 0x8058},
      {"Down alone", 40, 0, 40},
      {"Enter", 13, 0, std::nullopt},
      {"Shift+Enter", 13, ssShift, std::nullopt},
      {"Space", 32, 0, std::nullopt},
      {"Shift+Space", 32, ssShift, std::nullopt},
      {"Tab", 9, 0, std::nullopt},
      {"Shift+Tab", 9, ssShift, std::nullopt},
      {"Escape", 27, 0, std::nullopt},
      {"Shift+Escape", 27, ssShift, std::nullopt},
      {"Ctrl+Enter", 13, ssCtrl, 0x400D},
      {"Alt+Space", 32, ssAlt, 0x8020},
      {"Ctrl+Shift+Tab", 9, ssCtrl | ssShift, 0x6009},
      {"Shift+Alt+Escape", 27, ssShift | ssAlt, 0xA01B},
      {"AltGr+Enter", 13, ssAltGr, 0x080D},
      {"Backspace", 8, 0, 8},
      {"Shift+X", 'X', ssShift, 0x2058},
      {"AltGr+Q", 'Q', ssAltGr, 0x0851},
      {"key code above 255", 0x100, ssCtrl, 0},
      {"Shift alone", 16, ssShift, std::nullopt},
      {"Ctrl alone", 17, ssCtrl, std::nullopt},
      {"Alt alone", 18, ssAlt, std::nullopt},
      {"left Windows key", 91, 0, std::nullopt},
      {"right Windows key", 92, 0, std::nullopt},
      {"Windows key held", 'A', ssMeta, std::nullopt},
      {"Windows key held with Ctrl", 'A', ssMeta | ssCtrl, std::nullopt},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(RecordedShortCut(c.Key, c.Shift), c.Expected);
  }
}

// The modifiers are named in a fixed order, Shift, Ctrl, Meta, Alt, as 0xF058 shows with all four
// bits set. Meta gets a label although RecordedShortCut records nothing while it is held.
TEST(HotKeyRecordingTest, LabelText) {
  struct TCase {
    TShortCut Word;
    const char* Expected;
  };
  const TCase cases[] = {
      {0, "-"},     {0x8058, "Alt+X"},  {0x6074, "Shift+Ctrl+F5"}, {0x604B, "Shift+Ctrl+K"},
      {40, "Down"}, {0x1041, "Meta+A"}, {0x0851, "Fn+Q"},          {0xF058, "Shift+Ctrl+Meta+Alt+X"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Expected);
    EXPECT_EQ(HotKeyLabelText(c.Word), c.Expected);
  }
}

}  // namespace
