// The system's open and save dialogs.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

struct TFileDialogArgs {
  HWND Owner = nullptr;  // null: the thread's active window
  std::string Title;     // empty: the system's
  // Pairs of description and pattern separated by "|": "Colour List|*.txt|HTML|*.htm".
  std::string Filter;
  int FilterIndex = 1;     // 1-based entry of Filter shown first
  std::string DefaultExt;  // without the dot; added to a name typed without an ending
  std::string InitialDir;
  std::string FileName;          // preset name (may hold a folder)
  bool OverwritePrompt = false;  // save: confirm replacing an existing file
};

struct TFileDialogResult {
  std::string FileName;  // UTF-8 full path
  int FilterIndex = 1;   // the entry chosen when the dialog closed
};

// Nothing when the user cancels (or the dialog cannot be shown).
std::optional<TFileDialogResult> ShowOpenFileDialog(const TFileDialogArgs& args);
std::optional<TFileDialogResult> ShowSaveFileDialog(const TFileDialogArgs& args);

// The "|" separated filter as the system wants it: NUL between the parts, two at the end.
std::wstring FileDialogFilter(std::string_view filter);
