// The code box as a user sees it: the code of the picked colour in every notation, with and
// without the CSS form, the separators and lower case, Copy Value, and codes typed and
// confirmed with Enter.
#include <cstdio>
#include <string>

#include "ListFilesTestSupport.h"

namespace {

struct TNotationCase {
  int Index;
  const char* Name;
  const char* Plain;
  const char* Css;
};

// R 18, G 52, B 86 with the comma separator. hwb() and device-cmyk() join their parts with
// blanks in CSS form, since their comma forms are no valid CSS.
constexpr TNotationCase kNotations[] = {
    {0, "HEX", "123456", "#123456"},
    {1, "RGB", "18, 52, 86", "rgb(18, 52, 86)"},
    {2, "RGB [0,1]", "0.07, 0.20, 0.34", "0.07, 0.20, 0.34"},
    {3, "RGB Integer", "5649426", "5649426"},
    {4, "HSB/HSV", "210\u00B0, 79%, 34%", "210\u00B0, 79%, 34%"},
    {5, "HSV (180)", "105, 201, 87", "105, 201, 87"},
    {6, "HSL", "210\u00B0, 65%, 20%", "hsl(210, 65%, 20%)"},
    {7, "HSL (255)", "149, 167, 52", "149, 167, 52"},
    {8, "HSL (240)", "140, 157, 49", "140, 157, 49"},
    {9, "HWB", "210\u00B0, 7%, 66%", "hwb(210 7% 66%)"},
    {10, "CMY", "93, 80, 66", "93, 80, 66"},
    {11, "CMYK", "79, 40, 0, 66", "device-cmyk(79% 40% 0% 66%)"},
    {12, "Oklab", "0.319, -0.023, -0.069", "oklab(0.319 -0.023 -0.069)"},
    {13, "TColor", "$563412", "$563412"},
};

class MainWindowCodeBoxTest : public TListFilesTest {
 protected:
  THandle CodeBox() { return Control("edCurrentColor"); }

  // Puts the text into the code box, gives it the focus and presses Enter.
  void TypeAndEnter(const std::string& text) {
    FDriver.Call({"set-text", FormatHandle(CodeBox()), text});
    const TWindowInfo box = FDriver.Info(CodeBox());
    ClickAt(box.X + box.W / 2, box.Y + box.H / 2);
    Desktop::Key("Return");
  }

  // Copy Value; the clipboard text it leaves.
  std::string CopyValue() {
    FDriver.SetClipboardText("marker");
    const TWindowInfo button = FDriver.Info(Control("bbCopy"));
    ClickAt(button.X + button.W / 2, button.Y + button.H / 2);
    return ClipboardAfter("marker");
  }

