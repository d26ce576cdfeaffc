// The comment store: per colour value its distinct comment lines, in the order added.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "colour/ColorConv.h"

class TComments {
 public:
  // Adds the text, trimmed, as a further line of the colour unless it is empty or the
  // colour already has it (letter case ignored); Replace first drops the colour's lines.
  void AddComment(TColor color, std::string_view text, bool replace);
  // The colour's lines joined with "; ", empty when it has none.
  std::string GetCommentText(TColor color) const;
  const std::vector<std::string>& Lines(TColor color) const;
  void Clear() { FLines.clear(); }

 private:
  struct TColorLines {
    std::vector<std::string> Lines;
    std::unordered_set<std::string> Keys;  // case-folded forms, so a long list stays fast
  };
  std::unordered_map<TColor, TColorLines> FLines;
};

// The text without the characters of code 0 to 32 at both ends.
std::string_view TrimControls(std::string_view text);
