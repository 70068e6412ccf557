#include "frame/MyFrame.h"

// Taken by every port that has no file of its own for this piece
// (docs/ports.md): today wxGTK, where a window counts in its own units: a size in
// units is the same at every scale, and each pass reads the scale anew for
// its picture.
void MyFrame::OnDPIChanged(wxDPIChangedEvent& event) { event.Skip(); }
