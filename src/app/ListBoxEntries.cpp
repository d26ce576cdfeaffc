#include "app/ListBoxEntries.h"

#include <windows.h>

#include "app/model/ListCommands.h"

// The program writes every entry's text itself, so reading it back cannot fail; the object
// is the fallback all the same.
TColor TListBoxEntries::Color(int index) const {
  const TListItem& item = FList.Item(index);
  return ColorFromEntryText(item.Text).value_or(item.Object);
}

void TListBoxEntries::Append(TColor color) { FList.Add(ColorEntryText(color), color); }

void TListBoxEntries::Insert(int index, TColor color) { FList.Insert(index, ColorEntryText(color), color); }

void TListBoxEntries::SetColor(int index, TColor color) {
  FList.SetItem(index, ColorEntryText(color), color);
}

TListBoxUpdate::TListBoxUpdate(TListBox& list) : FList(list) {
  SendMessageW(FList.Handle(), WM_SETREDRAW, FALSE, 0);
}

TListBoxUpdate::~TListBoxUpdate() {
  SendMessageW(FList.Handle(), WM_SETREDRAW, TRUE, 0);
  FList.Invalidate();
}
