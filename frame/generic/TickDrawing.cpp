#include <wx/dcclient.h>

#include "canvas/MyCanvas.h"
#include "frame/MyFrame.h"

// The picture goes onto the frame's client area, where the canvas sits.
void MyFrame::DrawTick() {
    wxClientDC dc(this);
    m_canvas->Draw(dc);
}
