// A static text: left, centred or right aligned, sized to its text unless told otherwise,
// word-wrapped on request, with a click event and an optional hand cursor (links).
#pragma once

#include <string>

#include "toolkit/Control.h"

enum TAlignment { taLeftJustify, taCenter, taRightJustify };

struct TLabelArgs : TControlArgs {
  TAlignment Alignment = taLeftJustify;
  bool AutoSize = true;
  bool WordWrap = false;
  bool HandCursor = false;
};

class TLabel : public TControl {
 public:
  TLabel(TWinControl* parent, const TLabelArgs& args);
  ~TLabel() override;

  TAlignment Alignment() const { return FAlignment; }
  bool AutoSize() const { return FAutoSize; }
  bool WordWrap() const { return FWordWrap; }
  // Pixels the text takes on one line as drawn in the label's font, whatever its size,
  // with a clear column after its ink.
  int TextWidth();

  std::function<void()> OnClick;

 protected:
  void AdjustCreateParams(TCreateControlParams& params) override;
  bool HandleParentNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void AdjustSize() override;

 private:
  void BreakLines(const std::wstring& text, int width);
  void PaintBrokenLines(HDC dc);

  TAlignment FAlignment;
  bool FAutoSize;
  bool FWordWrap;
  bool FHandCursor;
  int FSizedWidth = -1;
  // A wrapped text with the line breaks the label paints it with itself; empty while the
  // system's own breaks fit.
  std::wstring FBrokenText;
};
