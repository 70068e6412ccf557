#include "canvas/Picture.h"

#include "canvas/Scene.h"

namespace picture {

// wxMSW counts windows and bitmaps in the screen's own pixels, more of them
// for each unit at a higher DPI. The picture gets as many as its window, and
// its DC maps the picture's units onto them, fonts included: GDI draws the
// texts at their point sizes for that DPI, and every position and line
// scales alike. The bitmap itself stays at 96 dpi (scale factor 1): a memory
// DC makes its fonts for 96 dpi times its bitmap's scale factor, which the
// mapping would then scale a second time. A font's height is whole pixels at
// 96 dpi before it is mapped, so a size that is not (20 points, 26.7 pixels)
// comes out up to half a pixel times the scale from Windows' own: 54 pixels
// at 192 dpi for its 53.
wxBitmap New(const wxWindow& shownIn) { return wxBitmap(shownIn.FromDIP(scene::kSize)); }

void UseOwnUnits(wxDC& dc, const wxBitmap& picture) {
    const double scale = double(picture.GetWidth()) / scene::kSize.GetWidth();
    dc.SetUserScale(scale, scale);
}

// GDI places the lines itself, from the DC's mapping.
LinesOnPixels::LinesOnPixels(wxDC& dc) : m_dc(dc) {}

LinesOnPixels::~LinesOnPixels() {}

}  // namespace picture
