// The version resource of an executable: its string values (ProductVersion, ProductName, ...).
#pragma once

#include <string>
#include <string_view>
#include <vector>

class TFileVersionInfo {
 public:
  // Reads the resource of the given file, or of the running executable when empty.
  explicit TFileVersionInfo(std::string_view fileName = {});

  bool HasInfo() const { return !FData.empty(); }
  // The value of a string such as "ProductVersion"; empty when the file has no such string.
  std::string Value(std::string_view name) const;

  std::string ProductName() const { return Value("ProductName"); }
  std::string ProductVersion() const { return Value("ProductVersion"); }
  std::string FileVersion() const { return Value("FileVersion"); }
  std::string FileDescription() const { return Value("FileDescription"); }

 private:
  std::vector<unsigned char> FData;
};
