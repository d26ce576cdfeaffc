// The bytes of a compiled-in resource, read in place from the module's image.
#pragma once

#include <windows.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

class TResourceNotFound : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TResourceStream {
 public:
  // A named RT_RCDATA resource of the module (the running executable when null); raises
  // TResourceNotFound when the module has no such resource. Language 0 takes the
  // system's usual choice among the resource's languages.
  explicit TResourceStream(std::string_view name, HMODULE module = nullptr, WORD language = 0);
  // The same without raising.
  static std::optional<TResourceStream> Find(std::string_view name, HMODULE module = nullptr,
                                             WORD language = 0);

  const void* Memory() const { return FData.data(); }
  std::size_t Size() const { return FData.size(); }
  // The bytes as they are, valid while the module stays loaded.
  std::string_view Bytes() const { return FData; }

 private:
  TResourceStream() = default;
  bool Load(std::string_view name, HMODULE module, WORD language);

  std::string_view FData;
};
