#include "tests/canvas/gtk/PangoReference.h"

#include <pango/pangocairo.h>
#include <wx/font.h>
#include <wx/fontutil.h>
#include <wx/graphics.h>

#include <vector>

namespace {

// The DC's cairo context; every DC of wxGTK 3 draws through one.
cairo_t* CairoOf(wxDC& dc) {
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    if (!gc || gc->GetRenderer() != wxGraphicsRenderer::GetCairoRenderer()) return nullptr;
    return static_cast<cairo_t*>(gc->GetNativeContext());
}

// One different text: its Pango layout, ready to be drawn anywhere, and its size.
struct Layout {
    wxString text;
    TextExtent size;
    PangoLayout* pango = nullptr;  // null for the empty text, which draws nothing
};

}  // namespace

class PangoReference::Impl {
public:
    explicit Impl(wxDC& dc)
        : m_dc(dc),
          m_cairo(dc.GetFont().IsOk() ? CairoOf(dc) : nullptr),
          m_pango(m_cairo ? pango_cairo_create_context(m_cairo) : nullptr),
          m_font(dc.GetFont()),
          m_colour(dc.GetTextForeground()) {}

    ~Impl() {
        for (Layout& layout : m_layouts)
            if (layout.pango) g_object_unref(layout.pango);
        if (m_pango) g_object_unref(m_pango);
    }

    // The field holds at most 26 different letters: a short list searched in
    // order is enough.
    const Layout& Find(const wxString& text) {
        for (const Layout& layout : m_layouts)
            if (layout.text == text) return layout;
        Layout& layout = m_layouts.emplace_back();
        layout.text = text;
        if (!m_pango) {
            m_dc.GetTextExtent(text, &layout.size.width, &layout.size.height);
            return layout;
        }
        // An empty text has no size and draws nothing, as in wxWidgets.
        if (!text.empty()) {
            const wxScopedCharBuffer utf8 = text.utf8_str();
            layout.pango = pango_layout_new(m_pango);
            pango_layout_set_font_description(layout.pango,
                                              m_font.GetNativeFontInfo()->description);
            pango_layout_set_text(layout.pango, utf8.data(), static_cast<int>(utf8.length()));
            m_font.GTKSetPangoAttrs(layout.pango);
            pango_layout_get_pixel_size(layout.pango, &layout.size.width, &layout.size.height);
        }
        return layout;
    }

    void Draw(const Layout& layout, int x, int y) {
        if (!m_pango) {
            m_dc.DrawText(layout.text, x, y);
            return;
        }
        if (!layout.pango) return;
        cairo_set_source_rgba(m_cairo, m_colour.Red() / 255.0, m_colour.Green() / 255.0,
                              m_colour.Blue() / 255.0, m_colour.Alpha() / 255.0);
        cairo_move_to(m_cairo, x, y);
        pango_cairo_show_layout(m_cairo, layout.pango);
    }

private:
    wxDC& m_dc;
    // Null when the DC has no font or no cairo context: the DC then measures
    // and draws the texts itself.
    cairo_t* m_cairo;
    PangoContext* m_pango;
    wxFont m_font;
    wxColour m_colour;
    std::vector<Layout> m_layouts;
};

PangoReference::PangoReference(wxDC& dc) : m_impl(std::make_unique<Impl>(dc)) {}

PangoReference::~PangoReference() = default;

TextExtent PangoReference::Measure(const wxString& text) { return m_impl->Find(text).size; }

void PangoReference::Draw(const wxString& text, int x, int y) {
    m_impl->Draw(m_impl->Find(text), x, y);
}
