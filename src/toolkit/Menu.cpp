/*
 * Builds a tree of items from a flat table of rows, mirrors it in Win32 menu handles and runs the
 * item that a command id or shortcut selects. Construction makes the tree, then the submenu
 * handles, then the entries, and last registers handlers with the owner form. From then on the
 * menus are rewritten from the tree: Refresh updates one level and writes it again, while Command
 * and ShortCut search the tree and end in Click. A popup menu refreshes its top level and
 * dispatches the choice by itself.
 */
#include "toolkit/Menu.h"

#include <stdexcept>

#include "toolkit/Form.h"
#include "toolkit/WinString.h"

namespace {
// One counter serves all menus and yields 0x100 to 0xEFFF: handing out 0xEFFF makes next 0xF000,
// which puts it back to 0x100.
UINT NextCommandId() {
  // Menu commands share WM_COMMAND with controls (told apart by lParam) and must stay
  // below the system commands; ids 1 and 2 are Enter and Escape.
  static UINT next = 0x100;
  UINT id = next++;
  if (next >= 0xF000) next = 0x100;
  return id;
}
}  // namespace

TMenuItem::TMenuItem(const TMenuRow& row)
    : OnClick(row.OnClick),
      OnUpdate(row.OnUpdate),
      FName(row.Name),
      FAction(row.Action),
      FCaption(row.Caption),
      FTranslated(row.Translated),
      FShortCut(row.ShortCut),
      FCommand(NextCommandId()) {}

TMenuItem::~TMenuItem() = default;

std::string TMenuItem::DisplayCaption() const {
  if (FAction) return FAction->DisplayCaption();
  return FTranslated ? TranslateCaption(FCaption) : FCaption;
}

TShortCut TMenuItem::ShortCut() const { return FAction ? FAction->ShortCut() : FShortCut; }
// While an action is bound its state wins, so values stored by SetEnabled, SetChecked or
// SetVisible count only for items without one.
bool TMenuItem::Enabled() const { return FAction ? FAction->Enabled() : FEnabled; }
bool TMenuItem::Checked() const { return FAction ? FAction->Checked() : FChecked; }
bool TMenuItem::Visible() const { return FAction ? FAction->Visible() : FVisible; }

void TMenuItem::Click() {
  if (FAction)
    FAction->Execute();
  else if (OnClick)
    OnClick();
}

TMenu::TMenu(TForm* owner, const std::vector<TMenuRow>& rows, bool popup)
    : FOwner(owner), FHandle(popup ? CreatePopupMenu() : CreateMenu()) {
  // Rows to a tree: the stack holds the item list of each open level.
  std::vector<std::vector<std::unique_ptr<TMenuItem>>*> levels{&FItems};
  for (const TMenuRow& row : rows) {
    if (row.Level < 0 || row.Level >= static_cast<int>(levels.size()) ||
        (row.Level > 0 && levels[static_cast<std::size_t>(row.Level)] == nullptr))
      throw std::logic_error("Menu row \"" + row.Name + "\" has no parent");
    // Closes the levels deeper than this row. After rows of level 0 and 1 three lists are open:
    // level 2 is accepted, level 3 throws, and level 0 cuts the stack back to FItems before
    // opening its own child list.
    levels.resize(static_cast<std::size_t>(row.Level) + 1);
    auto& list = *levels.back();
    list.push_back(std::make_unique<TMenuItem>(row));
    // The pointer survives growth of the parent list, because the vector moves only the unique_ptr
    // and the item stays where it is on the heap.
    levels.push_back(&list.back()->FItems);
  }
  // Must precede RefreshAll, since Fill copies FSubMenu into the entries. Items without children
  // keep a null FSubMenu, which lets FindByCommand accept them.
  CreateHandles(FItems);
  RefreshAll();
  if (FOwner) {
    FMenuHandler = FOwner->AddMenuHandler([this](UINT id) { return Command(id); },
                                          [this](HMENU menu) { return Refresh(menu); });
    FShortCutHandler = FOwner->AddShortCutHandler([this](TShortCut shortCut) { return ShortCut(shortCut); });
  }
}

TMenu::~TMenu() {
  if (FOwner) {
    // The handlers capture this, so the form must drop them before the menu is gone.
    FOwner->RemoveMenuHandler(FMenuHandler);
    FOwner->RemoveShortCutHandler(FShortCutHandler);
  }
  // Destroys the submenus with it.
  if (FHandle) DestroyMenu(FHandle);
}

void TMenu::CreateHandles(const std::vector<std::unique_ptr<TMenuItem>>& items) {
  for (auto& item : items) {
    if (item->FItems.empty()) continue;
    item->FSubMenu = CreatePopupMenu();
    CreateHandles(item->FItems);
  }
}

TMenuItem* TMenu::Find(std::string_view name) const {
  // A list is scanned whole before its child lists, and the child list pushed last comes next. If
  // two top-level items each have a child with the wanted name, the one under the later item is
  // returned.
  std::vector<const std::vector<std::unique_ptr<TMenuItem>>*> pending{&FItems};
  while (!pending.empty()) {
    auto* items = pending.back();
    pending.pop_back();
    for (auto& item : *items) {
      if (item->Name() == name) return item.get();
      pending.push_back(&item->FItems);
    }
  }
  return nullptr;
}

