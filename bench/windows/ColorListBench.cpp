// The main window with a colour list of 10,000 commented entries: start-up reading the stored
// list, a full repaint of the list, scrolling through it page by page, the Save As writers
// over a list box of that size, and the save of the stored list at exit.
#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "WinBench.h"
#include "app/ColorPickerForm.h"
#include "app/ListBoxEntries.h"
#include "app/ProductName.h"
#include "files/ColorListFiles.h"
#include "lang/LanguageModule.h"
#include "toolkit/Application.h"
#include "toolkit/ControlId.h"
#include "toolkit/WinString.h"

namespace {

constexpr int kEntries = 10000;

std::filesystem::path ExecutablePath() {
  std::wstring path(MAX_PATH, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
  return path;
}

// The settings and the stored list that the window reads beside the executable.
void PlaceFiles() {
  std::filesystem::path exe = ExecutablePath();
  std::ofstream settings(std::filesystem::path(exe).replace_extension(".ini"), std::ios::binary);
  settings << "[Main]\r\nLanguage=English\r\nAutoSave=1\r\n";
  std::ofstream list(std::filesystem::path(exe).replace_extension(".txt"), std::ios::binary);
  char line[64];
  for (int i = 0; i < kEntries; ++i) {
    const unsigned value = static_cast<unsigned>(i) * 2654435761u;
    std::snprintf(line, sizeof line, "%06X comment %d\r\n", value & 0xFFFFFF, i % 50);
    list << line;
  }
}

void PumpMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void PrintTime(const char* label, double seconds, int count = 1) {
  if (count > 1)
    std::printf("%s: %.2f ms each (%d runs)\n", label, seconds / count * 1e3, count);
  else
    std::printf("%s: %.1f ms\n", label, seconds * 1e3);
}

void WindowBench() {
  const double createStart = BenchSeconds();
  TfmColorPicker* form = Application().CreateForm<TfmColorPicker>();
  if (!form) {
    std::printf("the main window could not be created\n");
    return;
  }
  form->Show();
  PumpMessages();
  PrintTime("start-up with 10,000 stored entries (create, read, show)", BenchSeconds() - createStart);

  HWND list = GetDlgItem(form->Handle(), ControlIdFromName("lbDraw"));
  const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
  std::printf("entries in the list: %ld\n", static_cast<long>(count));

  constexpr int kRepaints = 50;
  double start = BenchSeconds();
  for (int i = 0; i < kRepaints; ++i)
    RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  PrintTime("full repaint of the visible rows", BenchSeconds() - start, kRepaints);

  SendMessageW(list, WM_VSCROLL, SB_TOP, 0);
  UpdateWindow(list);
  int pages = 0;
  start = BenchSeconds();
  for (LRESULT top = -1; top != SendMessageW(list, LB_GETTOPINDEX, 0, 0); ++pages) {
    top = SendMessageW(list, LB_GETTOPINDEX, 0, 0);
    SendMessageW(list, WM_VSCROLL, SB_PAGEDOWN, 0);
    UpdateWindow(list);
  }
  const double scrolled = BenchSeconds() - start;
  PrintTime("scroll one page down and repaint", scrolled, pages);
  PrintTime("scroll through the whole list", scrolled);

  start = BenchSeconds();
  SendMessageW(list, WM_VSCROLL, SB_TOP, 0);
  UpdateWindow(list);
  PrintTime("jump from the end to the top", BenchSeconds() - start);

  // Destroying the window writes the stored list (Auto Save) and the settings.
  start = BenchSeconds();
  Application().DestroyForms();
  PrintTime("exit: stored list of 10,000 entries and settings written", BenchSeconds() - start);
}

// The writers of the Save As command over a list box holding 10,000 entries, as the window
// hands them its list after the dialog closed.
void WriterBench() {
  TFormArgs args;
  args.Name = "fmListBench";
  args.Caption = "list bench";
  args.ClientWidth = 300;
  args.ClientHeight = 300;
  TForm form(args);
  TListBoxArgs listArgs;
  listArgs.Name = "lbBench";
  listArgs.Width = 200;
  listArgs.Height = 200;
  listArgs.Style = lbOwnerDrawFixed;
  TListBox listBox(&form, listArgs);
  form.Show();
  TListBoxEntries entries(listBox);
  TComments comments;
  for (int i = 0; i < kEntries; ++i) {
    const TColor color = (static_cast<unsigned>(i) * 2654435761u) & 0xFFFFFF;
    entries.Append(color);
    comments.AddComment(color, "comment " + std::to_string(i % 50), false);
  }
  const std::filesystem::path folder = ExecutablePath().parent_path();
  const char* const names[] = {"", "text", "HTML", "ACO", "GPL"};
  const char* const endings[] = {"", ".txt", ".htm", ".aco", ".gpl"};
  TCodeOptions options;
  for (int type = 1; type <= 4; ++type) {
    const std::filesystem::path file = folder / (std::string("saved") + endings[type]);
    const double start = BenchSeconds();
    SaveColorListAs(type, Narrow(file.wstring()), entries, comments, options);
    char label[64];
    std::snprintf(label, sizeof label, "Save As %s, 10,000 entries", names[type]);
    PrintTime(label, BenchSeconds() - start);
  }
  form.Hide();
}

void RunColorListBench() {
  InitLanguageModule();
  PlaceFiles();
  Application().Initialize();
  Application().SetTitle(kProductName);
  WindowBench();
  WriterBench();
  DoneLanguageModule();
}

}  // namespace

const TWinBench kColorListBench("colour list", RunColorListBench);
