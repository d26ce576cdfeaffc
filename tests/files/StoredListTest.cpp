// The stored list's write at exit: when it cannot be written, or could not be read at start,
// the session's colours go into a dated file beside it, and when that fails too the one
// message says they could not be saved.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "../support/ChildProcess.h"
#include "FilesTestSupport.h"
#include "files/ColorListError.h"
#include "files/StoredList.h"

namespace {

namespace fs = std::filesystem;

// Drives SaveStoredList through a normal write, a refused one, a full disk and a list that failed
// to load. Save passes the fixed time kNow, so the name of the rescue file is known beforehand.
// Each test then compares the message, the bytes of the stored and the dated file, or the names in
// the folder, to see where the colours went and that the old content stayed.
constexpr TCalendarTime kNow{2026, 12, 1, 9, 5, 7};
constexpr char kOld[] = "123456 old\r\n";

class StoredListTest : public TScratchFolder {
 protected:
  // The base's SetUp has to run too: without it FFolder stays empty and the paths would point into
  // the working directory.
  void SetUp() override {
    TScratchFolder::SetUp();
    FComments.AddComment(Rgb(255, 128, 0), "sky", false);
  }
  std::string Stored() const { return Path("Tintwell.txt").string(); }
  // Follows from kNow with each part padded to two digits, 9, 5, 7 giving 09-05-07, so the two
  // must be changed together.
  std::string Dated() const { return Path("Tintwell 2026-12-01 09-05-07.txt").string(); }
  TStoredListSave Save(const TColorEntries& entries, bool loadFailed = false) const {
    return SaveStoredList(Stored(), loadFailed, entries, FComments, kNow);
  }

  // Newest first, as the window's list holds them.
  const TColorEntryVector FThree{{Rgb(255, 128, 0), Rgb(18, 52, 86), Rgb(0, 0, 0)}};
  // Rgb(18, 52, 86) is 12 34 56 in hex. A colour without a comment is written as its six digits
  // alone.
  const std::string FThreeText = "FF8000 sky\r\n123456\r\n000000\r\n";
  TComments FComments;
};

}  // namespace

TEST_F(StoredListTest, AWrittenListNeedsNoMessage) {
  WriteBytes(Stored(), kOld);
  const TStoredListSave save = Save(FThree);
  EXPECT_EQ(save.Message, "");
  EXPECT_FALSE(save.Lost);
  EXPECT_EQ(ReadBytes(Stored()), FThreeText);
  EXPECT_EQ(FolderNames(), std::vector<std::string>{"Tintwell.txt"});
}

TEST_F(StoredListTest, AListThatCannotBeWrittenGoesBesideItUnderTheDatedName) {
  const struct {
    const char* Name;
    // A plain function pointer is enough as the lambdas capture nothing; the path comes in as the
    // argument.
    void (*Prepare)(const fs::path& stored);
    std::string Reason;
  } cases[] = {
      {"a folder of the stored list's name",
       [](const fs::path& stored) {
         fs::create_directory(stored);
         WriteBytes(stored / "keep", kOld);
       },
       std::strerror(EISDIR)},
      {"a read-only stored list",
       [](const fs::path& stored) {
         WriteBytes(stored, kOld);
         fs::permissions(stored, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
       },
       std::strerror(EACCES)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each case needs an empty folder, since the dated file of the case before would already hold
    // the name expected here.
    fs::remove_all(FFolder);
    fs::create_directories(FFolder);
    c.Prepare(Stored());
    const std::string reason = "Unable to create file \"" + Stored() + "\": " + c.Reason;

    const TStoredListSave save = Save(FThree);
    EXPECT_EQ(save.Message, reason + "\n\nThe colours of this session were saved to " + Dated() + ".");
    EXPECT_FALSE(save.Lost);
    EXPECT_EQ(ReadBytes(Dated()), FThreeText);
    // The old bytes lie inside the folder in the first case and in the stored file itself in the
    // second.
    const fs::path old = fs::is_directory(Stored()) ? fs::path(Stored()) / "keep" : fs::path(Stored());
    EXPECT_EQ(ReadBytes(old), kOld);
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"Tintwell 2026-12-01 09-05-07.txt", "Tintwell.txt"}));
  }
}

TEST_F(StoredListTest, OnAFullDiskOneMessageSaysTheColoursCouldNotBeSaved) {
  WriteBytes(Stored(), kOld);
  TColorEntryVector many;
  // Each colour takes at least eight bytes, six digits and a line end, so 1000 of them need 8000
  // bytes and exceed the limit of 4096 set below.
  for (int i = 0; i < 1000; ++i) many.Append(static_cast<TColor>(i));
  // The limit holds for a whole process, so it is set in a child, and this one can still work with
  // files. The child reports through its exit code.
  const int result = RunInChild([&] {
    LimitFileSize(4096);
    const TStoredListSave save = Save(many);
    // Both reasons appear in the order of the attempts, the stored list first and then the dated
    // file.
    const std::string expected = "Unable to write file \"" + Stored() + "\": " + std::strerror(EFBIG) + "\n" +
                                 "Unable to write file \"" + Dated() + "\": " + std::strerror(EFBIG) +
                                 "\n\nThe colours of this session could not be saved.";
    if (save.Lost && save.Message == expected) return 0;
    std::fprintf(stderr, "lost=%d message:\n%s\n", save.Lost, save.Message.c_str());
    return 1;
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(ReadBytes(Stored()), kOld);
  EXPECT_EQ(FolderNames(), std::vector<std::string>{"Tintwell.txt"}) << "a temporary or dated file was left";
}

TEST_F(StoredListTest, AStoredListThatFailedToLoadStaysAndTheColoursGoBesideIt) {
  WriteBytes(Stored(), kOld);
  // The stored file could be written here; the flag alone must keep the save away from it, as its
  // content was never read into the session.
  const TStoredListSave save = Save(FThree, true);
  EXPECT_EQ(save.Message, "The stored colour list " + Stored() +
                              " could not be read at start and was left as it was.\n\nThe colours of this "
                              "session were saved to " +
                              Dated() + ".");
  EXPECT_EQ(ReadBytes(Stored()), kOld);
  EXPECT_EQ(ReadBytes(Dated()), FThreeText);
}

TEST_F(StoredListTest, AnEmptyListHasNothingToRescue) {
  const TColorEntryVector empty;
  // After a failed load nothing is written and nothing said.
  WriteBytes(Stored(), kOld);
  // A dated file written by mistake here would still be seen by the check of the folder's names at
  // the end.
  EXPECT_EQ(Save(empty, true).Message, "");
  EXPECT_EQ(ReadBytes(Stored()), kOld);
  // A failed write is the plain file error.
  fs::remove(Stored());
  fs::create_directory(Stored());
  // With no colours to rescue there is no second attempt under a dated name, and the error reaches
  // the caller as an exception instead of a message in the result.
  EXPECT_THROW(Save(empty), EColorListError);
  EXPECT_EQ(FolderNames(), std::vector<std::string>{"Tintwell.txt"});
}
