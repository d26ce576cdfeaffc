/*
 * Paints a container in three layers: WM_ERASEBKGND fills the background, then WM_PAINT draws the
 * bevel and the centred caption over it. A panel with bvNone and an empty caption shows its
 * background alone.
 */
#include "toolkit/Panel.h"

#include "toolkit/Canvas.h"
#include "toolkit/GdiObjects.h"

namespace {
constexpr wchar_t kPanelClass[] = L"TintwellPanel";
}

TPanel::TPanel(TWinControl* parent, const TPanelArgs& args)
    : TControl(parent, TControlKind::Panel, args), FBevelOuter(args.BevelOuter) {
  SetBorderWidth(args.BorderWidth);
}

TPanel::~TPanel() { DestroyHandle(); }

void TPanel::AdjustCreateParams(TCreateControlParams& params) {
  RegisterControlClass(kPanelClass, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW);
  params.ClassName = kPanelClass;
  // Keeps the panel's own painting out of the areas its children cover.
  params.Style |= WS_CLIPCHILDREN;
  // WS_EX_CONTROLPARENT lets the dialog keys, such as Tab, move into the controls inside the
  // panel.
  params.ExStyle |= WS_EX_CONTROLPARENT | WS_EX_NOPARENTNOTIFY;
}

void TPanel::Paint() {
  TPaintDC dc(WindowHandle());
  RECT client{};
  GetClientRect(WindowHandle(), &client);
  TCanvas canvas(dc.Get());
  if (FBevelOuter != bvNone) {
    RECT edge = client;
    DrawEdge(dc.Get(), &edge, FBevelOuter == bvRaised ? BDR_RAISEDOUTER : BDR_SUNKENOUTER, BF_RECT);
  }
  std::string caption = Text();
  if (!caption.empty()) {
    // clDefault is a marker and no colour to draw with, so it is replaced by the default font
    // colour first.
    TColor text = FontColor() != clDefault ? FontColor() : DefaultControlColors().Font;
    canvas.DrawText({client.left, client.top, client.right, client.bottom}, caption,
                    DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX, FontHandle(), text);
  }
}

LRESULT TPanel::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND: return EraseBackground(reinterpret_cast<HDC>(wParam));
    case WM_PAINT: Paint(); return 0;
    default: return TControl::WndProc(message, wParam, lParam);
  }
}
