// The colour list's commands as their effect on the entries and the comment store, the
// text form of an entry, and the enable rules of the main window's actions. The window
// shows the dialogs and reads the list box (selection, item under the mouse); these take
// and change plain values. Comments survive every command here: only opening a colour-list
// file clears them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "colour/ColorConv.h"
#include "files/ColorEntries.h"
#include "files/Comments.h"

// Is the entry at this index selected?
using TIsSelected = std::function<bool(int index)>;

// An entry's text: the colour value as a signed 32-bit decimal (pure blue is "16711680").
std::string ColorEntryText(TColor color);
// The colour an entry's text holds; nothing when the text is no signed 32-bit decimal.
std::optional<TColor> ColorFromEntryText(std::string_view text);

// Delete command and Delete key (any modifiers): deletes every selected entry, walking from
// the last index down so that the indexes still to visit stay valid.
void DeleteSelectedColors(TColorEntries& entries, const TIsSelected& isSelected);

// Clear All: removes every entry and resets the widest code drawn, so the comment column is
// measured again.
void ClearColorList(TColorEntries& entries, int& maxCodeWidth);

// Double-click edit, after the colour dialog (preset to the entry's colour) was confirmed
// with newColor: the entry takes the new colour in place, and the old colour's joined
// comment text becomes one further line of the new colour's comments; the old colour keeps
// its own. Returns false and changes nothing when the colour is the same or the index is no
// entry.
bool EditColorEntry(TColorEntries& entries, TComments& comments, int index, TColor newColor);

// Comment command: the text shown in the input dialog for the colour (its lines joined)...
std::string CommentDialogText(const TComments& comments, TColor color);
// ...and, on OK, the edited text replaces all of the colour's lines: one line (trimmed) or
// none when it is empty. Every entry of that colour shows it.
void SetColorComment(TComments& comments, TColor color, std::string_view editedText);

// Drag and drop within the list: moves the entry where the drag started to the index it was
// dropped on, text and object together. -1 for either (a drag that began, or ends, below
// the last entry) or an index outside the list moves nothing. Returns whether the list
// changed; dropping an entry on itself does not change it.
bool MoveDraggedEntry(TColorEntries& entries, int dragIndex, int dropIndex);

// Update handlers of the actions, by the state of the list.
bool EnabledAtAllTimes();
bool EnabledWhenHistoryNonEmpty(int count);
bool EnabledWhenHistoryItemSelected(int selectedIndex);
