#ifndef LETTERFALL_TESTS_CANVAS_GTK_PANGOREFERENCE_H
#define LETTERFALL_TESTS_CANVAS_GTK_PANGOREFERENCE_H

// The reference for the game's own text drawing (TextLayouts, on wxGTK
// canvas/gtk/TextLayouts.cpp): one PangoLayout for each different text of a
// DC, measured with pango_layout_get_pixel_size and drawn with
// pango_cairo_show_layout. Fonts at 96 dpi in the picture's units, as the
// game has them.
#include <wx/dc.h>
#include <wx/string.h>

#include <memory>

#include "game/WordField.h"

class PangoReference {
public:
    explicit PangoReference(wxDC& dc);
    ~PangoReference();
    PangoReference(const PangoReference&) = delete;
    PangoReference& operator=(const PangoReference&) = delete;

    TextExtent Measure(const wxString& text);
    void Draw(const wxString& text, int x, int y);

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

#endif
