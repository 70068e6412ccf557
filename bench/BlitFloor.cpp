// The floor for any version of the game drawn this way: the same kind of
// window and the same 17 ms timer, but each tick only copies one prepared
// 300 x 360 picture to the screen. Ticks reach the screen the same way as in
// the game: through a client DC on X11, through the paint handler on Wayland.
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/timer.h>
#include <wx/utils.h>
#include <wx/wx.h>

namespace {

const wxSize kPicture(300, 360);

wxBitmap PreparedPicture() {
    wxBitmap picture(kPicture, -1);
    wxMemoryDC dc(picture);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetBrush(wxBrush(wxColour(255, 220, 255)));
    dc.DrawRectangle(0, 280, 300, 30);
    dc.DrawText("FLOOR", 120, 140);
    dc.SelectObject(wxNullBitmap);
    return picture;
}

class Canvas : public wxWindow {
public:
    explicit Canvas(wxFrame* parent) : wxWindow(parent, wxID_ANY) {
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(this);
            dc.DrawBitmap(m_picture, 0, 0, true);
        });
    }
    const wxBitmap m_picture = PreparedPicture();
};

class Frame : public wxFrame {
public:
    Frame()
        : wxFrame(nullptr, wxID_ANY, "blit floor", wxPoint(10, 10), wxSize(306, 392),
                  wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX) {
        SetClientSize(kPicture);
        m_canvas = new Canvas(this);
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            if (m_clientDrawingShows) {
                wxClientDC dc(this);
                dc.DrawBitmap(m_canvas->m_picture, 0, 0, true);
            } else {
                m_canvas->Refresh(false);
            }
        });
        m_timer.Start(17);
    }

private:
    Canvas* m_canvas;
    wxTimer m_timer;
    const bool m_clientDrawingShows = wxGetDisplayInfo().type != wxDisplayWayland;
};

class App : public wxApp {
public:
    bool OnInit() override {
        (new Frame)->Show();
        return true;
    }
};

}  // namespace

wxIMPLEMENT_APP(App);
