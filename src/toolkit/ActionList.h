// The actions of a form: their update handlers run when the message loop is idle (and
// before a menu opens), and their shortcuts are dispatched from the message loop while
// the form has the focus.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "toolkit/Action.h"

class TForm;

class TActionList {
 public:
  // Without a form, nothing runs by itself (tests call UpdateActions and ExecuteShortCut).
  explicit TActionList(TForm* owner = nullptr);
  ~TActionList();
  TActionList(const TActionList&) = delete;
  TActionList& operator=(const TActionList&) = delete;

  TAction& Add(const TActionArgs& args);
  const std::vector<std::unique_ptr<TAction>>& Actions() const { return FActions; }
  TAction* Find(std::string_view name) const;

  // OnUpdate of every action.
  void UpdateActions();
  // Executes the enabled, visible action with this shortcut; false when there is none.
  bool ExecuteShortCut(TShortCut shortCut);
  void UncheckGroup(int groupIndex, TAction* except);

 private:
  TForm* FOwner;
  std::vector<std::unique_ptr<TAction>> FActions;
  int FIdleHandler = 0;
  int FShortCutHandler = 0;
};
