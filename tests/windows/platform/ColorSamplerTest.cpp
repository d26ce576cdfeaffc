// The sampler reads what the screen shows: a pattern window of known pixels is put at a
// screen place, and single pixels, averages and the zoom copy are read back from it.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "PlatformTestSupport.h"
#include "platform/windows/ColorSampler.h"
#include "toolkit/Canvas.h"

namespace {

using PlatformTest::Rgb;

constexpr int kPatternSize = 40;

// Grey background with four squares whose averages are worked out by hand below.
std::vector<std::uint32_t> SquaresPattern() {
  std::vector<std::uint32_t> pixels(kPatternSize * kPatternSize, Rgb(128, 128, 128));
  auto set = [&](int x, int y, std::uint32_t c) { pixels[y * kPatternSize + x] = c; };
  // 3x3 around (5, 5): eight black pixels and one pure red in the middle.
  for (int y = 4; y <= 6; ++y)
    for (int x = 4; x <= 6; ++x) set(x, y, 0);
  set(5, 5, Rgb(255, 0, 0));
  // 5x5 around (15, 5): red in 1 pixel, green in 5, blue in 13.
  for (int i = 0; i < 25; ++i)
    set(13 + i % 5, 3 + i / 5, Rgb(i < 1 ? 255 : 0, i < 5 ? 255 : 0, i < 13 ? 255 : 0));
  // 7x7 around (30, 8): red in 10 pixels, green in 25, blue 5 * i.
  for (int i = 0; i < 49; ++i) set(27 + i % 7, 5 + i / 7, Rgb(i < 10 ? 255 : 0, i < 25 ? 255 : 0, 5 * i));
  // 7x7 around (8, 30): one colour.
  for (int y = 27; y <= 33; ++y)
    for (int x = 5; x <= 11; ++x) set(x, y, Rgb(17, 34, 51));
  return pixels;
}

TEST(WinColorSampler, GetColorReadsPixelsAndAverages) {
  PlatformTest::TPatternWindow pattern(200, 200, kPatternSize, kPatternSize, SquaresPattern());
  ASSERT_TRUE(pattern.WaitShown()) << "the pattern never reached the screen";
  const POINT o = pattern.Origin();

  struct TCase {
    const char* name;
    int x, y, size;
    TColor expected;
  };
  const TCase cases[] = {
      {"size 1, the red pixel", 5, 5, 1, Rgb(255, 0, 0)},
      {"size 1, background", 20, 20, 1, Rgb(128, 128, 128)},
      {"size 1, a pixel of the 7x7 square", 33, 11, 1, Rgb(0, 0, 240)},
      {"size 3, eight black and one red: 255/9 = 28.33", 5, 5, 3, Rgb(28, 0, 0)},
      {"size 5: 255/25, 1275/25, 3315/25 = 10.2, 51, 132.6", 15, 5, 5, Rgb(10, 51, 133)},
      {"size 7: 2550/49, 6375/49, 5880/49 = 52.04, 130.1, 120", 30, 8, 7, Rgb(52, 130, 120)},
      {"size 7, all one colour", 8, 30, 7, Rgb(17, 34, 51)},
      {"size 3 inside a one-colour square", 8, 30, 3, Rgb(17, 34, 51)},
  };
  OSWin::TColorSampler sampler;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(sampler.GetColor(o.x + c.x, o.y + c.y, c.size), c.expected);
  }
}

TEST(WinColorSampler, AveragedResultsHaveNoFourthByte) {
  PlatformTest::TPatternWindow pattern(200, 200, kPatternSize, kPatternSize, SquaresPattern());
  ASSERT_TRUE(pattern.WaitShown());
  const POINT o = pattern.Origin();
  OSWin::TColorSampler sampler;
  for (int size : {3, 5, 7}) {
    SCOPED_TRACE(size);
    EXPECT_EQ(sampler.GetColor(o.x + 20, o.y + 20, size) >> 24, 0u);
  }
}

