// What the hotkey editor records for a key press, and how it shows a hotkey.
#include <gtest/gtest.h>

#include <optional>

#include "tools/model/HotKeyRecording.h"

namespace {

// Checks both directions of a hotkey word: RecordedShortCut packs a key press into one, and
// HotKeyLabelText turns one into text. The low byte holds the key and the high bits the modifiers,
// so Alt (0x8000) with X (0x58) gives 0x8058.
TEST(HotKeyRecordingTest, RecordedShortCut) {
  struct TCase {
    const char* Name;
    unsigned Key;
    TShiftState Shift;
    std::optional<TShortCut> Expected;
  };
  // nullopt and 0 differ: modifier keys alone and presses with the Windows key record nothing,
  // while a key code above 255 records the empty hotkey, shown as "-".
  const TCase cases[] = {
      {"Ctrl+Shift+F5", 0x74, ssCtrl | ssShift, 0x6074},
      {"Ctrl+Shift+K", 'K', ssCtrl | ssShift, 0x604B},
      {"Alt+X", 'X', ssAlt, 0x8058},
      {"Down alone", 40, 0, 40},
      {"Escape", 27, 0, 27},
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

TEST(HotKeyRecordingTest, LabelText) {
  struct TCase {
    TShortCut Word;
    const char* Expected;
  };
  // Modifiers appear in a fixed order: Shift, Ctrl, Meta, Alt.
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
