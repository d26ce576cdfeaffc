// Enter and Escape in a form press its default and cancel buttons, as in a dialog; the
// focused control's own key event comes first; Tab goes by the tab order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ToolkitTestSupport.h"
#include "toolkit/Button.h"
#include "toolkit/Edit.h"
#include "toolkit/Label.h"
#include "toolkit/RadioButton.h"

namespace {
// A modal dialog with an edit box, an OK and a Cancel button. Each test gets a new one and ends it
// by a message queued before ShowModal.
class DialogKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application().Initialize();
    TEditArgs edit;
    edit.Name = "edValue";
    edit.Width = 200, edit.Height = 33;
    Edit = std::make_unique<TEdit>(&Dialog, edit);
    Ok = std::make_unique<TButton>(&Dialog, ButtonArgs("btnOK", "OK", 0, mrOK));
    Cancel = std::make_unique<TButton>(&Dialog, ButtonArgs("btnCancel", "Cancel", 130, mrCancel));
  }

  // The role follows from the result: mrOK makes the default button that Enter presses, mrCancel
  // the cancel button for Escape, and no button is both.
  static TButtonArgs ButtonArgs(const char* name, const char* text, int left, TModalResult result) {
    TButtonArgs args;
    args.Name = name;
    args.Text = text;
    args.Left = left, args.Top = 50, args.Width = 120, args.Height = 35;
    args.Default = result == mrOK;
    args.Cancel = result == mrCancel;
    args.ModalResult = result;
    return args;
  }

  // Shows the dialog, types one key into the edit box and returns the modal result. The key is
  // posted from a queued call, so it arrives once the modal loop runs and passes through that
  // loop. A key that ends nothing would leave ShowModal waiting.
  TModalResult RunWithKey(WORD key) {
    Application().QueueAsyncCall([this, key] { PostMessageW(Edit->Handle(), WM_KEYDOWN, key, 0); });
    return Dialog.ShowModal();
  }

  // Declared before the controls, which hold its address: it exists when SetUp creates them and is
  // destroyed after them. It is also constructed before Initialize runs.
  TForm96 Dialog{ClientArgs(300, 120, "Keys")};
  std::unique_ptr<TEdit> Edit;
  std::unique_ptr<TButton> Ok, Cancel;
};
}  // namespace

TEST_F(DialogKeysTest, EnterPressesTheDefaultButtonAfterTheEditSawIt) {
  std::vector<std::string> seen;
  Edit->OnKeyDown = [&](WORD& key, TShiftState) { seen.push_back("edit " + std::to_string(key)); };
  Ok->OnClick = [&] { seen.push_back("ok"); };
  // Both effects of the button count: its handler adds "ok" and its ModalResult ends the dialog.
  EXPECT_EQ(RunWithKey(VK_RETURN), mrOK);
  EXPECT_EQ(seen, (std::vector<std::string>{"edit 13", "ok"}));
}

TEST_F(DialogKeysTest, EscapePressesTheCancelButton) { EXPECT_EQ(RunWithKey(VK_ESCAPE), mrCancel); }

TEST_F(DialogKeysTest, ClosingTheWindowEndsItAsCancel) {
  Application().QueueAsyncCall([this] { PostMessageW(Dialog.Handle(), WM_CLOSE, 0, 0); });
  // No button is pressed here; the close alone has to supply the result.
  EXPECT_EQ(Dialog.ShowModal(), mrCancel);
  EXPECT_FALSE(Dialog.Visible());
}

TEST(LabelTest, AutoSizedLabelTakesItsTextsWidthAndKeepsItsCentreWhenCentred) {
  Application().Initialize();
  TForm96 form(ClientArgs(400, 200));
  TLabelArgs args;
  args.Name = "lbColorCaptureKeys";
  args.Left = 100, args.Top = 10, args.Width = 200, args.Height = 30;
  args.Text = "Alt+X";
  TLabel left(&form, args);
  args.Name = "lbCentred";
  args.Alignment = taCenter;
  TLabel centred(&form, args);
  form.Handle();
  // Bounds are in scaled pixels while the arguments are not, so expected values go through
  // form.Scale.
  TRect a = left.BoundsRect(), b = centred.BoundsRect();
  EXPECT_EQ(a.Left, form.Scale(100));
  EXPECT_GT(a.Width(), 0);
  EXPECT_LT(a.Width(), form.Scale(200));
  EXPECT_EQ(b.Width(), a.Width());
  // Integer halves may lose a pixel. At scale 1 the centre should be 200; a label 41 wide at 179
  // gives 179 + 20 = 199, which still passes.
  EXPECT_NEAR(b.Left + b.Width() / 2, form.Scale(100) + form.Scale(200) / 2, 1);
  int before = a.Width();
  left.SetText("Shift+Ctrl+Alt+F12");
  EXPECT_GT(left.Width(), before);
}

