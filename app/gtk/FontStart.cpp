#include <pango/pangocairo.h>

#include "app/MyApp.h"

// Pango reads the system's font configuration (fontconfig's files and
// caches) on a thread of its own, which it starts when its font map is first
// made. Left to itself, that happens when wxWidgets first asks for a font,
// as the window is built, and the game waits there for the reading. Made
// first thing, the map reads it while GTK starts and the window is built
// (docs/measuring.md has what that saves). It is the
// default map of the thread that makes it: the same one GTK, wxWidgets and
// the text drawing use later on this thread.
void StartFonts() { pango_cairo_font_map_get_default(); }
