// What a user would notice in a laid-out form: a control reaching outside its window, two
// controls over each other, a caption or label text wider than its control (measured in
// the control's own font, and drawn: no ink in the last column of the room it has, nor
// under a focus rectangle), a label not painted in the font it was given, and a layout
// that moves when it runs again.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "../theme/DibSection.h"
#include "toolkit/Control.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/WinString.h"

namespace FormLayout {

struct TPlacedControl {
  TControl* Control;
  std::string Path;  // form/parent/.../name
  TRect Rect;        // in the parent's client area
};

inline TRect ClientRectOf(HWND window) {
  RECT r{};
  GetClientRect(window, &r);
  return {r.left, r.top, r.right, r.bottom};
}

inline TRect RectInParent(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
  return {r.left, r.top, r.right, r.bottom};
}

inline std::string Describe(const TRect& r) {
  char text[64];
  std::snprintf(text, sizeof text, "(%d, %d, %d, %d)", r.Left, r.Top, r.Right, r.Bottom);
  return text;
}

// The visible controls, parents before their children.
inline void CollectControls(const TWinControl& parent, const std::string& path,
                            std::vector<TPlacedControl>& out) {
  for (TControl* control : parent.Controls()) {
    HWND window = control->WindowHandle();
    if (!window || !IsWindowVisible(window)) continue;
    const std::string name = path + "/" + (control->Name().empty() ? std::string("?") : control->Name());
    out.push_back({control, name, RectInParent(window)});
    CollectControls(*control, name, out);
  }
}

inline std::vector<TPlacedControl> VisibleControls(TForm& form) {
  std::vector<TPlacedControl> controls;
  CollectControls(form, form.Name(), controls);
  return controls;
}

// The size of text laid out by DrawText in the window's own font; width 0 for one line.
inline SIZE MeasureText(HWND window, const std::wstring& text, UINT format, int width) {
  HDC dc = GetDC(window);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
  RECT r{0, 0, width, 0};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, format | DT_CALCRECT);
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  return {r.right - r.left, r.bottom - r.top};
}

inline std::wstring WindowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// The room a control kind leaves for its text, and how it lays the text out; false for
// kinds without a caption to check (edit boxes, lists, scroll bars, paint boxes, images).
inline bool TextRoom(const TControl& control, HWND window, int& width, int& height, UINT& format) {
  const TRect client = ClientRectOf(window);
  const int dpi = control.PixelsPerInch();
  auto px = [dpi](int at96) { return MulDiv(at96, dpi, 96); };
  width = client.Width();
  height = client.Height();
  switch (control.Kind()) {
    case TControlKind::Label: {
      const auto& label = static_cast<const TLabel&>(control);
      // A label filling the free area without sizing itself is a text area showing what
      // fits (the text sample), not a caption.
      if (!label.AutoSize() && label.Align() == alClient) return false;
      format = DT_NOPREFIX | (label.WordWrap() ? DT_WORDBREAK : DT_SINGLELINE);
      return true;
    }
    case TControlKind::Button:  // the frame and the focus rectangle
      width -= 2 * px(4);
      height -= 2 * px(2);
      format = DT_SINGLELINE;
      return true;
    case TControlKind::RadioButton:
    case TControlKind::CheckBox:  // the glyph and the gap after it
      width -= px(13) + px(4);
      format = DT_SINGLELINE;
      return true;
    case TControlKind::GroupBox:  // the caption sits in the frame's top line
      width -= 2 * px(8);
      format = DT_SINGLELINE;
      return true;
    case TControlKind::ComboBox:  // the shown item beside the drop-down button
      if (GetWindowLongW(window, GWL_STYLE) & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE))
        return false;  // the owner draws its items
      width -= GetSystemMetricsForDpi(SM_CXVSCROLL, static_cast<UINT>(dpi)) + 2 * px(3);
      format = DT_SINGLELINE | DT_NOPREFIX;
      return true;
    default: return false;
  }
}

inline void ExpectInsideParents(const std::vector<TPlacedControl>& controls) {
  for (const TPlacedControl& placed : controls) {
    const TRect parent = ClientRectOf(GetParent(placed.Control->WindowHandle()));
    const TRect& r = placed.Rect;
    EXPECT_TRUE(r.Left >= 0 && r.Top >= 0 && r.Right <= parent.Right && r.Bottom <= parent.Bottom)
        << placed.Path << " at " << Describe(r) << " reaches outside its parent's client area "
        << Describe(parent);
  }
}

