#include <wx/dcclient.h>
#include <wx/utils.h>

#include "canvas/MyCanvas.h"
#include "frame/MyFrame.h"

namespace {

// On X11 a client DC on the frame draws straight onto the screen, over the
// canvas too. Under Wayland it reaches nothing: there the picture is kept and
// shown by the paint it asks for. The display stays the same for the run.
bool ClientDrawingShows() {
    static const bool shows = wxGetDisplayInfo().type != wxDisplayWayland;
    return shows;
}

}  // namespace

void MyFrame::DrawTick() {
    if (ClientDrawingShows()) {
        wxClientDC dc(this);
        m_canvas->Draw(dc);
    } else {
        m_canvas->DrawAtNextPaint();
    }
}
