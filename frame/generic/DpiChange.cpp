#include "frame/MyFrame.h"

// Windows count in their own units here, and a size in units is the same at
// every scale; each pass reads the scale anew for its picture.
void MyFrame::OnDPIChanged(wxDPIChangedEvent& event) { event.Skip(); }
