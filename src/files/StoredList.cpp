// The stored list's write at exit, with the dated file beside it as the way out.
#include "files/StoredList.h"

#include "files/ColorListError.h"
#include "files/ColorListFiles.h"

namespace {

std::string LoadFailedText(const std::string& storedPath) {
  return "The stored colour list " + storedPath + " could not be read at start and was left as it was.";
}

}  // namespace

TStoredListSave SaveStoredList(const std::string& storedPath, bool loadFailed, const TColorEntries& entries,
                               const TComments& comments, const TCalendarTime& now) {
  std::string why;
  if (loadFailed) {
    if (entries.Count() == 0) return {};
    // The reason opens both messages below, whether the dated file succeeds or not.
    why = LoadFailedText(storedPath);
  } else {
    try {
      SaveColorListTxt(storedPath, entries, comments);
      return {};
    } catch (const EColorListError& error) {
      // An empty list has nothing to put in a dated file, so the caller gets the same exception
      // that the write raised.
      if (entries.Count() == 0) throw;
      why = error.what();
    }
  }
  try {
    // Choosing the name is inside the try as well, so an EColorListError from it also ends as
    // Lost. Other exception types pass through to the caller.
    const std::string beside = UnusedDatedPath(storedPath, now);
    SaveColorListTxt(beside, entries, comments);
    return {why + "\n\nThe colours of this session were saved to " + beside + ".", false};
  } catch (const EColorListError& error) {
    return {why + "\n" + error.what() + "\n\nThe colours of this session could not be saved.", true};
  }
}
