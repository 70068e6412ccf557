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

// Two ticks can fall within one frame of the compositor, so a picture or two
// replaced before a paint showed them is normal; three in a row are not.
constexpr int kUnshownBeforeRearming = 3;

}  // namespace

void MyFrame::DrawTick() {
    if (ClientDrawingShows()) {
        wxClientDC dc(this);
        m_canvas->Draw(dc);
    } else if (m_canvas->DrawAtNextPaint() >= kUnshownBeforeRearming) {
        // GTK paints at a lower priority than timers. When a pass takes
        // longer than a tick, the next tick is already due as this one ends,
        // and no paint ever comes: re-arming the timer leaves the event loop
        // one tick's time, in which the paint shows the latest picture.
        m_timer->Start(kTickMs, wxTIMER_CONTINUOUS);
    }
}
