#include "canvas/Picture.h"

#include "canvas/Scene.h"

namespace picture {

// Built for wxGTK.
// Where windows count in their own units and the screen has more pixels
// than that (wxGTK at GDK_SCALE 2, or on a Wayland output at scale 2), a
// bitmap carries the scale factor itself: a DC on it draws in the picture's
// units, at the screen's resolution, and the window shows it at its size in
// units, one bitmap pixel for each screen pixel. The factor is read on
// every pass, so that a window moved to an output of another scale gets
// its next picture at that scale.
wxBitmap New(const wxWindow& shownIn) {
    wxBitmap bitmap;
    bitmap.CreateWithDIPSize(scene::kSize, shownIn.GetContentScaleFactor());
    return bitmap;
}

void UseOwnUnits(wxDC& WXUNUSED(dc), const wxBitmap& WXUNUSED(picture)) {}

}  // namespace picture
