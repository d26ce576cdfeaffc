// The capture bookkeeping of the main window that needs no window: which clicks capture, the
// distance between the last two capture positions, the one-pixel cursor moves of Ctrl+arrow
// and what a pick does to the picked, mixed and gradient colours.
#pragma once

#include <climits>
#include <cstdint>
#include <optional>
#include <string>

#include "colour/ColorConv.h"
#include "files/ColorEntries.h"
#include "toolkit/Geometry.h"
#include "toolkit/ShortCut.h"

// Where a released left click landed, as the mouse hook tells the places apart, measured
// against the form that was active when the button went down.
enum class TClickPlace {
  OtherProgram,         // another program's window, or no window at all
  OtherForm,            // one of the program's forms other than the active one
  ActiveFormPaintBox,   // a paint box of the active form
  ActiveFormOtherPart,  // the rest of the active form: caption, menu bar, buttons, lists, boxes
  FormBehindModal,      // a form disabled while one of the program's modal windows is open
  NoForm,               // the program's menus, drop-down lists, message boxes and system dialogs
};

// Whether a click there captures: outside the active form, or on one of its paint boxes.
bool ClickCaptures(TClickPlace place);

// Whether the last activation of a form was the press's own doing: it came at or after the
// press's time (milliseconds of a 32-bit tick count that wraps). A window manager activates
// the window that a press lands on before it hands the press on, so the activation reaches
// the program before the press reaches the mouse hook.
bool ActivatedByPress(std::uint32_t activationTime, std::uint32_t pressTime);

// A coordinate of MaxInt marks a capture position not taken yet.
inline constexpr int kNoCapturePos = INT_MAX;

struct TCapturePositions {
  TPoint Prev{kNoCapturePos, kNoCapturePos};  // cursor at the capture before the last
  TPoint Last{kNoCapturePos, kNoCapturePos};  // cursor at the last capture
};

// Inclusive width and height of the rectangle the two positions span; 0, 0 before the
// second capture. Wide enough for any two 32-bit positions.
struct TCaptureDistance {
  std::int64_t Width = 0;
  std::int64_t Height = 0;
  friend bool operator==(const TCaptureDistance&, const TCaptureDistance&) = default;
};

// Called at each capture with the cursor position then (not the sampling point, which a
// lock holds elsewhere): it becomes the last position and the last one the previous. The
// window shows CaptureDistanceText of the result in its distance label.
TCaptureDistance UpdateCaptureDistance(TCapturePositions& positions, TPoint cursor);
// "|w, h|".
std::string CaptureDistanceText(const TCaptureDistance& distance);

// Virtual key codes of the arrow keys.
inline constexpr std::uint16_t kVkLeft = 37;
inline constexpr std::uint16_t kVkUp = 38;
inline constexpr std::uint16_t kVkRight = 39;
inline constexpr std::uint16_t kVkDown = 40;

// For a key-down anywhere in the program: with Ctrl held (other modifiers do not matter) an
// arrow key gives the cursor position one pixel in its direction, which the window sets;
// nothing for any other key or without Ctrl. The key is not consumed either way.
std::optional<TPoint> NudgedCursorPos(TPoint cursor, std::uint16_t key, TShiftState shift);

// The colours a pick sets, with their values at the window's creation.
struct TPickedColors {
  TColor Picked = clNone;
  TColor Mix = 0;
  TColor GradientNew = 0xFFFFFF;  // left end of the gradient: the newest pick
  TColor GradientOld = 0;         // right end: the pick before it
};

// The bookkeeping of SetPickedColor: the picked and the mixed colour become the colour, and
// the gradient moves one pick on, so it runs from this pick to the one before. Around it the
// window writes the code box, copies it when Auto Copy is on, adds the list entry when asked
// (AddPickedColorToList), repaints, and reloads the mixing sliders, which may round Mix but
// never the gradient.
void PickColor(TPickedColors& colors, TColor color);

// The picked colour as a new entry at the top of the list, where the newest colour is.
// Equal colours are not merged: every capture adds an entry.
void AddPickedColorToList(TColorEntries& entries, TColor picked);
