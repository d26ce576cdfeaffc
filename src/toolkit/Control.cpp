/*
 * Backs a child control with a real window that may come long after the object. The constructor
 * records the arguments and joins the parent's list; CreateHandle later turns those fields into
 * creation parameters, lets the kind adjust them and calls the function registered for that kind.
 * Setters store their value and touch the window when there is one, so calls before creation are
 * not lost. Once the window exists, WndProc filters its messages, and HandleParentNotify answers
 * the colour questions that Windows sends to the parent.
 */
#include "toolkit/Control.h"

#include <array>
#include <set>

#include "toolkit/Form.h"
#include "toolkit/WinString.h"

namespace {
// Image has to stay the last enumerator: a kind added after it would index past the end of the
// table.
constexpr std::size_t kKindCount = static_cast<std::size_t>(TControlKind::Image) + 1;

std::array<TCreateControlFunc, kKindCount>& CreateFuncs() {
  // A local static is ready even when another file registers a function during its own static
  // initialisation. A null entry stands for the default.
  static std::array<TCreateControlFunc, kKindCount> funcs{};
  return funcs;
}

// Whether the window has a frame or scroll bars beside its client area.
bool HasNonClientArea(HWND window) {
  constexpr LONG_PTR kFrameStyles = WS_BORDER | WS_DLGFRAME | WS_THICKFRAME | WS_HSCROLL | WS_VSCROLL;
  constexpr LONG_PTR kFrameExStyles =
      WS_EX_CLIENTEDGE | WS_EX_STATICEDGE | WS_EX_WINDOWEDGE | WS_EX_DLGMODALFRAME;
  return (GetWindowLongPtrW(window, GWL_STYLE) & kFrameStyles) ||
         (GetWindowLongPtrW(window, GWL_EXSTYLE) & kFrameExStyles);
}
}  // namespace

HBRUSH SystemControlColors(UINT message, HDC dc) {
  // The system's own answer reads the system's colours, which a replaced GetSysColor (dark
  // mode) does not reach; these calls do.
  const int back = message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX ? COLOR_WINDOW : COLOR_BTNFACE;
  SetTextColor(dc, ColorToRGB(clWindowText));
  SetBkColor(dc, ColorToRGB(kSystemColorFlag | static_cast<TColor>(back)));
  return GetSysColorBrush(back);
}

HWND DefaultCreateControl(const TCreateControlParams& params) {
  // The id travels in the menu argument, which for a WS_CHILD window is its identifier. The last
  // argument reaches the window procedure during creation; CreateHandle passes a local, so the
  // pointer must not be kept.
  return CreateWindowExW(params.ExStyle, params.ClassName.c_str(), params.Text.c_str(), params.Style,
                         params.X, params.Y, params.Width, params.Height, params.Parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(params.Id)), GetModuleHandleW(nullptr),
                         const_cast<TCreateControlParams*>(&params));
}

void SetCreateControlFunc(TControlKind kind, TCreateControlFunc func) {
  CreateFuncs()[static_cast<std::size_t>(kind)] = func;
}

TCreateControlFunc CreateControlFunc(TControlKind kind) {
  TCreateControlFunc func = CreateFuncs()[static_cast<std::size_t>(kind)];
  return func ? func : &DefaultCreateControl;
}

TControl::TControl(TWinControl* parent, TControlKind kind, const TControlArgs& args)
    : FParent(parent),
      FKind(kind),
      FName(args.Name),
      FId(ControlIdFromName(args.Name)),
      FDesignBounds(Bounds(args.Left, args.Top, args.Width, args.Height)),
      FAnchors(args.Anchors),
      FAlign(args.Align),
      FSpacing(args.Spacing),
      FTabOrder(args.TabOrder),
      FVisible(args.Visible),
      FEnabled(args.Enabled),
      FText(args.Text),
      FHint(args.Hint) {
  // The window is made later, with the parent's (a form's on its first show); a derived
  // kind is not complete yet here.
  if (FParent) FParent->FControls.push_back(this);
}

TControl::~TControl() {
  if (FParent) FParent->RemoveControl(this);
  // The derived part is already destroyed here, so virtual calls made while the window goes down
  // reach TControl's own versions.
  DestroyHandle();
}

TForm* TControl::ParentForm() const {
  TWinControl* parent = FParent;
  while (parent) {
    if (auto* form = dynamic_cast<TForm*>(parent)) return form;
    parent = parent->ParentControl();
  }
  return nullptr;
}

int TControl::PixelsPerInch() const { return FParent ? FParent->PixelsPerInch() : kDesignPixelsPerInch; }

