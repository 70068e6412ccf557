#ifndef LETTERFALL_CANVAS_MYCANVAS_H
#define LETTERFALL_CANVAS_MYCANVAS_H

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/window.h>

class MyFrame;

// Fills the frame's client area and puts the game's picture on the screen.
class MyCanvas : public wxWindow {
public:
    explicit MyCanvas(MyFrame* parent);

    // One scene pass: advances every word one step, composes the whole
    // picture off screen and copies it to dc at (0, 0) in one call.
    void Draw(wxDC& dc);

    // The same pass, for display systems where a client DC shows nothing
    // (called by wxGTK's tick under Wayland, frame/gtk/TickDrawing.cpp):
    // the picture is kept and copied to the screen by the paint it asks for.
    // Returns how many pictures in a row have been kept so far, this one
    // included, with no paint to show them.
    int DrawAtNextPaint();

private:
    wxBitmap Compose();
    void OnPaint(wxPaintEvent& event);

    // A composed picture not yet on the screen; see DrawAtNextPaint().
    wxBitmap m_unshown;
    int m_unshownInARow = 0;

    wxDECLARE_EVENT_TABLE();
};

#endif
