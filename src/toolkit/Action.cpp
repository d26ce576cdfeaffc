/*
 * Keeps the state of one user command and tells its listeners when that state changes. Setters
 * store the new value and then call Changed; Execute refreshes the state through OnUpdate, applies
 * the automatic check mark and then runs OnExecute. Captions marked as translated pass through one
 * process-wide function each time they are shown, so a new language needs no change to the
 * actions.
 */
#include "toolkit/Action.h"

#include "toolkit/ActionList.h"

namespace {
// A local static exists before its first use, even for actions created during static
// initialisation.
TTranslateFunc& Translator() {
  static TTranslateFunc translate;
  return translate;
}
}  // namespace

void SetTranslateFunc(TTranslateFunc translate) { Translator() = std::move(translate); }

std::string TranslateCaption(const std::string& english) {
  // Without a translator the English text is shown.
  return Translator() ? Translator()(english) : english;
}

TAction::TAction(TActionList* list, const TActionArgs& args)
    : OnExecute(args.OnExecute),
      OnUpdate(args.OnUpdate),
      FList(list),
      FName(args.Name),
      FCaption(args.Caption),
      FTranslated(args.Translated),
      FCategory(args.Category),
      FHint(args.Hint),
      FAutoCheck(args.AutoCheck),
      FGroupIndex(args.GroupIndex),
      FShortCut(args.ShortCut),
      FEnabled(args.Enabled),
      FVisible(args.Visible),
      FChecked(false) {
  // FChecked starts false so that this call is a real change and also unchecks the rest of the
  // group.
  if (args.Checked) SetChecked(true);
}

TAction::~TAction() {
  // Taken out first, so a Gone callback that removes its listener does not alter the list being
  // walked.
  auto listeners = std::move(FListeners);
  for (auto& listener : listeners)
    if (listener.Gone) listener.Gone();
}

void TAction::SetCaption(std::string_view caption) {
  FCaption = std::string(caption);
  Changed();
}

std::string TAction::DisplayCaption() const { return FTranslated ? TranslateCaption(FCaption) : FCaption; }

void TAction::SetHint(std::string_view hint) {
  FHint = std::string(hint);
  Changed();
}

void TAction::SetChecked(bool checked) {
  if (checked == FChecked) return;
  FChecked = checked;
  // Only checking touches the group; unchecking the checked action can leave the group with none.
  if (checked && FGroupIndex > 0 && FList) FList->UncheckGroup(FGroupIndex, this);
  Changed();
}

void TAction::SetEnabled(bool enabled) {
  if (enabled == FEnabled) return;
  FEnabled = enabled;
  Changed();
}

void TAction::SetVisible(bool visible) {
  if (visible == FVisible) return;
  FVisible = visible;
  Changed();
}

void TAction::SetShortCut(TShortCut shortCut) {
  FShortCut = shortCut;
  Changed();
}

bool TAction::Execute() {
  // Runs before the test, so OnUpdate can still enable or disable the action for this very call.
  Update();
  if (!FEnabled) return false;
  if (FAutoCheck) {
    // A radio entry chosen again stays checked.
    if (FGroupIndex > 0)
      SetChecked(true);
    else
      SetChecked(!FChecked);
  }
  if (OnExecute) OnExecute(*this);
  return true;
}

void TAction::Update() {
  if (OnUpdate) OnUpdate(*this);
}

// Identifiers count up and are not reused, so a late removal cannot hit another listener; an
// unknown one removes nothing.
int TAction::AddChangeListener(std::function<void()> changed, std::function<void()> gone) {
  int id = FNextListenerId++;
  FListeners.push_back({id, std::move(changed), std::move(gone)});
  return id;
}

void TAction::RemoveChangeListener(int id) {
  std::erase_if(FListeners, [id](const TListener& listener) { return listener.Id == id; });
}

void TAction::Changed() {
  // Walks a copy, because a callback may add or remove listeners. One removed during the walk is
  // still called this time.
  auto listeners = FListeners;
  for (auto& listener : listeners)
    if (listener.Changed) listener.Changed();
}
