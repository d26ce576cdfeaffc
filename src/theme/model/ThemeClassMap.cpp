#include "theme/model/ThemeClassMap.h"

#include <algorithm>

void TThemeClassMap::Set(std::uint64_t handle, std::string classList) {
  auto found =
      std::find_if(FEntries.begin(), FEntries.end(), [handle](auto& entry) { return entry.first == handle; });
  if (found != FEntries.end())
    found->second = std::move(classList);
  else
    FEntries.emplace_back(handle, std::move(classList));
}

bool TThemeClassMap::TryGet(std::uint64_t handle, std::string& classList) const {
  auto found =
      std::find_if(FEntries.begin(), FEntries.end(), [handle](auto& entry) { return entry.first == handle; });
  if (found == FEntries.end()) return false;
  classList = found->second;
  return true;
}
