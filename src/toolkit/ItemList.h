// The entries of a list or combo box: a text and an associated 32-bit object each.
#pragma once

#include <cstdint>
#include <string>

struct TListItem {
  std::string Text;
  std::uint32_t Object = 0;
  friend bool operator==(const TListItem&, const TListItem&) = default;
};
