#include <wx/init.h>

#include "app/MyApp.h"

#ifdef __WXMSW__
// Windows starts a GUI program through WinMain; the library's own one is fine
// there, since nothing reads the command line it keeps.
wxIMPLEMENT_WXWIN_MAIN
#else
// The game takes no arguments. Handing the library only the program name
// means none of them can reach wxWidgets or GTK, and nothing is printed about
// them (not even wxWidgets' warning for arguments that are not valid UTF-8).
int main(int argc, char** argv) {
    char* programName = argc > 0 ? argv[0] : nullptr;
    char* args[] = {programName, nullptr};
    int count = programName ? 1 : 0;
    return wxEntry(count, args);
}
#endif
