// A monitor of 1024 x 768 left of a 1280 x 1024 primary (the session that this program runs
// in): samples, averages, the lens and captures on both monitors read the pixel under the
// point, and a window centred on the main window stays on the main window's monitor.
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "CommandsTestSupport.h"

namespace {

// The left monitor's rectangle; the primary's is (0, 0, 1280, 1024).
constexpr int kLeftMonitorLeft = -1024;
constexpr int kLeftMonitorBottom = 768;

// What the driver's positions window shows at a screen point: red the low byte of x, green
// that of y, blue four more bits of each.
struct TChannels {
  int R, G, B;
};
TChannels PositionChannels(int x, int y) {
  return {x & 0xFF, y & 0xFF, ((x >> 4) & 0xF0) | ((y >> 8) & 0x0F)};
}

std::string Code(int r, int g, int b) {
  char code[8];
  std::snprintf(code, sizeof code, "%02X%02X%02X", r, g, b);
  return code;
}

// A colour value ($00BBGGRR) as the code box shows it.
std::string CodeOf(long long colour) {
  return Code(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
              static_cast<int>((colour >> 16) & 0xFF));
}

std::string PositionCode(int x, int y) {
  const TChannels c = PositionChannels(x, y);
  return Code(c.R, c.G, c.B);
}

// The average of the positions window over the size x size square around a point, each
// channel rounded to the nearest, ties to even.
std::string AverageCode(int x, int y, int size) {
  long sums[3] = {};
  for (int px = x - size / 2; px <= x + size / 2; ++px) {
    for (int py = y - size / 2; py <= y + size / 2; ++py) {
      const TChannels c = PositionChannels(px, py);
      sums[0] += c.R, sums[1] += c.G, sums[2] += c.B;
    }
  }
  auto mean = [size](long sum) {
    return static_cast<int>(std::nearbyint(static_cast<double>(sum) / (size * size)));
  };
  return Code(mean(sums[0]), mean(sums[1]), mean(sums[2]));
}

class TwoMonitorsTest : public TCommandsTest {
 protected:
  // Positions shown over the left monitor's top and the primary's top-left, where the main
  // window (centred on the primary) is not.
  void ShowPositions() {
    FPositions = std::make_unique<TBackgroundDriver>(
        std::vector<std::string>{"show-positions", "-700", "0", "1000", "250"});
    WaitScreenColour(-650, 20, PositionCode(-650, 20));
    WaitScreenColour(250, 200, PositionCode(250, 200));
  }

  // The pointer is put there through Windows, in screen coordinates (the X display's start at
  // the left monitor).
  void PointAt(int x, int y) {
    FDriver.SetCursor(x + 5, y + 5);
    FDriver.SetCursor(x, y);
    std::string position = "[";
    position.append(std::to_string(x)).append(", ").append(std::to_string(y)).append("]");
    ASSERT_TRUE(WaitText("lbPosition", position))
        << "the position label did not follow the pointer to " << x << ", " << y;
  }

