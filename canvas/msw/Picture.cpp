#include "canvas/Picture.h"

#include "canvas/Scene.h"

namespace picture {

// wxMSW counts windows and bitmaps in the screen's own pixels, more of them
// for each unit at a higher DPI. The picture gets as many as its window, and
// its DC maps the picture's units onto them, fonts included: GDI draws the
// texts at their point sizes for that DPI, and every position and line
// scales alike. The bitmap itself stays at 96 dpi (scale factor 1), or wx
// would make the fonts for its DPI and the mapping would scale them twice.
wxBitmap New(const wxWindow& shownIn) { return wxBitmap(shownIn.FromDIP(scene::kSize)); }

void UseOwnUnits(wxDC& dc, const wxBitmap& picture) {
    const double scale = double(picture.GetWidth()) / scene::kSize.GetWidth();
    dc.SetUserScale(scale, scale);
}

}  // namespace picture
