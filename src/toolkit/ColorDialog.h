// The system's colour dialog, opened with its custom-colour part shown.
#pragma once

#include <windows.h>

#include <optional>

#include "colour/ColorConv.h"

// Starts at initial (its low three bytes); the chosen colour, or nothing on Cancel.
std::optional<TColor> ShowColorDialog(HWND owner, TColor initial);
