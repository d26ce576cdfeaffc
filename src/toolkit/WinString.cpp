/*
 * Converts between UTF-8 and UTF-16 in two system calls each: the first, given no buffer, returns
 * the length, and the second fills a string of that length.
 */
#include "toolkit/WinString.h"

#include <windows.h>

std::wstring Widen(std::string_view utf8) {
  // Empty input returns early because the system function fails on a length of 0.
  if (utf8.empty()) return {};
  int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring result(size, L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), result.data(), size);
  return result;
}

std::string Narrow(std::wstring_view utf16) {
  if (utf16.empty()) return {};
  int size = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), nullptr, 0,
                                 nullptr, nullptr);
  std::string result(size, '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), result.data(), size,
                      nullptr, nullptr);
  return result;
}
