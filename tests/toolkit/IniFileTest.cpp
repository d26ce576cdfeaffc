// The settings file object: reading rules, round trip of what the program does not know,
// damaged input and write failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "toolkit/IniFile.h"

namespace fs = std::filesystem;

namespace {

// A file as an editor saves "Unicode": the mark, then two bytes per unit in that order.
std::string Utf16File(std::u16string_view text, bool bigEndian) {
  // Both marks are U+FEFF, written high byte first or low byte first.
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  // Works on units, not characters, so surrogate pairs pass through as two units and a lone
  // surrogate is written as it stands, which the broken-input test relies on. For example, "A"
  // (0x0041) becomes 00 41 in big-endian order and 41 00 in little-endian order.
  for (const char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? high : low;
    bytes += bigEndian ? low : high;
  }
  return bytes;
}

// Gives each test a folder of its own and a path in it. The file itself does not exist until a
// test calls WriteFile or a TIniFile writes it, so a test can also start with no file.
class IniFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    // The random number keeps test runs that share the temporary folder from meeting in one
    // directory.
    FDir = fs::temp_directory_path() / ("tintwell-ini-" + std::to_string(random()));
    fs::create_directories(FDir);
    FPath = (FDir / "Tintwell.ini").string();
  }
  void TearDown() override {
    std::error_code ignored;
    // On POSIX systems, entries can be removed only from a folder that is writable, so the owner's
    // rights are added before the removal. Both calls report through the error code instead of
    // throwing, so a failed cleanup does not fail the test.
    fs::permissions(FDir, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(FDir, ignored);
  }

  void WriteFile(const std::string& text) const {
    // Binary mode keeps the line ends as given; text mode on Windows would turn each LF into CR
    // LF. Opening also empties an earlier file, and the stream closes on return, so a TIniFile
    // created next sees the whole text.
    std::ofstream out(FPath, std::ios::binary);
    out << text;
  }
  std::string ReadFile() const {
    std::ifstream in(FPath, std::ios::binary);
    // Stream buffer iterators deliver raw bytes, with spaces, line ends and zero bytes included,
    // so the comparisons are exact.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path FDir;
  std::string FPath;
};

TEST_F(IniFileTest, RoundTripKeepsUnknownSectionsKeysAndComments) {
  WriteFile(
      "; written by hand\r\n"
      "[Other]\r\n"
      "Foreign=keep me\r\n"
      "\r\n"
      "[Main]\r\n"
      "ZoomState=2\r\n"
      "Unknown = spaced value \r\n"
      "Language=Deutsch\r\n"
      "\r\n"
      "; trailing section\r\n"
      "[Last]\r\n"
      "X=1\r\n");
  {
    TIniFile ini(FPath);
    ini.WriteInteger("Main", "ZoomState", 0);        // in place
    ini.WriteString("Main", "Language", "English");  // in place
    ini.WriteBool("Main", "AutoCopy", true);         // new key after the section's last entry
    ini.WriteString("New", "Key", "v");              // new section at the end
    ini.UpdateFile();
  }
  // AutoCopy lands before the blank line, so the blank line and the comment stay with the section
  // that follows. The untouched Unknown line keeps its spaces around the equals sign and at its
  // end.
  EXPECT_EQ(ReadFile(),
            "; written by hand\r\n"
            "[Other]\r\n"
            "Foreign=keep me\r\n"
            "\r\n"
            "[Main]\r\n"
            "ZoomState=0\r\n"
            "Unknown = spaced value \r\n"
            "Language=English\r\n"
            "AutoCopy=1\r\n"
            "\r\n"
            "; trailing section\r\n"
            "[Last]\r\n"
            "X=1\r\n"
            "[New]\r\n"
            "Key=v\r\n");

  // A fresh object reads the result from disk. The spaces around a value are trimmed in reading,
  // though the file still holds them.
  TIniFile again(FPath);
  EXPECT_EQ(again.ReadString("Main", "Unknown", "?"), "spaced value");
  EXPECT_EQ(again.ReadString("Other", "Foreign", "?"), "keep me");
  EXPECT_EQ(again.ReadInteger("Main", "ZoomState", 1), 0);
}

TEST_F(IniFileTest, NewFileHoldsKeysInWritingOrder) {
  {
    TIniFile ini(FPath);  // no file yet
    EXPECT_TRUE(ini.ReadBool("Main", "PartnerLink", true));
    // Writes the same value that the read above returned as its default. The key must still reach
    // the file: a default handed out does not count as a stored value.
    ini.WriteBool("Main", "PartnerLink", true);
    ini.WriteInteger("Main", "Separator", 44);
    ini.WriteBool("Main", "AutoCopy", false);
    ini.WriteInteger("Main", "Hotkey", 32856);
    ini.WriteInteger("Main", "ColorChart", -1);
    ini.WriteString("Main", "Language", "English");
  }  // written when released
  EXPECT_EQ(ReadFile(),
            "[Main]\r\nPartnerLink=1\r\nSeparator=44\r\nAutoCopy=0\r\nHotkey=32856\r\n"
            "ColorChart=-1\r\nLanguage=English\r\n");
}

TEST_F(IniFileTest, ReadingRules) {
  WriteFile(
      "[Main]\n"
      "One=1\n"
      "OneText=1abc\n"
      "Zero=0\n"
      "Yes=yes\n"
      "True=true\n"
      "Empty=\n"
      "Blank=   \n"
      "Spaced=  42  \n"
      "Negative=-7\n"
      "Plus=+5\n"
      "PlusMinus=+-5\n"
      "Max=2147483647\n"
      "Min=-2147483648\n"
      "TooBig=2147483648\n"
      "Hex=0x10\n"
      "Dollar=$8058\n"
      "Trailing=12abc\n"
      "Fraction=1.5\n"
      "Sign=-\n"
      "Word=NoSuchLanguage\n");
  TIniFile ini(FPath);

  struct TCase {
    const char* Key;
    std::optional<std::int32_t> Integer;  // nullopt: reads as missing
    std::optional<bool> Bool;             // nullopt: reads as missing
  };
  // An integer must be a whole decimal number with at most one sign, within 32 bits; anything else
  // reads as missing and is not clamped, so 2147483648 gives the default. A Bool looks at the
  // first character after trimming: "1abc", "12abc" and "1.5" are true, while "42", "yes" and even
  // "true" are false. Only an empty or blank value, or a missing key, gives the Bool default.
  const TCase cases[] = {
      {"One", 1, true},
      {"OneText", std::nullopt, true},
      {"Zero", 0, false},
      {"Yes", std::nullopt, false},
      {"True", std::nullopt, false},
      {"Empty", std::nullopt, std::nullopt},
      {"Blank", std::nullopt, std::nullopt},
      {"Spaced", 42, false},
      {"Negative", -7, false},
      {"Plus", 5, false},
      {"PlusMinus", std::nullopt, false},
      {"Max", 2147483647, false},
      {"Min", INT32_MIN, false},
      {"TooBig", std::nullopt, false},
      {"Hex", std::nullopt, false},
      {"Dollar", std::nullopt, false},
      {"Trailing", std::nullopt, true},
      {"Fraction", std::nullopt, true},
      {"Sign", std::nullopt, false},
      {"Word", std::nullopt, false},
      {"Missing", std::nullopt, std::nullopt},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Key);
    // Two different defaults tell "read as missing" from a value that happens to match.
    if (c.Integer) {
      EXPECT_EQ(ini.ReadInteger("Main", c.Key, 111), *c.Integer);
      EXPECT_EQ(ini.ReadInteger("Main", c.Key, 222), *c.Integer);
    } else {
      EXPECT_EQ(ini.ReadInteger("Main", c.Key, 111), 111);
      EXPECT_EQ(ini.ReadInteger("Main", c.Key, 222), 222);
    }
    if (c.Bool) {
      EXPECT_EQ(ini.ReadBool("Main", c.Key, false), *c.Bool);
      EXPECT_EQ(ini.ReadBool("Main", c.Key, true), *c.Bool);
    } else {
      EXPECT_FALSE(ini.ReadBool("Main", c.Key, false));
      EXPECT_TRUE(ini.ReadBool("Main", c.Key, true));
    }
  }

  // An empty string value is the empty text, not the default.
  EXPECT_EQ(ini.ReadString("Main", "Empty", "NoSuchLanguage"), "");
  EXPECT_EQ(ini.ReadString("Main", "Missing", "NoSuchLanguage"), "NoSuchLanguage");
  EXPECT_EQ(ini.ReadString("Main", "Word", ""), "NoSuchLanguage");
  // Names match without regard to case.
  EXPECT_EQ(ini.ReadInteger("MAIN", "negative", 0), -7);
  // One exists in [Main] with the value 1, so getting 9 shows that a missing section is not
  // replaced by another one.
  EXPECT_EQ(ini.ReadInteger("Other", "One", 9), 9);
}

