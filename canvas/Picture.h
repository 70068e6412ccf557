#ifndef LETTERFALL_CANVAS_PICTURE_H
#define LETTERFALL_CANVAS_PICTURE_H

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/window.h>

// How a picture meets the resolution of the window that shows it, one file
// per port (canvas/generic, canvas/msw). The scene draws in the picture's
// own units, scene::kSize, at every resolution. A pass meets the scale only
// here; the frame sizes its window in those units too (FromDIP).
namespace picture {

// A new bitmap for one picture, with as many pixels as the window shows it
// with: crisp at the desktop's scale, never a small picture enlarged.
wxBitmap New(const wxWindow& shownIn);
// Makes a DC on such a bitmap draw in the picture's own units.
void UseOwnUnits(wxDC& dc, const wxBitmap& picture);

// What is drawn while a LinesOnPixels lives: a port may have to place the
// stroke of a line and the outline of a rectangle by different means.
enum class Strokes { kLines, kOutlines };

// While it lives, lines or outlines drawn on the DC with a one-unit pen
// cover whole pixels of the picture: at every scale, the pixels that they
// cover at 1x, times the scale.
class LinesOnPixels {
public:
    LinesOnPixels(wxDC& dc, Strokes strokes);
    ~LinesOnPixels();
    LinesOnPixels(const LinesOnPixels&) = delete;
    LinesOnPixels& operator=(const LinesOnPixels&) = delete;

private:
    wxDC& m_dc;
    const Strokes m_strokes;
    // What the DC had before, where it was changed; 0 where it was not.
    double m_contentScale = 0;
};

}  // namespace picture

#endif
