/*
 * These functions keep no state between calls: the caller's positions, colours and entries come in
 * by reference and are changed in place, and the rest is computed from the arguments.
 * UpdateCaptureDistance shifts the positions before it measures, so it must run once per capture;
 * a second run would measure the cursor against itself and give 1, 1. Coordinates are widened to
 * 64 bits before they are subtracted or moved.
 */
#include "app/model/CaptureLogic.h"

#include <algorithm>
#include <charconv>

namespace {

// Both end pixels count, so 10 and 13 give 4 in either order, and equal coordinates give 1.
std::int64_t Span(int a, int b) {
  const std::int64_t d = static_cast<std::int64_t>(a) - static_cast<std::int64_t>(b);
  return (d < 0 ? -d : d) + 1;
}

void AppendNumber(std::string& text, std::int64_t value) {
  // A signed 64-bit decimal takes at most 20 characters with its sign, so the conversion cannot
  // run out of room.
  char buffer[24];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  (void)error;
  text.append(buffer, end);
}

// One pixel on, held inside the coordinate range instead of overflowing.
int Step(int value, int delta) {
  const std::int64_t moved = static_cast<std::int64_t>(value) + delta;
  return static_cast<int>(std::clamp<std::int64_t>(moved, INT_MIN, INT_MAX));
}

}  // namespace

bool ClickCaptures(TClickPlace place) {
  switch (place) {
    case TClickPlace::OtherProgram:
    case TClickPlace::OtherForm:
    case TClickPlace::ActiveFormPaintBox: return true;
    case TClickPlace::ActiveFormOtherPart:
    case TClickPlace::FormBehindModal:
    case TClickPlace::NoForm: return false;
  }
  return false;
}

// Activation 5 and press 0xFFFFFFFB differ by 10, so the activation counts as later although its
// number is smaller. This holds while the times are less than 2^31 ms apart.
bool ActivatedByPress(std::uint32_t activationTime, std::uint32_t pressTime) {
  // The difference as a signed number stays right across the wrap of the tick count.
  return static_cast<std::int32_t>(activationTime - pressTime) >= 0;
}

TCaptureDistance UpdateCaptureDistance(TCapturePositions& positions, TPoint cursor) {
  positions.Prev = positions.Last;
  positions.Last = cursor;
  const TPoint& prev = positions.Prev;
  // The cursor is already stored by now, so the first capture returns 0, 0 yet gives the second
  // one a position to measure from.
  if (prev.X == kNoCapturePos || prev.Y == kNoCapturePos) return {};
  return {Span(prev.X, cursor.X), Span(prev.Y, cursor.Y)};
}

std::string CaptureDistanceText(const TCaptureDistance& distance) {
  std::string text = "|";
  AppendNumber(text, distance.Width);
  text += ", ";
  AppendNumber(text, distance.Height);
  text += "|";
  return text;
}

std::optional<TPoint> NudgedCursorPos(TPoint cursor, std::uint16_t key, TShiftState shift) {
  if (!(shift & ssCtrl)) return std::nullopt;
  switch (key) {
    case kVkLeft: cursor.X = Step(cursor.X, -1); break;
    case kVkUp: cursor.Y = Step(cursor.Y, -1); break;
    case kVkRight: cursor.X = Step(cursor.X, 1); break;
    case kVkDown: cursor.Y = Step(cursor.Y, 1); break;
    default: return std::nullopt;
  }
  return cursor;
}

// The old end must be copied before the new one is set, or both would hold this pick: red and then
// blue leaves GradientOld red and GradientNew blue.
void PickColor(TPickedColors& colors, TColor color) {
  colors.Picked = color;
  colors.Mix = color;
  // ShiftGradient runs while Mix still holds the new pick, before the sliders reload it.
  colors.GradientOld = colors.GradientNew;
  colors.GradientNew = colors.Mix;
}

void AddPickedColorToList(TColorEntries& entries, TColor picked) { entries.Insert(0, picked); }
