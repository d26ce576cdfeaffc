/*
 * Keeps a form's actions current and runs them by shortcut. With an owner, the constructor
 * registers an idle handler that updates the actions while the form is visible, and a shortcut
 * handler that searches them; the destructor removes both, since they capture this.
 */
#include "toolkit/ActionList.h"

#include "toolkit/Application.h"
#include "toolkit/Form.h"

TActionList::TActionList(TForm* owner) : FOwner(owner) {
  if (!FOwner) return;
  FIdleHandler = Application().AddOnIdleHandler([this] {
    if (FOwner->Visible()) UpdateActions();
  });
  FShortCutHandler =
      FOwner->AddShortCutHandler([this](TShortCut shortCut) { return ExecuteShortCut(shortCut); });
}

TActionList::~TActionList() {
  if (!FOwner) return;
  Application().RemoveOnIdleHandler(FIdleHandler);
  FOwner->RemoveShortCutHandler(FShortCutHandler);
}

TAction& TActionList::Add(const TActionArgs& args) {
  FActions.push_back(std::make_unique<TAction>(this, args));
  return *FActions.back();
}

TAction* TActionList::Find(std::string_view name) const {
  for (auto& action : FActions)
    if (action->Name() == name) return action.get();
  return nullptr;
}

void TActionList::UpdateActions() {
  for (auto& action : FActions) action->Update();
}

bool TActionList::ExecuteShortCut(TShortCut shortCut) {
  // Zero is the default shortcut in TActionArgs, so without this test it would match an action
  // that has none.
  if (shortCut == 0) return false;
  for (auto& action : FActions) {
    if (action->ShortCut() != shortCut) continue;
    // Enabled may be stale since the last idle time, so it is refreshed before the test; a
    // disabled or hidden match leaves the key to a later action.
    action->Update();
    if (!action->Enabled() || !action->Visible()) continue;
    return action->Execute();
  }
  return false;
}

void TActionList::UncheckGroup(int groupIndex, TAction* except) {
  for (auto& action : FActions)
    if (action.get() != except && action->GroupIndex() == groupIndex) action->SetChecked(false);
}
