// The window class of forms is a setting (dark mode gives forms a class of its own).
#include <gtest/gtest.h>

#include "ToolkitTestSupport.h"

namespace {
class FormClassTest : public ::testing::Test {
 protected:
  void SetUp() override { Application().Initialize(); }
  // The hooks are one shared object handed out by reference, so a class name or callback set by a
  // test would carry over to forms made in later tests. Assigning a default-constructed value
  // clears them all at once.
  void TearDown() override { FormClassHooks() = TFormClassHooks(); }

  static std::wstring ClassOf(HWND window) {
    wchar_t name[64]{};
    GetClassNameW(window, name, 64);
    return name;
  }
};

// Not reset between tests: each test that reads it first installs RecordCreated and then makes its
// own form, which overwrites the old handle.
HWND CreatedWindow = nullptr;
void RecordCreated(HWND window) { CreatedWindow = window; }
}  // namespace

TEST_F(FormClassTest, FormsAndTheHiddenWindowUseClassWindowByDefault) {
  TForm96 form;
  EXPECT_EQ(ClassOf(form.Handle()), L"Window");
  EXPECT_EQ(ClassOf(Application().Handle()), L"Window");
}

TEST_F(FormClassTest, TheClassHookNamesTheClassAndSeesTheNewWindow) {
  FormClassHooks().ClassName = L"TintwellOwnFormClass";
  FormClassHooks().WindowCreated = &RecordCreated;
  TForm96 form;
  EXPECT_EQ(ClassOf(form.Handle()), L"TintwellOwnFormClass");
  EXPECT_EQ(CreatedWindow, form.Handle());
  EXPECT_EQ(ClassOf(Application().Handle()), L"Window") << "the hidden window keeps its class";
}

TEST_F(FormClassTest, AClassRegisteredElsewhereStillDeliversTheFormsMessages) {
  WNDCLASSW foreign{};
  // With DefWindowProcW as the class procedure, nothing in the class itself knows the form.
  // OnClose can run only if the toolkit attaches its own procedure to the window.
  foreign.lpfnWndProc = &DefWindowProcW;
  foreign.hInstance = GetModuleHandleW(nullptr);
  foreign.lpszClassName = L"TintwellForeignFormClass";
  // Has to come before the form's window is created under this name.
  RegisterClassW(&foreign);
  FormClassHooks().ClassName = L"TintwellForeignFormClass";
  FormClassHooks().WindowCreated = &RecordCreated;
  TForm96 form;
  bool closing = false;
  form.OnClose = [&](TCloseAction& action) {
    closing = true;
    action = caNone;
  };
  ASSERT_NE(form.Handle(), nullptr);
  EXPECT_EQ(ClassOf(form.Handle()), L"TintwellForeignFormClass");
  EXPECT_EQ(CreatedWindow, form.Handle()) << "the hook sees forms of a class registered elsewhere too";
  // DefWindowProcW answers WM_CLOSE by destroying the window, so the window still existing
  // afterwards shows that caNone kept the message from the default handling.
  SendMessageW(form.Handle(), WM_CLOSE, 0, 0);
  EXPECT_TRUE(closing);
  EXPECT_TRUE(IsWindow(form.Handle())) << "caNone keeps the window";
}
