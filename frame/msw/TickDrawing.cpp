#include <wx/dcclient.h>

#include "canvas/MyCanvas.h"
#include "frame/MyFrame.h"

// wxMSW gives its windows the clip-children style, so a client DC on the
// frame draws nothing where the canvas is: the tick draws on the canvas.
void MyFrame::DrawTick() {
    wxClientDC dc(m_canvas);
    m_canvas->Draw(dc);
}
