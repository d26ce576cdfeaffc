// The freezer's state machine: each change of state reaches the system exactly once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ScreenFreezer.h"

namespace {

// Runs lists of operations on a freezer whose hooks write to a list instead of acting on the
// screen. The base class keeps the frozen state and calls DoFreeze or DoUnfreeze only when it
// changes, so the list shows each change once. The destructor calls Unfreeze itself, because the
// overridden hook can no longer be reached once the base destructor runs.
class TRecordingFreezer : public TScreenFreezer {
 public:
  explicit TRecordingFreezer(std::vector<std::string>& calls) : FCalls(calls) {}
  ~TRecordingFreezer() override { Unfreeze(); }

 protected:
  void DoFreeze() override { FCalls.push_back("freeze"); }
  void DoUnfreeze() override { FCalls.push_back("unfreeze"); }

 private:
  std::vector<std::string>& FCalls;
};

enum class TOp { Freeze, Unfreeze, Toggle };

struct TCase {
  const char* name;
  std::vector<TOp> ops;
  std::vector<std::string> expected;
  bool frozenAfter;
};

TEST(ScreenFreezer, SendsEachStateChangeOnce) {
  const TCase cases[] = {
      {"new freezer is thawed", {}, {}, false},
      {"freeze twice, unfreeze", {TOp::Freeze, TOp::Freeze, TOp::Unfreeze}, {"freeze", "unfreeze"}, false},
      {"unfreeze when new", {TOp::Unfreeze}, {}, false},
      {"toggle when new freezes", {TOp::Toggle}, {"freeze"}, true},
      {"toggle twice", {TOp::Toggle, TOp::Toggle}, {"freeze", "unfreeze"}, false},
      {"unfreeze twice", {TOp::Freeze, TOp::Unfreeze, TOp::Unfreeze}, {"freeze", "unfreeze"}, false},
      {"toggle after freeze thaws",
       {TOp::Freeze, TOp::Toggle, TOp::Toggle},
       {"freeze", "unfreeze", "freeze"},
       true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the freezer so that it is destroyed after it: the freezer holds a reference
    // and may still add "unfreeze" in its destructor.
    std::vector<std::string> calls;
    TRecordingFreezer freezer(calls);
    for (TOp op : c.ops) {
      switch (op) {
        case TOp::Freeze: freezer.Freeze(); break;
        case TOp::Unfreeze: freezer.Unfreeze(); break;
        case TOp::Toggle: freezer.Toggle(); break;
      }
    }
    // Compared while the freezer is alive, so the thaw on destruction is not in the list.
    EXPECT_EQ(calls, c.expected);
    EXPECT_EQ(freezer.Frozen(), c.frozenAfter);
  }
}

TEST(ScreenFreezer, ReleasingAFrozenFreezerThawsOnlyThen) {
  std::vector<std::string> calls;
  { TRecordingFreezer thawed(calls); }
  EXPECT_TRUE(calls.empty());
  {
    // The inner block ends the freezer's life before the list is checked.
    TRecordingFreezer frozen(calls);
    frozen.Freeze();
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"freeze", "unfreeze"}));
}

}  // namespace