// A one-pixel checker around a black pixel: the square holds 4 white pixels of 9, 12 of 25
// and 24 of 49, so each channel is 113.3, 122.4 and 124.9.
TEST(WinColorSampler, AveragesAOnePixelChecker) {
  constexpr int kSize = 16;
  std::vector<std::uint32_t> pixels(kSize * kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) pixels[y * kSize + x] = (x + y) % 2 ? Rgb(255, 255, 255) : 0;
  PlatformTest::TPatternWindow pattern(240, 300, kSize, kSize, pixels);
  ASSERT_TRUE(pattern.WaitShown());
  const POINT o = pattern.Origin();
  OSWin::TColorSampler sampler;
  EXPECT_EQ(sampler.GetColor(o.x + 8, o.y + 8, 1), 0u);
  EXPECT_EQ(sampler.GetColor(o.x + 8, o.y + 8, 3), 0x717171u);
  EXPECT_EQ(sampler.GetColor(o.x + 8, o.y + 8, 5), 0x7A7A7Au);
  EXPECT_EQ(sampler.GetColor(o.x + 8, o.y + 8, 7), 0x7D7D7Du);
}

// The colour of a screen point in the position pattern below: red the low byte of x, green
// that of y, blue four more bits of each, so a reading shows which pixel was read.
std::uint32_t PositionColour(int x, int y) {
  return Rgb(x & 0xFF, y & 0xFF, ((x >> 4) & 0xF0) | ((y >> 8) & 0x0F));
}

// A window whose pixels show their own screen positions, centred on a screen point.
std::unique_ptr<PlatformTest::TPatternWindow> PositionsAround(POINT centre, int size) {
  const int left = centre.x - size / 2, top = centre.y - size / 2;
  std::vector<std::uint32_t> pixels(static_cast<size_t>(size) * size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      pixels[static_cast<size_t>(y) * size + x] = PositionColour(left + x, top + y);
  return std::make_unique<PlatformTest::TPatternWindow>(left, top, size, size, pixels);
}

BOOL CALLBACK CollectMonitor(HMONITOR, HDC, LPRECT rect, LPARAM data) {
  reinterpret_cast<std::vector<RECT>*>(data)->push_back(*rect);
  return TRUE;
}

// Corners and edge midpoints of every monitor (right and bottom the last pixel on it), where
// a square lies partly beyond the monitor: off the screen, or on the next monitor.
std::vector<POINT> MonitorEdgePoints() {
  std::vector<RECT> monitors;
  EnumDisplayMonitors(nullptr, nullptr, CollectMonitor, reinterpret_cast<LPARAM>(&monitors));
  std::vector<POINT> points;
  for (const RECT& m : monitors) {
    const LONG midX = (m.left + m.right) / 2, midY = (m.top + m.bottom) / 2;
    for (LONG x : {m.left, midX, m.right - 1})
      for (LONG y : {m.top, midY, m.bottom - 1})
        if (x != midX || y != midY) points.push_back({x, y});
  }
  return points;
}

// A square that lies partly beyond the monitors averages exactly as the single reads of its
// pixels say (each pixel off the screen reads black); a single read shows the pixel itself on
// every monitor, also one left of or above the primary.
TEST(WinColorSampler, ASquareOverAMonitorsEdgeAveragesItsSingleReads) {
  OSWin::TColorSampler sampler;
  for (const POINT p : MonitorEdgePoints()) {
    SCOPED_TRACE(testing::Message() << "at " << p.x << ", " << p.y);
    const auto pattern = PositionsAround(p, 16);
    ASSERT_TRUE(pattern->WaitShown());
    EXPECT_EQ(sampler.GetColor(p.x, p.y, 1), PositionColour(p.x, p.y));
    for (int size : {3, 5, 7}) {
      SCOPED_TRACE(size);
      std::uint64_t sums[3] = {};
      int offScreen = 0;
      for (int x = p.x - size / 2; x <= p.x + size / 2; ++x) {
        for (int y = p.y - size / 2; y <= p.y + size / 2; ++y) {
          const TColor single = sampler.GetColor(x, y, 1);
          if (!PlatformTest::OnScreen(x, y)) {
            EXPECT_EQ(single, 0u) << "off the screen at " << x << ", " << y;
            ++offScreen;
          }
          for (int c = 0; c < 3; ++c) sums[c] += (single >> (8 * c)) & 0xFF;
        }
      }
      TColor expected = 0;
      for (int c = 0; c < 3; ++c)
        expected |= static_cast<TColor>(std::nearbyint(static_cast<double>(sums[c]) / (size * size)))
                    << (8 * c);
      EXPECT_EQ(sampler.GetColor(p.x, p.y, size), expected) << offScreen << " pixels off the screen";
    }
  }
}

// The sampler's GDI calls as a test sees them: reads of the screen (the one context that is
// not a memory context), of the one-pixel copy and copies of a whole square fail on request,
// and every object the reads make, select and delete is recorded.
struct TGdiRecorder {
  bool FailDirectReads = false;
  bool FailCopyReads = false;
  bool FailSquareCopies = false;
  int DirectReads = 0;
  std::vector<HGDIOBJ> Made;
  std::map<HDC, HGDIOBJ> Selected;  // the bitmap each memory context holds
  std::vector<std::string> Faults;
};
TGdiRecorder* gRecorder = nullptr;

COLORREF WINAPI RecordedGetPixel(HDC dc, int x, int y) {
  if (GetObjectType(dc) != OBJ_MEMDC) {
    ++gRecorder->DirectReads;
    if (gRecorder->FailDirectReads) return CLR_INVALID;
  } else if (gRecorder->FailCopyReads) {
    return CLR_INVALID;
  }
  return GetPixel(dc, x, y);
}
HDC WINAPI RecordedCreateCompatibleDC(HDC dc) {
  HDC made = CreateCompatibleDC(dc);
  gRecorder->Made.push_back(made);
  return made;
}
HBITMAP WINAPI RecordedCreateCompatibleBitmap(HDC dc, int width, int height) {
  HBITMAP made = CreateCompatibleBitmap(dc, width, height);
  gRecorder->Made.push_back(made);
  return made;
}
HGDIOBJ WINAPI RecordedSelectObject(HDC dc, HGDIOBJ object) {
  if (GetObjectType(object) == OBJ_BITMAP) gRecorder->Selected[dc] = object;
  return SelectObject(dc, object);
}
HBITMAP WINAPI RecordedCreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits,
                                        HANDLE section, DWORD offset) {
  HBITMAP made = CreateDIBSection(dc, info, usage, bits, section, offset);
  gRecorder->Made.push_back(made);
  return made;
}
BOOL WINAPI RecordedBitBlt(HDC dc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                           DWORD rop) {
  if (gRecorder->FailSquareCopies && (width > 1 || height > 1)) return FALSE;
  return BitBlt(dc, x, y, width, height, source, sourceX, sourceY, rop);
}
BOOL WINAPI RecordedDeleteObject(HGDIOBJ object) {
  for (const auto& [dc, selected] : gRecorder->Selected)
    if (selected == object) gRecorder->Faults.push_back("a bitmap deleted while selected");
  const BOOL deleted = DeleteObject(object);
  if (!deleted) gRecorder->Faults.push_back("DeleteObject failed");
  return deleted;
}
BOOL WINAPI RecordedDeleteDC(HDC dc) {
  gRecorder->Selected.erase(dc);
  const BOOL deleted = DeleteDC(dc);
  if (!deleted) gRecorder->Faults.push_back("DeleteDC failed");
  return deleted;
}

