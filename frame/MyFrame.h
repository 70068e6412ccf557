#ifndef LETTERFALL_FRAME_MYFRAME_H
#define LETTERFALL_FRAME_MYFRAME_H

#include <wx/frame.h>
#include <wx/timer.h>

class MyCanvas;

// The only window: a fixed-size frame holding the canvas, and the game's clock.
class MyFrame : public wxFrame {
public:
    static constexpr int kTimerId = 100;
    static constexpr int kTickMs = 17;

    MyFrame();
    ~MyFrame() override;

    MyCanvas* GetCanvas() const { return m_canvas; }

private:
    void OnTimer(wxTimerEvent& event);

    wxTimer* m_timer = nullptr;
    MyCanvas* m_canvas = nullptr;
    // Whether a client DC reaches the screen here (not under wxGTK on Wayland).
    bool m_clientDrawingShows = true;

    wxDECLARE_EVENT_TABLE();
};

#endif
