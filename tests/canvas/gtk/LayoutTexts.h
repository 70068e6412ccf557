#ifndef LETTERFALL_TESTS_CANVAS_GTK_LAYOUTTEXTS_H
#define LETTERFALL_TESTS_CANVAS_GTK_LAYOUTTEXTS_H

// The reference for the game's own text drawing: one PangoLayout for each
// different text of a DC, measured with pango_layout_get_pixel_size and drawn
// with pango_cairo_show_layout. Fonts at 96 dpi in the picture's units, as
// the game has them.
#include <wx/dc.h>
#include <wx/string.h>

#include <memory>

#include "game/WordField.h"

class LayoutTexts {
public:
    explicit LayoutTexts(wxDC& dc);
    ~LayoutTexts();
    LayoutTexts(const LayoutTexts&) = delete;
    LayoutTexts& operator=(const LayoutTexts&) = delete;

    TextExtent Measure(const wxString& text);
    void Draw(const wxString& text, int x, int y);

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

#endif
