#include "toolkit/DrawnText.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "toolkit/GdiObjects.h"

namespace {

constexpr UINT kKeptFormat = DT_NOPREFIX | DT_EXPANDTABS;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// The rightmost column of a top-down 32-bit bitmap with anything but white in it, or -1.
int RightmostInk(const std::uint32_t* bits, int width, int height) {
  int rightmost = -1;
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* row = bits + static_cast<std::size_t>(y) * width;
    for (int x = width - 1; x > rightmost; --x)
      if ((row[x] & kWhite) != kWhite) {
        rightmost = x;
        break;
      }
  }
  return rightmost;
}

}  // namespace

SIZE LineExtent(HDC dc, std::wstring_view text, UINT format) {
  RECT r{};
  DrawTextW(dc, text.data(), static_cast<int>(text.size()), &r,
            (format & kKeptFormat) | DT_SINGLELINE | DT_CALCRECT);
  return {r.right - r.left, r.bottom - r.top};
}

int DrawnTextWidth(HFONT font, std::wstring_view text, UINT format, int wrapWidth) {
  TMemoryDC dc;  // no window device context: those cost server round trips under Wine
  TSelectObject selectFont(dc.Get(), font);
  format = (format & kKeptFormat) | (wrapWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE);
  RECT measured{0, 0, std::max(wrapWidth, 0), 0};
  DrawTextW(dc.Get(), text.data(), static_cast<int>(text.size()), &measured, format | DT_CALCRECT);
  const int extent = measured.right - measured.left, height = measured.bottom - measured.top;
  if (text.empty() || height <= 0) return extent;
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc.Get(), &metrics);
  // Room for a drawing that reaches well past the extent, 32 bits deep so that the text is
  // smoothed (or not) as on the screen.
  const int box = wrapWidth > 0 ? wrapWidth : extent;
  const int reach = std::max(extent, box);
  const int width = reach + reach / 4 + 2 * std::max(static_cast<int>(metrics.tmHeight), 1);
  const BITMAPINFO info = TopDownBitmapInfo(width, height);
  void* bits = nullptr;
  TBitmapHandle bitmap(CreateDIBSection(dc.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!bitmap || !bits) return extent;
  std::memset(bits, 0xFF, static_cast<std::size_t>(width) * height * 4);
  TSelectObject selectBitmap(dc.Get(), bitmap.Get());
  SetBkMode(dc.Get(), TRANSPARENT);
  SetTextColor(dc.Get(), RGB(0, 0, 0));
  RECT drawn{0, 0, box, height};
  DrawTextW(dc.Get(), text.data(), static_cast<int>(text.size()), &drawn,
            format | DT_LEFT | DT_TOP | DT_NOCLIP);
  GdiFlush();
  const int ink = RightmostInk(static_cast<const std::uint32_t*>(bits), width, height);
  // One clear column after the last ink.
  return std::max(extent, ink + 2);
}
