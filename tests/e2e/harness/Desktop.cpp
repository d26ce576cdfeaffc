/*
 * Acts on the session's X display by running small command line tools and parsing what they print.
 * Every path calls TSession::Get() before it starts a tool, because the tools need the session's
 * display. A failing tool becomes a std::runtime_error with its output, except in FrameOf, where
 * it means "no frame yet". The title bar clicks build on this: they wait for a frame, read the
 * window's geometry and compute a screen point from both.
 */
#include "harness/Desktop.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "harness/Process.h"
#include "harness/Session.h"
#include "harness/Wait.h"

namespace {

// args must not be empty: its first word is the xdotool subcommand and names the failure in the
// error.
std::string Xdotool(const std::vector<std::string>& args) {
  TSession::Get();  // the display
  std::vector<std::string> argv{"xdotool"};
  argv.insert(argv.end(), args.begin(), args.end());
  TRunResult result = RunCommand(argv, std::chrono::seconds(10));
  if (result.ExitCode != 0) throw std::runtime_error("xdotool " + args.at(0) + " failed: " + result.Output);
  return result.Output;
}

}  // namespace

namespace Desktop {

// With --clearmodifiers, modifier keys that are held down do not mix into the combination.
void Key(const std::string& keys) { Xdotool({"key", "--clearmodifiers", keys}); }

// Addressed to the given X window, so it does not depend on the focus as Key does.
void KeyToWindow(unsigned long long xWindow, const std::string& keys) {
  Xdotool({"key", "--window", std::to_string(xWindow), keys});
}

void Type(const std::string& text) { Xdotool({"type", "--delay", "20", text}); }

// --sync returns only after the pointer has moved. ClickAt relies on this, or its click could land
// at the old place.
void MoveMouse(int x, int y) { Xdotool({"mousemove", "--sync", std::to_string(x), std::to_string(y)}); }

void Click(int button) { Xdotool({"click", std::to_string(button)}); }

void ClickAt(int x, int y, int button) {
  MoveMouse(x, y);
  Click(button);
}

void Activate(unsigned long long xWindow) { Xdotool({"windowactivate", std::to_string(xWindow)}); }

void Focus(unsigned long long xWindow) {
  // A window that was just shown may not be mapped yet, and X refuses to focus it until then.
  std::string lastError;
  // Each failed try counts as "not yet" and is repeated after 50 ms. The last error text is kept,
  // so a timeout reports xdotool's own reason.
  bool focused = WaitUntil(
      [&] {
        try {
          Xdotool({"windowfocus", "--sync", std::to_string(xWindow)});
          return true;
        } catch (const std::runtime_error& error) {
          lastError = error.what();
          return false;
        }
      },
      std::chrono::seconds(5), std::chrono::milliseconds(50));
  if (!focused) throw std::runtime_error(lastError);
}

void SetRootColour(const std::string& hexColour) {
  TSession::Get();
  TRunResult result = RunCommand({"xsetroot", "-solid", hexColour}, std::chrono::seconds(10));
  if (result.ExitCode != 0) throw std::runtime_error("xsetroot failed: " + result.Output);
}

// All zeros when xprop fails or the property is not set, since its output then has no "=".
// Otherwise "= 1, 1, 24, 1" gives Left 1, Right 1, Top 24 and Bottom 1. WaitFrame depends on the
// zeros to keep waiting.
TFrame FrameOf(unsigned long long xWindow) {
  TSession::Get();
  TRunResult result =
      RunCommand({"xprop", "-id", std::to_string(xWindow), "_NET_FRAME_EXTENTS"}, std::chrono::seconds(10));
  TFrame frame;
  size_t equals = result.Output.find('=');
  if (result.ExitCode != 0 || equals == std::string::npos) return frame;
  std::sscanf(result.Output.c_str() + equals + 1, " %d , %d , %d , %d", &frame.Left, &frame.Right, &frame.Top,
              &frame.Bottom);
  return frame;
}

TGeometry GeometryOf(unsigned long long xWindow) {
  TSession::Get();
  TRunResult result = RunCommand({"xwininfo", "-id", std::to_string(xWindow)}, std::chrono::seconds(10));
  if (result.ExitCode != 0) throw std::runtime_error("xwininfo failed: " + result.Output);
  TGeometry geometry;
  // Finds the label and reads the number after it; std::stoi skips the blanks and stops at the
  // line's end.
  auto number = [&](const std::string& label) {
    size_t at = result.Output.find(label);
    if (at == std::string::npos) throw std::runtime_error("xwininfo gave no " + label);
    return std::stoi(result.Output.substr(at + label.size()));
  };
  geometry.X = number("Absolute upper-left X:");
  geometry.Y = number("Absolute upper-left Y:");
  geometry.W = number("Width:");
  geometry.H = number("Height:");
  return geometry;
}

namespace {
// Returns the extents of the try that succeeded, so Top is above 0 for the callers.
TFrame WaitFrame(unsigned long long xWindow) {
  TFrame frame;
  // The window manager frames a new window a moment after it is mapped.
  if (!WaitUntil([&] { return (frame = FrameOf(xWindow)).Top > 0; }, std::chrono::seconds(5)))
    throw std::runtime_error("the window has no title bar of the window manager");
  return frame;
}
}  // namespace

void ClickTitleBar(unsigned long long xWindow) {
  const TFrame frame = WaitFrame(xWindow);
  const TGeometry window = GeometryOf(xWindow);
  // The geometry is that of the window inside its frame, so the bar lies above Y. With X 100, Y
  // 200, W 600 and Top 24 the click goes to (300, 188).
  ClickAt(window.X + window.W / 3, window.Y - frame.Top / 2);
}

void ClickCloseBox(unsigned long long xWindow) {
  const TFrame frame = WaitFrame(xWindow);
  TGeometry window = GeometryOf(xWindow);
  // The close box is the rightmost button of the title bar, about a bar's height wide.
  int x = window.X + window.W + frame.Right - frame.Top / 2 - 1;
  int y = window.Y - frame.Top / 2;
  ClickAt(x, y);
}

}  // namespace Desktop

