/*
 * Looks up the system's text for an error code and throws it together with the code as a TOSError.
 */
#include "platform/windows/SystemError.h"

#include "platform/OSError.h"
#include "toolkit/WinString.h"

std::string SystemErrorMessage(DWORD code) {
  wchar_t buffer[1024] = {};
  // Inserts stay as placeholders such as %1, since there are no arguments to fill them. A code
  // without a text gives length 0 and so an empty string.
  DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
                                MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), buffer,
                                static_cast<DWORD>(std::size(buffer)), nullptr);
  // The system ends its texts with a line break.
  while (length > 0 && buffer[length - 1] <= L' ') --length;
  return Narrow(std::wstring_view(buffer, length));
}

void RaiseOSError(DWORD code) { throw TOSError(code, SystemErrorMessage(code)); }
