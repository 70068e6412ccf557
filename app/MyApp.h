#ifndef LETTERFALL_APP_MYAPP_H
#define LETTERFALL_APP_MYAPP_H

#include <wx/app.h>

#include "game/Status.h"
#include "game/WordField.h"

// The application object; it holds the game state for the whole run.
class MyApp : public wxApp {
public:
    static constexpr int kStartLevel = 20;

    // Does not call wxApp::OnInit: the command line is never parsed.
    bool OnInit() override;

    Status m_status{kStartLevel};
    WordList m_words;
};

wxDECLARE_APP(MyApp);

// Names the program as desktops know it, the id of its desktop entry, before
// the toolkit starts (app/gtk/ProgramName.cpp; app/generic/ProgramName.cpp
// where the port has no such name).
void SetProgramName();
// Keeps the toolkit from loading a GL driver that the game never draws with,
// unless the user asks for GL (app/gtk/UnusedGl.cpp; app/generic/UnusedGl.cpp
// elsewhere). Called before the toolkit starts.
void DisableUnusedGl();

#endif
