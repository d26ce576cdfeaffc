#include "theme/model/ThemeClassRedirect.h"

#include <array>
#include <utility>

#include "files/Utf.h"

namespace {
using namespace std::string_view_literals;

// Tried in this order.
constexpr std::array<std::pair<std::u16string_view, std::u16string_view>, 5> kRedirects = {{
    {u"TAB"sv, u"BrowserTab::Tab"sv},
    {u"BUTTON"sv, u"DarkMode_Explorer::Button"sv},
    {u"EDIT"sv, u"DarkMode_CFD::Edit"sv},
    {u"COMBOBOX"sv, u"DarkMode_CFD::Combobox"sv},
    {u"SCROLLBAR"sv, u"DarkMode_Explorer::ScrollBar"sv},
}};

template <class TChar>
TChar FoldAscii(TChar c) {
  return c >= 'a' && c <= 'z' ? static_cast<TChar>(c - 'a' + 'A') : c;
}

template <class TChar>
bool SameFolded(std::basic_string_view<TChar> a, std::basic_string_view<TChar> b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  return true;
}
}  // namespace

bool SameThemeClass(std::u16string_view a, std::u16string_view b) { return SameFolded(a, b); }

bool SameThemeClass(std::string_view a, std::string_view b) { return SameFolded(a, b); }

std::u16string_view RedirectedThemeClass(std::u16string_view classList) {
  for (const auto& [asked, opened] : kRedirects)
    if (SameThemeClass(classList, asked)) return opened;
  return {};
}

bool IsMonthCalendarClass(std::u16string_view classList) { return SameThemeClass(classList, u"MONTHCAL"); }

std::string ThemeClassText(std::u16string_view classList) { return Utf16ToUtf8(classList); }
