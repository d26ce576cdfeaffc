/*
 * Holds the parts of the operating-system services that need no system call: judging a colour
 * dark, building the parameter text of a restart and turning calendar parts into a TDateTime.
 */
#include "platform/OSUtil.h"

bool TOSUtil::IsDarkColorScheme() { return IsDarkColor(WindowColor()); }

bool IsDarkColor(TColor color) {
  const TRGB rgb = RGBFromColor(color);
  // The weights add up to 1 and green counts most: a grey of 127 gives 0.498 and is dark, 128
  // gives 0.502 and is not.
  const double luminance = (0.2126 * rgb.R + 0.7152 * rgb.G + 0.0722 * rgb.B) / 255;
  return luminance < 0.5;
}

namespace {
bool IsRestartSwitch(const std::string& param) {
  constexpr char kSwitch[] = "/restart";
  // The whole parameter must match, ignoring ASCII case: "/RESTART" is dropped, "/restarted" is
  // kept.
  if (param.size() != sizeof(kSwitch) - 1) return false;
  for (std::size_t i = 0; i < param.size(); ++i) {
    char c = param[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kSwitch[i]) return false;
  }
  return true;
}
}  // namespace

// Parameters "/Restart", "a b" and "c" become: /restart "a b" c. Dropping the old switch keeps
// repeated restarts from piling it up.
std::string RestartParameters(const std::vector<std::string>& params) {
  std::string text = "/restart";
  for (const std::string& param : params) {
    if (IsRestartSwitch(param)) continue;
    text += ' ';
    if (param.find(' ') != std::string::npos)
      text += '"' + param + '"';
    else
      text += param;
  }
  return text;
}

namespace {
// Days from 1970-01-01 in the proleptic Gregorian calendar.
long long DaysFromCivil(long long year, unsigned month, unsigned day) {
  // Years start in March here, so the leap day comes last. 1970-01-01 is month index 10 of 1969:
  // era 4, day 135080 of the era, and 584388 + 135080 - 719468 = 0.
  year -= month <= 2;
  const long long era = (year >= 0 ? year : year - 399) / 400;
  const unsigned yearOfEra = static_cast<unsigned>(year - era * 400);
  const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + static_cast<long long>(dayOfEra) - 719468;
}

constexpr long long kDaysFrom1899To1970 = 25569;
constexpr double kMillisecondsPerDay = 86400000.0;
}  // namespace

TDateTime DateTimeFromParts(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  const double date = static_cast<double>(
      DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kDaysFrom1899To1970);
  // 1899-12-29 06:00 has date -1 and time 0.25, which gives -1.25.
  const double time = (((hour * 60.0 + minute) * 60.0 + second) * 1000.0 + millisecond) / kMillisecondsPerDay;
  // Before the epoch the whole value is negative and the time still counts forward.
  return date >= 0 ? date + time : date - time;
}
