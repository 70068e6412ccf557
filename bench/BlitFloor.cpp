// The floor for any version of the game drawn this way: the same kind of
// window and the same 17 ms timer, but each tick only copies one prepared
// 300 x 360 picture to the screen. Ticks reach the screen the same way as in
// the game: through a client DC on X11, through the paint handler on Wayland.
//
// Built a second time with DRIFT_FREE_TICKS, it shows what a steady 58.8
// ticks a second would take on GTK: a repeating wxTimer is re-armed from the
// moment each tick is handled, so every late wake-up adds to the period;
// this variant instead re-arms a one-shot timer toward the next 17 ms mark.
// Built with KEEP_THEME_ATTRIBUTES, its windows keep the theme's font and
// colours as their own, as the game's do: wxGTK then stops asking the theme
// for them at every DC it makes, the largest cost of this program.
#include <algorithm>
#include <chrono>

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
#ifdef KEEP_THEME_ATTRIBUTES
        for (wxWindow* window : {static_cast<wxWindow*>(this), static_cast<wxWindow*>(m_canvas)}) {
            const wxVisualAttributes theme = window->GetDefaultAttributes();
            window->SetOwnFont(theme.font);
            window->SetOwnForegroundColour(theme.colFg);
            if (!window->UseBgCol()) window->SetOwnBackgroundColour(theme.colBg);
        }
#endif
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            if (m_clientDrawingShows) {
                wxClientDC dc(this);
                dc.DrawBitmap(m_canvas->m_picture, 0, 0, true);
            } else {
                m_canvas->Refresh(false);
            }
#ifdef DRIFT_FREE_TICKS
            ArmForNextMark();
#endif
        });
#ifdef DRIFT_FREE_TICKS
        m_nextMark = Clock::now();
        ArmForNextMark();
#else
        m_timer.Start(kPeriod.count());
#endif
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kPeriod{17};

#ifdef DRIFT_FREE_TICKS
    // The wait is rounded down to whole milliseconds: GLib wakes up to a
    // millisecond late, and the next mark makes up for what it lost.
    void ArmForNextMark() {
        const Clock::time_point now = Clock::now();
        m_nextMark += kPeriod;
        if (m_nextMark < now) m_nextMark = now;  // fell a whole period behind
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(m_nextMark - now);
        m_timer.StartOnce(std::max(1, static_cast<int>(wait.count())));
    }
    Clock::time_point m_nextMark;
#endif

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