constexpr OSWin::TPixelReadCalls kRecordedCalls{
    RecordedGetPixel,     RecordedCreateCompatibleDC, RecordedCreateCompatibleBitmap, RecordedSelectObject,
    RecordedDeleteObject, RecordedDeleteDC,           RecordedCreateDIBSection,       RecordedBitBlt};

// An average reads its square in one copy, not pixel by pixel. A refused direct read is
// answered by a one-pixel copy, and a failed square copy by a read of each pixel; every
// context and bitmap is gone after the read; a one-pixel copy that fails too passes the
// invalid colour on, which an average counts as white.
TEST(WinColorSampler, ReadsThroughCopiesThatLeaveNoObject) {
  PlatformTest::TPatternWindow pattern(200, 200, kPatternSize, kPatternSize, SquaresPattern());
  ASSERT_TRUE(pattern.WaitShown());
  const POINT o = pattern.Origin();
  struct TCase {
    const char* name;
    bool failDirect, failCopy, failSquare;
    int x, y, size;
    TColor expected;
    int directReads;
    int copies;  // square and one-pixel copies, a context and a bitmap each
  };
  const TCase cases[] = {
      {"a direct read that succeeds makes no object", false, false, false, o.x + 5, o.y + 5, 1,
       Rgb(255, 0, 0), 1, 0},
      {"size 1 through the copy", true, false, false, o.x + 5, o.y + 5, 1, Rgb(255, 0, 0), 1, 1},
      {"off the screen the copy reads black", true, false, false, -5, -5, 1, 0, 1, 1},
      {"a failed copy passes the invalid colour on", true, true, false, o.x + 5, o.y + 5, 1, CLR_INVALID, 1,
       1},
      {"size 3 in one copy: 255 / 9 = 28.33", false, false, false, o.x + 5, o.y + 5, 3, Rgb(28, 0, 0), 0, 1},
      {"size 7 of one colour in one copy, direct reads refused", true, false, false, o.x + 8, o.y + 30, 7,
       Rgb(17, 34, 51), 0, 1},
      {"size 3 after a failed square copy, pixel by pixel", false, false, true, o.x + 5, o.y + 5, 3,
       Rgb(28, 0, 0), 9, 1},
      {"size 3 after a failed square copy, through nine copies", true, false, true, o.x + 5, o.y + 5, 3,
       Rgb(28, 0, 0), 9, 10},
      {"an average counts each failed copy as white", true, true, true, o.x + 5, o.y + 5, 3,
       Rgb(255, 255, 255), 9, 10},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TGdiRecorder recorder;
    recorder.FailDirectReads = c.failDirect;
    recorder.FailCopyReads = c.failCopy;
    recorder.FailSquareCopies = c.failSquare;
    gRecorder = &recorder;
    TColor got;
    {
      OSWin::TColorSampler sampler(kRecordedCalls);
      got = sampler.GetColor(c.x, c.y, c.size);
    }
    gRecorder = nullptr;
    EXPECT_EQ(got, c.expected);
    EXPECT_EQ(recorder.DirectReads, c.directReads);
    EXPECT_EQ(recorder.Made.size(), 2u * c.copies) << "a context and a bitmap per copy";
    for (HGDIOBJ object : recorder.Made)
      EXPECT_EQ(GetObjectType(object), 0u) << "an object survived the read";
    for (const std::string& fault : recorder.Faults) ADD_FAILURE() << fault;
  }
}

