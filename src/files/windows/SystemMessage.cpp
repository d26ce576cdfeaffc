/*
 * Fetches the system's text for an error code into a fixed buffer, trims blanks and control
 * characters off its end and converts it to UTF-8.
 */
#include "files/windows/SystemMessage.h"

#include <windows.h>

#include <iterator>

#include "files/Utf.h"

std::string SystemMessage(std::uint32_t code) {
  wchar_t buffer[1024] = {};
  // No arguments are passed, so inserts such as %1 must stay unexpanded; a failure gives length 0.
  DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
                                MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), buffer,
                                static_cast<DWORD>(std::size(buffer)), nullptr);
  while (length > 0 && buffer[length - 1] <= L' ') --length;
  return Utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(buffer), length));
}
