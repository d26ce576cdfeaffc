// A control the program draws itself: OnPaint gets a canvas of the client area (drawn
// off-screen, then copied, so repaints do not flicker), plus mouse events.
#pragma once

#include <memory>

#include "toolkit/BitmapCanvas.h"
#include "toolkit/Control.h"

enum TMouseButton { mbLeft, mbRight, mbMiddle };

class TPaintBox : public TControl {
 public:
  using TPaintEvent = std::function<void(TCanvas& canvas)>;
  using TMouseEvent = std::function<void(TMouseButton button, TShiftState shift, int x, int y)>;
  using TMouseMoveEvent = std::function<void(TShiftState shift, int x, int y)>;

  TPaintBox(TWinControl* parent, const TControlArgs& args);
  ~TPaintBox() override;

  // Paints at once instead of at the next WM_PAINT.
  void Repaint();

  TPaintEvent OnPaint;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;
  std::function<void()> OnClick;
  std::function<void()> OnDblClick;

 protected:
  void AdjustCreateParams(TCreateControlParams& params) override;
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Paint();
  void MouseButton(UINT message, WPARAM wParam, LPARAM lParam);

  bool FClickPending = false;
  // Kept between paints (the lens repaints ten times a second); remade when the size changes.
  std::unique_ptr<TBitmapCanvas> FBuffer;
};
