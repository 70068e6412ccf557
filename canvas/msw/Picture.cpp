#include "canvas/Picture.h"

#include <wx/msw/wrapwin.h>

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

namespace {

// GDI draws a pen of one unit as wide as a unit maps to, in whole pixels, and
// centres it on the pixel of each point of a line, its surplus pixel up and
// left where the width is even. A point's unit begins at that pixel, so the
// stroke covers its unit's pixels once moved right and down by half its
// width. wxWidgets moves a DC's origin in whole units only: this moves
// GDI's viewport origin, in pixels, which wxMSW's DCs leave alone.
wxSize HalfPen(const wxDC& dc) {
    const int width = dc.GetPen().GetWidth();
    // GDI's own mapping (LPtoDP), which sizes the pen.
    return dc.LogicalToDeviceRel(wxSize(width, width)) / 2;
}

// A rectangle's outline GDI centres on its left and top edges and on the
// pixels just inside its right and bottom ones: at a pen of more than one
// pixel, partly outside. An inside-frame pen keeps it inside, as at 1x.
// wxWidgets has no such pen style: this one is the DC's own pen, solid,
// with its width, colour and round ends, and that style; wxMSW's pen is
// selected again after.
bool KeepsInside(const wxPen& pen) { return pen.IsOk() && pen.GetStyle() == wxPENSTYLE_SOLID; }

HDC HdcOf(const wxDC& dc) { return static_cast<HDC>(dc.GetHDC()); }

}  // namespace

LinesOnPixels::LinesOnPixels(wxDC& dc, Strokes strokes) : m_dc(dc), m_strokes(strokes) {
    if (m_strokes == Strokes::kLines) {
        const wxSize half = HalfPen(dc);
        ::OffsetViewportOrgEx(HdcOf(dc), half.x, half.y, nullptr);
    } else if (KeepsInside(dc.GetPen())) {
        const wxPen& pen = dc.GetPen();
        ::SelectObject(HdcOf(dc),
                       ::CreatePen(PS_INSIDEFRAME, pen.GetWidth(), pen.GetColour().GetPixel()));
    }
}

LinesOnPixels::~LinesOnPixels() {
    if (m_strokes == Strokes::kLines) {
        const wxSize half = HalfPen(m_dc);
        ::OffsetViewportOrgEx(HdcOf(m_dc), -half.x, -half.y, nullptr);
    } else if (KeepsInside(m_dc.GetPen())) {
        const HGDIOBJ own = m_dc.GetPen().GetResourceHandle();
        // Where no pen could be made, wxMSW's own was never deselected.
        const HGDIOBJ made = ::SelectObject(HdcOf(m_dc), own);
        if (made != own) ::DeleteObject(made);
    }
}

}  // namespace picture
