// Aligned children: strips docked at the bottom with free space around them, as the main
// window stacks its gradient, harmonies and link, keep their scaled sizes at every
// resolution, and laying them out again changes nothing.
#include <gtest/gtest.h>

#include "ToolkitTestSupport.h"
#include "toolkit/PaintBox.h"

namespace {

template <int Dpi>
class TFormAt : public TForm {
 public:
  explicit TFormAt(const TFormArgs& args) : TForm(args) {}
  int PixelsPerInch() const override { return Dpi; }
};

TControlArgs Strip(const char* name, int height, int spaceAbove) {
  TControlArgs args;
  args.Name = name;
  args.Height = height;
  args.Align = alBottom;
  args.Spacing.Left = 10;
  args.Spacing.Right = 10;
  args.Spacing.Bottom = 10;
  args.Spacing.Top = spaceAbove;
  return args;
}

struct TStripRects {
  TRect Gradient, Harmonies, Link;
};

// Right and bottom edges as offsets from the client's: the window frame's size at another
// resolution than the screen's varies the client size by a few pixels.
TRect FromEdges(const TRect& r, const TRect& client) {
  return {r.Left, r.Top - client.Bottom, r.Right - client.Right, r.Bottom - client.Bottom};
}

// Pixels: MulDiv(design, dpi, 144) of each size and each side's spacing on its own.
template <int Dpi>
void ExpectStripsStayAt(const TStripRects& expected) {
  SCOPED_TRACE(Dpi);
  Application().Initialize();
  TFormAt<Dpi> form(ClientArgs(600, 660));
  TPaintBox gradient(&form, Strip("pbGradient", 60, 10));
  TPaintBox harmonies(&form, Strip("pbHarmonicColors", 60, 0));
  TPaintBox link(&form, Strip("lbVelmora", 25, 0));
  form.Handle();
  for (int pass = 0; pass < 30; ++pass) {
    SCOPED_TRACE(pass);
    form.AlignControls();
    RECT r{};
    GetClientRect(form.Handle(), &r);
    const TRect client{0, 0, r.right, r.bottom};
    ASSERT_EQ(FromEdges(gradient.BoundsRect(), client), expected.Gradient);
    ASSERT_EQ(FromEdges(harmonies.BoundsRect(), client), expected.Harmonies);
    ASSERT_EQ(FromEdges(link.BoundsRect(), client), expected.Link);
  }
}

}  // namespace

TEST(WinControlTest, BottomStripsKeepTheirScaledSizesThroughEveryLayoutPass) {
  ExpectStripsStayAt<96>({{7, -118, -7, -78}, {7, -71, -7, -31}, {7, -24, -7, -7}});
  ExpectStripsStayAt<120>({{8, -145, -8, -95}, {8, -87, -8, -37}, {8, -29, -8, -8}});
  ExpectStripsStayAt<144>({{10, -175, -10, -115}, {10, -105, -10, -45}, {10, -35, -10, -10}});
}
