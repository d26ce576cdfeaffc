// Opening and saving the colour list as whole operations. The list shows the newest colour
// first; text and HTML files hold it newest first, ACO and GPL files oldest first, and
// each reader undoes its writer's order.
#pragma once

#include <string>

#include "colour/ColorCode.h"
#include "files/ColorEntries.h"
#include "files/ColorList.h"
#include "files/Comments.h"

enum class TColorListReader { Txt, Aco, Gpl };

// By the end of the whole name, letter case ignored: ".aco", ".gpl", anything else text.
TColorListReader ReaderForName(const std::string& fileName);

// Replaces the list and the comments by what the file holds. A missing file, or a name that
// is no regular file (a folder), changes nothing; a file that fails to read changes nothing
// either and gives the text for the error box ("<name> is not a correct colour list file:
// <reason>"). Empty otherwise.
std::string OpenColorList(const std::string& fileName, TColorEntries& entries, TComments& comments);

// The readers append the file's colours and comments; they raise EColorListError.
void ReadTXT(const std::string& fileName, TColorEntries& entries, TComments& comments);
void ReadACO(const std::string& fileName, TColorEntries& entries, TComments& comments);
void ReadGPL(const std::string& fileName, TColorEntries& entries, TComments& comments);

// The writers replace the file only once it is complete; they raise EColorListError.
void SaveColorListTxt(const std::string& fileName, const TColorEntries& entries, const TComments& comments);
void SaveColorListHtml(const std::string& fileName, const TColorEntries& entries, const TComments& comments,
                       const TCodeOptions& options);
void SaveColorListAco(const std::string& fileName, const TColorEntries& entries, const TComments& comments);
void SaveColorListGpl(const std::string& fileName, const TColorEntries& entries, const TComments& comments);
// The writer of the save dialog's file type: 1 text, 2 HTML, 3 ACO, 4 GPL. Any other
// index writes nothing and returns false.
bool SaveColorListAs(int filterIndex, const std::string& fileName, const TColorEntries& entries,
                     const TComments& comments, const TCodeOptions& options);

// The list oldest first, each entry carrying its colour's joined comments.
TColorList CollectColorList(const TColorEntries& entries, const TComments& comments);
// Appends the exchange form from its last entry to its first, names becoming comments.
void AppendColorList(const TColorList& colors, TColorEntries& entries, TComments& comments);
