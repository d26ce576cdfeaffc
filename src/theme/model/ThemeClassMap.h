// What dark mode remembers of the themes it opened: the class list behind each theme
// handle. Handles are 64-bit values; the texts are the ASCII class names, 8 bits wide.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class TThemeClassMap {
 public:
  // Replaces the text of a handle already present; any other handle is added.
  void Set(std::uint64_t handle, std::string classList);
  // False, and text untouched, for a handle never set.
  bool TryGet(std::uint64_t handle, std::string& classList) const;

 private:
  // Few themes are ever opened: a plain list is the map.
  std::vector<std::pair<std::uint64_t, std::string>> FEntries;
};
