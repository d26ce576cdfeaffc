// The fixed child-window id of a control, made from its name so that tests driving the
// program from outside (and dark mode) can find a control by name. Platform-neutral.
#pragma once

#include <cstdint>
#include <string_view>

constexpr int kFirstControlId = 0x1000;
constexpr int kControlIdRange = 0xE000;  // ids stay below $F000: WM_COMMAND carries 16 bits

// FNV-1a of the name folded into the id range; 0 for an unnamed control.
constexpr int ControlIdFromName(std::string_view name) {
  if (name.empty()) return 0;
  std::uint32_t hash = 2166136261u;
  for (char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return kFirstControlId + static_cast<int>(hash % kControlIdRange);
}