inline void ExpectNoOverlaps(const std::vector<TPlacedControl>& controls) {
  for (std::size_t i = 0; i < controls.size(); ++i) {
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      const TPlacedControl& a = controls[i];
      const TPlacedControl& b = controls[j];
      if (a.Control->ParentControl() != b.Control->ParentControl()) continue;
      const bool apart = a.Rect.Right <= b.Rect.Left || b.Rect.Right <= a.Rect.Left ||
                         a.Rect.Bottom <= b.Rect.Top || b.Rect.Bottom <= a.Rect.Top;
      EXPECT_TRUE(apart) << a.Path << " " << Describe(a.Rect) << " overlaps " << b.Path << " "
                         << Describe(b.Rect);
    }
  }
}

inline void ExpectTextsFit(const std::vector<TPlacedControl>& controls) {
  for (const TPlacedControl& placed : controls) {
    HWND window = placed.Control->WindowHandle();
    int width = 0, height = 0;
    UINT format = 0;
    if (!TextRoom(*placed.Control, window, width, height, format)) continue;
    const std::wstring text = WindowText(window);
    if (text.empty()) continue;
    const SIZE size = MeasureText(window, text, format, (format & DT_WORDBREAK) ? width : 0);
    EXPECT_TRUE(size.cx <= width && size.cy <= height)
        << placed.Path << ": \"" << Narrow(text) << "\" needs " << size.cx << " x " << size.cy << " px, has "
        << width << " x " << height;
  }
}

// The colour most pixels of a bitmap have: what a control filled its background with.
inline TColor MostCommonColour(const TDibSection& bitmap) {
  std::map<TColor, int> counts;
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x) ++counts[bitmap.Pixel(x, y)];
  TColor common = clNone;
  int most = 0;
  for (const auto& [colour, count] : counts)
    if (count > most) common = colour, most = count;
  return common;
}

// The rows of column x that hold anything but the background, as "row, row, ...".
inline std::string InkRowsInColumn(const TDibSection& bitmap, int x, TColor background) {
  std::string rows;
  for (int y = 0; y < bitmap.Height(); ++y)
    if (bitmap.Pixel(x, y) != background) rows += (rows.empty() ? "" : ", ") + std::to_string(y);
  return rows;
}

// The client area as the window paints it itself.
inline void PaintClient(HWND window, const TDibSection& bitmap) {
  SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(bitmap.DC()), PRF_CLIENT | PRF_ERASEBKGND);
  GdiFlush();
}

