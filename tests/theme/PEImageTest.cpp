// The readers of a mapped 64-bit image, over a small image laid out by hand: two imported
// DLLs and one delay-loaded DLL whose name table also imports by ordinal.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "theme/model/PEImage.h"

namespace {
constexpr std::uint32_t kNtHeaders = 0x80;
constexpr std::uint32_t kDirectories = kNtHeaders + 0x88;
constexpr std::uint64_t kByOrdinal = 1ULL << 63;

// A buffer with the layout of a loaded image; every offset below is an RVA.
class TImageBuilder {
 public:
  TImageBuilder() : FWords(1024, 0) {
    Put16(0, 0x5A4D);
    Put32(0x3C, kNtHeaders);
    Put32(kNtHeaders, 0x00004550);
  }

  std::uint8_t* Base() { return reinterpret_cast<std::uint8_t*>(FWords.data()); }
  void Put16(std::uint32_t at, std::uint16_t v) { std::memcpy(Base() + at, &v, 2); }
  void Put32(std::uint32_t at, std::uint32_t v) { std::memcpy(Base() + at, &v, 4); }
  void Put64(std::uint32_t at, std::uint64_t v) { std::memcpy(Base() + at, &v, 8); }
  std::uint32_t Text(std::uint32_t at, const std::string& text) {
    std::memcpy(Base() + at, text.c_str(), text.size() + 1);
    return at;
  }
  void Directory(std::uint32_t index, std::uint32_t rva, std::uint32_t size) {
    Put32(kDirectories + 8 * index, rva);
    Put32(kDirectories + 8 * index + 4, size);
  }
  std::uint64_t* Slot(std::uint32_t at) { return reinterpret_cast<std::uint64_t*>(Base() + at); }

 private:
  std::vector<std::uint64_t> FWords;  // 8 KB, aligned for the 64-bit tables
};

// Imports: KERNEL32.dll (table at 0x600) and USER32.dll (table at 0x640, three functions).
// Delay imports: UXTHEME.dll, names at 0x700 (by ordinal, OpenThemeData, DrawThemeText),
// slots at 0x740 holding the stubs' addresses.
TImageBuilder SampleImage() {
  TImageBuilder image;
  image.Directory(1, 0x400, 3 * 20);
  image.Put32(0x400 + 12, image.Text(0x500, "KERNEL32.dll"));
  image.Put32(0x400 + 16, 0x600);
  image.Put32(0x414 + 12, image.Text(0x520, "USER32.dll"));
  image.Put32(0x414 + 16, 0x640);  // the third descriptor stays zero: the end of the list
  image.Put64(0x600, 0x7000);
  image.Put64(0x640, 0x1111);
  image.Put64(0x648, 0x2222);
  image.Put64(0x650, 0x3333);

  image.Directory(13, 0x480, 2 * 32);
  image.Put32(0x480 + 4, image.Text(0x540, "UXTHEME.dll"));
  image.Put32(0x480 + 12, 0x740);
  image.Put32(0x480 + 16, 0x700);
  image.Text(0x582, "OpenThemeData");
  image.Text(0x5A2, "DrawThemeText");
  image.Text(0x5C2, "DrawThemeBackground");
  // Read as a name, this ordinal entry would name DrawThemeBackground.
  image.Put64(0x700, kByOrdinal | 0x5C0);
  image.Put64(0x708, 0x580);
  image.Put64(0x710, 0x5A0);
  image.Put64(0x740, 0xAAAA);
  image.Put64(0x748, 0xBBBB);
  image.Put64(0x750, 0xCCCC);
  return image;
}
}  // namespace

TEST(PEImageTest, NamesMatchWithLettersFoldedOnly) {
  struct TCase {
    const char* A;
    const char* B;
    bool Same;
  };
  const TCase cases[] = {
      {"user32.dll", "USER32.dll", true},  {"USER32.DLL", "user32.dll", true},
      {"user32", "user32.dll", false},     {"user32.dll", "user32", false},
      {"user33.dll", "user32.dll", false}, {"", "", true},
      {"user32_dll", "user32.dll", false}, {"[", "{", false},  // only a-z fold
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.A) + " / " + c.B);
    EXPECT_EQ(SameImportName(c.A, c.B), c.Same);
  }
}

