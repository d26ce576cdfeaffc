// Controls are found by name from outside the program: each name gives a fixed child id.
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "ToolkitTestSupport.h"
#include "toolkit/Edit.h"

TEST(ControlIdTest, NamesOfTheProgramsControlsGiveDistinctIdsInRange) {
  // Distinct ids are proved only for the names in this list, so a control name new to the program
  // has to be added here too. Names with a dotted suffix count as names of their own and must
  // differ from the plain name as well.
  constexpr std::string_view kNames[] = {"pbColor",
                                         "lbColor",
                                         "lbPosition",
                                         "lbDist",
                                         "pbZoom",
                                         "lbDraw",
                                         "cmbDisplayType",
                                         "edCurrentColor",
                                         "bbCopy",
                                         "pbPickedColor",
                                         "rgMixingMode",
                                         "lbRValue",
                                         "lbGValue",
                                         "lbBValue",
                                         "sbRValue",
                                         "sbGValue",
                                         "sbBValue",
                                         "pbGradient",
                                         "pbHarmonicColors",
                                         "lbVelmora",
                                         "pbWheels",
                                         "pnMain",
                                         "cmbFont",
                                         "cmbFontSize",
                                         "lbFore",
                                         "cmbForeColor",
                                         "lbBack",
                                         "cmbBackColor",
                                         "lbHeader",
                                         "lbBody",
                                         "lbHotKeys",
                                         "rbColorCapture",
                                         "lbColorCaptureKeys",
                                         "rbScreenFreeze",
                                         "lbScreenFreezeKeys",
                                         "rbTargetLock",
                                         "lbTargetLockKeys",
                                         "btnOK",
                                         "btnCancel",
                                         "imLogo",
                                         "Panel1",
                                         "LabelAbout",
                                         "LabelWww",
                                         "ButtonOk",
                                         "cmbLanguage",
                                         "rgMixingMode.0",
                                         "rgMixingMode.1",
                                         "rgMixingMode.2"};
  // Every id seen so far. insert() reports false in its second member when the id is already
  // there, so a clash fails at the later of the two names, and the trace set in the loop tells
  // which one that is.
  std::set<int> ids;
  for (std::string_view name : kNames) {
    SCOPED_TRACE(std::string(name));
    int id = ControlIdFromName(name);
    EXPECT_GE(id, kFirstControlId);
    // The limit itself is excluded, so the highest id allowed is 0xEFFF. That also keeps each id
    // within the 16 bits that WM_COMMAND has for it.
    EXPECT_LT(id, 0xF000);
    EXPECT_TRUE(ids.insert(id).second) << "id shared with another name";
  }
  // The empty name gives the fixed value 0, so an id of 0 can't tell one nameless control from
  // another.
  EXPECT_EQ(ControlIdFromName(""), 0);
}

TEST(ControlIdTest, TheWindowOfANamedControlIsFoundByItsId) {
  Application().Initialize();
  TForm96 form;
  TEditArgs args;
  args.Name = "edCurrentColor";
  args.Width = 151, args.Height = 33;
  // The edit is declared after the form and therefore destroyed before it, while its parent still
  // exists.
  TEdit edit(&form, args);
  // GetDlgItem is the lookup another program would use. It searches only the direct children of
  // the window it is given, so the edit's window has to be a direct child of the form's.
  EXPECT_EQ(GetDlgItem(form.Handle(), ControlIdFromName("edCurrentColor")), edit.Handle());
  // The toolkit's own lookup must lead from the same id back to the same object.
  EXPECT_EQ(form.FindControlById(ControlIdFromName("edCurrentColor")), &edit);
}
