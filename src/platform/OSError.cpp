#include "platform/OSError.h"

#include <charconv>

std::string OSErrorMessage(std::uint32_t code, std::string_view systemText) {
  // The code prints as a signed 32-bit number, as the system's own error boxes do.
  char digits[16];
  auto end = std::to_chars(digits, digits + sizeof(digits), static_cast<std::int32_t>(code)).ptr;
  std::string message = "System error, (OS Code ";
  message.append(digits, end);
  message += "):\r\n";
  message += systemText;
  return message;
}
