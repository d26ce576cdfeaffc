// The colour list: its rows, the click that picks an entry's colour, the deferred repaint
// after a capture and the enable rules of the actions.
#include <algorithm>

#include "app/ColorPickerForm.h"
#include "app/ListBoxEntries.h"
#include "app/model/ListCommands.h"
#include "colour/ColorHarmony.h"

// Asked on every idle pass (the update handlers of Copy, Delete and Comment): one message.
int TfmColorPicker::GetSelectedIndex() const { return lbDraw->FirstSelected(); }

// The list commands act on the selected entry, so its row carries a frame in the row's
// text colour (a colour-filled row hides the system's highlight).
void TfmColorPicker::lbDrawDrawItem(TCanvas& canvas, int index, const TRect& rect, bool selected) {
  const TColor color = FEntries->Color(index);
  canvas.FillRect(rect, color & 0xFFFFFF);
  const std::string code = ColorToCode(color, false);
  const TColor textColor = ContrastTextColor(RGBFromColor(color));
  if (selected) {
    const int thickness = std::max(2, MulDiv(2, PixelsPerInch(), 96));
    for (int i = 0; i < thickness; ++i)
      canvas.FrameRect({rect.Left + i, rect.Top + i, rect.Right - i, rect.Bottom - i}, textColor);
  }
  HFONT font = lbDraw->FontHandle();
  constexpr UINT kFormat = DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOCLIP;
  TRect text = rect;
  text.Left += 10;  // fixed, not scaled
  canvas.DrawText(text, code, kFormat, font, textColor);
  const int width = canvas.TextWidth(code, font);
  if (width > FMaxCodeWidth) FMaxCodeWidth = width;
  if (!FColorComments) return;
  const std::string comment(TrimControls(FColorComments->GetCommentText(lbDraw->Item(index).Object)));
  if (comment.empty()) return;
  // The gap scales with the screen: 10 at 96 pixels per inch, 15 at 144 (halves away from 0).
  const int gap = MulDiv(10, PixelsPerInch(), 96);
  text.Left += FMaxCodeWidth + gap;
  canvas.DrawText(text, comment, kFormat, font, textColor);
}

void TfmColorPicker::lbDrawClick() {
  const int index = GetSelectedIndex();
  if (index >= 0) SetPickedColor(FEntries->Color(index), false);
}

void TfmColorPicker::InvalidateColorList() { lbDraw->Invalidate(); }

void TfmColorPicker::EnabledAtAllTimes(TAction& action) { action.SetEnabled(::EnabledAtAllTimes()); }

void TfmColorPicker::EnabledWhenHistoryNonEmpty(TAction& action) {
  action.SetEnabled(::EnabledWhenHistoryNonEmpty(lbDraw->Count()));
}

void TfmColorPicker::EnabledWhenHistoryItemSelected(TAction& action) {
  action.SetEnabled(::EnabledWhenHistoryItemSelected(GetSelectedIndex()));
}
