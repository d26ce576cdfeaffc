// The options kept in the settings file beside the executable (section "Main"): read once
// at start, written once at exit. The window turns the record into check marks and control
// states after loading, and fills it from them before saving. After applying them it sets
// the start-up language (StartupLanguage.h), applies stay-on-top and, with Auto Save,
// opens the stored list.
#pragma once

#include <cstdint>
#include <string>

#include "colour/ColorCode.h"
#include "toolkit/ShortCut.h"

class TIniFile;

// The separator group of the Options menu; None when the stored value names no entry.
enum class TSeparatorChoice { None, Comma, Semicolon, Space };

// What the window's controls show. The defaults are those of a missing file. After
// LoadSettings every value lies in the range given beside it.
struct TSettings {
  bool PartnerLink = true;                               // partner link visible
  TSeparatorChoice Separator = TSeparatorChoice::Comma;  // checked separator action
  bool AutoCopy = false;
  bool AutoSave = true;
  bool MouseColorCapture = false;  // when true the window executes the action once
  int NumberOfColours = 18;        // 6, 18, 36, 54; 0 when no wheel size is checked
  TDisplayType ColorChart = 0;     // 0 to 13; -1 when no notation is selected
  TShortCut Hotkey = 0x8058;       // capture, Alt+X
  TShortCut HotkeyFreeze = 0;
  TShortCut HotkeyLock = 0;
  int ZoomState = 1;         // 1 3x, 2 9x, 3 15x, 0 lens disabled
  bool EnableOnTop = false;  // stay on top; the window applies it after loading
  int MixMode = 0;           // 0 RGB, 1 HSV, 2 HSL; -1 when no mode is selected
  bool ShowCssCode = false;
  bool LowercaseCode = false;
  int PickingArea = 0;                      // 0 1 pixel, 1 3x3, 2 5x5, 3 7x7; -1 none checked
  std::string Language = "NoSuchLanguage";  // the stored name; the start-up language decides
  friend bool operator==(const TSettings&, const TSettings&) = default;
};

// Reads the seventeen keys. A missing key, an empty Boolean or integer value and an integer
// value that is no number give the default; a Boolean is true when its first character is
// "1". Values that name no entry of a group leave the group unchecked; a notation outside
// -1 to 13 keeps HEX; a mixing mode outside -1 to 2 reads as RGB, since the radio group
// would refuse it and break the start-up.
TSettings LoadSettings(const TIniFile& ini);

// Writes the seventeen keys in the file's key order; "PickingArea" only when an area is
// checked, so a stored value that names none survives. Other sections and keys stay.
void SaveSettings(TIniFile& ini, const TSettings& settings);

// The executable's path with its extension replaced by ".ini".
std::string SettingsPath(const std::string& executablePath);

struct TSettingsLoad {
  TSettings Settings;
  // False when the file exists but could not be read: the defaults are then in effect, and
  // the window must not save at exit, or the unread settings would be lost.
  bool FileRead = true;
};

// LoadSettings on the file; a missing file gives the defaults and counts as read.
TSettingsLoad LoadSettingsFile(const std::string& fileName);

// SaveSettings on the file, written at once. Writes nothing and returns false when the file
// exists but cannot be read, so that what it holds is not replaced by a file of only these
// keys. A file that cannot be written raises TIniFileError. The window calls it only when
// the folder is writable and the settings were loaded (FileRead, and applying them did not
// fail).
bool SaveSettingsFile(const std::string& fileName, const TSettings& settings);

// "Separator" as stored: the value's low byte as a character code.
TSeparatorChoice SeparatorFromSetting(std::int32_t value);
// The code of the first character of GetSeparator for that choice: 44, 59, 32, or 63.
std::int32_t SeparatorSetting(TSeparatorChoice choice);
