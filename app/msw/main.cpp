#include <wx/app.h>

#include "app/MyApp.h"

// Windows starts a GUI program through WinMain. The library's own one is
// fine: it keeps the command line for the application, which never reads it.
wxIMPLEMENT_WXWIN_MAIN
