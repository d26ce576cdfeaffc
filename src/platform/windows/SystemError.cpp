#include "platform/windows/SystemError.h"

#include "files/windows/SystemMessage.h"
#include "platform/OSError.h"

std::string SystemErrorMessage(DWORD code) { return SystemMessage(code); }

void RaiseOSError(DWORD code) { throw TOSError(code, SystemErrorMessage(code)); }
