// The shortcut word of hotkeys and actions (the virtual key in the low byte and one bit per
// modifier above it; 0 means no shortcut), the key conversion and its text form: what a key
// press is called in settings, menus and the hotkey editor. Platform-neutral (no <windows.h>).
#pragma once

#include <cstdint>
#include <string>

using TShortCut = std::uint16_t;

constexpr TShortCut kShortCutKeyMask = 0x00FF;
constexpr TShortCut kShortCutMeta = 0x1000;
constexpr TShortCut kShortCutShift = 0x2000;
constexpr TShortCut kShortCutCtrl = 0x4000;
constexpr TShortCut kShortCutAlt = 0x8000;
// Set by the key conversion for AltGr ("Fn+" in the text form); no hotkey modifier.
constexpr TShortCut kShortCutAltGr = 0x0800;

// A set of modifier keys, one bit each.
using TShiftState = unsigned;
constexpr TShiftState ssShift = 1u << 0;
constexpr TShiftState ssAlt = 1u << 1;
constexpr TShiftState ssCtrl = 1u << 2;
constexpr TShiftState ssMeta = 1u << 3;
constexpr TShiftState ssAltGr = 1u << 4;
constexpr TShiftState ssLeft = 1u << 5;
constexpr TShiftState ssRight = 1u << 6;
constexpr TShiftState ssMiddle = 1u << 7;
constexpr TShiftState ssDouble = 1u << 8;

// Other bits of the word (the key conversion may set $0800) carry no modifier.
constexpr TShiftState ShortCutShift(TShortCut value) {
  TShiftState shift = 0;
  if (value & kShortCutShift) shift |= ssShift;
  if (value & kShortCutAlt) shift |= ssAlt;
  if (value & kShortCutCtrl) shift |= ssCtrl;
  if (value & kShortCutMeta) shift |= ssMeta;
  return shift;
}

constexpr std::uint16_t ShortCutKey(TShortCut value) { return value & kShortCutKeyMask; }

// 0 for a key code above 255.
constexpr TShortCut KeyToShortCut(unsigned key, TShiftState shift) {
  if (key & 0xFF00) return 0;
  unsigned word = key;
  if (shift & ssShift) word |= kShortCutShift;
  if (shift & ssCtrl) word |= kShortCutCtrl;
  if (shift & ssAlt) word |= kShortCutAlt;
  if (shift & ssMeta) word |= kShortCutMeta;
  if (shift & ssAltGr) word |= kShortCutAltGr;
  return static_cast<TShortCut>(word);
}

// The name of a virtual key as menus show it ("X", "F5", "Del"); empty for an unnamed key.
inline std::string KeyName(unsigned key) {
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return std::string(1, static_cast<char>(key));
  if (key >= 0x70 && key <= 0x87) return std::string("F").append(std::to_string(key - 0x70 + 1));
  if (key >= 0x60 && key <= 0x69) return std::string("Num ").append(std::to_string(key - 0x60));
  switch (key) {
    case 0x08: return "BkSp";
    case 0x09: return "Tab";
    case 0x0D: return "Enter";
    case 0x13: return "Pause";
    case 0x1B: return "Esc";
    case 0x20: return "Space";
    case 0x21: return "PgUp";
    case 0x22: return "PgDn";
    case 0x23: return "End";
    case 0x24: return "Home";
    case 0x25: return "Left";
    case 0x26: return "Up";
    case 0x27: return "Right";
    case 0x28: return "Down";
    case 0x2C: return "PrtSc";
    case 0x2D: return "Ins";
    case 0x2E: return "Del";
    case 0x6A: return "Num *";
    case 0x6B: return "Num +";
    case 0x6D: return "Num -";
    case 0x6E: return "Num .";
    case 0x6F: return "Num /";
    case 0xBA: return ";";
    case 0xBB: return "=";
    case 0xBC: return ",";
    case 0xBD: return "-";
    case 0xBE: return ".";
    case 0xBF: return "/";
    case 0xC0: return "`";
    case 0xDB: return "[";
    case 0xDC: return "\\";
    case 0xDD: return "]";
    case 0xDE: return "'";
    default: break;
  }
  if (key == 0) return "";
  static constexpr char kHex[] = "0123456789ABCDEF";
  return std::string("$") + kHex[(key >> 4) & 0xF] + kHex[key & 0xF];
}

// Modifier names in the order Shift, Ctrl, Meta, Alt, Fn, then the key; empty for 0.
inline std::string ShortCutToText(TShortCut shortCut) {
  if (shortCut == 0) return "";
  std::string text;
  if (shortCut & kShortCutShift) text += "Shift+";
  if (shortCut & kShortCutCtrl) text += "Ctrl+";
  if (shortCut & kShortCutMeta) text += "Meta+";
  if (shortCut & kShortCutAlt) text += "Alt+";
  if (shortCut & kShortCutAltGr) text += "Fn+";
  return text.append(KeyName(ShortCutKey(shortCut)));
}