TEST_F(IniFileTest, FirstOfDuplicatesCountsAndIsTheOneWritten) {
  WriteFile("[Main]\r\nKey=first\r\nkey=second\r\n[main]\r\nOther=x\r\n");
  {
    TIniFile ini(FPath);
    EXPECT_EQ(ini.ReadString("Main", "Key", ""), "first");
    EXPECT_EQ(ini.ReadString("Main", "Other", "none"), "none");  // only the first [Main] counts
    // "KEY" finds the line "Key=first". The value is replaced, but the name keeps the spelling it
    // has in the file, and the later "key" line is left as it was.
    ini.WriteString("Main", "KEY", "new");
  }
  EXPECT_EQ(ReadFile(), "[Main]\r\nKey=new\r\nkey=second\r\n[main]\r\nOther=x\r\n");
}

TEST_F(IniFileTest, EncodingAndLineEnds) {
  // Mixes a lone CR, a lone LF, a CR LF and a last line with no end at all. The literal is split
  // after \xA7 because the "a" of "ais" is a hex digit and would be read as part of the escape.
  WriteFile(
      "\xEF\xBB\xBF[Main]\rA=1\nB=Fran\xC3\xA7"
      "ais\r\nC=3");
  TIniFile ini(FPath);
  EXPECT_EQ(ini.ReadInteger("Main", "A", 0), 1);
  EXPECT_EQ(ini.ReadString("Main", "B", ""),
            "Fran\xC3\xA7"
            "ais");
  EXPECT_EQ(ini.ReadInteger("Main", "C", 0), 3);
}

