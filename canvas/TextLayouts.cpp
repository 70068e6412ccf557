#include "canvas/TextLayouts.h"

#include <vector>

#include <wx/font.h>
#include <wx/graphics.h>

#ifdef __WXGTK3__
#include <gdk/gdk.h>
#include <pango/pangocairo.h>
#include <wx/fontutil.h>
#endif

namespace {

// One different text: its size and, where the DC draws through cairo, its
// layout, ready to be drawn anywhere.
struct Layout {
    wxString text;
    TextExtent size;
#ifdef __WXGTK3__
    PangoLayout* pango = nullptr;
#endif
};

// Draws the text the way the DC itself would. Where the DC draws through a
// graphics context, the text goes straight to it: wxDC::DrawText would lay
// the text out a second time only to track the DC's bounding box, which
// nothing here reads.
void DrawThroughDC(wxDC& dc, const wxString& text, int x, int y) {
    if (wxGraphicsContext* gc = dc.GetGraphicsContext())
        gc->DrawText(text, x, y);
    else
        dc.DrawText(text, x, y);
}

#ifdef __WXGTK3__
// wxWidgets scales every font it draws through cairo by the desktop's font
// scaling factor, as GTK does for its own text.
wxFont ScaledLikeTheDesktop(const wxFont& font) {
    GdkScreen* screen = gdk_screen_get_default();
    const float factor = screen ? float(gdk_screen_get_resolution(screen) / 96.0) : 1.0f;
    return factor == 1.0f ? font : font.Scaled(factor);
}

// The DC's cairo context, where it draws through one (as every DC of wxGTK 3
// does); null otherwise.
cairo_t* CairoOf(wxDC& dc) {
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    if (!gc || gc->GetRenderer() != wxGraphicsRenderer::GetCairoRenderer()) return nullptr;
    return static_cast<cairo_t*>(gc->GetNativeContext());
}
#endif

}  // namespace

class TextLayouts::Impl {
public:
    explicit Impl(wxDC& dc) : m_dc(dc) {
#ifdef __WXGTK3__
        // The same steps as wxWidgets' own text drawing on cairo, with one
        // Pango context for all the layouts instead of one per text.
        if (dc.GetFont().IsOk()) m_cairo = CairoOf(dc);
        if (m_cairo) {
            m_pango = pango_cairo_create_context(m_cairo);
            m_font = ScaledLikeTheDesktop(dc.GetFont());
            m_colour = dc.GetTextForeground();
        }
#endif
    }

    ~Impl() {
#ifdef __WXGTK3__
        for (Layout& layout : m_layouts)
            if (layout.pango) g_object_unref(layout.pango);
        if (m_pango) g_object_unref(m_pango);
#endif
    }

    // The field holds at most 26 different letters: a short list searched
    // in order is enough.
    const Layout& Find(const wxString& text) {
        for (const Layout& layout : m_layouts)
            if (layout.text == text) return layout;
        Layout& layout = m_layouts.emplace_back();
        layout.text = text;
#ifdef __WXGTK3__
        if (m_cairo) {
            LayOut(layout);
            return layout;
        }
#endif
        m_dc.GetTextExtent(text, &layout.size.width, &layout.size.height);
        return layout;
    }

    void Draw(const Layout& layout, int x, int y) {
#ifdef __WXGTK3__
        if (m_cairo) {
            if (!layout.pango) return;
            cairo_set_source_rgba(m_cairo, m_colour.Red() / 255.0, m_colour.Green() / 255.0,
                                  m_colour.Blue() / 255.0, m_colour.Alpha() / 255.0);
            cairo_move_to(m_cairo, x, y);
            pango_cairo_show_layout(m_cairo, layout.pango);
            return;
        }
#endif
        DrawThroughDC(m_dc, layout.text, x, y);
    }

private:
#ifdef __WXGTK3__
    // An empty text has no size and draws nothing, as in wxWidgets.
    void LayOut(Layout& layout) {
        if (layout.text.empty()) return;
        const wxScopedCharBuffer utf8 = layout.text.utf8_str();
        layout.pango = pango_layout_new(m_pango);
        pango_layout_set_font_description(layout.pango, m_font.GetNativeFontInfo()->description);
        pango_layout_set_text(layout.pango, utf8.data(), static_cast<int>(utf8.length()));
        m_font.GTKSetPangoAttrs(layout.pango);
        pango_layout_get_pixel_size(layout.pango, &layout.size.width, &layout.size.height);
    }

    cairo_t* m_cairo = nullptr;
    PangoContext* m_pango = nullptr;
    wxFont m_font;
    wxColour m_colour;
#endif
    wxDC& m_dc;
    std::vector<Layout> m_layouts;
};

TextLayouts::TextLayouts(wxDC& dc) : m_impl(std::make_unique<Impl>(dc)) {}

TextLayouts::~TextLayouts() = default;

TextExtent TextLayouts::Measure(const wxString& text) { return m_impl->Find(text).size; }

void TextLayouts::Draw(const wxString& text, int x, int y) {
    m_impl->Draw(m_impl->Find(text), x, y);
}