  int SeparatorMenuPosition() {
    for (const TMenuItem& item : FDriver.Menu(FMain.Hwnd, {kBarOptions}))
      if (item.Caption == "Separator") return item.Pos;
    ADD_FAILURE() << "no Separator menu";
    return 0;
  }
};

TEST_F(MainWindowCodeBoxTest, EachNotationShowsItsCodeInTheBoxAndOnTheClipboard) {
  StartWith("");
  TypeAndEnter("123456");
  ASSERT_TRUE(WaitListSize(1));
  for (const bool css : {false, true}) {
    if (css) MenuCommand(kBarOptions, "Show CSS Code");
    for (const TNotationCase& c : kNotations) {
      SCOPED_TRACE(std::string(c.Name) + (css ? " CSS" : ""));
      ChooseNotation(c.Index);
      const std::string expected = css ? c.Css : c.Plain;
      EXPECT_TRUE(WaitText("edCurrentColor", expected)) << ControlText("edCurrentColor");
      EXPECT_EQ(CopyValue(), expected);
    }
  }
}

TEST_F(MainWindowCodeBoxTest, SeparatorAndLowerCaseReformTheCode) {
  StartWith("ColorChart=1\r\n");
  TypeAndEnter("#ABCDEF");
  ASSERT_TRUE(WaitText("edCurrentColor", "171, 205, 239"));
  const int separators = SeparatorMenuPosition();
  MenuCommand({kBarOptions, separators}, "Semicolon");
  EXPECT_TRUE(WaitText("edCurrentColor", "171; 205; 239"));
  MenuCommand({kBarOptions, separators}, "Space");
  EXPECT_TRUE(WaitText("edCurrentColor", "171 205 239"));
  MenuCommand(kBarOptions, "Show CSS Code");
  EXPECT_TRUE(WaitText("edCurrentColor", "rgb(171 205 239)"));
  MenuCommand(kBarOptions, "Show CSS Code");

  ChooseNotation(0);
  ASSERT_TRUE(WaitText("edCurrentColor", "ABCDEF"));
  Desktop::SetRootColour("#ABCDEF");
  MenuCommand(kBarOptions, "Lowercase Code");
  // The live code label takes the option at its next update.
  MoveMouseAndWaitPosition(30, 40);
  ASSERT_TRUE(WaitText("lbColor", "abcdef"));
  EXPECT_EQ(ControlText("edCurrentColor"), "ABCDEF")
      << "the box keeps its code until the next one is written";
  // The next code written into the box (a click on the entry) takes the option.
  ClickRow(0);
  EXPECT_TRUE(WaitText("edCurrentColor", "abcdef"));
  EXPECT_EQ(CopyValue(), "abcdef");
}

TEST_F(MainWindowCodeBoxTest, CopyValueCopiesAPartialSelectionAsItIs) {
  StartWith("");
  TypeAndEnter("FF8000");
  ASSERT_TRUE(WaitText("edCurrentColor", "FF8000"));
  FDriver.Send(CodeBox(), "0xB1", 2, 4);  // EM_SETSEL
  EXPECT_EQ(CopyValue(), "80");
  FDriver.Send(CodeBox(), "0xB1", 0, 0);
  EXPECT_EQ(CopyValue(), "FF8000") << "nothing selected: the whole code";
}

struct TTypedCase {
  const char* Text;
  long long Colour;  // -1: ignored
};

constexpr TTypedCase kTyped[] = {
    {"#FF8000", 0x0080FF},
    {"ff8000", 0x0080FF},
    {"0XFF8000", 0x0080FF},
    {"#0xFF8000", 0x0080FF},
    {"123456", 0x563412},
    {" 255, 128, 0 ", 0x0080FF},
    {"255;128;0", 0x0080FF},
    {"255 128 0", 0x0080FF},
    {"255,,128 , 0", 0x0080FF},
    {"1,2,34", 0x220201},
    {"#255,128,0", -1},
    {"0x10 20 30", -1},
    {"256,0,0", -1},
    {"-1,0,0", -1},
    {"12,34", -1},
    {"1,2,3,4", -1},
    {"FF80", -1},
    {"#FFF", -1},
    {"rgb(255,128,0)", -1},
};

TEST_F(MainWindowCodeBoxTest, TypedCodesInHexAndDecimalAreCapturedAndOthersIgnored) {
  StartWith("");
  std::size_t entries = 0;
  for (const TTypedCase& c : kTyped) {
    SCOPED_TRACE(c.Text);
    TypeAndEnter(c.Text);
    if (c.Colour >= 0) {
      ASSERT_TRUE(WaitListSize(++entries));
      EXPECT_EQ(ListColours().front(), c.Colour);
      char hex[8];
      std::snprintf(hex, sizeof hex, "%02llX%02llX%02llX", c.Colour & 0xFF, (c.Colour >> 8) & 0xFF,
                    (c.Colour >> 16) & 0xFF);
      EXPECT_TRUE(WaitText("edCurrentColor", hex)) << "the box shows the captured colour's code";
    } else {
      EXPECT_FALSE(
          WaitUntil([&] { return ListColours().size() != entries; }, std::chrono::milliseconds(300)));
      EXPECT_EQ(ControlText("edCurrentColor"), c.Text) << "the typed text stays";
    }
  }
}

}  // namespace
