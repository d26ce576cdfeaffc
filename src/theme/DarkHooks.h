// The import-table patches of dark mode: the program's own imports and those of comctl32
// are pointed at the dark replacements, in memory and inside this process only; the
// system functions stay intact and are reached through the addresses kept here.
#pragma once

#include <windows.h>

#include "theme/model/PEImage.h"
#include "toolkit/ThemeBindings.h"

using TCreateWindowExWFunc = HWND(WINAPI*)(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style,
                                           int x, int y, int width, int height, HWND parent, HMENU menu,
                                           HINSTANCE instance, LPVOID param);
using TDeleteObjectFunc = BOOL(WINAPI*)(HGDIOBJ object);

// The system's functions, nullptr until InstallDarkHooks has kept them. The three uxtheme
// functions are taken by name whether or not comctl32 reaches uxtheme by delay-loading.
extern TCreateWindowExWFunc SysCreateWindowExW;
extern TDeleteObjectFunc SysDeleteObject;
extern TOpenThemeDataFunc SysOpenThemeData;
extern TDrawThemeTextFunc SysDrawThemeText;
extern TDrawThemeBackgroundFunc SysDrawThemeBackground;

// Writes one import slot under a changed page protection; the slot's previous content, or
// nullptr (and nothing written) when the protection cannot be changed.
void* PatchImportSlot(std::uint64_t* slot, void* newPointer);
// Finds a delay-import slot by name and patches it; the previous content is not kept.
void PatchDelayImport(void* base, const std::uint8_t* descriptor, const char* functionName, void* newPointer);

// The dark colour table, the dark form class, the theme-class map and every patch.
void InstallDarkHooks();
