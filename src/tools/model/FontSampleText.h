// The texts of the text sample window: its colour boxes' items and the font size typed in.
#pragma once

#include <string_view>
#include <vector>

#include "colour/ColorCode.h"
#include "files/Comments.h"
#include "toolkit/ItemList.h"

// One item per colour-list entry, in the list's order: " " + the code without CSS form,
// then " " + the comment text when the colour has one; the object is the colour value.
std::vector<TListItem> ColorBoxItems(const std::vector<TListItem>& entries,
                                     const TColorToCodeFunc& colorToCode, const TComments& comments);

// The size box's text as a whole decimal integer, or 12 when it is not one.
int FontSizeFromText(std::string_view text);
