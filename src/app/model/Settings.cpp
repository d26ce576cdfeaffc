/*
 * Translates between the settings record and the keys of the ini file. Loading narrows stored
 * numbers to values the controls can show, and saving narrows some of them again because the
 * record may have been refilled in between. LoadSettingsFile and SaveSettingsFile put the same
 * readability test in front of these two steps: the first reports a failure through FileRead and
 * keeps the defaults, the second refuses to write. A caller that got FileRead false has only
 * defaults in hand and must not save them.
 */
#include "app/model/Settings.h"

#include "files/FileSystem.h"
#include "toolkit/IniFile.h"

namespace {

constexpr std::string_view kSection = "Main";

// A missing file has nothing to lose; one that exists must open and read to the end (a
// folder of that name, a file another program holds locked, a read error all fail).
bool ReadableOrMissing(const std::string& path) {
  const TFileKind kind = FileKind(path);
  if (kind == TFileKind::Missing) return true;
  if (kind != TFileKind::File) return false;
  // Only the success of the read matters; the bytes are dropped, and TIniFile is later given the
  // file name instead.
  std::string bytes, reason;
  bool opened = false;
  return ReadWholeFile(path, bytes, opened, reason);
}

int ReadChoice(const TIniFile& ini, std::string_view key, int def) {
  return ini.ReadInteger(kSection, key, def);
}

}  // namespace

TSeparatorChoice SeparatorFromSetting(std::int32_t value) {
  // Higher bits are ignored, so 300 (256 + 44) reads as a comma.
  switch (static_cast<std::uint32_t>(value) & 0xFFu) {
    case 32: return TSeparatorChoice::Space;
    case 44: return TSeparatorChoice::Comma;
    case 59: return TSeparatorChoice::Semicolon;
    default: return TSeparatorChoice::None;
  }
}

std::int32_t SeparatorSetting(TSeparatorChoice choice) {
  // All three flags are assigned because a new TCodeOptions starts with the comma on. For None
  // they all end up false, GetSeparator gives "?", and the stored 63 loads as None again.
  TCodeOptions options;
  options.SeparatorComma = choice == TSeparatorChoice::Comma;
  options.SeparatorSemicolon = choice == TSeparatorChoice::Semicolon;
  options.SeparatorSpace = choice == TSeparatorChoice::Space;
  // The space after a comma or semicolon is not stored: ", " gives 44.
  return static_cast<unsigned char>(GetSeparator(options).front());
}

TSettings LoadSettings(const TIniFile& ini) {
  // The Booleans and the language take their defaults from this fresh record, but the numeric
  // defaults below repeat those of TSettings, so a changed default has to be changed in both
  // places.
  TSettings s;
  s.PartnerLink = ini.ReadBool(kSection, "PartnerLink", s.PartnerLink);
  s.Separator = SeparatorFromSetting(ReadChoice(ini, "Separator", 44));
  s.AutoCopy = ini.ReadBool(kSection, "AutoCopy", s.AutoCopy);
  s.AutoSave = ini.ReadBool(kSection, "AutoSave", s.AutoSave);
  s.MouseColorCapture = ini.ReadBool(kSection, "MouseColorCapture", s.MouseColorCapture);

  const int colours = ReadChoice(ini, "NumberOfColours", 18);
  // A missing key gives 18, while a stored number that is no wheel size, such as 20, gives 0 and
  // not the default.
  s.NumberOfColours = colours == 6 || colours == 18 || colours == 36 || colours == 54 ? colours : 0;

  // Beyond the list the combo box keeps the item the layout selects, HEX.
  const int chart = ReadChoice(ini, "ColorChart", 0);
  s.ColorChart = chart >= -1 && chart < kDisplayTypeCount ? chart : 0;

  // The mask keeps the low 16 bits, so 0x18058 reads as 0x8058.
  s.Hotkey = static_cast<TShortCut>(ReadChoice(ini, "Hotkey", 0x8058) & 0xFFFF);
  s.HotkeyFreeze = static_cast<TShortCut>(ReadChoice(ini, "HotkeyFreeze", 0) & 0xFFFF);
  s.HotkeyLock = static_cast<TShortCut>(ReadChoice(ini, "HotkeyLock", 0) & 0xFFFF);

  const int zoom = ReadChoice(ini, "ZoomState", 1);
  s.ZoomState = zoom >= 1 && zoom <= 3 ? zoom : 0;

  s.EnableOnTop = ini.ReadBool(kSection, "EnableOnTop", s.EnableOnTop);

  const int mix = ReadChoice(ini, "MixMode", 0);
  s.MixMode = mix >= -1 && mix <= 2 ? mix : 0;

  s.ShowCssCode = ini.ReadBool(kSection, "ShowCssCode", s.ShowCssCode);
  s.LowercaseCode = ini.ReadBool(kSection, "LowercaseCode", s.LowercaseCode);

  const int area = ReadChoice(ini, "PickingArea", 0);
  // An unknown area becomes -1 because 0 already means one pixel; SaveSettings recognises the -1
  // and leaves the stored key alone.
  s.PickingArea = area >= 0 && area <= 3 ? area : -1;

  s.Language = ini.ReadString(kSection, "Language", s.Language);
  return s;
}

