// The ACO swatch file: layout, swatch conversions, the block and duplicate rules, errors.
#include <gtest/gtest.h>

#include "FilesTestSupport.h"
#include "files/ACOReadWrite.h"
#include "files/ColorListError.h"

namespace {

// Each test feeds TACOReadWrite from memory and checks the colours or the error text that come
// back. Read turns bytes into a colour list, ReadError turns the same path's EColorListError into
// text, and Block1 and Named build input from big-endian words. Writer tests inspect Data() and
// then pass it through Read, so both directions are checked against one layout: a version 1 block
// followed by a version 2 block that repeats the colours with names.
TColorList Read(const std::string& bytes) {
  TACOReadWrite file(bytes);
  TColorList colors;
  file.ReadColors(colors);
  return colors;
}

std::string ReadError(const std::string& bytes) {
  try {
    Read(bytes);
  } catch (const EColorListError& error) {
    return error.what();
  }
  // Returned when nothing was thrown, so a read that wrongly succeeds fails the comparison and
  // shows why. Exceptions of another type pass through.
  return "(no error)";
}

// One version 1 block of the given records (each five words).
std::string Block1(std::initializer_list<std::initializer_list<unsigned>> records) {
  // The count word comes from the records given, so a test that needs a wrong count must spell out
  // its words itself.
  std::string bytes = Words({1, static_cast<unsigned>(records.size())});
  for (const auto& record : records) bytes += Words(record);
  return bytes;
}

// A version 2 record: colour space, components and an ASCII name.
std::string Named(std::initializer_list<unsigned> record, const std::string& name) {
  // The length counts the closing zero: "Red" gives 4, and an empty name gives 1.
  std::string bytes = Words(record) + Words({0, static_cast<unsigned>(name.size() + 1)});
  // One word per char, which is a correct code unit for ASCII only. The cast keeps a char above
  // 127 from being sign-extended.
  for (const char c : name) bytes += Words({static_cast<unsigned char>(c)});
  return bytes + Words({0});
}

}  // namespace

TEST(ACOReadWriteTest, WritesTheExampleByteForByte) {
  TColorList colors;
  colors.Add("A", Rgb(255, 128, 0));
  TACOReadWrite file;
  file.WriteColors(colors);
  EXPECT_EQ(file.Data(), Fixture("one.aco"));

  const TColorList read = Read(Fixture("one.aco"));
  ASSERT_EQ(read.Count(), 1);
  EXPECT_EQ(read.Color(0), Rgb(255, 128, 0));
  EXPECT_EQ(read.Text(0), "A");
}

