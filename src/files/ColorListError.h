// The error raised by the colour-list readers and writers; its message is the text the
// user sees after "... is not a correct colour list file: ".
#pragma once

#include <stdexcept>
#include <string>

class EColorListError : public std::runtime_error {
 public:
  explicit EColorListError(const std::string& message) : std::runtime_error(message) {}
};