  std::unique_ptr<TBackgroundDriver> FPositions;
};

struct TSampleCase {
  const char* Name;
  int X, Y, Size;
};

// The live code, and a capture of it, at points of both monitors and across their border.
TEST_F(TwoMonitorsTest, SamplesAndCapturesReadThePixelsUnderThePoint) {
  const TSampleCase cases[] = {
      {"the primary's first column", 0, 10, 1},      {"the left monitor", -500, 200, 1},
      {"the left monitor's last column", -1, 10, 1}, {"7x7 on the primary", 100, 100, 7},
      {"7x7 on the left monitor", -500, 200, 7},     {"7x7 across the border of the monitors", 0, 100, 7},
  };
  for (int size : {1, 7}) {
    SCOPED_TRACE(size == 1 ? "one pixel" : "7x7");
    TTintwell program;
    program.Place("Tintwell.ini", Settings(size == 1 ? "PickingArea=0\r\n" : "PickingArea=3\r\n"));
    program.Start();
    FMain = program.WaitMainWindow(FDriver);
    if (!FPositions) ShowPositions();
    std::size_t captures = 0;
    for (const TSampleCase& c : cases) {
      if (c.Size != size) continue;
      SCOPED_TRACE(c.Name);
      const std::string expected = AverageCode(c.X, c.Y, c.Size);
      PointAt(c.X, c.Y);
      EXPECT_TRUE(WaitText("lbColor", expected)) << ControlText("lbColor") << " instead of " << expected;
      FDriver.Post(FMain.Hwnd, "WM_USER+101");
      ASSERT_TRUE(WaitListSize(++captures));
      EXPECT_EQ(CodeOf(ListColours().front()), expected) << "the capture";
    }
    FDriver.Post(FMain.Hwnd, "WM_CLOSE");
    EXPECT_EQ(program.WaitExit(), 0);
  }
}

// The lens at 15x shows the nine by nine pixels around the point, on either monitor: its
// cells read where they came from (the cells next to the lens's corners, away from the
// cross-hair).
TEST_F(TwoMonitorsTest, TheLensShowsThePixelsAroundThePoint) {
  StartWith("ZoomState=3\r\nPickingArea=0\r\n");
  ShowPositions();
  const TWindowInfo lens = FDriver.Info(Control("pbZoom"));
  const int inner = lens.ClientW - 2;  // inside its frame
  const double half = static_cast<double>(inner) / 15 * 0.5;
  const int before = static_cast<int>(std::floor(half)), cells = before + static_cast<int>(std::ceil(half));
  struct TSpot {
    int X, Y;
  };
  for (const TSpot p : {TSpot{-400, 150}, TSpot{150, 150}, TSpot{2, 150}}) {
    SCOPED_TRACE(testing::Message() << "at " << p.X << ", " << p.Y);
    PointAt(p.X, p.Y);
    std::string wrong;
    const bool shown = WaitUntil([&] {
      wrong.clear();
      for (int i : {1, cells - 2}) {
        for (int j : {1, cells - 2}) {
          const int lx = 1 + static_cast<int>((i + 0.5) * inner / cells);
          const int ly = 1 + static_cast<int>((j + 0.5) * inner / cells);
          const std::string expected = PositionCode(p.X - before + i, p.Y - before + j);
          const std::string colour = FDriver.Pixel(lens.ClientX + lx, lens.ClientY + ly);
          if (colour != expected)
            wrong +=
                " cell " + std::to_string(i) + "," + std::to_string(j) + ": " + colour + " not " + expected;
        }
      }
      return wrong.empty();
    });
    EXPECT_TRUE(shown) << wrong;
  }
}

// The main window partly below the left monitor's bottom edge, where the primary goes on
// lower: About stays inside the left monitor. The window manager may nudge a window whose
// frame it draws a pixel or two further in.
TEST_F(TwoMonitorsTest, AboutStaysOnTheMonitorOfTheMainWindow) {
  StartWith("");
  FDriver.Move(FMain.Hwnd, -700, kLeftMonitorBottom - FMain.H / 3);
  ASSERT_TRUE(WaitUntil([&] {
    FMain = FDriver.Info(FMain.Hwnd);
    return FMain.Y + FMain.H > kLeftMonitorBottom;
  })) << "the main window stays at "
      << FMain.X << ", " << FMain.Y;
  MenuCommand({kBarHelp}, "About");
  const TWindowInfo about = WaitToolWindow("About");
  EXPECT_GE(about.X, kLeftMonitorLeft);
  EXPECT_LE(about.X + about.W, 0);
  EXPECT_LE(about.Y + about.H, kLeftMonitorBottom);
  EXPECT_GE(about.Y + about.H, kLeftMonitorBottom - 4) << "moved further than needed";
  PressButton(about.Hwnd, "ButtonOk");
  EXPECT_TRUE(WaitGone(about.Hwnd));
}

}  // namespace