// Each editor that saved the file may have put a mark of its own in front.
TEST_F(IniFileTest, EveryLeadingByteOrderMarkIsSkipped) {
  for (const int marks : {1, 2, 3}) {
    SCOPED_TRACE(marks);
    std::string bom;
    for (int i = 0; i < marks; ++i) bom += "\xEF\xBB\xBF";
    WriteFile(bom + "[Main]\r\nA=1\r\n");
    {
      TIniFile ini(FPath);
      EXPECT_EQ(ini.ReadInteger("Main", "A", 0), 1);
      // The added key forces a rewrite, which shows that the marks are dropped on writing: the
      // expected file starts directly with "[Main]".
      ini.WriteInteger("Main", "B", 2);
    }
    EXPECT_EQ(ReadFile(), "[Main]\r\nA=1\r\nB=2\r\n");
  }
}

TEST_F(IniFileTest, Utf16FilesAreReadAndWrittenBackInTheirOwnByteOrder) {
  // The user's section holds letters beyond Latin-1, a character outside the BMP (a
  // surrogate pair), a comment and a blank line.
  const std::u16string mine = u"[Mine]\r\nName=Zo\u00EB \u6771\u4EAC \U0001F600\r\n; my note\r\n\r\n";
  for (const bool bigEndian : {false, true}) {
    SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
    WriteFile(Utf16File(mine + u"[Main]\r\nZoomState=3\r\nAutoSave=0\r\n", bigEndian));
    {
      TIniFile ini(FPath);
      EXPECT_EQ(ini.ReadInteger("Main", "ZoomState", 1), 3);
      EXPECT_FALSE(ini.ReadBool("Main", "AutoSave", true));
      // Values come out as UTF-8 whatever the file's encoding. U+1F600, two UTF-16 units in the
      // file, arrives as the four bytes F0 9F 98 80.
      EXPECT_EQ(ini.ReadString("Mine", "Name", ""), "Zo\xC3\xAB \xE6\x9D\xB1\xE4\xBA\xAC \xF0\x9F\x98\x80");
      ini.WriteInteger("Main", "ZoomState", 2);
      ini.WriteBool("Main", "AutoCopy", true);
      ini.UpdateFile();
    }
    // The expected bytes include the mark, so the file must keep both its mark and its byte order,
    // with the user's section unchanged in front.
    EXPECT_EQ(ReadFile(),
              Utf16File(mine + u"[Main]\r\nZoomState=2\r\nAutoSave=0\r\nAutoCopy=1\r\n", bigEndian));
  }
}

