// The stored list's write at exit, which must not lose the session's colours: when the
// stored list cannot be written, or could not be read at start and stays as it was for the
// user to look at, the colours go into a dated file beside it.
#pragma once

#include <string>

#include "files/ColorEntries.h"
#include "files/Comments.h"
#include "files/FileIO.h"

struct TStoredListSave {
  // The one message for the user, English like the file errors; empty when the colours
  // are in the stored list.
  std::string Message;
  // Neither the stored list nor the dated file could be written.
  bool Lost = false;
};

// Writes the list to storedPath, unless loadFailed. A list with colours that cannot go
// there goes to the dated name beside it (UnusedDatedPath with now), and the message says
// why and where, or that the colours could not be saved. An empty list has nothing to
// rescue: it is written to storedPath only (not at all when loadFailed), and a failure
// raises EColorListError as any write does.
TStoredListSave SaveStoredList(const std::string& storedPath, bool loadFailed, const TColorEntries& entries,
                               const TComments& comments, const TCalendarTime& now);
