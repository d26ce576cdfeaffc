// What the user does and sees on the X display: keys, the mouse, the root colour, pixels of
// a screenshot (xdotool, xsetroot and ImageMagick on the session's display).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Desktop {

// xdotool key names, e.g. "alt+x", "ctrl+Left", "Return"; sent to the focused window.
void Key(const std::string& keys);
void KeyToWindow(unsigned long long xWindow, const std::string& keys);
void Type(const std::string& text);
void MoveMouse(int x, int y);
void Click(int button = 1);
void ClickAt(int x, int y, int button = 1);
// Focuses the X window and waits until it has the focus.
void Focus(unsigned long long xWindow);
// Asks the window manager to activate a top-level X window, as its keyboard switching does.
void Activate(unsigned long long xWindow);
void SetRootColour(const std::string& hexColour);  // "#RRGGBB"

// Frame extents that the window manager added around an X window (left, right, top, bottom).
struct TFrame {
  int Left = 0, Right = 0, Top = 0, Bottom = 0;
};
TFrame FrameOf(unsigned long long xWindow);

// Where an X window is on the screen and its size.
struct TGeometry {
  int X = 0, Y = 0, W = 0, H = 0;
};
TGeometry GeometryOf(unsigned long long xWindow);

// Clicks the window manager's title bar of a top-level X window, away from its buttons, as a
// user does to bring it to the front.
void ClickTitleBar(unsigned long long xWindow);
// Clicks the window manager's close box of a top-level X window.
void ClickCloseBox(unsigned long long xWindow);

}  // namespace Desktop

struct TRgb {
  uint8_t R = 0, G = 0, B = 0;
  bool operator==(const TRgb&) const = default;
  std::string Hex() const;  // "RRGGBB"
};

class TScreenshot {
 public:
  // The whole screen as it is now.
  static TScreenshot Take();
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  TRgb Pixel(int x, int y) const;

 private:
  int FWidth = 0, FHeight = 0;
  std::vector<uint8_t> FPixels;
};
