#ifndef LETTERFALL_CANVAS_TEXTLAYOUTS_H
#define LETTERFALL_CANVAS_TEXTLAYOUTS_H

#include <memory>

#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/font.h>
#include <wx/string.h>

#include "game/WordField.h"

// Measures and draws texts on one DC, in the font and text colour the DC has
// when this is made, laying each different text out only once. Laying a text
// out costs several times what drawing it does, and the words of one pass
// repeat the same 26 letters. Made for one pass's texts in one font; the
// layouts go with it. What it draws is on the DC, as if drawn text by text in
// the order drawn, once it is destroyed: a port may put many texts on the DC
// at once.
class TextLayouts {
public:
    // Texts in the font and text colour the DC has now.
    explicit TextLayouts(wxDC& dc);
    // Texts in this font and colour. The DC takes them as its own only where
    // the port draws the texts through it: setting them on a DC costs a
    // pass more than the rest of its texts' setup.
    TextLayouts(wxDC& dc, const wxFont& font, const wxColour& colour);
    ~TextLayouts();
    TextLayouts(const TextLayouts&) = delete;
    TextLayouts& operator=(const TextLayouts&) = delete;

    // The text's size, as wxDC::GetTextExtent gives it.
    TextExtent Measure(const wxString& text);
    // The text with its top-left corner at (x, y), as wxDC::DrawText draws it.
    void Draw(const wxString& text, int x, int y);

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

#endif