void TMenu::Recaption() { RefreshAll(); }

void TMenu::RefreshAll() {
  std::vector<std::pair<HMENU, const std::vector<std::unique_ptr<TMenuItem>>*>> pending{{FHandle, &FItems}};
  while (!pending.empty()) {
    auto [menu, items] = pending.back();
    pending.pop_back();
    Fill(menu, *items);
    for (auto& item : *items)
      if (item->FSubMenu) pending.emplace_back(item->FSubMenu, &item->FItems);
  }
}

const std::vector<std::unique_ptr<TMenuItem>>* TMenu::ItemsOf(
    HMENU menu, const std::vector<std::unique_ptr<TMenuItem>>& items) const {
  for (auto& item : items) {
    if (item->FSubMenu == menu) return &item->FItems;
    if (auto* found = ItemsOf(menu, item->FItems)) return found;
  }
  return nullptr;
}

bool TMenu::Refresh(HMENU menu) {
  const std::vector<std::unique_ptr<TMenuItem>>* items = menu == FHandle ? &FItems : ItemsOf(menu, FItems);
  if (!items) return false;
  // Actions update before OnUpdate runs, and both before Fill reads the state. Items inside
  // submenus of this level are not updated here.
  for (auto& item : *items) {
    if (item->FAction) item->FAction->Update();
    if (item->OnUpdate) item->OnUpdate(*item);
  }
  Fill(menu, *items);
  return true;
}

void TMenu::Fill(HMENU menu, const std::vector<std::unique_ptr<TMenuItem>>& items) {
  // RemoveMenu keeps the submenus, which are written again below.
  while (GetMenuItemCount(menu) > 0) RemoveMenu(menu, 0, MF_BYPOSITION);
  // Hidden items are left out, so a position in the menu need not match an index in the list;
  // choices are traced by command id instead.
  for (auto& item : items) {
    if (!item->Visible()) continue;
    if (item->IsLine()) {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    std::string text = item->DisplayCaption();
    if (TShortCut shortCut = item->ShortCut()) {
      text += '\t';
      text.append(ShortCutToText(shortCut));
    }
    std::wstring wide = Widen(text);
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_STRING | MIIM_SUBMENU;
    info.fType = MFT_STRING | (item->RadioItem() ? MFT_RADIOCHECK : 0);
    info.fState =
        (item->Enabled() ? MFS_ENABLED : MFS_DISABLED) | (item->Checked() ? MFS_CHECKED : MFS_UNCHECKED);
    info.wID = item->FCommand;
    info.hSubMenu = item->FSubMenu;
    info.dwTypeData = wide.data();
    InsertMenuItemW(menu, static_cast<UINT>(GetMenuItemCount(menu)), TRUE, &info);
  }
}

TMenuItem* TMenu::FindByCommand(const std::vector<std::unique_ptr<TMenuItem>>& items, UINT id) const {
  for (auto& item : items) {
    if (item->FCommand == id && !item->FSubMenu) return item.get();
    if (TMenuItem* found = FindByCommand(item->FItems, id)) return found;
  }
  return nullptr;
}

bool TMenu::Command(UINT id) {
  TMenuItem* item = FindByCommand(FItems, id);
  if (!item) return false;
  item->Click();
  return true;
}

bool TMenu::ShortCut(TShortCut shortCut) {
  // Items bound to actions: the action list dispatches their shortcuts.
  std::vector<const std::vector<std::unique_ptr<TMenuItem>>*> pending{&FItems};
  while (!pending.empty()) {
    auto* items = pending.back();
    pending.pop_back();
    for (auto& item : *items) {
      // Zero stands for no shortcut and must not match items that have none. A disabled match is
      // passed over and the search goes on.
      if (!item->FAction && item->FShortCut == shortCut && shortCut != 0 && item->Enabled()) {
        item->Click();
        return true;
      }
      pending.push_back(&item->FItems);
    }
  }
  return false;
}

TMainMenu::TMainMenu(TForm* owner, const std::vector<TMenuRow>& rows) : TMenu(owner, rows, false) {
  if (owner) owner->SetMenuBar(Handle());
}

TMainMenu::~TMainMenu() {
  // Runs before the base destructor destroys the handle, and detaches the bar only if the window
  // still shows this one, so a replacement stays in place.
  if (Owner() && Owner()->WindowHandle() && GetMenu(Owner()->WindowHandle()) == Handle())
    Owner()->SetMenuBar(nullptr);
}

void TMainMenu::Recaption() {
  TMenu::Recaption();
  if (Owner() && Owner()->WindowHandle()) DrawMenuBar(Owner()->WindowHandle());
}

TPopupMenu::TPopupMenu(TForm* owner, const std::vector<TMenuRow>& rows) : TMenu(owner, rows, true) {}

void TPopupMenu::Popup(TPoint screen) {
  Refresh(Handle());
  HWND owner = Owner() ? Owner()->Handle() : nullptr;
  // TPM_RETURNCMD returns the chosen id instead of sending WM_COMMAND, so the item is run here.
  // Zero means nothing was chosen and cannot be an item, as ids start at 0x100.
  UINT id = static_cast<UINT>(TrackPopupMenuEx(Handle(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY,
                                               screen.X, screen.Y, owner, nullptr));
  if (id) Command(id);
}