TEST(WinColorSampler, DrawZoomEnlargesTheSourceIntoTheDestination) {
  constexpr int kSize = 30;
  std::vector<std::uint32_t> pixels(kSize * kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) pixels[y * kSize + x] = Rgb(x * 8, y * 8, 200 - x * 4 - y * 2);
  PlatformTest::TPatternWindow pattern(300, 200, kSize, kSize, pixels);
  ASSERT_TRUE(pattern.WaitShown());
  const POINT o = pattern.Origin();

  constexpr int kCanvasSize = 120;
  constexpr TColor kMarker = 0x563412;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, kCanvasSize, kCanvasSize);
  ReleaseDC(nullptr, screen);
  HGDIOBJ old = SelectObject(memory, bitmap);
  HBRUSH brush = CreateSolidBrush(kMarker);
  RECT all{0, 0, kCanvasSize, kCanvasSize};
  FillRect(memory, &all, brush);
  DeleteObject(brush);

  OSWin::TColorSampler sampler;
  TCanvas canvas(memory);
  // Src (10, 10, 20, 20) of the pattern, enlarged ten times into (0, 0, 100, 100).
  sampler.DrawZoom(Bounds(o.x + 10, o.y + 10, 10, 10), TRect{0, 0, 100, 100}, canvas);

  SelectObject(memory, old);
  std::vector<std::uint32_t> out(kCanvasSize * kCanvasSize);
  BITMAPINFO info = TopDownBitmapInfo(kCanvasSize, kCanvasSize);
  ASSERT_EQ(GetDIBits(memory, bitmap, 0, kCanvasSize, out.data(), &info, DIB_RGB_COLORS), kCanvasSize);
  DeleteObject(bitmap);
  DeleteDC(memory);

  int wrong = 0;
  for (int y = 0; y < kCanvasSize; ++y) {
    for (int x = 0; x < kCanvasSize; ++x) {
      const TColor got = PlatformTest::SwapRedBlue(out[y * kCanvasSize + x]);
      const TColor expected = x < 100 && y < 100 ? pattern.At(10 + x / 10, 10 + y / 10) : kMarker;
      if (got != expected && ++wrong <= 5)
        ADD_FAILURE() << "canvas (" << x << ", " << y << "): " << std::hex << got << " instead of "
                      << expected;
    }
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
