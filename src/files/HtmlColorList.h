// The HTML export: a page with one table row per list entry (sample, code, comment).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "colour/ColorCode.h"
#include "files/ColorEntries.h"
#include "files/Comments.h"

// The page's lines, entry 0 first; codes in the notation, separator and case of options
// (never the CSS form). Raises EColorListError when no notation is selected.
std::vector<std::string> HtmlListLines(const TColorEntries& entries, const TComments& comments,
                                       const TCodeOptions& options);
// &, <, > and " as entities.
std::string EscapeHtml(std::string_view text);
