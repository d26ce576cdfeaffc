// The dark classes of the toolkit's control kinds: from now on every new window of a kind
// is made dark (colours, no sunken client edge, dark visual styles, a subclass that paints
// what the visual styles leave light). Windows that exist keep what they were made with.
#pragma once

#include <windows.h>

#include "toolkit/Control.h"

// Windowed controls of the toolkit's own classes (panels, paint boxes, images).
HWND DarkCreateWinControl(const TCreateControlParams& params);
HWND DarkCreateComboBox(const TCreateControlParams& params);
HWND DarkCreateListBox(const TCreateControlParams& params);
// Runs on every form once its window exists.
void DarkFormCreated(HWND form);

// Puts the dark classes in place of the toolkit's, for every kind that has one.
void RegisterDarkControlClasses();
