/*
 * Lists the installed font families by collecting the face names GDI reports through a callback,
 * then sorting them and dropping repeats. The names stay UTF-16 for the comparisons and are
 * converted to UTF-8 last.
 */
#include "toolkit/FontList.h"

#include <windows.h>

#include <algorithm>

#include "toolkit/WinString.h"

namespace {

int CALLBACK AddFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM data) {
  auto* faces = reinterpret_cast<std::vector<std::wstring>*>(data);
  if (font->lfFaceName[0] != L'\0' && font->lfFaceName[0] != L'@') faces->emplace_back(font->lfFaceName);
  return 1;
}

int CompareIgnoringCase(const std::wstring& a, const std::wstring& b) {
  int result = CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                                    static_cast<int>(b.size()), TRUE);
  // CompareStringOrdinal returns 1, 2 or 3 for less, equal and greater; taking off CSTR_EQUAL,
  // which is 2, gives -1, 0 or 1.
  return result - CSTR_EQUAL;
}

}  // namespace

std::vector<std::string> ScreenFontNames() {
  std::vector<std::wstring> faces;
  if (HDC dc = GetDC(nullptr)) {
    // DEFAULT_CHARSET and an empty face name list every family once per character set.
    LOGFONTW query{};
    query.lfCharSet = DEFAULT_CHARSET;
    EnumFontFamiliesExW(dc, &query, AddFace, reinterpret_cast<LPARAM>(&faces), 0);
    ReleaseDC(nullptr, dc);
  }
  std::sort(faces.begin(), faces.end(), [](const std::wstring& a, const std::wstring& b) {
    int order = CompareIgnoringCase(a, b);
    // Names that differ only in case still get a fixed order: "Arial" sorts before "arial" and is
    // the one kept below.
    return order != 0 ? order < 0 : a < b;
  });
  // std::unique drops only neighbours, so it relies on the sort having used the same comparison.
  faces.erase(std::unique(faces.begin(), faces.end(),
                          [](const std::wstring& a, const std::wstring& b) {
                            return CompareIgnoringCase(a, b) == 0;
                          }),
              faces.end());
  std::vector<std::string> names;
  names.reserve(faces.size());
  for (const std::wstring& face : faces) names.push_back(Narrow(face));
  return names;
}