// A caption drawn by DrawText in the window's font, black on white, into a bitmap of the
// room the control gives it; the ink is not clipped, so what reaches further shows in the
// last column.
inline void DrawCaption(HWND window, const std::wstring& text, UINT format, const TDibSection& bitmap) {
  HGDIOBJ old = SelectObject(bitmap.DC(), reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
  SetBkMode(bitmap.DC(), TRANSPARENT);
  SetTextColor(bitmap.DC(), RGB(0, 0, 0));
  RECT r{0, 0, bitmap.Width(), bitmap.Height()};
  DrawTextW(bitmap.DC(), text.c_str(), static_cast<int>(text.size()), &r, format | DT_NOCLIP);
  SelectObject(bitmap.DC(), old);
  GdiFlush();
}

// A radio button or check box painted with and without the focus: the pixels that differ
// are the focus rectangle, which must go round the caption, not through it.
inline void ExpectFocusRoundCaption(const TPlacedControl& placed) {
  HWND window = placed.Control->WindowHandle();
  const TRect client = ClientRectOf(window);
  HWND focus = GetFocus();
  SetFocus(window);
  TDibSection focused(client.Width(), client.Height());
  PaintClient(window, focused);
  SetFocus(GetParent(window));
  TDibSection plain(client.Width(), client.Height());
  PaintClient(window, plain);
  SetFocus(focus);
  int right = -1;
  for (int y = 0; y < client.Height(); ++y)
    for (int x = 0; x < client.Width(); ++x)
      if (focused.Pixel(x, y) != plain.Pixel(x, y)) right = std::max(right, x);
  if (right < 0) return;  // no focus cues shown
  const TColor background = MostCommonColour(plain);
  for (int x = right; x < client.Width(); ++x) {
    const std::string rows = InkRowsInColumn(plain, x, background);
    EXPECT_EQ(rows, "") << placed.Path << ": \"" << Narrow(WindowText(window)) << "\" has ink in column " << x
                        << " under or beyond its focus rectangle's right edge (column " << right << ")";
  }
}

// Every caption shows whole: a label as it paints itself, a button's, group box's or combo
// box's caption drawn as the control draws it into the room it leaves for it, a radio
// button's or check box's within its focus rectangle.
inline void ExpectCaptionsDrawnInside(const std::vector<TPlacedControl>& controls) {
  for (const TPlacedControl& placed : controls) {
    HWND window = placed.Control->WindowHandle();
    int width = 0, height = 0;
    UINT format = 0;
    if (!TextRoom(*placed.Control, window, width, height, format) || width <= 0 || height <= 0) continue;
    const std::wstring text = WindowText(window);
    if (text.empty()) continue;
    switch (placed.Control->Kind()) {
      case TControlKind::Label: {
        const TRect client = ClientRectOf(window);
        TDibSection painted(client.Width(), client.Height());
        PaintClient(window, painted);
        const std::string rows = InkRowsInColumn(painted, client.Width() - 1, MostCommonColour(painted));
        EXPECT_EQ(rows, "") << placed.Path << ": \"" << Narrow(text) << "\" paints ink into its last column";
        break;
      }
      case TControlKind::RadioButton:
      case TControlKind::CheckBox: ExpectFocusRoundCaption(placed); break;
      default: {
        const UINT centred =
            placed.Control->Kind() == TControlKind::Button ? DT_CENTER | DT_VCENTER : DT_VCENTER;
        TDibSection drawn(width, height, clWhite);
        DrawCaption(window, text, format | centred, drawn);
        const std::string rows = InkRowsInColumn(drawn, width - 1, clWhite);
        EXPECT_EQ(rows, "") << placed.Path << ": \"" << Narrow(text)
                            << "\" drawn as the control draws it reaches "
                            << "the last column of its " << width << " px room";
        break;
      }
    }
  }
}

// The font selected for each text that a window's own painting draws: its WM_PRINTCLIENT
// painting recorded in a metafile and followed record by record.
inline std::vector<LOGFONTW> FontsOfPaintedTexts(HWND window) {
  struct TPlayback {
    std::map<DWORD, LOGFONTW> Made;  // by metafile handle index
    LOGFONTW Selected{};
    std::vector<LOGFONTW> Used;
  } playback;
  GetObjectW(GetStockObject(SYSTEM_FONT), sizeof(LOGFONTW), &playback.Selected);
  HDC reference = GetDC(window);
  HDC recorder = CreateEnhMetaFileW(reference, nullptr, nullptr, nullptr);
  ReleaseDC(window, reference);
  SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(recorder), PRF_CLIENT);
  HENHMETAFILE metafile = CloseEnhMetaFile(recorder);
  auto follow = [](HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data) -> int {
    auto& state = *reinterpret_cast<TPlayback*>(data);
    switch (record->iType) {
      case EMR_EXTCREATEFONTINDIRECTW: {
        const auto* made = reinterpret_cast<const EMREXTCREATEFONTINDIRECTW*>(record);
        state.Made[made->ihFont] = made->elfw.elfLogFont;
        break;
      }
      case EMR_SELECTOBJECT: {
        const DWORD index = reinterpret_cast<const EMRSELECTOBJECT*>(record)->ihObject;
        if (auto found = state.Made.find(index); found != state.Made.end())
          state.Selected = found->second;
        else if ((index & 0x80000000u) && GetObjectType(GetStockObject(index & 0x7FFFFFFF)) == OBJ_FONT)
          GetObjectW(GetStockObject(index & 0x7FFFFFFF), sizeof(LOGFONTW), &state.Selected);
        break;
      }
      case EMR_DELETEOBJECT:
        state.Made.erase(reinterpret_cast<const EMRDELETEOBJECT*>(record)->ihObject);
        break;
      case EMR_EXTTEXTOUTW:
        if (reinterpret_cast<const EMREXTTEXTOUTW*>(record)->emrtext.nChars > 0)
          state.Used.push_back(state.Selected);
        break;
      default: break;
    }
    return 1;
  };
  EnumEnhMetaFile(nullptr, metafile, follow, &playback, nullptr);
  DeleteEnhMetaFile(metafile);
  return playback.Used;
}

