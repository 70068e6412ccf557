#include <glib.h>

#include "app/MyApp.h"

// GTK 3 opens an X display by asking it which visuals suit OpenGL. That
// query loads the system's whole GL driver (Mesa's: GLX, DRI and LLVM; its
// memory: docs/measuring.md), though nothing here draws with GL. GDK's own
// setting, GDK_GL, turns GL off; GTK has no call for it and reads it once,
// as it starts. A value the user gave stays: it wins.
void DisableUnusedGl() { g_setenv("GDK_GL", "disable", FALSE); }
