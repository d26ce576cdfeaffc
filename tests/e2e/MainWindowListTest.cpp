// The colour list as a user works with it: selecting rows, the popup menu's copy, comment
// and delete, the Delete key, editing through the colour dialog, dragging, Clear All, and
// what the stored list holds after exit.
#include <string>

#include "ListFilesTestSupport.h"

namespace {

constexpr long long kColourFF8000 = 0x0080FF;
constexpr long long kColour0000FF = 0xFF0000;

class MainWindowListTest : public TListFilesTest {
 protected:
  // Types a code into the code box and confirms it with Enter, as a capture.
  void TypeCode(const std::string& code) {
    FDriver.Call({"set-text", FormatHandle(Control("edCurrentColor")), code});
    const TWindowInfo box = FDriver.Info(Control("edCurrentColor"));
    ClickAt(box.X + box.W / 2, box.Y + box.H / 2);
    Desktop::Key("Return");
  }

  void Xdotool(const std::vector<std::string>& args) {
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    ASSERT_EQ(RunCommand(argv).ExitCode, 0);
  }

  // Presses the left button at one point, moves in steps and lets go at another. The drag
  // begins a few pixels from the press, where the entry under the cursor is the dragged one.
  void Drag(TScreenPoint from, TScreenPoint to) {
    MoveTo(from.X, from.Y);
    Xdotool({"mousedown", "1"});
    MoveTo(from.X + 6, from.Y + (to.Y > from.Y ? 2 : -2));
    for (int step = 1; step <= 4; ++step)
      MoveTo(from.X + (to.X - from.X) * step / 4, from.Y + (to.Y - from.Y) * step / 4);
    Xdotool({"mouseup", "1"});
  }
};

TEST_F(MainWindowListTest, PopupCopyHonoursCssAndCommentsSurviveDeletion) {
  StartWith("ShowCssCode=1\r\n", "FF8000\r\n123456\r\n0000FF\r\n");
  ASSERT_TRUE(WaitListSize(3));

  FDriver.SetClipboardText("marker");
  PopupCommand(1, kPopupCopy);
  EXPECT_EQ(ClipboardAfter("marker"), "#123456") << "the copy shows the CSS form";

  PopupCommand(1, kPopupComment);
  TWindowInfo query = WaitDialog();
  EXPECT_EQ(query.Text, "Comment Colour");
  FDriver.Call({"set-text", FormatHandle(FDriver.Child(query.Hwnd, kInputQueryEdit).Hwnd), "  sky  "});
  PressOk(query.Hwnd);
  ASSERT_TRUE(WaitDialogGone(query.Hwnd));

  PopupCommand(1, kPopupDelete);
  ASSERT_TRUE(WaitListSize(2));
  EXPECT_EQ(ListColours(), (std::vector<long long>{kColourFF8000, kColour0000FF}));

  // The colour comes back with its comment.
  TypeCode("123456");
  ASSERT_TRUE(WaitListSize(3));
  Close();
  EXPECT_EQ(FTintwell.ReadFile("Tintwell.txt").value_or(""), "123456 sky\r\nFF8000\r\n0000FF\r\n");
}

TEST_F(MainWindowListTest, CommentingOneEntryCommentsEveryEntryOfThatColour) {
  StartWith("", "FF8000 a\r\n123456\r\nFF8000 b\r\n");
  ASSERT_TRUE(WaitListSize(3));
  PopupCommand(2, kPopupComment);
  TWindowInfo query = WaitDialog();
  const THandle edit = FDriver.Child(query.Hwnd, kInputQueryEdit).Hwnd;
  EXPECT_EQ(FDriver.Text(edit), "a; b") << "the colour's lines joined";
  PressOk(query.Hwnd);  // unchanged: the two lines become one that holds the "; "
  ASSERT_TRUE(WaitDialogGone(query.Hwnd));

  PopupCommand(0, kPopupComment);
  query = WaitDialog();
  EXPECT_EQ(FDriver.Text(FDriver.Child(query.Hwnd, kInputQueryEdit).Hwnd), "a; b");
  FDriver.Post(query.Hwnd, "WM_CLOSE");  // cancel changes nothing
  ASSERT_TRUE(WaitDialogGone(query.Hwnd));
  Close();
  EXPECT_EQ(FTintwell.ReadFile("Tintwell.txt").value_or(""), "FF8000 a; b\r\n123456\r\nFF8000 a; b\r\n");
}

TEST_F(MainWindowListTest, DeleteKeyWithModifiersAndClearAllKeepComments) {
  StartWith("", "FF8000 orange\r\n123456\r\n0000FF\r\n");
  ASSERT_TRUE(WaitListSize(3));
  ClickRow(2);
  Desktop::Key("shift+Delete");
  ASSERT_TRUE(WaitListSize(2));
  ClickRow(0);
  Desktop::Key("ctrl+Delete");
  ASSERT_TRUE(WaitListSize(1));
  EXPECT_EQ(ListColours(), (std::vector<long long>{kColour123456}));

  MenuCommand(kBarColourList, "Clear All");
  ASSERT_TRUE(WaitListSize(0));
  TypeCode("FF8000");
  ASSERT_TRUE(WaitListSize(1));
  Close();
  EXPECT_EQ(FTintwell.ReadFile("Tintwell.txt").value_or(""), "FF8000 orange\r\n");
}

TEST_F(MainWindowListTest, ClearAllBeforeExitLeavesAnEmptyStoredList) {
  StartWith("", "FF8000\r\n");
  ASSERT_TRUE(WaitListSize(1));
  MenuCommand(kBarColourList, "Clear All");
  ASSERT_TRUE(WaitListSize(0));
  Close();
  EXPECT_EQ(FTintwell.ReadFile("Tintwell.txt").value_or("missing"), "");
}

TEST_F(MainWindowListTest, DoubleClickEditsTheEntryThroughTheColourDialog) {
  StartWith("", "FF8000 sky\r\n123456\r\nFF8000\r\n");
  ASSERT_TRUE(WaitListSize(3));
  ClickRow(0);
  const TScreenPoint row = RowPoint(0);
  MoveTo(row.X, row.Y);
  Xdotool({"click", "--repeat", "2", "--delay", "60", "1"});

  const TWindowInfo dialog = WaitDialog();
  for (const auto& [id, value] : {std::pair{kColourDialogRedId, "0"}, std::pair{kColourDialogGreenId, "0"},
                                  std::pair{kColourDialogBlueId, "255"}})
    FDriver.Call({"set-text", FormatHandle(FDriver.Child(dialog.Hwnd, id).Hwnd), value});
  PressOk(dialog.Hwnd);
  ASSERT_TRUE(WaitDialogGone(dialog.Hwnd));

  ASSERT_TRUE(WaitUntil([&] { return ListColours().front() == kColour0000FF; }));
  EXPECT_EQ(ListColours(), (std::vector<long long>{kColour0000FF, kColour123456, kColourFF8000}))
      << "replaced in place";
  EXPECT_EQ(ControlText("edCurrentColor"), "FF8000")
      << "the click picked the old colour; the dialog does not";
  Close();
  // The new colour takes the old one's comment; the old colour keeps its own.
  EXPECT_EQ(FTintwell.ReadFile("Tintwell.txt").value_or(""), "0000FF sky\r\n123456\r\nFF8000 sky\r\n");
}

TEST_F(MainWindowListTest, DraggingMovesAnEntryButNotFromBelowTheLastOne) {
  StartWith("", "FF8000\r\n123456\r\n0000FF\r\n");
  ASSERT_TRUE(WaitListSize(3));
  Drag(RowPoint(0), RowPoint(2));
  ASSERT_TRUE(WaitUntil([&] {
    return ListColours() == std::vector<long long>{kColour123456, kColour0000FF, kColourFF8000};
  })) << "the top entry was not moved to the bottom";

  // A drag that starts in the empty area below the last entry moves nothing.
  const TScreenPoint below = RowPoint(4);
  Drag(below, RowPoint(0));
  EXPECT_FALSE(WaitUntil(
      [&] {
        return ListColours() != std::vector<long long>{kColour123456, kColour0000FF, kColourFF8000};
      },
      std::chrono::milliseconds(500)));
  Close();
  EXPECT_EQ(FTintwell.ReadFile("Tintwell.txt").value_or(""), "123456\r\n0000FF\r\nFF8000\r\n");
}

TEST_F(MainWindowListTest, TheSelectedRowCarriesAFrameInItsTextColour) {
  StartWith("", "FFFFFF\r\n000000\r\n");
  ASSERT_TRUE(WaitListSize(2));
  const THandle list = Control("lbDraw");
  const TWindowInfo info = FDriver.Info(list);
  const int height = RowHeight();
  auto edgePixel = [&](int row) { return FDriver.Pixel(info.ClientX + 1, info.ClientY + row * height + 1); };
  EXPECT_TRUE(WaitUntil([&] { return edgePixel(0) == "FFFFFF" && edgePixel(1) == "000000"; }))
      << "unselected rows are filled with their colour";

  ClickRow(0);
  EXPECT_TRUE(WaitUntil([&] { return edgePixel(0) == "000000"; })) << "white row: black frame";
  EXPECT_EQ(edgePixel(1), "000000");
  ClickRow(1);
  EXPECT_TRUE(WaitUntil([&] { return edgePixel(1) == "FFFFFF" && edgePixel(0) == "FFFFFF"; }))
      << "black row: white frame, and the old row loses its frame";
}

}  // namespace
