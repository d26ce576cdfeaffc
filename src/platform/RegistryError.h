// Raised when a registry value exists but holds another type than the reader asked for.
#pragma once

#include <stdexcept>
#include <string>

class TRegistryError : public std::runtime_error {
 public:
  explicit TRegistryError(const std::string& valueName)
      : std::runtime_error("Invalid registry data type: \"" + valueName + "\"") {}
};