void TControl::RegisterControlClass(const wchar_t* className, UINT style) {
  static std::set<std::wstring> registered;
  // The first registration of a name decides its style; a later call with another style returns
  // here.
  if (registered.count(className)) return;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.style = style;
  wc.lpfnWndProc = &DefWindowProcW;  // the toolkit subclasses every control it makes
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = className;
  RegisterClassExW(&wc);
  registered.insert(className);
}

void TControl::CreateHandle() {
  if (!FParent) return;
  // Handle() can make the parent's window, which in turn makes its children's, this one included.
  // Without the test that follows, the control would get a second window.
  HWND parent = FParent->Handle();
  if (HandleAllocated()) return;  // the parent made its children
  TCreateControlParams params;
  params.Control = this;
  params.Kind = FKind;
  params.Style = WS_CHILD | WS_CLIPSIBLINGS | (FVisible ? WS_VISIBLE : 0) | (FEnabled ? 0 : WS_DISABLED);
  params.Text = Widen(FText);
  // At 96 pixels per inch, a left of 30 and a width of 150 design units become 20 and 100 pixels.
  params.X = Scale(FDesignBounds.Left);
  params.Y = Scale(FDesignBounds.Top);
  params.Width = Scale(FDesignBounds.Width());
  params.Height = Scale(FDesignBounds.Height());
  params.Parent = parent;
  params.Id = FId;
  // Runs after the shared fields are set, so a kind can override them; it must supply ClassName,
  // which is still empty.
  AdjustCreateParams(params);
  HWND window = CreateControlFunc(FKind)(params);
  if (!window) return;
  FParent->FChildMade = true;
  Attach(window);
  // The font goes in before AdjustSize, because a size fitted to the content depends on it. The
  // control's own children follow, and the parent is realigned last, when this control's size is
  // known.
  SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle()), FALSE);
  HandleCreated();
  AdjustSize();
  CreateControlHandles();
  ControlsCreated();
  AlignControls();
  if (!FHint.empty()) UpdateHint();
  if (FAlign != alNone) RealignParent();
}

LRESULT TControl::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  // Nothing to paint outside the client area, yet Wine takes a device context for it: ten
  // server round trips per control each time the window is shown.
  if (message == WM_NCPAINT && !HasNonClientArea(WindowHandle())) return 0;
  if (message == WM_MOUSEMOVE && !FHint.empty())
    if (TForm* form = ParentForm()) form->MouseOverControl(WindowHandle(), wParam, lParam);
  if (HandleChildMessage(message, wParam, lParam, result)) return result;
  if (message == WM_SIZE) {
    AnchorControls();
    AlignControls();
  }
  return DefaultProc(message, wParam, lParam);
}

bool TControl::HandleParentNotify(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  switch (message) {
    // An edit box that is read-only or disabled asks with WM_CTLCOLORSTATIC, so with default
    // colours it gets the face colour, an editable one the window colour.
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX: {
      HDC dc = reinterpret_cast<HDC>(wParam);
      // Setting either colour leaves the system route for both: an edit box with just a font
      // colour is filled with clWindow from DrawnColor.
      if (!ShowsParentBackground() && FFontColor == clDefault && Color() == clDefault) {
        result = reinterpret_cast<LRESULT>(SystemControlColors(message, dc));
        return true;
      }
      if (TColor text = DrawnFontColor(); text != clDefault) SetTextColor(dc, ColorToRGB(text));
      SetBkColor(dc, ColorToRGB(DrawnColor()));
      result = reinterpret_cast<LRESULT>(ColorBrush());
      return true;
    }
    default: return false;
  }
}

void TControl::SetBounds(int left, int top, int width, int height) {
  FDesignBounds = Bounds(left, top, width, height);
  ApplyDesignBounds();
}

TRect TControl::BoundsRect() const {
  HWND window = WindowHandle();
  if (!window || !FParent || !FParent->WindowHandle()) {
    return Bounds(Scale(FDesignBounds.Left), Scale(FDesignBounds.Top), Scale(FDesignBounds.Width()),
                  Scale(FDesignBounds.Height()));
  }
  RECT r{};
  GetWindowRect(window, &r);
  MapWindowPoints(nullptr, FParent->WindowHandle(), reinterpret_cast<POINT*>(&r), 2);
  return {r.left, r.top, r.right, r.bottom};
}

