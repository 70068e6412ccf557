#include <glib.h>

#include "app/MyApp.h"

// GTK names the program after argv[0] unless it has been named before GTK
// starts. That name is the app id that Wayland compositors, docks and task
// switchers see, and the first part of WM_CLASS on X11; they find the
// program's name and icon in the desktop entry of that id.
void SetProgramName() { g_set_prgname(LETTERFALL_APP_ID); }
