/*
 * Tests the read-only registry wrapper against a real key. The fixture creates a scratch key under
 * the current user and writes values with the Windows API, so TRegistry is checked against data it
 * did not write itself. TRegistry then opens the key by name, and failures are expected as nullopt
 * or false, not as exceptions.
 */
#include <gtest/gtest.h>

#include <string>

#include "toolkit/Registry.h"

namespace {

class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs that run at the same time apart.
    FKeyName = "Software\\TintwellTest" + std::to_string(GetCurrentProcessId());
    // Widening character by character is enough because the name is plain ASCII.
    std::wstring wide(FKeyName.begin(), FKeyName.end());
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, wide.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &FKey,
                              nullptr),
              ERROR_SUCCESS);
  }
  void TearDown() override {
    RegCloseKey(FKey);
    std::wstring wide(FKeyName.begin(), FKeyName.end());
    // Removes the key with its values and any subkeys, after the fixture's own handle is closed.
    RegDeleteTreeW(HKEY_CURRENT_USER, wide.c_str());
  }

  void SetDword(const wchar_t* name, DWORD value) {
    RegSetValueExW(FKey, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
  }
  void SetString(const wchar_t* name, const std::wstring& value) {
    // The size is in bytes and includes the terminator: "1" takes (1 + 1) * 2 = 4 bytes.
    RegSetValueExW(FKey, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
  }

  std::string FKeyName;
  HKEY FKey = nullptr;
};

// A stored 0 must read as a present value and not as absent, and 0xFFFFFFFF must keep all 32 bits
// unsigned.
TEST_F(RegistryTest, ReadsWhatWasSet) {
  SetDword(L"AppsUseLightTheme", 0);
  SetDword(L"Large", 0xFFFFFFFF);
  SetString(L"Text", L"Gr\u00FCn");
  SetString(L"Empty", L"");

  TRegistry registry;
  ASSERT_TRUE(registry.OpenKeyReadOnly(FKeyName));
  EXPECT_TRUE(registry.ValueExists("AppsUseLightTheme"));
  EXPECT_EQ(registry.ReadInteger("AppsUseLightTheme"), std::optional<std::uint32_t>(0));
  EXPECT_EQ(registry.ReadInteger("Large"), std::optional<std::uint32_t>(0xFFFFFFFF));
  EXPECT_EQ(registry.ReadString("Text"), std::optional<std::string>("Gr\xC3\xBCn"));
  EXPECT_EQ(registry.ReadString("Empty"), std::optional<std::string>(""));
}

// The stored "1" is not converted to a number, nor the number to text: a value of another type
// reads as absent.
TEST_F(RegistryTest, FailuresReadAsAbsent) {
  SetString(L"Text", L"1");
  SetDword(L"Number", 1);
  const BYTE bytes[] = {1, 2, 3};
  RegSetValueExW(FKey, L"Binary", 0, REG_BINARY, bytes, sizeof(bytes));

  TRegistry registry;
  ASSERT_TRUE(registry.OpenKeyReadOnly(FKeyName));
  EXPECT_FALSE(registry.ValueExists("Missing"));
  EXPECT_EQ(registry.ReadInteger("Missing"), std::nullopt);
  EXPECT_EQ(registry.ReadString("Missing"), std::nullopt);
  EXPECT_EQ(registry.ReadInteger("Text"), std::nullopt);  // another type
  EXPECT_EQ(registry.ReadString("Number"), std::nullopt);
  EXPECT_EQ(registry.ReadInteger("Binary"), std::nullopt);

  TRegistry closed;  // no key open
  EXPECT_FALSE(closed.ValueExists("Number"));
  EXPECT_EQ(closed.ReadInteger("Number"), std::nullopt);
}

TEST_F(RegistryTest, MissingKeyIsNotCreated) {
  const std::string missing = FKeyName + "\\NoSuchKey";
  TRegistry registry;
  EXPECT_FALSE(registry.OpenKeyReadOnly(missing));
  EXPECT_EQ(registry.ReadInteger("AppsUseLightTheme"), std::nullopt);
  HKEY key = nullptr;
  std::wstring wide(missing.begin(), missing.end());
  // Asks Windows directly, since a key created by the failed attempt to open it would be found
  // here.
  EXPECT_NE(RegOpenKeyExW(HKEY_CURRENT_USER, wide.c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
}

}  // namespace
