/*
 * Loads a file's version resource into memory once and then looks strings up in that copy, trying
 * one language table after another until one has the name; a file without a resource yields empty
 * values.
 */
#include "toolkit/FileVersionInfo.h"

#include <windows.h>

#include <cwchar>

#include "files/FileSystem.h"
#include "toolkit/WinString.h"

TFileVersionInfo::TFileVersionInfo(std::string_view fileName) {
  std::wstring path = Widen(fileName.empty() ? ExecutablePath() : fileName);
  if (path.empty()) return;
  DWORD ignored = 0;
  DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
  if (size == 0) return;
  FData.resize(size);
  // On failure the buffer is emptied, because HasInfo and Value take any bytes in it as a loaded
  // resource.
  if (!GetFileVersionInfoW(path.c_str(), 0, size, FData.data())) FData.clear();
}

std::string TFileVersionInfo::Value(std::string_view name) const {
  if (FData.empty()) return {};
  void* block = const_cast<unsigned char*>(FData.data());
  std::wstring wideName = Widen(name);

  // The string tables named by the translation list first, then the usual US English ones.
  struct TTranslation {
    WORD Language, CodePage;
  };
  std::vector<TTranslation> tables;
  void* list = nullptr;
  UINT listSize = 0;
  if (VerQueryValueW(block, L"\\VarFileInfo\\Translation", &list, &listSize) && list) {
    auto* entries = static_cast<const TTranslation*>(list);
    // The division drops an incomplete entry at the end.
    for (UINT i = 0; i < listSize / sizeof(TTranslation); ++i) tables.push_back(entries[i]);
  }
  tables.push_back({0x0409, 1200});
  tables.push_back({0x0409, 1252});

  for (const TTranslation& table : tables) {
    wchar_t query[64];
    // Language 0x0409 with code page 1200 gives \StringFileInfo\040904b0\, as both numbers are
    // written with four hexadecimal digits.
    std::swprintf(query, 64, L"\\StringFileInfo\\%04x%04x\\", table.Language, table.CodePage);
    std::wstring subBlock = query + wideName;
    void* value = nullptr;
    UINT length = 0;
    if (VerQueryValueW(block, subBlock.c_str(), &value, &length) && value) {
      // The length counts characters and may include the terminator.
      std::wstring_view text(static_cast<const wchar_t*>(value), length);
      if (std::size_t end = text.find(L'\0'); end != std::wstring_view::npos) text = text.substr(0, end);
      return Narrow(text);
    }
  }
  return {};
}
