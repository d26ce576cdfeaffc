// The colour list's commands (copy, comment, delete, clear), the double-click edit through
// the colour dialog, the Delete key and moving an entry by dragging it. Comments survive all
// of them: only opening a colour-list file clears the store.
#include <algorithm>
#include <string>
#include <vector>

#include "app/ColorPickerForm.h"
#include "app/ListBoxEntries.h"
#include "app/model/ListCommands.h"
#include "toolkit/Application.h"
#include "toolkit/Clipboard.h"
#include "toolkit/ColorDialog.h"
#include "toolkit/InputQuery.h"

void TfmColorPicker::BindListCommands() {
  acCopy->OnExecute = [this](TAction&) { acCopyExecute(); };
  acDelete->OnExecute = [this](TAction&) { acDeleteExecute(); };
  acComment->OnExecute = [this](TAction&) { acCommentExecute(); };
  acClear->OnExecute = [this](TAction&) { acClearExecute(); };
  acOpen->OnExecute = [this](TAction&) { acOpenExecute(); };
  acSave->OnExecute = [this](TAction&) { acSaveExecute(); };
  lbDraw->OnDblClick = [this] { lbDrawDblClick(); };
  lbDraw->OnKeyDown = [this](WORD& key, TShiftState) { lbDrawKeyDown(key); };
  lbDraw->OnStartDrag = [this] { lbDrawStartDrag(); };
  // The list drags only its own entries, so every drag over it is accepted.
  lbDraw->OnDragOver = [](int, int, bool& accept) { accept = true; };
  lbDraw->OnDragDrop = [this](int x, int y) { lbDrawDragDrop(x, y); };
}

void TfmColorPicker::DeleteSelectedColors() {
  const std::vector<int> selected = lbDraw->SelectedIndexes();
  ::DeleteSelectedColors(*FEntries, [&selected](int index) {
    return std::binary_search(selected.begin(), selected.end(), index);
  });
}

void TfmColorPicker::acDeleteExecute() { DeleteSelectedColors(); }

void TfmColorPicker::acClearExecute() {
  ClearColorList(*FEntries, FMaxCodeWidth);
  lbDraw->Invalidate();
}

// Unlike the rows, the copy honours the CSS option.
void TfmColorPicker::acCopyExecute() {
  const int index = GetSelectedIndex();
  if (index < 0) return;
  SetClipboardText(ColorToCode(FEntries->Color(index), acShowCss->Checked()));
}

// The edited text replaces all of the colour's lines, so joined lines come back as one.
void TfmColorPicker::acCommentExecute() {
  const int index = GetSelectedIndex();
  if (index < 0) return;
  const TColor color = lbDraw->Item(index).Object;
  std::string value = CommentDialogText(*FColorComments, color);
  if (!InputQuery(Handle(), acComment->DisplayCaption(), "", value)) return;
  SetColorComment(*FColorComments, color, value);
  lbDraw->Invalidate();
}

// The click before the double click has already picked the colour; the dialog only edits
// the entry.
void TfmColorPicker::lbDrawDblClick() {
  const int index = GetSelectedIndex();
  if (index < 0) return;
  const TColor color = FEntries->Color(index);
  const std::optional<TColor> chosen = ShowColorDialog(Handle(), color);
  if (chosen && EditColorEntry(*FEntries, *FColorComments, index, *chosen)) lbDraw->Invalidate();
}

// Any modifiers; the key is not consumed.
void TfmColorPicker::lbDrawKeyDown(WORD key) {
  if (key == VK_DELETE) DeleteSelectedColors();
}

// Where the mouse is now, not where the drag threshold was crossed.
void TfmColorPicker::lbDrawStartDrag() {
  const TPoint screen = TApplication::CursorPos();
  POINT point{screen.X, screen.Y};
  ScreenToClient(lbDraw->Handle(), &point);
  FDragIndex = lbDraw->ItemAtPos({point.x, point.y});
}

void TfmColorPicker::lbDrawDragDrop(int x, int y) {
  if (MoveDraggedEntry(*FEntries, FDragIndex, lbDraw->ItemAtPos({x, y}))) lbDraw->Invalidate();
}
