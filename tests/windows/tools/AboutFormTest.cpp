// The About window: translated title, untranslated button, the composed text and the link.
#include <windows.h>

#include <string>

#include "ToolsTestSupport.h"
#include "toolkit/FileVersionInfo.h"
#include "tools/AboutForm.h"
#include "tools/model/AboutText.h"

namespace {

using namespace ToolsTest;

using AboutFormTest = ToolWindowTest;

TEST_F(AboutFormTest, ShowsTheComposedTextUnderATranslatedTitle) {
  Lang->SetLanguage("German");
  TfmAbout about(FMain.get());
  // The test fills this label itself; the title and the button come from the form.
  about.LabelAbout->SetText(ComposeAboutText("Tintwell", TFileVersionInfo().ProductVersion(), *Lang));
  std::string caption, button, text, link;
  // ShowModal blocks, so the texts are read by a call queued beforehand that runs inside its loop.
  // The click at the end closes the window and yields mrOK.
  Application().QueueAsyncCall([&] {
    caption = about.Caption();
    button = about.ButtonOk->Text();
    text = about.LabelAbout->Text();
    link = about.LabelWww->Text();
    about.ButtonOk->Click();
  });
  TModalGuard guard(about);
  EXPECT_EQ(about.ShowModal(), mrOK);
  EXPECT_EQ(caption, Lang->Translate("About"));
  // Without this the check above would also pass if the translation were missing and "About" came
  // back unchanged.
  EXPECT_NE(caption, "About");
  EXPECT_EQ(button, "&OK");
  EXPECT_EQ(text, "Tintwell\r\n" + Lang->Translate("Version") + ": " TINTWELL_VERSION "\r\n" +
                      Lang->Translate("Home Page") + ": ");
  EXPECT_EQ(link, TINTWELL_HOME_URL);
}

// No language is set here, so the texts are the English ones. The wording is "Home page", although
// the key looked up above is "Home Page".
TEST_F(AboutFormTest, EnglishTextLines) {
  // The executable's product version is the project version.
  EXPECT_EQ(ComposeAboutText("Tintwell", TFileVersionInfo().ProductVersion(), *Lang),
            "Tintwell\r\nVersion: " TINTWELL_VERSION "\r\nHome page: ");
}

}  // namespace
