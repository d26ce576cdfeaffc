// Opening and saving the colour list as whole operations on real files.
#include <gtest/gtest.h>

#include "FilesTestSupport.h"
#include "files/ACOReadWrite.h"
#include "files/ColorListError.h"
#include "files/ColorListFiles.h"
#include "files/FileIO.h"

namespace {

// Saves and opens colour lists on real files in a scratch folder and compares the bytes with
// fixture files. The fixture holds one list and its comments, which Open hands to OpenColorList; a
// failed open comes back as a text, while a failed save throws EColorListError. Most opens start
// from FillWithOldList, so that a replaced list, an emptied one and an untouched one can be told
// apart. Tests that save also look at the folder's names where a failed write could leave
// something behind.
class ColorListFilesTest : public TScratchFolder {
 protected:
  // A list that an open must replace, with a comment on a colour no file here holds.
  void FillWithOldList() {
    FEntries = TColorEntryVector({Rgb(9, 9, 9), Rgb(8, 8, 8)});
    // Starts from an empty set, so that a call on each turn of a loop carries no comments over
    // from the turn before.
    FComments = TComments();
    FComments.AddComment(Rgb(9, 9, 9), "old", false);
  }
  // Looks at colours and comments, since an open that gave up halfway could have changed just one
  // of the two.
  void ExpectOldList() const {
    EXPECT_EQ(FEntries.Colors(), (std::vector<TColor>{Rgb(9, 9, 9), Rgb(8, 8, 8)}));
    EXPECT_EQ(FComments.GetCommentText(Rgb(9, 9, 9)), "old");
  }
  // An empty result means no message, not that a list was read: a missing file gives "" too.
  // Callers have to check the list as well.
  std::string Open(const std::string& path) { return OpenColorList(path, FEntries, FComments); }

  TColorEntryVector FEntries;
  TComments FComments;
};

}  // namespace

TEST_F(ColorListFilesTest, EachFormatKeepsOrderDuplicatesAndComments) {
  const TSampleList list;
  const struct {
    const char* Name;
    const char* Golden;
    // The three savers share this signature and fit one table; the HTML save also takes options
    // and has its own test.
    void (*Save)(const std::string&, const TColorEntries&, const TComments&);
  } formats[] = {
      {"list.txt", "list.txt", SaveColorListTxt},
      {"list.aco", "list.aco", SaveColorListAco},
      {"list.gpl", "list.gpl", SaveColorListGpl},
  };
  for (const auto& format : formats) {
    SCOPED_TRACE(format.Name);
    const std::filesystem::path path = Path(format.Name);
    format.Save(path, list.Entries, list.Comments);
    EXPECT_EQ(ReadBytes(path), Fixture(format.Golden));

    FillWithOldList();
    EXPECT_EQ(Open(path), "");
    EXPECT_EQ(FEntries.Colors(), list.Entries.Colors());
    // Comments belong to a colour, not to a row. The sample holds Rgb(255, 128, 0) twice, with
    // lines given only to the first, and both turns compare the same text.
    for (const TColor color : list.Entries.Colors()) {
      EXPECT_EQ(FComments.GetCommentText(color), list.Comments.GetCommentText(color));
    }
    // The joined comment comes back as one line; the old list's comments are gone.
    EXPECT_EQ(FComments.Lines(Rgb(255, 128, 0)), std::vector<std::string>{"sky; logo"});
    EXPECT_EQ(FComments.GetCommentText(Rgb(9, 9, 9)), "");
  }
  EXPECT_EQ(FolderNames(), (std::vector<std::string>{"list.aco", "list.gpl", "list.txt"}));
}

