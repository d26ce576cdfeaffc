/*
 * Holds at most one open key and reads single values from it. Names are widened for the system
 * calls and strings narrowed on return. The readers check for an open key themselves, so calling
 * them after a failed open gives an absent value.
 */
#include "toolkit/Registry.h"

#include <vector>

#include "toolkit/WinString.h"

TRegistry::~TRegistry() { CloseKey(); }

bool TRegistry::OpenKeyReadOnly(std::string_view key) {
  // Closed before the attempt, so a failed open leaves no key rather than the previous one.
  CloseKey();
  HKEY opened = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, Widen(key).c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS)
    return false;
  FKey = opened;
  return true;
}

void TRegistry::CloseKey() {
  if (FKey) RegCloseKey(FKey);
  FKey = nullptr;
}

bool TRegistry::ValueExists(std::string_view name) const {
  // With no buffers passed the call only looks the name up, whatever the value's type or size.
  return FKey &&
         RegQueryValueExW(FKey, Widen(name).c_str(), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

std::optional<std::uint32_t> TRegistry::ReadInteger(std::string_view name) const {
  if (!FKey) return std::nullopt;
  DWORD type = 0, value = 0, size = sizeof(value);
  // A value longer than four bytes fails with ERROR_MORE_DATA; a shorter one succeeds and is
  // caught by the size check.
  if (RegQueryValueExW(FKey, Widen(name).c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) !=
          ERROR_SUCCESS ||
      type != REG_DWORD || size != sizeof(value))
    return std::nullopt;
  return value;
}

std::optional<std::string> TRegistry::ReadString(std::string_view name) const {
  if (!FKey) return std::nullopt;
  std::wstring wideName = Widen(name);
  // The value may change between the size query and the read; try again when it grew.
  for (int attempt = 0; attempt < 3; ++attempt) {
    DWORD type = 0, size = 0;
    if (RegQueryValueExW(FKey, wideName.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
      return std::nullopt;
    if (type != REG_SZ && type != REG_EXPAND_SZ) return std::nullopt;
    // The size is in bytes. The extra element covers an odd count, as 11 bytes give 5 + 1 = 6
    // characters, and keeps the buffer from being empty when the size is 0.
    std::vector<wchar_t> buffer(size / sizeof(wchar_t) + 1, L'\0');
    DWORD read = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
    LSTATUS status = RegQueryValueExW(FKey, wideName.c_str(), nullptr, &type,
                                      reinterpret_cast<BYTE*>(buffer.data()), &read);
    // The value outgrew the buffer since the size query; after three such rounds it reads as
    // absent.
    if (status == ERROR_MORE_DATA) continue;
    if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return std::nullopt;
    // Stored strings need not be terminated; stop at the first terminator within the data.
    std::size_t length = 0, limit = read / sizeof(wchar_t);
    while (length < limit && buffer[length] != L'\0') ++length;
    return Narrow(std::wstring_view(buffer.data(), length));
  }
  return std::nullopt;
}
