/*
 * Checks reading and drawing PNG pictures with images built in memory, so no picture files are
 * needed. The helpers write a complete one-row PNG, with its chunks, checksums and uncompressed
 * data, from a list of RGBA bytes. The tests load these bytes, look at the decoded pixels, and
 * draw them on a bitmap canvas to see the blending. Input that can't be loaded must leave the
 * picture empty.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "toolkit/BitmapCanvas.h"
#include "toolkit/PngImage.h"

namespace {
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    // 0 - (crc & 1) is all ones when the lowest bit is set and 0 otherwise, so the polynomial is
    // applied only for a set bit, without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  // The checksum covers the type and the data but not the length, so these two are joined first.
  // For IEND the length is 0 and the checksum is taken over the four letters alone.
  std::vector<std::uint8_t> body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  out.insert(out.end(), body.begin(), body.end());
  PutBigEndian(out, Crc32(body.data(), body.size()));
}

// A PNG of one row of RGBA pixels, its data in one stored (uncompressed) deflate block.
std::vector<std::uint8_t> OneRowPng(const std::vector<std::uint8_t>& rgba) {
  std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  std::vector<std::uint8_t> header;
  PutBigEndian(header, static_cast<std::uint32_t>(rgba.size() / 4));
  PutBigEndian(header, 1);
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA
  PutChunk(png, "IHDR", header);
  std::vector<std::uint8_t> raw{0};  // filter type none
  raw.insert(raw.end(), rgba.begin(), rgba.end());
  std::vector<std::uint8_t> zlib{0x78, 0x01, 0x01};
  auto length = static_cast<std::uint16_t>(raw.size());
  // A stored block gives its length low byte first, followed by the complement. Three pixels make
  // 1 + 12 = 13 bytes, written as 0D 00 F2 FF. With 16 bits for the length, the row with its
  // filter byte can have at most 65535 bytes.
  zlib.insert(zlib.end(), {static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8),
                           static_cast<std::uint8_t>(~length), static_cast<std::uint8_t>(~length >> 8)});
  zlib.insert(zlib.end(), raw.begin(), raw.end());
  std::uint32_t a = 1, b = 0;
  // Adler-32 over the uncompressed bytes. The order matters: b has to add the value of a that
  // already includes this byte. Unlike the block length, the sum is stored high byte first.
  for (std::uint8_t byte : raw) a = (a + byte) % 65521, b = (b + a) % 65521;
  PutBigEndian(zlib, (b << 16) | a);
  PutChunk(png, "IDAT", zlib);
  PutChunk(png, "IEND", {});
  return png;
}
}  // namespace

TEST(PngImageTest, PixelsComeOutAsStraightBlueGreenRedAlpha) {
  TPngImage image;
  ASSERT_TRUE(image.LoadFromBytes(OneRowPng({255, 0, 0, 255, 0, 0, 255, 128, 10, 20, 30, 0})));
  EXPECT_EQ(image.Width(), 3);
  EXPECT_EQ(image.Height(), 1);
  EXPECT_EQ(image.ScanLine(0)[0], 0xFFFF0000u);
  // Blue stays at 255 beside an alpha of 128 (0x80); premultiplied it would have been 128.
  EXPECT_EQ(image.ScanLine(0)[1], 0x800000FFu);
  // Only the alpha is checked, as the colour of an invisible pixel has no effect.
  EXPECT_EQ(image.ScanLine(0)[2] >> 24, 0u);
}

TEST(PngImageTest, DrawingKeepsTheTransparency) {
  TPngImage image;
  ASSERT_TRUE(image.LoadFromBytes(OneRowPng({255, 0, 0, 255, 0, 0, 255, 128, 10, 20, 30, 0})));
  TBitmapCanvas canvas(3, 1);
  canvas.FillRect({0, 0, 3, 1}, 0xFFFFFF);
  image.Draw(canvas.Handle(), 0, 0);
  EXPECT_EQ(canvas.Pixel(0, 0), 0x0000FFu);  // opaque red ($00BBGGRR)
  TColor half = canvas.Pixel(1, 0);          // half-transparent blue over white
  // Over white, red and green become 255 * (255 - 128) / 255 = 127, with 1 allowed for rounding.
  // Blue is 255 in both the picture and the background, so it stays 255.
  EXPECT_NEAR(static_cast<int>(half & 0xFF), 127, 1);
  EXPECT_NEAR(static_cast<int>((half >> 8) & 0xFF), 127, 1);
  EXPECT_EQ(half >> 16, 0xFFu);
  EXPECT_EQ(canvas.Pixel(2, 0), 0xFFFFFFu) << "fully transparent";
}

TEST(PngImageTest, MissingResourceOrGarbageGivesAnEmptyPicture) {
  TPngImage image;
  EXPECT_FALSE(image.LoadFromResource(L"CHECK_ON_99"));
  EXPECT_TRUE(image.Empty());
  // Five bytes are fewer than the eight of the PNG signature, so loading fails at the very start.
  const std::vector<std::uint8_t> garbage{1, 2, 3, 4, 5};
  EXPECT_FALSE(image.LoadFromBytes(garbage));
  EXPECT_TRUE(image.Empty());
}