// Broken UTF-16 (a lone high or low surrogate, an odd byte at the end) reads as far as it
// goes: each lone surrogate is U+FFFD, the odd byte is dropped, and every line and section
// stays in place.
TEST_F(IniFileTest, BrokenUtf16KeepsTheSectionsWithReplacementCharacters) {
  const std::u16string before =
      u"[Mine]\r\nHigh=a\xD800"
      u"b\r\nLow=\xDC00\r\n[Main]\r\nZoomState=3\r\n";
  const std::u16string after =
      u"[Mine]\r\nHigh=a\xFFFD"
      u"b\r\nLow=\xFFFD\r\n[Main]\r\nZoomState=0\r\n";
  for (const bool bigEndian : {false, true}) {
    SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
    // One byte after complete two-byte units makes the odd end. It belongs to no unit, so the
    // expected text has nothing in its place.
    WriteFile(Utf16File(before, bigEndian) + "\x41");
    {
      TIniFile ini(FPath);
      EXPECT_EQ(ini.ReadInteger("Main", "ZoomState", 1), 3);
      EXPECT_EQ(ini.ReadString("Mine", "High", ""),
                "a\xEF\xBF\xBD"
                "b");
      EXPECT_EQ(ini.ReadString("Mine", "Low", ""), "\xEF\xBF\xBD");
      // Only a change makes the object write the file, so this also brings the replacement
      // characters to disk, as the comparison below expects.
      ini.WriteInteger("Main", "ZoomState", 0);
    }
    EXPECT_EQ(ReadFile(), Utf16File(after, bigEndian));
  }
}

// Only a mark at the very start selects UTF-16; bytes like it behind a UTF-8 mark are text.
TEST_F(IniFileTest, BytesLikeAUtf16MarkBehindAUtf8MarkStayUtf8) {
  for (const std::string like : {"\xFF\xFE", "\xFE\xFF"}) {
    SCOPED_TRACE(like == "\xFF\xFE" ? "FF FE" : "FE FF");
    WriteFile("\xEF\xBB\xBF" + like + "\r\n[Main]\r\nZoomState=3\r\n");
    {
      TIniFile ini(FPath);
      EXPECT_EQ(ini.ReadInteger("Main", "ZoomState", 1), 3);
      ini.WriteInteger("Main", "ZoomState", 2);
    }
    // Here the UTF-8 mark has to survive the rewrite. Without it the file would begin with FF FE
    // or FE FF and be taken for UTF-16 on the next read, which the line below checks.
    EXPECT_EQ(ReadFile(), "\xEF\xBB\xBF" + like + "\r\n[Main]\r\nZoomState=2\r\n");
    EXPECT_EQ(TIniFile(FPath).ReadInteger("Main", "ZoomState", 1), 2);
  }
}

