#include "theme/model/DarkModeRules.h"

bool DarkModeExportsExpected(const TWindowsVersion& version) {
  return version.Major >= 10 && version.Build >= kFirstDarkModeBuild;
}

bool Ordinal135SetsAppMode(std::uint32_t build) { return build >= kFirstSetAppModeBuild; }

std::uint32_t DarkTitleBarAttribute(std::uint32_t build) {
  if (build < kFirstDarkModeBuild) return 0;
  return build >= kFirstTitleBarAttribute20Build ? 20 : 19;
}
