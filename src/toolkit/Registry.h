// Reading values of the current user's registry; nothing is ever created or written.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class TRegistry {
 public:
  TRegistry() = default;
  ~TRegistry();
  TRegistry(const TRegistry&) = delete;
  TRegistry& operator=(const TRegistry&) = delete;

  // Opens a key below HKEY_CURRENT_USER for reading; a missing key is not created.
  bool OpenKeyReadOnly(std::string_view key);
  void CloseKey();

  // A failure of any kind (no open key, no such value, another type) reads as absent.
  bool ValueExists(std::string_view name) const;
  std::optional<std::uint32_t> ReadInteger(std::string_view name) const;  // REG_DWORD
  std::optional<std::string> ReadString(std::string_view name) const;     // REG_SZ, REG_EXPAND_SZ as stored

 private:
  HKEY FKey = nullptr;
};
