// Stand-ins for the drawing replacements that are not built yet: each hands its call on
// to the system's own function, so dark mode can be wired up in full before they exist.
#include "theme/DarkDrawing.h"

void HookUpDownClass() {}
