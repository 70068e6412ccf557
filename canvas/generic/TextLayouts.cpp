#include "canvas/TextLayouts.h"

#include <wx/graphics.h>

#include <vector>

// Taken by every port that has no file of its own for this piece
// (docs/ports.md): today wxMSW, which draws text through the DC itself: each
// different text is measured once, and drawn by the DC.
class TextLayouts::Impl {
public:
    explicit Impl(wxDC& dc) : m_dc(dc) {}

    TextExtent Measure(const wxString& text) {
        for (const Measured& measured : m_measured)
            if (measured.text == text) return measured.size;
        Measured& measured = m_measured.emplace_back();
        measured.text = text;
        m_dc.GetTextExtent(text, &measured.size.width, &measured.size.height);
        return measured.size;
    }

    // Where the DC draws through a graphics context, the text goes straight
    // to it: wxDC::DrawText would measure the text a second time only to
    // track the DC's bounding box, which nothing here reads.
    void Draw(const wxString& text, int x, int y) {
        if (wxGraphicsContext* gc = m_dc.GetGraphicsContext())
            gc->DrawText(text, x, y);
        else
            m_dc.DrawText(text, x, y);
    }

private:
    struct Measured {
        wxString text;
        TextExtent size;
    };

    wxDC& m_dc;
    // The field holds at most 26 different letters: a short list searched in
    // order is enough.
    std::vector<Measured> m_measured;
};

TextLayouts::TextLayouts(wxDC& dc) : m_impl(std::make_unique<Impl>(dc)) {}

TextLayouts::TextLayouts(wxDC& dc, const wxFont& font, const wxColour& colour) {
    dc.SetTextForeground(colour);
    dc.SetFont(font);
    m_impl = std::make_unique<Impl>(dc);
}

TextLayouts::~TextLayouts() = default;

TextExtent TextLayouts::Measure(const wxString& text) { return m_impl->Measure(text); }

void TextLayouts::Draw(const wxString& text, int x, int y) { m_impl->Draw(text, x, y); }
