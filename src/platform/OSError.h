// The error raised when an operating-system call fails where the program cannot go on:
// the system's code with its own text.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

std::string OSErrorMessage(std::uint32_t code, std::string_view systemText);

class TOSError : public std::runtime_error {
 public:
  TOSError(std::uint32_t code, std::string_view systemText)
      : std::runtime_error(OSErrorMessage(code, systemText)), FCode(code) {}

  std::uint32_t Code() const { return FCode; }

 private:
  std::uint32_t FCode;
};
