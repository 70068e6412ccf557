// main() for the test programs that draw as the game does: GoogleTest's cases
// run with the library started and the game's own application object made,
// as the game's main() makes it, but without its OnInit (no window, no tick).
#include <gtest/gtest.h>
#include <wx/init.h>

#include "app/MyApp.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    DisableUnusedGl();
    int wxArgc = 1;
    char* wxArgv[] = {argv[0], nullptr};
    if (!wxEntryStart(wxArgc, wxArgv)) return 1;
    const int status = RUN_ALL_TESTS();
    wxEntryCleanup();
    return status;
}
