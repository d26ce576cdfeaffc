/*
 * Shows the system's open and save dialogs through one shared routine, Run, where the two differ
 * in the overwrite prompt and the system call. The UTF-8 arguments are widened into local strings
 * first, because OPENFILENAMEW holds bare pointers that must stay valid until the dialog closes.
 * The chosen path and filter entry are read back from the same structure.
 */
#include "toolkit/FileDialogs.h"

#include <commdlg.h>

#include <vector>

#include "toolkit/WinString.h"

namespace {

// Room for long paths; the dialog does not grow the buffer itself.
constexpr std::size_t kNameCapacity = 32768;

std::optional<TFileDialogResult> Run(const TFileDialogArgs& args, bool save) {
  std::wstring filter = FileDialogFilter(args.Filter);
  std::wstring title = Widen(args.Title);
  std::wstring defaultExt = Widen(args.DefaultExt);
  std::wstring initialDir = Widen(args.InitialDir);
  std::vector<wchar_t> name(kNameCapacity, L'\0');
  std::wstring preset = Widen(args.FileName);
  // A preset that does not fit is left out, not cut. The strict comparison keeps at least one NUL
  // after the name.
  if (preset.size() < name.size()) preset.copy(name.data(), preset.size());

  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = args.Owner ? args.Owner : GetActiveWindow();
  dialog.lpstrFilter = filter.empty() ? nullptr : filter.c_str();
  // Entries count from 1; 0 would select the custom filter, so anything below 1 becomes 1.
  dialog.nFilterIndex = args.FilterIndex > 0 ? static_cast<DWORD>(args.FilterIndex) : 1;
  dialog.lpstrFile = name.data();
  dialog.nMaxFile = static_cast<DWORD>(name.size());
  dialog.lpstrInitialDir = initialDir.empty() ? nullptr : initialDir.c_str();
  dialog.lpstrTitle = title.empty() ? nullptr : title.c_str();
  dialog.lpstrDefExt = defaultExt.empty() ? nullptr : defaultExt.c_str();
  // The current folder is the program's business, not the dialog's.
  dialog.Flags = OFN_EXPLORER | OFN_ENABLESIZING | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  if (save && args.OverwritePrompt) dialog.Flags |= OFN_OVERWRITEPROMPT;

  BOOL confirmed = save ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog);
  if (!confirmed) return std::nullopt;
  TFileDialogResult result;
  result.FileName = Narrow(name.data());
  result.FilterIndex = static_cast<int>(dialog.nFilterIndex);
  return result;
}

}  // namespace

std::wstring FileDialogFilter(std::string_view filter) {
  std::vector<std::wstring> parts;
  std::wstring wide = Widen(filter);
  for (std::size_t start = 0;;) {
    std::size_t bar = wide.find(L'|', start);
    parts.push_back(wide.substr(start, bar == std::wstring::npos ? std::wstring::npos : bar - start));
    if (bar == std::wstring::npos) break;
    start = bar + 1;
  }
  // A description without its pattern would end the list early or shift the pairs.
  if (parts.size() % 2 != 0) parts.pop_back();
  std::wstring result;
  for (const std::wstring& part : parts) {
    result += part;
    result.push_back(L'\0');
  }
  // Each part already ends in NUL, so one more closes the list: "Text|*.txt" becomes Text, NUL,
  // *.txt, NUL, NUL. An empty filter yields one unpaired part, which is dropped above, so the
  // result stays empty and Run passes null.
  if (!result.empty()) result.push_back(L'\0');
  return result;
}

std::optional<TFileDialogResult> ShowOpenFileDialog(const TFileDialogArgs& args) { return Run(args, false); }

std::optional<TFileDialogResult> ShowSaveFileDialog(const TFileDialogArgs& args) { return Run(args, true); }
