#include "app/MyApp.h"

#include <cstdlib>
#include <ctime>

#include "frame/MyFrame.h"

// main() lives in a file of its own for each port (app/generic/main.cpp,
// app/msw/main.cpp), so that it can keep the command line away from the library.
wxIMPLEMENT_APP_NO_MAIN(MyApp);

bool MyApp::OnInit() {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    // The windows' class for desktops (WM_CLASS on X11), the same name as the
    // program's own (SetProgramName) and as its desktop entry's.
    SetAppName(LETTERFALL_APP_ID);
    MyFrame* frame = new MyFrame;
    SetTopWindow(frame);
    frame->Show(true);
    return true;
}
