// A command of the program: caption (an English key, translated when shown), check mark,
// enabled and visible state, shortcut and the execute and update handlers. Menu items and
// buttons bound to an action show its state and run it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/ShortCut.h"

class TActionList;

// Turns an English caption into the current language when it is shown; none: as it stands.
using TTranslateFunc = std::function<std::string(const std::string& english)>;
void SetTranslateFunc(TTranslateFunc translate);
std::string TranslateCaption(const std::string& english);

class TAction;
using TActionEvent = std::function<void(TAction& action)>;

struct TActionArgs {
  std::string Name;
  std::string Caption;     // English key
  bool Translated = true;  // false: the caption is shown as it stands in every language
  std::string Category;
  std::string Hint;
  bool AutoCheck = false;  // the check mark changes (or, in a group, is set) before OnExecute
  int GroupIndex = 0;      // > 0: exclusive group of radio entries
  TShortCut ShortCut = 0;
  bool Enabled = true;
  bool Visible = true;
  bool Checked = false;
  TActionEvent OnExecute;
  TActionEvent OnUpdate;  // shared update handlers set Enabled
};

class TAction {
 public:
  TAction(TActionList* list, const TActionArgs& args);
  ~TAction();
  TAction(const TAction&) = delete;
  TAction& operator=(const TAction&) = delete;

  const std::string& Name() const { return FName; }
  TActionList* ActionList() const { return FList; }
  const std::string& Caption() const { return FCaption; }
  void SetCaption(std::string_view caption);
  // The caption as menus and buttons show it.
  std::string DisplayCaption() const;
  bool Translated() const { return FTranslated; }
  const std::string& Category() const { return FCategory; }
  const std::string& Hint() const { return FHint; }
  void SetHint(std::string_view hint);

  bool Checked() const { return FChecked; }
  // Runs no handler; checking an entry of a group unchecks the others.
  void SetChecked(bool checked);
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool enabled);
  bool Visible() const { return FVisible; }
  void SetVisible(bool visible);
  bool AutoCheck() const { return FAutoCheck; }
  int GroupIndex() const { return FGroupIndex; }
  TShortCut ShortCut() const { return FShortCut; }
  void SetShortCut(TShortCut shortCut);

  // Updates, then (when enabled) toggles or sets the check mark and runs OnExecute.
  // False when the action was disabled.
  bool Execute();
  // Runs OnUpdate.
  void Update();

  TActionEvent OnExecute;
  TActionEvent OnUpdate;

  // Bound clients (buttons) follow caption, enabled and visible changes; gone runs when
  // the action itself is destroyed first.
  int AddChangeListener(std::function<void()> changed, std::function<void()> gone = {});
  void RemoveChangeListener(int id);

 private:
  void Changed();

  TActionList* FList;
  std::string FName;
  std::string FCaption;
  bool FTranslated;
  std::string FCategory;
  std::string FHint;
  bool FAutoCheck;
  int FGroupIndex;
  TShortCut FShortCut;
  bool FEnabled;
  bool FVisible;
  bool FChecked;
  struct TListener {
    int Id;
    std::function<void()> Changed;
    std::function<void()> Gone;
  };
  std::vector<TListener> FListeners;
  int FNextListenerId = 1;
};