TEST(PEImageTest, DataDirectoryNeedsBothSignatures) {
  TImageBuilder image = SampleImage();
  TDataDirectory entry;
  EXPECT_EQ(FindDataDirectory(image.Base(), 1, &entry), image.Base() + 0x400);
  EXPECT_EQ(entry.Size, 60u);

  // A missing directory is the base itself, and its size ends every walk.
  entry = {};
  EXPECT_EQ(FindDataDirectory(image.Base(), 5, &entry), image.Base());
  EXPECT_EQ(entry.VirtualAddress, 0u);
  EXPECT_EQ(entry.Size, 0u);

  TImageBuilder noPe = SampleImage();
  noPe.Put32(kNtHeaders, 0x00004551);
  entry = {7, 7};
  EXPECT_EQ(FindDataDirectory(noPe.Base(), 1, &entry), nullptr);
  EXPECT_EQ(entry.VirtualAddress, 7u) << "untouched without a result";
  TImageBuilder noMz = SampleImage();
  noMz.Put16(0, 0x4D5A);
  EXPECT_EQ(FindDataDirectory(noMz.Base(), 1, &entry), nullptr);
  EXPECT_EQ(FindImportDescriptor(noMz.Base(), "USER32.dll"), nullptr);
  EXPECT_EQ(FindDelayImportDescriptor(noMz.Base(), "UXTHEME.dll"), nullptr);
}

TEST(PEImageTest, ImportTableOfADllByFoldedName) {
  TImageBuilder image = SampleImage();
  EXPECT_EQ(FindImportDescriptor(image.Base(), "user32.dll"), image.Slot(0x640));
  EXPECT_EQ(FindImportDescriptor(image.Base(), "kernel32.DLL"), image.Slot(0x600));
  EXPECT_EQ(FindImportDescriptor(image.Base(), "user32"), nullptr) << "a prefix is another name";
  EXPECT_EQ(FindImportDescriptor(image.Base(), "gdi32.dll"), nullptr);

  TImageBuilder noImports = SampleImage();
  noImports.Directory(1, 0, 0);
  EXPECT_EQ(FindImportDescriptor(noImports.Base(), "user32.dll"), nullptr);
}

TEST(PEImageTest, SlotOfAnAddress) {
  TImageBuilder image = SampleImage();
  std::uint64_t* table = image.Slot(0x640);
  EXPECT_EQ(FindImportSlot(table, 0x2222), image.Slot(0x648));
  EXPECT_EQ(FindImportSlot(table, 0x3333), image.Slot(0x650));
  EXPECT_EQ(FindImportSlot(table, 0x7000), nullptr) << "the walk stops at the zero slot";

  // A table that starts with 0 is empty, whatever follows.
  image.Put64(0x640, 0);
  EXPECT_EQ(FindImportSlot(table, 0x2222), nullptr);
}

TEST(PEImageTest, DelayImportSlotByName) {
  TImageBuilder image = SampleImage();
  const std::uint8_t* uxtheme = FindDelayImportDescriptor(image.Base(), "uxtheme.dll");
  ASSERT_EQ(uxtheme, image.Base() + 0x480);
  EXPECT_EQ(FindDelayImportDescriptor(image.Base(), "uxtheme"), nullptr);
  EXPECT_EQ(FindDelayImportDescriptor(image.Base(), "comctl32.dll"), nullptr);

  EXPECT_EQ(FindDelayImportSlot(image.Base(), uxtheme, "OpenThemeData"), image.Slot(0x748));
  EXPECT_EQ(FindDelayImportSlot(image.Base(), uxtheme, "drawthemetext"), image.Slot(0x750));
  EXPECT_EQ(FindDelayImportSlot(image.Base(), uxtheme, "DrawThemeBackground"), nullptr)
      << "an entry that imports by ordinal has no name";
  EXPECT_EQ(FindDelayImportSlot(image.Base(), uxtheme, "DrawThemeEdge"), nullptr);

  TImageBuilder noDelay = SampleImage();
  noDelay.Directory(13, 0, 0);
  EXPECT_EQ(FindDelayImportDescriptor(noDelay.Base(), "uxtheme.dll"), nullptr);
}
