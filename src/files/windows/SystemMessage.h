// The system's own words for a Windows error code.
#pragma once

#include <cstdint>
#include <string>

// Without the line break the system ends its texts with; empty when it has no text.
std::string SystemMessage(std::uint32_t code);
