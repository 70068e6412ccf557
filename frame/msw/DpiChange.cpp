#include "canvas/Scene.h"
#include "frame/MyFrame.h"

// Windows suggests a size and place for the new DPI by scaling the whole
// window, whose caption and borders do not scale exactly so. wxWidgets takes
// the suggestion, so that the window lands where Windows puts it (under the
// pointer when it is dragged across); then the client area is made the
// picture's size at the new DPI, from the same top-left corner.
void MyFrame::OnDPIChanged(wxDPIChangedEvent& event) {
    event.Skip();
    CallAfter([this] { SetClientSize(FromDIP(scene::kSize)); });
}
