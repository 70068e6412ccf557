#include "canvas/Picture.h"

#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include "canvas/Scene.h"

namespace picture {

// Taken by every port that has no file of its own for this piece
// (docs/ports.md): today wxGTK.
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

namespace {

// A one-unit pen strokes half a unit on each side of a line. wxWidgets moves
// the stroke by half a unit, onto the row or column of pixels that the line
// stands for. Before 3.2.5 it moved it by half a unit divided by the
// graphics context's content scale and by its transformation's scale, and
// only where their product was odd (wxWidgets #23485). On a bitmap at scale
// s both are s: at scale 2 the lines were not moved at all, a device pixel
// up and left of their place; at scale 3 they were moved by a ninth of a
// unit, with grey edges.
//
// The library that is loaded may be newer than the one the game was built
// with, or patched. Its version is not to be had without
// wxGetLibraryVersionInfo(), which describes the whole system first, by
// running shell commands and lsb_release (over forty programs). So the
// loaded library's own drawing tells, once, at the first pass at a scale
// above 1 (well under a millisecond): a line along y = 1 across a bitmap of
// 2 x 2 units at scale 2 covers the pixel rows 2 and 3 where the stroke is
// moved, and rows 1 and 2 where it is not.
bool MovesLinesByScale() {
    static const bool older = [] {
        wxBitmap probe;
        probe.CreateWithDIPSize(wxSize(2, 2), 2);
        wxMemoryDC dc(probe);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.DrawLine(0, 1, 2, 1);
        dc.SelectObject(wxNullBitmap);
        const wxImage rows = probe.ConvertToImage();
        const auto dark = [&rows](int y) { return rows.GetGreen(1, y) < 128; };
        return dark(1) && dark(2) && !dark(3);
    }();
    return older;
}

}  // namespace

// There the content scale is made the inverse of the bitmap's while the
// lines are drawn, and the outlines alike: with a product of 1, the stroke
// moves by half a unit, as in later versions. The content scale counts for
// nothing else here.
LinesOnPixels::LinesOnPixels(wxDC& dc, Strokes strokes) : m_dc(dc), m_strokes(strokes) {
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    // At scale 1 the product is 1, odd: every version moves the stroke right.
    if (!gc || gc->GetContentScaleFactor() == 1 || !MovesLinesByScale()) return;
    m_contentScale = gc->GetContentScaleFactor();
    gc->SetContentScaleFactor(1 / m_contentScale);
}

LinesOnPixels::~LinesOnPixels() {
    if (m_contentScale != 0) m_dc.GetGraphicsContext()->SetContentScaleFactor(m_contentScale);
}

}  // namespace picture