void TControl::SetBoundsRect(const TRect& pixels) {
  FDesignBounds =
      Bounds(Unscale(pixels.Left), Unscale(pixels.Top), Unscale(pixels.Width()), Unscale(pixels.Height()));
  // The window gets the exact pixels, not the design bounds scaled again: at 288 pixels per inch,
  // 101 pixels are 50.5 design units, and whole units would give 100 or 102.
  if (HandleAllocated())
    SetWindowPos(WindowHandle(), nullptr, pixels.Left, pixels.Top, pixels.Width(), pixels.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void TControl::ApplyDesignBounds() {
  if (!HandleAllocated()) return;
  SetWindowPos(WindowHandle(), nullptr, Scale(FDesignBounds.Left), Scale(FDesignBounds.Top),
               Scale(FDesignBounds.Width()), Scale(FDesignBounds.Height()), SWP_NOZORDER | SWP_NOACTIVATE);
}

void TControl::ParentResized(int dx, int dy) {
  if (!HandleAllocated() || FAlign != alNone) return;
  TRect r = BoundsRect();
  // With dx 20, a control from 10 to 110 ends at 10 to 130 when anchored left and right, and at 30
  // to 130 when anchored right alone. Without akRight it stays where it is.
  if (FAnchors & akRight) {
    if (FAnchors & akLeft)
      r.Right += dx;
    else
      r.Left += dx, r.Right += dx;
  }
  if (FAnchors & akBottom) {
    if (FAnchors & akTop)
      r.Bottom += dy;
    else
      r.Top += dy, r.Bottom += dy;
  }
  // Skipping an unmoved control keeps its design bounds from being rounded through pixels.
  if (r != BoundsRect()) SetBoundsRect(r);
}

void TControl::SetVisible(bool visible) {
  if (visible == FVisible) return;
  FVisible = visible;
  if (HandleAllocated()) ShowWindow(WindowHandle(), visible ? SW_SHOWNA : SW_HIDE);
  if (FAlign != alNone) RealignParent();
}

void TControl::SetAlign(TAlign align) {
  FAlign = align;
  RealignParent();
}

void TControl::RealignParent() {
  if (FParent && FParent->HandleAllocated()) FParent->AlignControls();
}

void TControl::SetEnabled(bool enabled) {
  FEnabled = enabled;
  if (HandleAllocated()) EnableWindow(WindowHandle(), enabled);
}

std::string TControl::Text() const {
  HWND window = WindowHandle();
  // Once there is a window it is asked, because the user may have typed; FText holds what the
  // program last set.
  if (!window) return FText;
  int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  int copied = GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return Narrow(text);
}

void TControl::SetText(std::string_view text) {
  // Only the program changes a label's text, so the same text again (the sampling tick sets
  // it ten times a second) needs neither the window nor a new size.
  if (FKind == TControlKind::Label && HandleAllocated() && text == FText) return;
  FText = std::string(text);
  if (!HandleAllocated()) return;
  SetWindowTextW(WindowHandle(), Widen(text).c_str());
  AdjustSize();
}

void TControl::SetHint(std::string_view hint) {
  FHint = std::string(hint);
  if (HandleAllocated()) UpdateHint();
}

void TControl::UpdateHint() {
  if (TForm* form = ParentForm()) form->SetControlHint(WindowHandle(), FHint);
}

void TControl::SetFocus() {
  if (HWND window = const_cast<TControl*>(this)->Handle()) ::SetFocus(window);
}

// Without the first test, a control with no window would count as focused whenever GetFocus
// returns null.
bool TControl::Focused() const { return WindowHandle() && GetFocus() == WindowHandle(); }

bool TControl::KeyDown(WORD& key, TShiftState shift) {
  if (OnKeyDown) OnKeyDown(key, shift);
  return key == 0;
}

void TControl::SetFontColor(TColor color) {
  FFontColor = color;
  Invalidate();
}

bool TControl::ShowsParentBackground() const {
  return FKind == TControlKind::Label || FKind == TControlKind::RadioButton ||
         FKind == TControlKind::CheckBox || FKind == TControlKind::GroupBox || FKind == TControlKind::Button;
}

TColor TControl::DrawnColor() const {
  if (ShowsParentBackground()) return BackgroundColor();
  return Color() != clDefault ? Color() : clWindow;
}

TColor TControl::DrawnFontColor() const {
  // An edit box or list without a font colour returns clDefault here, which HandleParentNotify
  // takes as leaving the device context's text colour alone.
  if (FFontColor != clDefault || !ShowsParentBackground()) return FFontColor;
  return DefaultControlColors().Font;
}

HBRUSH TControl::ColorBrush() {
  // The brush must outlive the WM_CTLCOLOR* answer: Windows paints with it afterwards.
  COLORREF back = ColorToRGB(DrawnColor());
  // Compares the resolved colour, so a system colour that changes under the same TColor value also
  // gets a new brush.
  if (!FBackBrush || FBackBrushColor != back) {
    FBackBrush.Reset(CreateSolidBrush(back));
    FBackBrushColor = back;
  }
  return FBackBrush.Get();
}
