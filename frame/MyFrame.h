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
    // way this port allows (frame/gtk, frame/msw, frame/generic).
    void DrawTick();

    wxTimer* m_timer = nullptr;
    MyCanvas* m_canvas = nullptr;

    wxDECLARE_EVENT_TABLE();
};

#endif
