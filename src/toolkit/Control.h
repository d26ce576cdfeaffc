// Base of the child controls: a real child window with a name and a fixed id, design bounds
// scaled to the parent's resolution, anchors, visibility, enabled state, text and hint.
// Every window is made through a replaceable function per control kind, so another module
// (dark mode) can change how each kind is created.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

#include "toolkit/ControlId.h"
#include "toolkit/Geometry.h"
#include "toolkit/ShortCut.h"
#include "toolkit/WinControl.h"

class TForm;

enum class TControlKind {
  Label,
  Button,
  Edit,
  ComboBox,
  RadioButton,
  CheckBox,
  GroupBox,
  ScrollBar,
  ListBox,
  PaintBox,
  Panel,
  Image,
};

// What a control kind's creation function receives. Control comes first: it identifies
// the control being made.
struct TCreateControlParams {
  class TControl* Control = nullptr;
  TControlKind Kind = TControlKind::Panel;
  std::wstring ClassName;
  DWORD Style = 0;
  DWORD ExStyle = 0;
  std::wstring Text;
  int X = 0, Y = 0, Width = 0, Height = 0;
  HWND Parent = nullptr;
  int Id = 0;
};

// The colours the system gives a stock control that has none of its own (its default answer
// to a WM_CTLCOLOR* message: window colours for edit boxes and lists, face colours otherwise),
// read through the toolkit's system-colour lookup; the brush is not the caller's to delete.
HBRUSH SystemControlColors(UINT message, HDC dc);

using TCreateControlFunc = HWND (*)(const TCreateControlParams& params);
// CreateWindowExW with the parameters as they are.
HWND DefaultCreateControl(const TCreateControlParams& params);
// nullptr restores the default.
void SetCreateControlFunc(TControlKind kind, TCreateControlFunc func);
TCreateControlFunc CreateControlFunc(TControlKind kind);

using TAnchors = unsigned;
constexpr TAnchors akLeft = 1, akTop = 2, akRight = 4, akBottom = 8;

// Docking in the parent's client area: alTop controls stack downwards from the top in
// creation order, alBottom controls upwards from the bottom in reverse creation order (so
// the first one made is the topmost), alClient takes what is left.
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

// Free space around an aligned control, design units; Around adds to every side.
struct TBorderSpacing {
  int Left = 0, Top = 0, Right = 0, Bottom = 0, Around = 0;
};

struct TControlArgs {
  std::string Name;
  int Left = 0, Top = 0, Width = 0, Height = 0;  // design units (144 pixels per inch)
  std::string Text;
  TAnchors Anchors = akLeft | akTop;
  bool Visible = true;
  bool Enabled = true;
  std::string Hint;
  TAlign Align = alNone;
  TBorderSpacing Spacing;
  int TabOrder = -1;  // Tab goes through a parent's controls by this; -1: after those with one, as made
};

class TControl : public TWinControl {
 public:
  TControl(TWinControl* parent, TControlKind kind, const TControlArgs& args);
  ~TControl() override;

  const std::string& Name() const { return FName; }
  int Id() const { return FId; }
  TControlKind Kind() const { return FKind; }
  TWinControl* ParentControl() const override { return FParent; }
  TForm* ParentForm() const;
  int PixelsPerInch() const override;

  // Design units.
  void SetBounds(int left, int top, int width, int height);
  TRect DesignBounds() const { return FDesignBounds; }
  // Pixels in the parent's client area.
  TRect BoundsRect() const;
  void SetBoundsRect(const TRect& pixels);
  int Left() const { return BoundsRect().Left; }
  int Top() const { return BoundsRect().Top; }
  int Width() const { return BoundsRect().Width(); }
  int Height() const { return BoundsRect().Height(); }
  TAnchors Anchors() const { return FAnchors; }
  void SetAnchors(TAnchors anchors) { FAnchors = anchors; }
  TAlign Align() const { return FAlign; }
  void SetAlign(TAlign align);
  const TBorderSpacing& Spacing() const { return FSpacing; }
  int TabOrder() const { return FTabOrder; }

  bool Visible() const { return FVisible; }
  void SetVisible(bool visible);
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool enabled);
  std::string Text() const;
  void SetText(std::string_view text);
  // clDefault: the kind's own text colour.
  TColor FontColor() const { return FFontColor; }
  void SetFontColor(TColor color);
  // Labels, radio buttons, group boxes and buttons show their parent's background; edit
  // boxes and lists the system's window colour unless given a Color of their own.
  bool ShowsParentBackground() const;
  // The background and text colours the control is drawn with (clDefault text: the system's).
  TColor DrawnColor() const;
  TColor DrawnFontColor() const;
  // A brush of DrawnColor, kept by the control (the answer to WM_CTLCOLOR*).
  HBRUSH ColorBrush();
  const std::string& Hint() const { return FHint; }
  void SetHint(std::string_view hint);
  void SetFocus();
  bool Focused() const;

  // Key-down of the focused control, run by the message loop before dialog keys (so Enter
  // reaches an edit box); setting key to 0 consumes it.
  std::function<void(WORD& key, TShiftState shift)> OnKeyDown;
  // True when the key was consumed.
  virtual bool KeyDown(WORD& key, TShiftState shift);

 protected:
  friend class TWinControl;

  void CreateHandle() override;
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // Each kind fills in its window class and styles.
  virtual void AdjustCreateParams(TCreateControlParams& params) = 0;
  // Runs once the window exists and is subclassed (fill items, set ranges).
  virtual void HandleCreated() {}
  // Runs once the children's windows exist too.
  virtual void ControlsCreated() {}
  // A notification the parent received for this control.
  virtual bool HandleParentNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  // Registers a window class of the toolkit's own for a custom kind (paint box, panel).
  static void RegisterControlClass(const wchar_t* className, UINT style);

  void ParentResized(int dx, int dy);
  void ApplyDesignBounds();
  // Sizes the control to its content (labels, buttons); the default keeps its size.
  virtual void AdjustSize() {}
  void FontHandleChanged() override { AdjustSize(); }
  // Re-runs the parent's alignment after a size or visibility change of an aligned control.
  void RealignParent();

 private:
  void UpdateHint();

  TWinControl* FParent;
  TControlKind FKind;
  std::string FName;
  int FId;
  TRect FDesignBounds;
  TAnchors FAnchors;
  TAlign FAlign;
  TBorderSpacing FSpacing;
  int FTabOrder;
  bool FVisible;
  bool FEnabled;
  std::string FText;
  std::string FHint;
  TColor FFontColor = clDefault;
  TBrushHandle FBackBrush;
  COLORREF FBackBrushColor = CLR_INVALID;
};
