// Auto-size labels are wide enough for the whole text as drawn, at 96 and 144 pixels per
// inch, and wrapped lines stay inside their label at 120 (Wine draws some fonts wider
// than their text extents).
#include <gtest/gtest.h>

#include <string>

#include "../layout/FormLayoutChecks.h"
#include "ToolkitTestSupport.h"
#include "toolkit/Label.h"
#include "toolkit/WinString.h"

namespace {

// How far the text reaches when drawn in the label's own font, measured apart from the
// label: the advance widths, or the last inked column when the glyphs reach further.
int TextWidthInLabel(HWND label, const std::string& text) {
  const std::wstring wide = Widen(text);
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 400, 40);
  ReleaseDC(nullptr, screen);
  HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
  RECT all{0, 0, 400, 40};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetBkMode(dc, TRANSPARENT);
  TextOutW(dc, 0, 0, wide.c_str(), static_cast<int>(wide.size()));
  SIZE size{};
  GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
  int width = size.cx;
  for (int x = 399; x >= width; --x) {
    bool inked = false;
    for (int y = 0; y < 40 && !inked; ++y) inked = GetPixel(dc, x, y) != RGB(255, 255, 255);
    if (inked) {
      width = x + 1;
      break;
    }
  }
  SelectObject(dc, oldFont);
  SelectObject(dc, oldBitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return width;
}

int ClientWidth(HWND window) {
  RECT r{};
  GetClientRect(window, &r);
  return r.right;
}

TLabelArgs LabelArgs(const char* text) {
  TLabelArgs args;
  args.Name = "lbColor";
  args.Left = 10;
  args.Top = 88;
  args.Text = text;
  return args;
}

class TForm144 : public TForm {
 public:
  explicit TForm144(const TFormArgs& args) : TForm(args) {}
  int PixelsPerInch() const override { return 144; }
};

template <class TTestForm>
void ExpectLabelsFitTheirTexts() {
  Application().Initialize();
  TTestForm form(ClientArgs(600, 660));
  TLabel label(&form, LabelArgs("Color"));
  form.Handle();
  const char* const texts[] = {"0.319, -0.023, -0.069",
                               "-0.000, -0.000, -0.000",
                               "[1279, 1023]",
                               "hsl(359\xC2\xB0, 100%, 100%)",
                               "W",
                               "|0, 0|"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    label.SetText(text);
    PumpMessages();
    EXPECT_GE(ClientWidth(label.WindowHandle()), TextWidthInLabel(label.WindowHandle(), text));
  }
  // Shorter texts shrink it again.
  label.SetText("W");
  EXPECT_LT(ClientWidth(label.WindowHandle()), form.Scale(60));
}

}  // namespace

TEST(LabelTest, AutoSizeFitsTheWholeTextAt96) { ExpectLabelsFitTheirTexts<TForm96>(); }

TEST(LabelTest, AutoSizeFitsTheWholeTextAt144) { ExpectLabelsFitTheirTexts<TForm144>(); }

// At every width, no line of a wrapped text is painted into the label's last column, the
// label is as tall as the lines it paints, and its text stays what it was given.
TEST(LabelTest, WrappedLinesStayInsideAt120) {
  Application().Initialize();
  TForm120 form(ClientArgs(600, 200));
  TLabelArgs args;
  args.Name = "lbHotKeys";
  args.Left = 10;
  args.Top = 10;
  args.Width = 300;
  args.Height = 20;
  args.WordWrap = true;
  args.Text =
      "W\xC3\xA4hlen Sie eine neue Tastenkombination, indem Sie die Tasten dr\xC3\xBC"
      "cken.";
  TLabel label(&form, args);
  form.Handle();
  const int lineHeight = FormLayout::MeasureText(label.WindowHandle(), L"W", DT_SINGLELINE, 0).cy;
  for (int width = 150; width <= 450; width += 2) {
    SCOPED_TRACE(width);
    label.SetBoundsRect(Bounds(10, 10, width, 20));
    const TRect client = FormLayout::ClientRectOf(label.WindowHandle());
    ASSERT_EQ(client.Width(), width);
    TDibSection painted(client.Width(), client.Height());
    FormLayout::PaintClient(label.WindowHandle(), painted);
    const TColor background = FormLayout::MostCommonColour(painted);
    EXPECT_EQ(FormLayout::InkRowsInColumn(painted, width - 1, background), "");
    // The last line painted is inside the label.
    int lowestInk = -1;
    for (int y = 0; y < client.Height(); ++y)
      for (int x = 0; x < width; ++x)
        if (painted.Pixel(x, y) != background) lowestInk = y;
    EXPECT_LT(lowestInk, client.Height());
    EXPECT_GT(lowestInk, client.Height() - lineHeight);
    EXPECT_EQ(label.Text(), args.Text);
  }
}