void SaveSettings(TIniFile& ini, const TSettings& s) {
  const int colours = s.NumberOfColours;
  const bool knownColours = colours == 6 || colours == 18 || colours == 36 || colours == 54;

  ini.WriteBool(kSection, "PartnerLink", s.PartnerLink);
  ini.WriteInteger(kSection, "Separator", SeparatorSetting(s.Separator));
  ini.WriteBool(kSection, "AutoCopy", s.AutoCopy);
  ini.WriteBool(kSection, "AutoSave", s.AutoSave);
  ini.WriteBool(kSection, "MouseColorCapture", s.MouseColorCapture);
  // Written as it stands, as MixMode is, whereas ZoomState and NumberOfColours are narrowed here;
  // LoadSettings narrows this value when it is next read.
  ini.WriteInteger(kSection, "ColorChart", s.ColorChart);
  ini.WriteInteger(kSection, "Hotkey", s.Hotkey);
  ini.WriteInteger(kSection, "HotkeyFreeze", s.HotkeyFreeze);
  ini.WriteInteger(kSection, "HotkeyLock", s.HotkeyLock);
  ini.WriteInteger(kSection, "ZoomState", s.ZoomState >= 1 && s.ZoomState <= 3 ? s.ZoomState : 0);
  ini.WriteBool(kSection, "EnableOnTop", s.EnableOnTop);
  ini.WriteString(kSection, "Language", s.Language);
  ini.WriteInteger(kSection, "MixMode", s.MixMode);
  ini.WriteBool(kSection, "ShowCssCode", s.ShowCssCode);
  ini.WriteBool(kSection, "LowercaseCode", s.LowercaseCode);
  ini.WriteInteger(kSection, "NumberOfColours", knownColours ? colours : 0);
  if (s.PickingArea >= 0 && s.PickingArea <= 3) ini.WriteInteger(kSection, "PickingArea", s.PickingArea);
}

std::string SettingsPath(const std::string& executablePath) {
  return ReplaceExtension(executablePath, ".ini");
}

TSettingsLoad LoadSettingsFile(const std::string& fileName) {
  TSettingsLoad result;
  if (!ReadableOrMissing(fileName)) {
    result.FileRead = false;
    return result;
  }
  const TIniFile ini(fileName);
  result.Settings = LoadSettings(ini);
  return result;
}

bool SaveSettingsFile(const std::string& fileName, const TSettings& settings) {
  // Tested again although the load passed, since another program may have locked the file in the
  // meantime.
  if (!ReadableOrMissing(fileName)) return false;
  TIniFile ini(fileName);
  SaveSettings(ini, settings);
  // A TIniFileError from a failed write passes through to the caller, so a false result stands
  // only for a file that exists but cannot be read.
  ini.UpdateFile();
  return true;
}