// Only the last extension counts, in upper or lower case. Whatever is neither .aco nor .gpl goes
// to the text reader, a name without extension included.
TEST_F(ColorListFilesTest, ChoosesTheReaderByTheEndOfTheWholeName) {
  const struct {
    const char* Name;
    TColorListReader Expected;
  } cases[] = {
      {"palette.aco", TColorListReader::Aco},     {"palette.ACO", TColorListReader::Aco},
      {"palette.gpl", TColorListReader::Gpl},     {"palette.GPL", TColorListReader::Gpl},
      {"palette.Gpl", TColorListReader::Gpl},     {"palette.gpl.bak", TColorListReader::Txt},
      {"palette.aco.txt", TColorListReader::Txt}, {"palette", TColorListReader::Txt},
      {"palette.htm", TColorListReader::Txt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(ReaderForName(c.Name), c.Expected);
  }
  // A GPL file read as text has no lines of six digits; read as GPL it has one colour.
  WriteBytes(Path("a.Gpl"), Fixture("one.gpl"));
  // The same bytes under both names, so that only the name can make the two results differ.
  WriteBytes(Path("a.gpl.bak"), Fixture("one.gpl"));
  EXPECT_EQ(Open(Path("a.Gpl")), "");
  EXPECT_EQ(FEntries.Colors(), std::vector<TColor>{Rgb(255, 128, 0)});
  // The list still holds the colour of the open before, so the empty result also shows that a text
  // without colour lines replaces the list and is no error.
  EXPECT_EQ(Open(Path("a.gpl.bak")), "");
  EXPECT_TRUE(FEntries.Colors().empty());
}

// No reader is chosen for .htm, so the export goes through the text reader, which finds no colour
// line in it. The old list is replaced all the same, comments included.
TEST_F(ColorListFilesTest, TheHtmlExportOpensAsAnEmptyTextList) {
  const TSampleList list;
  TCodeOptions options;
  SaveColorListHtml(Path("list.htm"), list.Entries, list.Comments, options);
  EXPECT_EQ(ReadBytes(Path("list.htm")), Fixture("list.htm"));
  FillWithOldList();
  EXPECT_EQ(Open(Path("list.htm")), "");
  EXPECT_TRUE(FEntries.Colors().empty());
  EXPECT_EQ(FComments.GetCommentText(Rgb(9, 9, 9)), "");
}

// None of the three names is a file that can be read: one is missing, two are folders. Each gives
// no message, so only the unchanged list shows that nothing was opened.
TEST_F(ColorListFilesTest, AMissingFileOrAFolderOfTheNameChangesNothing) {
  std::filesystem::create_directories(Path("folder.txt") / "inside");
  for (const char* name : {"missing.txt", "folder.txt", "folder.txt/inside"}) {
    SCOPED_TRACE(name);
    FillWithOldList();
    EXPECT_EQ(Open(Path(name)), "");
    ExpectOldList();
  }
}

TEST_F(ColorListFilesTest, AFileThatFailsKeepsTheListAndGivesTheErrorText) {
  const struct {
    const char* Name;
    // Words({3, 0}) gives the bytes 00 03 00 00, and the first word is the version. In the second
    // case version 1 and a count of 1 come first, then a swatch whose first word, 7, is the colour
    // space. In sign.gpl a good line precedes the bad one, so colours read before the failure must
    // not reach the list either.
    std::string Bytes;
    std::string Reason;
  } cases[] = {
      {"version.aco", Words({3, 0}), "Unsupported version: 3"},
      {"space.aco", Words({1, 1, 7, 0, 0, 0, 0}), "Unsupported color space: 7"},
      {"short.aco", Fixture("one.aco").substr(0, 35), "Stream read error"},
      {"sign.gpl", "GIMP Palette\r\n1 2 3\tok\r\n- 0 0\t\r\n", "\"-\" is an invalid integer"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    WriteBytes(Path(c.Name), c.Bytes);
    FillWithOldList();
    EXPECT_EQ(Open(Path(c.Name)), Path(c.Name).string() + " is not a correct colour list file: " + c.Reason);
    ExpectOldList();
  }
}

TEST_F(ColorListFilesTest, AnEmptyListIsAnEmptyFile) {
  const TColorEntryVector none;
  const TComments comments;
  SaveColorListTxt(Path("empty.txt"), none, comments);
  EXPECT_EQ(ReadBytes(Path("empty.txt")), "");
  SaveColorListAco(Path("empty.aco"), none, comments);
  // Without colours an ACO file still has eight bytes: version 1 with count 0, then version 2 with
  // count 0. The text file has none.
  EXPECT_EQ(ReadBytes(Path("empty.aco")), Words({1, 0, 2, 0}));
  for (const char* name : {"empty.txt", "empty.aco"}) {
    SCOPED_TRACE(name);
    // Unlike a missing file, a file without colours does replace the list.
    FillWithOldList();
    EXPECT_EQ(Open(Path(name)), "");
    EXPECT_TRUE(FEntries.Colors().empty());
    EXPECT_EQ(FComments.GetCommentText(Rgb(9, 9, 9)), "");
  }
}

TEST_F(ColorListFilesTest, ARefusedWriteLeavesTheOldFile) {
  WriteBytes(Path("keep.aco"), "old");
  // One entry past the limit, all of them colour 0: the limit counts entries, not different
  // colours.
  TColorEntryVector tooMany(std::vector<TColor>(TACOReadWrite::kMaxColors + 1, 0));
  TComments comments;
  EXPECT_THROW(SaveColorListAco(Path("keep.aco"), tooMany, comments), EColorListError);
  EXPECT_EQ(ReadBytes(Path("keep.aco")), "old");

  WriteBytes(Path("keep.htm"), "old");
  TCodeOptions noNotation;
  noNotation.DisplayType = -1;
  EXPECT_THROW(SaveColorListHtml(Path("keep.htm"), tooMany, comments, noNotation), EColorListError);
  EXPECT_EQ(ReadBytes(Path("keep.htm")), "old");
  EXPECT_EQ(FolderNames(), (std::vector<std::string>{"keep.aco", "keep.htm"}));
}

TEST_F(ColorListFilesTest, AReadOnlyFileIsNotReplaced) {
  WriteBytes(Path("locked.txt"), "old");
  // On POSIX a rename needs write permission on the folder, not on the file it replaces. Read-only
  // permissions alone would therefore not stop a save that renames a new file into place; the save
  // has to respect them itself.
  std::filesystem::permissions(Path("locked.txt"),
                               std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  const TSampleList list;
  EXPECT_THROW(SaveColorListTxt(Path("locked.txt"), list.Entries, list.Comments), EColorListError);
  EXPECT_EQ(ReadBytes(Path("locked.txt")), "old");
  EXPECT_EQ(FolderNames(), std::vector<std::string>{"locked.txt"});
}

TEST_F(ColorListFilesTest, AFailedReplaceLeavesNoTemporaryFile) {
  // A folder cannot be replaced by a file: the write fails at its last step.
  std::filesystem::create_directories(Path("taken.txt") / "inside");
  const TSampleList list;
  EXPECT_THROW(SaveColorListTxt(Path("taken.txt"), list.Entries, list.Comments), EColorListError);
  EXPECT_TRUE(std::filesystem::is_directory(Path("taken.txt") / "inside"));
  EXPECT_EQ(FolderNames(), std::vector<std::string>{"taken.txt"});
  // A folder that does not exist cannot take the file.
  EXPECT_THROW(SaveColorListGpl(Path("nowhere") / "a.gpl", list.Entries, list.Comments), EColorListError);
}

// The index alone decides: 2 writes HTML into page.txt and 3 writes ACO into swatches.gpl. For 0
// and 5 the result is false and no file appears, which the folder's names confirm at the end.
TEST_F(ColorListFilesTest, SaveAsWritesTheFileTypeChosenNotTheNamesEnding) {
  const TSampleList list;
  const TCodeOptions options;
  EXPECT_TRUE(SaveColorListAs(2, Path("page.txt"), list.Entries, list.Comments, options));
  EXPECT_EQ(ReadBytes(Path("page.txt")), Fixture("list.htm"));
  EXPECT_TRUE(SaveColorListAs(3, Path("swatches.gpl"), list.Entries, list.Comments, options));
  EXPECT_EQ(ReadBytes(Path("swatches.gpl")), Fixture("list.aco"));
  for (const int index : {0, 5}) {
    EXPECT_FALSE(SaveColorListAs(index, Path("none.txt"), list.Entries, list.Comments, options));
  }
  EXPECT_EQ(FolderNames(), (std::vector<std::string>{"page.txt", "swatches.gpl"}));
}

// The file has to be called my.palette.gpl: its name without the last extension goes into the
// saved bytes, so under another name they would not match the fixture.
TEST_F(ColorListFilesTest, GplNameLineComesFromTheFileName) {
  TColorEntryVector entries({Rgb(255, 128, 0)});
  TComments comments;
  comments.AddComment(Rgb(255, 128, 0), "A", false);
  SaveColorListGpl(Path("my.palette.gpl"), entries, comments);
  EXPECT_EQ(ReadBytes(Path("my.palette.gpl")), Fixture("one.gpl"));
}

TEST_F(ColorListFilesTest, AcoNamesBecomeCommentsLastSwatchFirst) {
  // Red named A then red named B: the list shows the file's last swatch first.
  const auto named = [](unsigned letter) { return Words({0, 0xFF00, 0, 0, 0, 0, 2, letter, 0}); };
  // The file begins directly with version 2 and a count of 3. Green's length of 1 covers just the
  // closing zero, so it has no name.
  WriteBytes(Path("ab.aco"), Words({2, 3}) + named('A') + named('B') + Words({0, 0, 0xFF00, 0, 0, 0, 1, 0}));
  EXPECT_EQ(Open(Path("ab.aco")), "");
  EXPECT_EQ(FEntries.Colors(), (std::vector<TColor>{Rgb(0, 255, 0), Rgb(255, 0, 0), Rgb(255, 0, 0)}));
  // Both names end up on the one colour as separate lines, in the order of the list: B, the later
  // swatch, before A.
  EXPECT_EQ(FComments.Lines(Rgb(255, 0, 0)), (std::vector<std::string>{"B", "A"}));
}
