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
    // Runs the tick's scene pass and puts its picture on the screen, in the
    // way this port allows (frame/gtk, frame/msw).
    void DrawTick();
    // Gives the window the program's own icon: from the PNGs built into the
    // program (frame/gtk), from its resources (frame/msw).
    void SetProgramIcon();
    // Keeps the client area the picture's size when the window moves to a
    // screen of another DPI, where the port counts windows in the screen's
    // pixels (frame/msw); elsewhere a window's size in its own units stays
    // right at every scale (frame/generic).
    void OnDPIChanged(wxDPIChangedEvent& event);

    wxTimer* m_timer = nullptr;
    MyCanvas* m_canvas = nullptr;

    wxDECLARE_EVENT_TABLE();
};

#endif