TEST_F(IniFileTest, DamagedFileReadsWhatIsReadableAndKeepsTheRest) {
  // The explicit length is needed because the text begins with a zero byte, where a plain C string
  // would end. The 13 bytes are four binary ones, eight for " garbage" and the literal's closing
  // zero.
  const std::string junk = std::string("\x00\x01\xFF\xFE garbage", 13);
  WriteFile(
      "Orphan=before any section\r\n"
      "[Main\r\n"
      "NoEquals\r\n"
      "=no key\r\n" +
      junk +
      "\r\n"
      "[Main]\r\n"
      "ZoomState=3\r\n"
      "Half=\xC3\r\n"
      "[]\r\n"
      "Nameless=1\r\n");
  {
    TIniFile ini(FPath);
    EXPECT_EQ(ini.ReadInteger("Main", "ZoomState", 1), 3);
    EXPECT_EQ(ini.ReadString("Main", "Half", ""), "\xC3");  // bytes pass through unchanged
    // A key in front of the first section belongs to none, and "[Main" without its bracket does
    // not open one.
    EXPECT_EQ(ini.ReadString("Main", "Orphan", "none"), "none");
    EXPECT_EQ(ini.ReadString("Main", "NoEquals", "none"), "none");
    // "[]" is a section whose name is empty, so the empty name reaches its keys.
    EXPECT_EQ(ini.ReadString("", "Nameless", "none"), "1");
    ini.WriteInteger("Main", "ZoomState", 0);
  }
  // Lines that could not be understood come back byte for byte and in place; ZoomState is the one
  // line that differs.
  EXPECT_EQ(ReadFile(),
            "Orphan=before any section\r\n"
            "[Main\r\n"
            "NoEquals\r\n"
            "=no key\r\n" +
                junk +
                "\r\n"
                "[Main]\r\n"
                "ZoomState=0\r\n"
                "Half=\xC3\r\n"
                "[]\r\n"
                "Nameless=1\r\n");
}

TEST_F(IniFileTest, LineBreaksInWrittenTextCannotAddKeys) {
  {
    TIniFile ini(FPath);
    ini.WriteString("Main", "Language", "English\r\nHotkey=0");
  }
  TIniFile ini(FPath);
  // CR and LF each turn into a space, hence the two spaces. The value may itself hold an equals
  // sign, since the first one on the line ends the key.
  EXPECT_EQ(ini.ReadString("Main", "Language", ""), "English  Hotkey=0");
  EXPECT_EQ(ini.ReadInteger("Main", "Hotkey", 32856), 32856);
}

TEST_F(IniFileTest, NothingWrittenWithoutChanges) {
  {
    TIniFile ini(FPath);
    // Reading a missing key returns the default without recording it, so the UpdateFile that
    // follows has nothing to write and creates no file.
    ini.ReadBool("Main", "AutoSave", true);
    ini.UpdateFile();
  }
  EXPECT_FALSE(fs::exists(FPath));

  WriteFile("[Main]\nA=1\n");  // LF kept: nothing changed, nothing rewritten
  {
    TIniFile ini(FPath);
    // Writing the value already stored does not count as a change.
    ini.WriteInteger("Main", "A", 1);
  }
  EXPECT_EQ(ReadFile(), "[Main]\nA=1\n");
}

TEST_F(IniFileTest, WriteFailureRaisesNamingTheFile) {
  const std::string path = (FDir / "missing-folder" / "Tintwell.ini").string();
  // Created outside the try block: a path that cannot be opened must not raise here, since a
  // missing file reads as an empty one. The error is due when UpdateFile cannot create the file in
  // a folder that does not exist.
  TIniFile ini(path);
  ini.WriteBool("Main", "AutoSave", true);
  try {
    ini.UpdateFile();
    FAIL() << "no error raised";
  } catch (const TIniFileError& e) {
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
  }
  // The release still tries once more, silently.
}

}  // namespace