TEST(TabOrderTest, TabGoesThroughTheControlsByTheirTabOrder) {
  Application().Initialize();
  TForm96 form(ClientArgs(300, 240));
  auto edit = [&form](const char* name, int top, int tabOrder) {
    TEditArgs args;
    args.Name = name;
    args.Top = top, args.Width = 200, args.Height = 33;
    args.TabOrder = tabOrder;
    return std::make_unique<TEdit>(&form, args);
  };
  // Walks the tab stops as the dialog manager does; a null start gives the first one. The walk
  // wraps round at the end, so count must be the number of tab stops or windows repeat.
  auto tabOrder = [&form](int count) {
    HWND tab = GetNextDlgTabItem(form.Handle(), nullptr, FALSE);
    std::vector<HWND> order;
    for (int i = 0; i < count; ++i, tab = GetNextDlgTabItem(form.Handle(), tab, FALSE)) order.push_back(tab);
    return order;
  };
  // Creation order and position on the form both differ from the tab order, so neither can produce
  // the expected result by chance. The box with -1 comes after all numbered ones.
  auto last = edit("edLast", 0, 3);
  auto first = edit("edFirst", 40, 0);
  auto loose = edit("edLoose", 80, -1);
  auto third = edit("edThird", 120, 2);
  form.Handle();
  EXPECT_EQ(tabOrder(4),
            (std::vector<HWND>{first->Handle(), third->Handle(), last->Handle(), loose->Handle()}));

  // One added once the windows exist gets its window at the show, and its place in the order.
  auto second = edit("edSecond", 160, 1);
  form.Show();
  EXPECT_EQ(tabOrder(5), (std::vector<HWND>{first->Handle(), second->Handle(), third->Handle(),
                                            last->Handle(), loose->Handle()}));
}

// Radio buttons that are tab stops of their own, with labels between them: Tab reaches each,
// checked or not, and the one that gets the focus becomes the checked one.
TEST(TabOrderTest, RadioButtonsThatAreTabStopsAreEachReachedAndTheFocusChecksThem) {
  Application().Initialize();
  TForm96 form(ClientArgs(300, 300));
  std::vector<std::unique_ptr<TRadioButton>> radios;
  std::vector<std::unique_ptr<TLabel>> labels;
  for (int i = 0; i < 3; ++i) {
    TRadioButtonArgs radio;
    radio.Top = 80 * i, radio.Width = 200, radio.Height = 36;
    // Only the first starts checked, so each later change of the checked button must come from the
    // focus.
    radio.Checked = i == 0;
    radio.TabStop = true;
    radios.push_back(std::make_unique<TRadioButton>(&form, radio));
    TLabelArgs label;
    label.Top = 80 * i + 40, label.Width = 200, label.Height = 30;
    label.Text = "-";
    labels.push_back(std::make_unique<TLabel>(&form, label));
  }
  TButtonArgs ok;
  ok.Top = 250, ok.Width = 120, ok.Height = 35;
  TButton button(&form, ok);
  form.Show();
  PumpMessages();
  auto checked = [&] {
    std::vector<bool> states;
    for (auto& radio : radios) states.push_back(radio->Checked());
    return states;
  };

  radios[1]->SetFocus();
  EXPECT_EQ(checked(), (std::vector<bool>{false, true, false}));
  // Starts at the button, the last stop, so the first step wraps round to the top radio button.
  // That one is unchecked by now and must be reached all the same; three more steps lead back to
  // the button.
  std::vector<HWND> order{GetNextDlgTabItem(form.Handle(), button.Handle(), FALSE)};
  for (int i = 0; i < 3; ++i) order.push_back(GetNextDlgTabItem(form.Handle(), order.back(), FALSE));
  EXPECT_EQ(order, (std::vector<HWND>{radios[0]->Handle(), radios[1]->Handle(), radios[2]->Handle(),
                                      button.Handle()}));
  // TRUE searches backwards: from the first stop it wraps to the last.
  EXPECT_EQ(GetNextDlgTabItem(form.Handle(), radios[0]->Handle(), TRUE), button.Handle()) << "Shift+Tab";

  radios[2]->SetFocus();
  EXPECT_EQ(checked(), (std::vector<bool>{false, false, true}));
  form.Hide();
}
