// A radio button's focus rectangle goes round its whole caption as drawn, at 14 pixels too
// (120 pixels per inch), where Wine draws some captions wider than their extents; anyone
// reading the button's text still reads the caption itself.
#include <gtest/gtest.h>

#include "../layout/FormLayoutChecks.h"
#include "ToolkitTestSupport.h"
#include "toolkit/RadioButton.h"
#include "toolkit/WinString.h"

namespace {

TEST(RadioButtonTest, FocusRectangleGoesRoundTheWholeCaption) {
  Application().Initialize();
  TForm120 form(ClientArgs(400, 100));
  TRadioButtonArgs args;
  args.Name = "rbCaption";
  args.Left = 10;
  args.Top = 10;
  args.Width = 380;
  args.Height = 36;
  TRadioButton radio(&form, args);
  form.Show();
  // Captions whose drawing at this size reaches past their extent, and one that does not.
  const char* const captions[] = {"Farbaufnahme:",
                                  "\xD0\x97\xD0\xB0\xD1\x85\xD0\xB2\xD0\xB0\xD1\x82 "
                                  "\xD1\x86\xD0\xB2\xD0\xB5\xD1\x82\xD0\xB0:",
                                  "Screen freeze:", "Point lock:"};
  for (const char* caption : captions) {
    SCOPED_TRACE(caption);
    radio.SetText(caption);
    PumpMessages();
    FormLayout::ExpectFocusRoundCaption(
        {&radio, "rbCaption", FormLayout::RectInParent(radio.WindowHandle())});
    EXPECT_EQ(Narrow(FormLayout::WindowText(radio.WindowHandle())), caption);
    EXPECT_EQ(radio.Text(), caption);
  }
}

}  // namespace