// A label given a font of its own paints its text in that font, made at the window's
// resolution; a size or face left open is the system's message font's at that resolution.
inline void ExpectOwnFontsPainted(const std::vector<TPlacedControl>& controls) {
  for (const TPlacedControl& placed : controls) {
    const TControl& control = *placed.Control;
    HWND window = control.WindowHandle();
    if (control.Kind() != TControlKind::Label || control.ParentFont() || WindowText(window).empty()) continue;
    const TFont& wanted = control.Font();
    const int dpi = control.PixelsPerInch();
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    ASSERT_TRUE(SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0,
                                           static_cast<UINT>(dpi)));
    const LONG height = wanted.Size > 0 ? -MulDiv(wanted.Size, dpi, 72) : metrics.lfMessageFont.lfHeight;
    const std::wstring face = wanted.Name.empty() ? metrics.lfMessageFont.lfFaceName : Widen(wanted.Name);
    const std::vector<LOGFONTW> painted = FontsOfPaintedTexts(window);
    EXPECT_FALSE(painted.empty()) << placed.Path << " painted no text";
    for (const LOGFONTW& font : painted) {
      EXPECT_EQ(font.lfWeight >= FW_BOLD, wanted.Bold)
          << placed.Path << " painted in weight " << font.lfWeight;
      EXPECT_EQ(font.lfItalic != 0, wanted.Italic) << placed.Path;
      EXPECT_EQ(font.lfUnderline != 0, wanted.Underline) << placed.Path;
      EXPECT_EQ(font.lfHeight, height)
          << placed.Path << " painted at another size than " << dpi << " ppi gives";
      EXPECT_EQ(Narrow(font.lfFaceName), Narrow(face)) << placed.Path;
    }
  }
}

// Every control's place on the screen and the form's client size.
inline std::map<std::string, TRect> Snapshot(TForm& form) {
  std::map<std::string, TRect> rects;
  rects[form.Name() + " client"] = ClientRectOf(form.Handle());
  for (const TPlacedControl& placed : VisibleControls(form)) {
    RECT r{};
    GetWindowRect(placed.Control->WindowHandle(), &r);
    rects[placed.Path] = {r.left, r.top, r.right, r.bottom};
  }
  return rects;
}

// What a size change of the same size runs again: the alignment of every container and
// the toolkit's own reactions to WM_SIZE (wrapped labels, radio groups, panels). Stock
// controls are left out: they react to WM_SIZE in their own ways.
inline void LayOutAgain(TWinControl& container) {
  HWND window = container.WindowHandle();
  const auto* control = dynamic_cast<const TControl*>(&container);
  const bool ownKind = !control || control->Kind() == TControlKind::Label ||
                       control->Kind() == TControlKind::Panel || control->Kind() == TControlKind::GroupBox ||
                       control->Kind() == TControlKind::PaintBox;
  if (window && ownKind) {
    const TRect client = ClientRectOf(window);
    SendMessageW(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
  }
  container.AlignControls();
  for (TControl* child : container.Controls()) LayOutAgain(*child);
}

inline void ExpectStableLayout(TForm& form) {
  const std::map<std::string, TRect> before = Snapshot(form);
  LayOutAgain(form);
  const std::map<std::string, TRect> after = Snapshot(form);
  for (const auto& [path, rect] : before) {
    auto found = after.find(path);
    if (found == after.end()) {
      ADD_FAILURE() << path << " is gone after a second layout pass";
      continue;
    }
    EXPECT_EQ(rect, found->second) << path << " moved from " << Describe(rect) << " to "
                                   << Describe(found->second) << " in a second layout pass";
  }
  EXPECT_EQ(before.size(), after.size()) << "controls appeared in a second layout pass";
}

// All the checks on a shown form.
inline void ExpectLaidOut(TForm& form) {
  SCOPED_TRACE(form.Name());
  const std::vector<TPlacedControl> controls = VisibleControls(form);
  EXPECT_FALSE(controls.empty());
  ExpectInsideParents(controls);
  ExpectNoOverlaps(controls);
  ExpectTextsFit(controls);
  ExpectCaptionsDrawnInside(controls);
  ExpectOwnFontsPainted(controls);
  ExpectStableLayout(form);
}

}  // namespace FormLayout
