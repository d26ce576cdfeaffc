// What the program ships and writes that several test programs check: the catalogue's
// language names and the settings file a first start writes at exit.
#pragma once

#include <string>
#include <vector>

// The catalogue's twenty sections, sorted ignoring case.
inline const std::vector<std::string> kSortedLanguageNames{
    "Chinese (Simplified)", "Chinese (Traditional)", "Czech", "Danish", "Dutch", "English", "Finnish",
    "French", "German", "Greek", "Hungarian", "Italian", "Japanese", "Korean", "Norwegian", "Polish",
    "Portuguese", "Russian", "Spanish", "Swedish",
};

// The settings file with every key at its default, in the order the program writes them.
inline constexpr const char* kDefaultSettings =
    "[Main]\r\n"
    "PartnerLink=1\r\n"
    "Separator=44\r\n"
    "AutoCopy=0\r\n"
    "AutoSave=1\r\n"
    "MouseColorCapture=0\r\n"
    "ColorChart=0\r\n"
    "Hotkey=32856\r\n"
    "HotkeyFreeze=0\r\n"
    "HotkeyLock=0\r\n"
    "ZoomState=1\r\n"
    "EnableOnTop=0\r\n"
    "Language=English\r\n"
    "MixMode=0\r\n"
    "ShowCssCode=0\r\n"
    "LowercaseCode=0\r\n"
    "NumberOfColours=18\r\n"
    "PickingArea=0\r\n";
