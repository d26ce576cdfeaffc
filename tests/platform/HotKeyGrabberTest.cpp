// The shortcut word as the grabber reads it: key byte, modifier set and the system's
// hotkey modifiers it registers.
#include <gtest/gtest.h>

#include <vector>

#include "platform/HotKeyGrabber.h"

namespace {

// Tests the handling of the shortcut word without registering anything: the subclass overrides
// ApplyHotKey to record the key and shift state it sees. SetShortCut takes the new word first and
// then calls ApplyHotKey, so the recorded values already belong to that word. With `refuse` set,
// the override reports a failure through DoRegisterFailed, which reaches OnRegisterFailed if a
// handler is assigned. DoHotKey is called directly in place of a real key press.
class TRecordingGrabber : public THotKeyGrabber {
 public:
  struct TApplied {
    std::uint16_t key;
    TShiftState shift;
  };
  std::vector<TApplied> applied;
  bool refuse = false;

 protected:
  void ApplyHotKey() override {
    applied.push_back({Key(), Shift()});
    if (refuse) DoRegisterFailed();
  }
};

TEST(HotKeyGrabber, SetShortCutDerivesKeyShiftAndModifiers) {
  struct TCase {
    const char* name;
    TShortCut word;
    std::uint16_t key;
    TShiftState shift;
    unsigned modifiers;  // MOD_ALT 1, MOD_CONTROL 2, MOD_SHIFT 4
  };
  // The low byte is the key and the top four bits are the modifiers: 0x6041 is 0x2000 (Shift) +
  // 0x4000 (Ctrl) + 0x41, registered with 4 + 2 = 6. Meta has no bit among the registered
  // modifiers, so 0x1058 gives 0.
  const TCase cases[] = {
      {"Alt+X", 0x8058, 0x58, ssAlt, 1},
      {"Shift+Ctrl+A", 0x6041, 0x41, ssShift | ssCtrl, 6},
      {"Meta+X registers plain X", 0x1058, 0x58, ssMeta, 0},
      {"Alt without a key", 0x8000, 0, ssAlt, 1},
      {"no hotkey", 0, 0, 0, 0},
      {"bit $0800 is ignored", 0x0858, 0x58, 0, 0},
      {"all modifiers", 0xF0FF, 0xFF, ssShift | ssCtrl | ssAlt | ssMeta, 7},
      {"Ctrl+F1", 0x4070, 0x70, ssCtrl, 2},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TRecordingGrabber grabber;
    grabber.SetShortCut(c.word);
    EXPECT_EQ(grabber.ShortCut(), c.word);
    EXPECT_EQ(grabber.Key(), c.key);
    EXPECT_EQ(grabber.Shift(), c.shift);
    EXPECT_EQ(HotKeyModifiers(grabber.Shift()), c.modifiers);
    ASSERT_EQ(grabber.applied.size(), 1u);
    EXPECT_EQ(grabber.applied[0].key, c.key);
    EXPECT_EQ(grabber.applied[0].shift, c.shift);
  }
}

TEST(HotKeyGrabber, EverySetShortCutAppliesAgain) {
  TRecordingGrabber grabber;
  grabber.SetShortCut(0x8058);
  grabber.SetShortCut(0x8058);
  grabber.SetShortCut(0);
  // Setting the same word again is not skipped, and 0 is applied like any other word.
  ASSERT_EQ(grabber.applied.size(), 3u);
  EXPECT_EQ(grabber.applied[2].key, 0);
  EXPECT_EQ(grabber.applied[2].shift, 0u);
}

TEST(HotKeyGrabber, RefusedWordIsKeptAndReported) {
  TRecordingGrabber grabber;
  grabber.refuse = true;
  grabber.SetShortCut(0x8058);  // no handler yet: nothing to report to
  std::vector<THotKeyGrabber*> senders;
  grabber.OnRegisterFailed = [&](THotKeyGrabber& sender) { senders.push_back(&sender); };
  grabber.SetShortCut(0x6041);
  EXPECT_EQ(grabber.ShortCut(), 0x6041);
  // One sender for two refusals: the first came before the handler was assigned and is not
  // reported later.
  ASSERT_EQ(senders.size(), 1u);
  EXPECT_EQ(senders[0], &grabber);
}

TEST(HotKeyGrabber, DoHotKeyFiresOnceWithTheGrabber) {
  TRecordingGrabber grabber;
  grabber.DoHotKey();  // no handler: nothing happens
  int fired = 0;
  THotKeyGrabber* sender = nullptr;
  grabber.OnHotKey = [&](THotKeyGrabber& s) {
    ++fired;
    sender = &s;
  };
  grabber.DoHotKey();
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(sender, &grabber);
}

}  // namespace
