// The system's text for an error code, and the error raised from it.
#pragma once

#include <windows.h>

#include <string>

std::string SystemErrorMessage(DWORD code);
[[noreturn]] void RaiseOSError(DWORD code);
