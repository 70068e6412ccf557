#include <wx/init.h>

#include "app/MyApp.h"

// Taken by every port that has no file of its own for this piece
// (docs/ports.md): today wxGTK; wxMSW starts through WinMain (app/msw/main.cpp).
// The game takes no arguments. Handing the library only the program name
// means none of them can reach wxWidgets or GTK, and nothing is printed about
// them (not even wxWidgets' warning for arguments that are not valid UTF-8).
int main(int argc, char** argv) {
    SetProgramName();
    DisableUnusedGl();
    char* programName = argc > 0 ? argv[0] : nullptr;
    char* args[] = {programName, nullptr};
    int count = programName ? 1 : 0;
    return wxEntry(count, args);
}
