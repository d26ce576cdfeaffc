// Describes the items of a window's menu bar (or of an open popup menu's "#32768" window)
// or of one of its submenus as result lines, as they show when the menu is opened.
// Menus belong to their process under Wine, so the driver runs this inside the window's
// process through a hook (DriverHook.cpp) when it cannot read the menu itself.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Throws TDriverError when the window has no menu or the path leads nowhere.
std::vector<std::string> DescribeMenu(HWND window, const std::vector<int>& path);

// The shared memory through which the hook answers: a request line in, result lines (or
// "error: ...") out, as UTF-8 with a terminating zero.
constexpr size_t kHookBufferSize = 256 * 1024;
std::wstring HookBufferName(DWORD driverProcessId);
constexpr const wchar_t* kHookQueryMessage = L"TwDriverHookQuery";