// Six digits and the null fit the buffer: 255, 128, 0 gives "FF8000".
std::string TRgb::Hex() const {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", R, G, B);
  return buffer;
}

TScreenshot TScreenshot::Take() {
  const TSession& session = TSession::Get();
  // The process id keeps test processes that share the work directory from overwriting each
  // other's file.
  std::string path = session.WorkDir() + "/screenshot-" + std::to_string(getpid()) + ".ppm";
  TRunResult result =
      RunCommand({"import", "-window", "root", "-depth", "8", "ppm:" + path}, std::chrono::seconds(20));
  if (result.ExitCode != 0) throw std::runtime_error("import failed: " + result.Output);
  std::ifstream file(path, std::ios::binary);
  std::string magic;
  int maxValue = 0;
  TScreenshot shot;
  file >> magic >> shot.FWidth >> shot.FHeight >> maxValue;
  file.get();  // the one whitespace before the samples
  if (magic != "P6" || maxValue != 255 || shot.FWidth <= 0 || shot.FHeight <= 0)
    throw std::runtime_error("unexpected screenshot format");
  // Three bytes per pixel, row by row from the top, as Pixel expects.
  shot.FPixels.resize(static_cast<size_t>(shot.FWidth) * shot.FHeight * 3);
  file.read(reinterpret_cast<char*>(shot.FPixels.data()), static_cast<std::streamsize>(shot.FPixels.size()));
  if (!file) throw std::runtime_error("short screenshot");
  unlink(path.c_str());
  return shot;
}

TRgb TScreenshot::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) throw std::out_of_range("pixel outside the screenshot");
  // In a screenshot 100 wide, pixel (5, 2) starts at (2 * 100 + 5) * 3 = 615.
  size_t at = (static_cast<size_t>(y) * FWidth + x) * 3;
  return {FPixels[at], FPixels[at + 1], FPixels[at + 2]};
}