TEST(ACOReadWriteTest, ConvertsEveryColourSpace) {
  // RGB keeps the high byte, 0x12FF giving 0x12 = 18, and ignores the fourth word. In CMYK a word
  // of 0 takes its channel to 0 and 65535 leaves it at 255. Grey runs the other way on a scale of
  // 10000: 5000 gives 127.5, cut to 127, and anything beyond 10000 stays black.
  const struct {
    const char* Name;
    unsigned Space, W, X, Y, Z;
    TColor Expected;
  } cases[] = {
      {"rgb takes the high bytes", 0, 0x12FF, 0x0000, 0xFFFF, 0x1234, Rgb(18, 0, 255)},
      {"hsb red", 1, 0, 65535, 65535, 0, Rgb(255, 0, 0)},
      {"hsb hue 65535 reads as 0", 1, 65535, 65535, 65535, 0, Rgb(255, 0, 0)},
      {"hsb grey", 1, 12345, 0, 32768, 0, Rgb(128, 128, 128)},
      {"cmyk no cyan ink", 2, 0, 65535, 65535, 65535, Rgb(0, 255, 255)},
      {"cmyk half cyan", 2, 32768, 65535, 65535, 65535, Rgb(128, 255, 255)},
      {"cmyk full black", 2, 65535, 65535, 65535, 0, Rgb(0, 0, 0)},
      {"grey no ink", 8, 0, 1, 2, 3, Rgb(255, 255, 255)},
      {"grey half", 8, 5000, 0, 0, 0, Rgb(127, 127, 127)},
      {"grey full", 8, 10000, 0, 0, 0, Rgb(0, 0, 0)},
      {"grey beyond full", 8, 65535, 0, 0, 0, Rgb(0, 0, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const TColorList colors = Read(Block1({{c.Space, c.W, c.X, c.Y, c.Z}}));
    // Stops here on a wrong count, because Color(0) needs an entry.
    ASSERT_EQ(colors.Count(), 1);
    EXPECT_EQ(colors.Color(0), c.Expected);
  }
}

TEST(ACOReadWriteTest, OnlyTheLastBlockCounts) {
  // A later block replaces the colours of an earlier one even when it is empty. Input of no bytes
  // is an empty list too, not an error.
  EXPECT_EQ(Read(Fixture("v1_then_empty_v2.aco")).Count(), 0);
  EXPECT_EQ(Read(Words({2, 0})).Count(), 0);
  EXPECT_EQ(Read("").Count(), 0);
  // A version 1 block alone gives its colours without names.
  const TColorList colors = Read(Block1({{0, 0xFF00, 0, 0, 0}, {0, 0, 0xFF00, 0, 0}}));
  ASSERT_EQ(colors.Count(), 2);
  EXPECT_EQ(colors.Color(0), Rgb(255, 0, 0));
  EXPECT_EQ(colors.Color(1), Rgb(0, 255, 0));
  EXPECT_EQ(colors.Text(1), "");
}

TEST(ACOReadWriteTest, ANameFillsTheFirstUnnamedSwatchOfItsColour) {
  // Both records hold the same red, so only the names decide whether they merge.
  const auto block = [&](const std::string& first, const std::string& second) {
    return Words({2, 2}) + Named({0, 0xFF00, 0, 0, 0}, first) + Named({0, 0xFF00, 0, 0, 0}, second);
  };
  // With "" then "Red", the first record adds an unnamed red and the second gives it its name,
  // leaving one entry. In the reverse order no unnamed red is waiting when the second record
  // comes, so it is added.
  const struct {
    const char* Name;
    std::string First, Second;
    std::vector<std::string> Expected;
  } cases[] = {
      {"unnamed then named merge", "", "Red", {"Red"}},
      {"named then unnamed stay two", "Red", "", {"Red", ""}},
      {"two names stay two", "A", "B", {"A", "B"}},
      {"two unnamed stay two", "", "", {"", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const TColorList colors = Read(block(c.First, c.Second));
    std::vector<std::string> names;
    for (const auto& entry : colors.Entries()) names.push_back(entry.Text);
    EXPECT_EQ(names, c.Expected);
  }
}

TEST(ACOReadWriteTest, RaisesThePartsErrors) {
  const std::string one = Fixture("one.aco");
  // After a block the reader expects another version word: two extra zero bytes are read as
  // version 0, while a single one is half a word. In the count row, 2 records are announced but
  // only five words follow. A name length of 0 wraps to 65535 when the closing zero is taken off.
  const struct {
    const char* Name;
    std::string Bytes;
    std::string Expected;
  } cases[] = {
      {"lab colour space", Block1({{7, 0, 0, 0, 0}}), "Unsupported color space: 7"},
      {"colour space checked before components", Words({1, 1, 3}), "Unsupported color space: 3"},
      {"version 3", Words({3, 0}), "Unsupported version: 3"},
      {"two trailing zero bytes", one + std::string(2, '\0'), "Unsupported version: 0"},
      {"one trailing byte", one + std::string(1, '\0'), "Stream read error"},
      {"count larger than the data", Words({1, 2, 0, 0, 0, 0, 0}), "Stream read error"},
      {"name length 0 reads 65535 units", Words({2, 1, 0, 0, 0, 0, 0, 0, 0, 'A', 0}), "Stream read error"},
      {"name longer than the data", Words({2, 1, 0, 0, 0, 0, 0, 0, 9, 'A', 0}), "Stream read error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(ReadError(c.Bytes), c.Expected);
  }
}

TEST(ACOReadWriteTest, EveryCutOfAFileEndsInAReadErrorOrAWholeBlock) {
  const std::string bytes = Fixture("list.aco");
  const std::size_t firstBlock = 4 + 5 * 10;  // five version 1 records
  // Starts at 1 because zero bytes read as an empty list. The one cut that succeeds is at 54
  // bytes, where the version 1 block ends exactly; the others break off inside a header, record or
  // name.
  for (std::size_t size = 1; size < bytes.size(); ++size) {
    SCOPED_TRACE(size);
    if (size == firstBlock) {
      EXPECT_EQ(Read(bytes.substr(0, size)).Count(), 5);
    } else {
      EXPECT_EQ(ReadError(bytes.substr(0, size)), "Stream read error");
    }
  }
}

TEST(ACOReadWriteTest, NamesBeyondTheBasicPlaneTravelAsSurrogatePairs) {
  TColorList colors;
  colors.Add("\xF0\x9F\x98\x80x", Rgb(1, 2, 3));  // U+1F600 and x: three code units
  TACOReadWrite file;
  file.WriteColors(colors);
  const std::string& data = file.Data();
  // The version 2 record's length word counts both halves of the pair and the zero.
  EXPECT_EQ(data.substr(14 + 14, 4), Words({0, 4}));
  // The name starts at 32: 14 bytes of version 1 block, 4 of version 2 header, 10 of record and 4
  // for the zero and length words. 0x1F600 less 0x10000 is 0xF600, which splits into 0x3D and
  // 0x200, hence D83D and DE00.
  EXPECT_EQ(data.substr(32, 6), Words({0xD83D, 0xDE00, 'x'}));
  EXPECT_EQ(Read(data).Entries(), colors.Entries());
}

TEST(ACOReadWriteTest, RefusesMoreColoursThanTheCountHolds) {
  TColorList colors;
  for (int i = 0; i < TACOReadWrite::kMaxColors; ++i) colors.Add("", static_cast<TColor>(i));
  TACOReadWrite full;
  full.WriteColors(colors);
  // The count is one 16-bit word, so 65535 is the most a block can announce.
  EXPECT_EQ(full.Data().substr(0, 4), Words({1, 0xFFFF}));
  EXPECT_EQ(Read(full.Data()).Count(), TACOReadWrite::kMaxColors);

  colors.Add("", 0);
  TACOReadWrite tooMany;
  EXPECT_THROW(tooMany.WriteColors(colors), EColorListError);
  // The refusal leaves no partial data behind that a caller could save.
  EXPECT_TRUE(tooMany.Data().empty());
}

TEST(ACOReadWriteTest, CutsANameTooLongForItsLengthWord) {
  TColorList colors;
  colors.Add(std::string(70000, 'n'), Rgb(1, 2, 3));
  TACOReadWrite file;
  file.WriteColors(colors);
  const TColorList read = Read(file.Data());
  ASSERT_EQ(read.Count(), 1);
  // The length word holds at most 65535 and includes the closing zero, so 65534 units of the name
  // remain.
  EXPECT_EQ(read.Text(0), std::string(65534, 'n'));
}
