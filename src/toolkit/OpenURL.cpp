#include "toolkit/OpenURL.h"

#include <windows.h>
// The shell and COM headers need the definitions of windows.h first.
#include <objbase.h>
#include <shellapi.h>

#include <array>

#include "toolkit/WinString.h"

namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool IsOpenableURL(std::string_view url) {
  constexpr std::array<std::string_view, 3> kSchemes = {"http://", "https://", "mailto:"};
  bool known = false;
  for (std::string_view scheme : kSchemes)
    if (StartsWithIgnoringCase(url, scheme) && url.size() > scheme.size()) known = true;
  if (!known) return false;
  // Control characters and spaces have no place in an address; the shell would split or
  // reinterpret it.
  for (unsigned char c : url)
    if (c <= ' ' || c == 0x7F) return false;
  return true;
}

bool OpenURL(std::string_view url) {
  if (!IsOpenableURL(url)) return false;
  std::wstring address = Widen(url);
  // Some protocol handlers are COM objects; the shell wants an apartment on this thread.
  HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  auto result = reinterpret_cast<INT_PTR>(
      ShellExecuteW(nullptr, L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  if (SUCCEEDED(com)) CoUninitialize();
  return result > 32;
}
