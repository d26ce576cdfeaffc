// Which dark painter takes a common control's themed background, by the class list its
// theme was opened with; every other class is the system's to draw.
#pragma once

#include <string_view>

enum class TBackgroundPainter { System, Button, Tab, ProgressBar };

TBackgroundPainter BackgroundPainterOf(std::string_view classList);
