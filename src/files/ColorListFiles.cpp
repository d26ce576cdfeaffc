// Opening and saving the colour list.
#include "files/ColorListFiles.h"

#include "files/ACOReadWrite.h"
#include "files/ColorEntryVector.h"
#include "files/ColorListError.h"
#include "files/FileIO.h"
#include "files/FileSystem.h"
#include "files/GPLReadWrite.h"
#include "files/HtmlColorList.h"
#include "files/TextLines.h"
#include "files/TxtColorList.h"

namespace {

// Folds A to Z in the text only, so the ending has to be given in lower case: "Sky.ACO" matches
// ".aco", but an ending ".ACO" would match nothing. The length test comes first because the
// unsigned subtraction in the loop would wrap for a text shorter than the ending.
bool EndsWithNoCase(const std::string& text, std::string_view ending) {
  if (text.size() < ending.size()) return false;
  for (std::size_t i = 0; i < ending.size(); ++i) {
    char c = text[text.size() - ending.size() + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != ending[i]) return false;
  }
  return true;
}

}  // namespace

TColorListReader ReaderForName(const std::string& fileName) {
  if (EndsWithNoCase(fileName, ".aco")) return TColorListReader::Aco;
  if (EndsWithNoCase(fileName, ".gpl")) return TColorListReader::Gpl;
  return TColorListReader::Txt;
}

std::string OpenColorList(const std::string& fileName, TColorEntries& entries, TComments& comments) {
  // A folder or another kind of entry under the name is no list file either; a name that
  // cannot even be looked at is read, so that its error is shown.
  const TFileKind kind = FileKind(fileName);
  // The empty result is also what a successful load returns, so the caller cannot tell from it
  // that nothing was opened.
  if (kind != TFileKind::File && kind != TFileKind::Unknown) return {};
  // Read into a new list first: a file that fails half-way must not cost the user's list.
  TColorEntryVector newEntries;
  TComments newComments;
  try {
    switch (ReaderForName(fileName)) {
      case TColorListReader::Aco: ReadACO(fileName, newEntries, newComments); break;
      case TColorListReader::Gpl: ReadGPL(fileName, newEntries, newComments); break;
      case TColorListReader::Txt: ReadTXT(fileName, newEntries, newComments); break;
    }
  } catch (const std::exception& error) {
    // Catches every standard exception, not just EColorListError, so running out of memory while
    // reading also ends as a message with the user's list untouched.
    return fileName + " is not a correct colour list file: " + error.what();
  } catch (...) {
    return fileName + " is not a correct colour list file: unknown error";
  }
  // Reading has succeeded by now. The new entries are already in display order, so appending them
  // from the front keeps it. The comment store is replaced whole, which also drops comments on
  // colours the file does not hold.
  entries.Clear();
  for (const TColor color : newEntries.Colors()) entries.Append(color);
  comments = std::move(newComments);
  return {};
}

void ReadTXT(const std::string& fileName, TColorEntries& entries, TComments& comments) {
  ReadTxtLines(DecodeText(ReadFileBytes(fileName)), entries, comments);
}

void ReadACO(const std::string& fileName, TColorEntries& entries, TComments& comments) {
  // The bytes go in undecoded because the format is binary; a text decoding step could alter them.
  TACOReadWrite file(ReadFileBytes(fileName));
  TColorList colors;
  file.ReadColors(colors);
  AppendColorList(colors, entries, comments);
}

void ReadGPL(const std::string& fileName, TColorEntries& entries, TComments& comments) {
  const TGPLReadWrite file(DecodeText(ReadFileBytes(fileName)));
  TColorList colors;
  file.ReadColors(colors);
  AppendColorList(colors, entries, comments);
}

void SaveColorListTxt(const std::string& fileName, const TColorEntries& entries, const TComments& comments) {
  WriteFileReplacing(fileName, EncodeTextLines(TxtListLines(entries, comments)));
}

void SaveColorListHtml(const std::string& fileName, const TColorEntries& entries, const TComments& comments,
                       const TCodeOptions& options) {
  WriteFileReplacing(fileName, EncodeTextLines(HtmlListLines(entries, comments, options)));
}

void SaveColorListAco(const std::string& fileName, const TColorEntries& entries, const TComments& comments) {
  TACOReadWrite file;
  // Runs before the file is touched, so a list refused for its length leaves an existing file as
  // it was.
  file.WriteColors(CollectColorList(entries, comments));
  WriteFileReplacing(fileName, file.Data());
}

void SaveColorListGpl(const std::string& fileName, const TColorEntries& entries, const TComments& comments) {
  TGPLReadWrite file;
  file.WriteColors(CollectColorList(entries, comments));
  // The name line follows the file name, so saving the same list under another name changes the
  // header.
  const std::string header = EncodeTextLines({"GIMP Palette", GPLNameLine(FileNameOf(fileName)), "#"});
  WriteFileReplacing(fileName, header + file.Text());
}

bool SaveColorListAs(int filterIndex, const std::string& fileName, const TColorEntries& entries,
                     const TComments& comments, const TCodeOptions& options) {
  // True means that the writer returned; its errors pass through to the caller as exceptions.
  switch (filterIndex) {
    case 1: SaveColorListTxt(fileName, entries, comments); return true;
    case 2: SaveColorListHtml(fileName, entries, comments, options); return true;
    case 3: SaveColorListAco(fileName, entries, comments); return true;
    case 4: SaveColorListGpl(fileName, entries, comments); return true;
    default: return false;
  }
}

TColorList CollectColorList(const TColorEntries& entries, const TComments& comments) {
  TColorList colors;
  // Walks from the oldest entry to entry 0: a list showing 30, 20, 10 is collected as 10, 20, 30.
  // With an empty list i starts at -1 and the loop is skipped.
  for (int i = entries.Count() - 1; i >= 0; --i) {
    const TColor color = entries.Color(i);
    colors.Add(comments.GetCommentText(color), color);
  }
  return colors;
}

void AppendColorList(const TColorList& colors, TColorEntries& entries, TComments& comments) {
  // Mirrors CollectColorList: 10, 20, 30 is appended as 30, 20, 10, newest first again.
  for (int i = colors.Count() - 1; i >= 0; --i) {
    entries.Append(colors.Color(i));
    // Passing false lets a colour that occurs twice gather the texts of both entries. A joined
    // text such as "red; warm" comes back as one line.
    comments.AddComment(colors.Color(i), colors.Text(i), false);
  }
}
