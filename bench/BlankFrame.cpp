// A blank wxGTK frame of the game's client size: no canvas, no timer, and no
// drawing of its own but the band's pink where the game has its band, so
// that bench/first_picture sees when its first picture is on the screen.
// What any wxWidgets program with one window takes, to tell the game's own
// memory and start-up from the library's.
#include <wx/dcclient.h>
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
        frame->Bind(wxEVT_PAINT, [frame](wxPaintEvent&) {
            wxPaintDC dc(frame);
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.SetBrush(wxBrush(wxColour(255, 220, 255)));
            dc.DrawRectangle(0, 280, 300, 30);
        });
        frame->Show();
        return true;
    }
};

}  // namespace

wxIMPLEMENT_APP(App);
