// Main menus and popup menus built from one table of rows. An item bound to an action
// shows the action's caption (translated when shown), check mark (a radio bullet in an
// exclusive group), enabled state and shortcut, and runs the action when chosen.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/Action.h"
#include "toolkit/Geometry.h"

class TForm;
class TMenuItem;

// One row of a menu table. Level 0 rows are the bar's (or the popup's) entries; a row
// of level n + 1 belongs to the nearest row of level n above it. Caption "-" is a line.
struct TMenuRow {
  TMenuRow(int level, std::string name, TAction* action = nullptr, std::string caption = {},
           bool translated = true, TShortCut shortCut = 0, std::function<void()> onClick = {},
           std::function<void(TMenuItem& item)> onUpdate = {})
      : Level(level),
        Name(std::move(name)),
        Action(action),
        Caption(std::move(caption)),
        Translated(translated),
        ShortCut(shortCut),
        OnClick(std::move(onClick)),
        OnUpdate(std::move(onUpdate)) {}

  int Level;
  std::string Name;
  TAction* Action;
  std::string Caption;  // English; ignored when an action is bound
  bool Translated;
  TShortCut ShortCut;  // of an item without action
  std::function<void()> OnClick;
  std::function<void(TMenuItem& item)> OnUpdate;
};

class TMenuItem {
 public:
  explicit TMenuItem(const TMenuRow& row);
  ~TMenuItem();
  TMenuItem(const TMenuItem&) = delete;
  TMenuItem& operator=(const TMenuItem&) = delete;

  const std::string& Name() const { return FName; }
  TAction* Action() const { return FAction; }
  const std::string& Caption() const { return FCaption; }
  void SetCaption(std::string_view caption) { FCaption = std::string(caption); }
  std::string DisplayCaption() const;
  bool IsLine() const { return !FAction && FCaption == "-"; }
  TShortCut ShortCut() const;
  bool Enabled() const;
  void SetEnabled(bool enabled) { FEnabled = enabled; }
  bool Checked() const;
  void SetChecked(bool checked) { FChecked = checked; }
  bool Visible() const;
  void SetVisible(bool visible) { FVisible = visible; }
  bool RadioItem() const { return FAction && FAction->GroupIndex() > 0; }
  const std::vector<std::unique_ptr<TMenuItem>>& Items() const { return FItems; }
  UINT Command() const { return FCommand; }
  HMENU SubMenu() const { return FSubMenu; }

  // Runs the bound action, else OnClick.
  void Click();

  std::function<void()> OnClick;
  std::function<void(TMenuItem& item)> OnUpdate;

 private:
  friend class TMenu;

  std::string FName;
  TAction* FAction;
  std::string FCaption;
  bool FTranslated;
  TShortCut FShortCut;
  bool FEnabled = true;
  bool FChecked = false;
  bool FVisible = true;
  UINT FCommand = 0;
  HMENU FSubMenu = nullptr;
  std::vector<std::unique_ptr<TMenuItem>> FItems;
};

class TMenu {
 public:
  TMenu(TForm* owner, const std::vector<TMenuRow>& rows, bool popup);
  virtual ~TMenu();
  TMenu(const TMenu&) = delete;
  TMenu& operator=(const TMenu&) = delete;

  HMENU Handle() const { return FHandle; }
  const std::vector<std::unique_ptr<TMenuItem>>& Items() const { return FItems; }
  TMenuItem* Find(std::string_view name) const;
  // Shows every caption again in the current language (after a language change).
  virtual void Recaption();

 protected:
  // Updates the items of one (sub)menu and writes them into it; false when it is not ours.
  bool Refresh(HMENU menu);
  void RefreshAll();
  bool Command(UINT id);
  bool ShortCut(TShortCut shortCut);
  TForm* Owner() const { return FOwner; }

 private:
  void Fill(HMENU menu, const std::vector<std::unique_ptr<TMenuItem>>& items);
  void CreateHandles(const std::vector<std::unique_ptr<TMenuItem>>& items);
  TMenuItem* FindByCommand(const std::vector<std::unique_ptr<TMenuItem>>& items, UINT id) const;
  const std::vector<std::unique_ptr<TMenuItem>>* ItemsOf(
      HMENU menu, const std::vector<std::unique_ptr<TMenuItem>>& items) const;

  TForm* FOwner;
  HMENU FHandle;
  std::vector<std::unique_ptr<TMenuItem>> FItems;
  int FMenuHandler = 0;
  int FShortCutHandler = 0;
};

// The menu bar of a form.
class TMainMenu : public TMenu {
 public:
  TMainMenu(TForm* owner, const std::vector<TMenuRow>& rows);
  ~TMainMenu() override;
  void Recaption() override;
};

class TPopupMenu : public TMenu {
 public:
  TPopupMenu(TForm* owner, const std::vector<TMenuRow>& rows);
  // Shows the menu at a screen point and runs the chosen item.
  void Popup(TPoint screen);
};
