// The HTML export.
#include "files/HtmlColorList.h"

#include "files/ColorListError.h"
#include "files/TxtColorList.h"

// Builds the export page in memory as separate lines: a fixed head, five lines per entry, then the
// closing part. HtmlListLines combines the entry's colour with its text from the comment store,
// which goes through EscapeHtml because it is free text. Nothing is written to disk here.
std::string EscapeHtml(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += c; break;
    }
  }
  return escaped;
}

std::vector<std::string> HtmlListLines(const TColorEntries& entries, const TComments& comments,
                                       const TCodeOptions& options) {
  // Checked before the header row uses DisplayType as an index into kDisplayTypeNames.
  if (options.DisplayType < 0 || options.DisplayType >= kDisplayTypeCount) {
    throw EColorListError("List index (" + std::to_string(options.DisplayType) + ") out of bounds");
  }
  std::vector<std::string> lines = {
      "<!DOCTYPE html>",
      "<html lang=\"en\">",
      "<head>",
      "<meta charset=\"UTF-8\">",
      "<title>Tintwell - Colour List</title>",
      "</head>",
      "<body>",
      "<table style=\"text-align:left; font-family:Verdana, Courier, monospace; "
      "border-collapse:separate; border-spacing:2ex 0.5ex;\">",
      "<tr>",
      "<th>Colour Sample</th>",
      "<th>" + std::string(kDisplayTypeNames[options.DisplayType]) + " Colour Code</th>",
      "<th>Comment</th>",
      "</tr>"};
  // Five lines per entry and three closing ones: two entries give 13 + 10 + 3 = 26 lines.
  lines.reserve(lines.size() + 5 * entries.Count() + 3);
  for (int i = 0; i < entries.Count(); ++i) {
    const TColor color = entries.Color(i);
    // The code is made from the colour's plain channels, while the comment lookup below needs the
    // original value as its key.
    const TColor plain = ColorFromRGB(RGBFromColor(color));
    lines.emplace_back("<tr>");
    lines.push_back("<td style=\"background-color:#" + HexTriplet(color) + "\"></td>");
    lines.push_back("<td>" + ColorToCode(plain, false, options) + "</td>");
    lines.push_back("<td>" + EscapeHtml(comments.GetCommentText(color)) + "</td>");
    lines.emplace_back("</tr>");
  }
  lines.insert(lines.end(), {"</table>", "</body>", "</html>"});
  return lines;
}
