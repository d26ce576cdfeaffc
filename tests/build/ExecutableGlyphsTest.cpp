// The twenty button glyphs that Tintwell.exe carries: read from the executable's resource
// directory as Windows finds them (RCDATA by name, language 3081), each a square palette
// PNG of its named size with a transparency chunk.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

using TBytes = std::vector<std::uint8_t>;

// Works at any offset without alignment, and throws rather than read past the end. The top byte is
// cast first because a byte promotes to a signed int, where a value of 0x80 or more shifted by 24
// would reach the sign bit. Bytes 78 56 34 12 give 0x12345678.
std::uint32_t Le32(std::span<const std::uint8_t> b, std::size_t at) {
  if (at + 4 > b.size()) throw std::out_of_range("past the end of the file");
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t Le16(std::span<const std::uint8_t> b, std::size_t at) {
  if (at + 2 > b.size()) throw std::out_of_range("past the end of the file");
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
// PNG stores its numbers with the highest byte first, unlike the PE file around it: 00 00 00 20 is
// 32.
std::uint32_t Be32(std::span<const std::uint8_t> b, std::size_t at) {
  if (at + 4 > b.size()) throw std::out_of_range("past the end of the picture");
  return (static_cast<std::uint32_t>(b[at]) << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3];
}

// The RCDATA resources of a 64-bit PE file: name -> (language -> bytes).
class TRcData {
 public:
  // The order matters: Offset needs the sections, and ReadTypes needs FRoot, which comes from
  // Offset.
  explicit TRcData(const TBytes& file) : FFile(file) {
    // The DOS header keeps the offset of the PE header at 0x3C. The optional header follows 24
    // bytes later, after the 4-byte signature and the 20-byte file header.
    const std::size_t nt = Le32(FFile, 0x3C);
    const std::size_t optional = nt + 24;
    const std::uint16_t sections = Le16(FFile, nt + 6);
    // The section table starts right after the optional header, whose size is stored in the file
    // header.
    const std::size_t table = optional + Le16(FFile, nt + 20);
    for (std::uint16_t i = 0; i < sections; ++i) {
      const std::size_t s = table + 40u * i;
      FSections.push_back({Le32(FFile, s + 12), Le32(FFile, s + 8), Le32(FFile, s + 20)});
    }
    // The data directories start at 112 in the 64-bit optional header (96 in the 32-bit one) and
    // take 8 bytes each.
    FRoot = Offset(Le32(FFile, optional + 112 + 2 * 8));  // data directory 2: resources
    ReadTypes();
  }

  const std::map<std::string, std::map<std::uint16_t, TBytes>>& Resources() const { return FResources; }

 private:
  struct TSection {
    std::uint32_t Address, Size, FileOffset;
  };

  // Turns an address in the loaded image into a position in the file. With a section at 0x5000
  // stored at 0x1200, address 0x5010 gives 0x1210.
  std::size_t Offset(std::uint32_t rva) const {
    for (const TSection& s : FSections)
      if (rva >= s.Address && rva < s.Address + s.Size) return s.FileOffset + (rva - s.Address);
    throw std::out_of_range("address outside every section");
  }

  // Entries of a resource directory: (name or id, offset of the entry's target).
  std::vector<std::pair<std::uint32_t, std::uint32_t>> Entries(std::size_t directory) const {
    // The 16-byte directory header ends with two counts, named entries and then numbered ones;
    // both kinds follow as one list of 8-byte entries.
    const std::size_t count = Le16(FFile, directory + 12) + Le16(FFile, directory + 14);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> entries;
    for (std::size_t i = 0; i < count; ++i)
      entries.emplace_back(Le32(FFile, directory + 16 + 8 * i), Le32(FFile, directory + 20 + 8 * i));
    return entries;
  }

  // A name is a 16-bit length followed by that many UTF-16 units. Keeping the low byte of each is
  // enough for ASCII names.
  std::string NameAt(std::uint32_t offset) const {
    const std::size_t at = FRoot + offset;
    std::string name;
    for (std::uint16_t i = 0, length = Le16(FFile, at); i < length; ++i)
      name += static_cast<char>(Le16(FFile, at + 2 + 2u * i));
    return name;
  }

  // Walks the three levels of the tree: type, name, language. The high bit of the first field
  // marks a name instead of a number, and that of the second a further directory instead of data.
  void ReadTypes() {
    constexpr std::uint32_t kRcData = 10, kDirectory = 0x80000000u, kNamed = 0x80000000u;
    for (auto [type, typeTarget] : Entries(FRoot)) {
      if (type != kRcData || !(typeTarget & kDirectory)) continue;
      for (auto [name, nameTarget] : Entries(FRoot + (typeTarget & ~kDirectory))) {
        if (!(name & kNamed) || !(nameTarget & kDirectory)) continue;
        auto& languages = FResources[NameAt(name & ~kNamed)];
        for (auto [language, dataEntry] : Entries(FRoot + (nameTarget & ~kDirectory))) {
          // Directory offsets count from FRoot, but the data entry holds an image address, so this
          // one goes through Offset.
          const std::size_t data = Offset(Le32(FFile, FRoot + dataEntry));
          const std::size_t size = Le32(FFile, FRoot + dataEntry + 4);
          if (data + size > FFile.size()) throw std::out_of_range("resource past the end of the file");
          languages[static_cast<std::uint16_t>(language)] =
              TBytes(FFile.begin() + data, FFile.begin() + data + size);
        }
      }
    }
  }

  // Held by reference, so the bytes must outlive this object.
  const TBytes& FFile;
  std::vector<TSection> FSections;
  std::size_t FRoot = 0;
  std::map<std::string, std::map<std::uint16_t, TBytes>> FResources;
};

struct TPngFacts {
  std::uint32_t Width = 0, Height = 0;
  int ColorType = -1;
  bool Palette = false, Transparency = false;
};

// The chunks before the picture data say what it is.
std::optional<TPngFacts> ReadPng(const TBytes& png) {
  const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  // A wrong signature gives nullopt; a chunk cut short makes Be32 or at() throw instead.
  if (png.size() < 8 || std::memcmp(png.data(), signature, 8) != 0) return std::nullopt;
  TPngFacts facts;
  for (std::size_t at = 8; at + 8 <= png.size();) {
    const std::uint32_t length = Be32(png, at);
    const std::string type(png.begin() + at + 4, png.begin() + at + 8);
    if (type == "IHDR") {
      facts.Width = Be32(png, at + 8);
      facts.Height = Be32(png, at + 12);
      facts.ColorType = png.at(at + 17);
    } else if (type == "PLTE") {
      facts.Palette = true;
    } else if (type == "tRNS") {
      facts.Transparency = true;
    } else if (type == "IDAT" || type == "IEND") {
      // PNG requires the palette and transparency chunks to come before the picture data, so
      // nothing of interest follows.
      break;
    }
    // Length, type and checksum take 4 bytes each around the data. IHDR has 13 bytes of data, so
    // the chunk after it starts at 8 + 12 + 13 = 33.
    at += 12 + static_cast<std::size_t>(length);
  }
  return facts;
}

// A missing file gives an empty vector, which the test checks before it parses anything.
TBytes ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return TBytes(std::istreambuf_iterator<char>(in), {});
}

TEST(ExecutableGlyphsTest, TwentySquarePalettePngsOfLanguage3081) {
  const TBytes exe = ReadFile(TINTWELL_EXE);
  ASSERT_FALSE(exe.empty()) << TINTWELL_EXE;
  const TRcData rcData(exe);
  constexpr std::uint16_t kEnglishAustralia = 3081;
  for (const char* prefix : {"CHECK_ON_", "CHECK_OFF_", "RADIO_ON_", "RADIO_OFF_"}) {
    for (std::uint32_t size : {16u, 20u, 24u, 28u, 32u}) {
      const std::string name = prefix + std::to_string(size);
      SCOPED_TRACE(name);
      auto resource = rcData.Resources().find(name);
      ASSERT_NE(resource, rcData.Resources().end());
      // Must hold before begin() below can be taken as the language in question.
      ASSERT_EQ(resource->second.size(), 1u) << "one language only";
      ASSERT_EQ(resource->second.begin()->first, kEnglishAustralia);
      const std::optional<TPngFacts> png = ReadPng(resource->second.begin()->second);
      ASSERT_TRUE(png) << "not a PNG";
      EXPECT_EQ(png->Width, size);
      EXPECT_EQ(png->Height, size);
      EXPECT_EQ(png->ColorType, 3) << "palette colours";
      EXPECT_TRUE(png->Palette);
      EXPECT_TRUE(png->Transparency);
    }
  }
}

}  // namespace
