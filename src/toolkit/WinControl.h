// Common base of forms and child controls: a window that holds child controls, scales
// design values (144 pixels per inch) to its resolution, owns its font and background
// colour, and hands the notifications Windows sends to a parent on to the child concerned.
#pragma once

#include <windows.h>

#include <vector>

#include "colour/ColorConv.h"
#include "toolkit/Font.h"
#include "toolkit/SystemColors.h"
#include "toolkit/Window.h"

class TControl;

constexpr int kDesignPixelsPerInch = 144;

class TWinControl : public TWindow {
 public:
  ~TWinControl() override;

  const std::vector<TControl*>& Controls() const { return FControls; }
  TControl* FindControl(HWND window) const;
  // Searches the children and their children.
  TControl* FindControlById(int id) const;

  virtual int PixelsPerInch() const = 0;
  // A design value at this window's resolution: MulDiv(v, dpi, 144).
  int Scale(int designValue) const { return MulDiv(designValue, PixelsPerInch(), kDesignPixelsPerInch); }
  int Unscale(int pixels) const { return MulDiv(pixels, kDesignPixelsPerInch, PixelsPerInch()); }

  const TFont& Font() const;
  void SetFont(const TFont& font);
  bool ParentFont() const { return FParentFont; }
  // The font handle at this window's resolution (its own, or its parent's).
  HFONT FontHandle();

  // clDefault: the background the kind draws by default.
  TColor Color() const { return FColor; }
  void SetColor(TColor color);
  // The colour the background is painted with (Color, else the parent's, else the default).
  TColor BackgroundColor() const;

  void Invalidate();
  int ClientWidth();
  int ClientHeight();

  virtual TWinControl* ParentControl() const { return nullptr; }

  // Free space inside the client area around aligned children, design units.
  int BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int width);
  // Places the aligned children (alTop, alBottom, ...) in the client area.
  void AlignControls();

 protected:
  friend class TControl;
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  // Makes the children's windows once this window exists.
  void CreateControlHandles();
  // Puts the children's windows in tab order (the dialog keys follow the window order).
  void ApplyTabOrder();
  // The children by tab order; those without one (-1) last, in their own order.
  std::vector<TControl*> TabOrdered() const;
  // Notifications for a child (WM_COMMAND, WM_NOTIFY, owner drawing, scrolling, colours).
  bool HandleChildMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  // Fills the background with BackgroundColor (WM_ERASEBKGND).
  LRESULT EraseBackground(HDC dc);
  // Moves anchored children after a size change of the client area.
  void AnchorControls();
  // After a resolution change: new font, children re-scaled.
  void RescaleControls();
  void FontChanged();
  // After this window got a new font (labels and buttons size themselves again).
  virtual void FontHandleChanged() {}
  void ResetClientSize();

 private:
  std::vector<TControl*> FControls;
  TFont FFont;
  bool FParentFont = true;
  TFontHandle FFontHandle;
  int FFontDpi = 0;
  TColor FColor = clDefault;
  int FLastClientWidth = -1, FLastClientHeight = -1;
  int FBorderWidth = 0;
  bool FAligning = false;
  bool FChildMade = false;  // a child's window was made since the tab order was last applied
};
