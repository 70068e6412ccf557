// A blank wxGTK frame of the game's client size: no canvas, no timer, no
// drawing of its own. What any wxWidgets program with one window takes, to
// tell the game's own memory from the library's.
#include <wx/frame.h>
#include <wx/wx.h>

namespace {

class App : public wxApp {
public:
    bool OnInit() override {
        wxFrame* frame =
            new wxFrame(nullptr, wxID_ANY, "blank frame", wxPoint(10, 10), wxDefaultSize,
                        wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX);
        frame->SetClientSize(300, 360);
        frame->Show();
        return true;
    }
};

}  // namespace

wxIMPLEMENT_APP(App);
