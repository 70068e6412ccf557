// Text drawing on wxGTK: a map of this file and GlyphCalls.
//
// The rule: every text gets the pixels, size and place that a one-line
// PangoLayout drawn with pango_cairo_show_layout gives it. The tests
// text_drawing, text_drawing_subpixel and scene guard it, against
// tests/canvas/gtk/PangoReference.cpp.
//
// The pipeline, for each different text of a pass:
// 1. Find: a text met before in the pass is taken as it was shaped.
// 2. Shape: pango_itemize, or the item of a text before it (LetterLike,
//    AsciiLike), then pango_shape for each item.
// 3. Place: the glyphs where a layout puts them, and the text's size.
// 4. Grow the inks: where each glyph may colour pixels (Calls::Prepare).
// 5. Group: runs that cairo draws glyph by glyph go into shared calls.
// 6. Draw: all of it, in cairo_show_glyphs calls, when TextLayouts goes.
//
// Fallbacks: without a cairo context, or in an underlined or struck-through
// font, the DC draws the texts itself. Characters no font has are drawn by
// Pango, as boxes. Where the clip is not one rectangle, every run is a call
// of its own. Limit: horizontal text only.
//
// What each layer saves, measured with bench/count-instructions and
// bench/run: docs/measuring.md, "What the text drawing's layers save".
#include "canvas/TextLayouts.h"

#include <pango/pangocairo.h>
#include <wx/font.h>
#include <wx/fontutil.h>
#include <wx/graphics.h>

#include <algorithm>
#include <array>
#include <deque>
#include <optional>
#include <vector>

#include "canvas/gtk/GlyphCalls.h"

namespace {

using glyphs::Box;

// The DC's cairo context; every DC of wxGTK 3 draws through one.
cairo_t* CairoOf(wxDC& dc) {
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    if (!gc || gc->GetRenderer() != wxGraphicsRenderer::GetCairoRenderer()) return nullptr;
    return static_cast<cairo_t*>(gc->GetNativeContext());
}

struct ItemFree {
    void operator()(PangoItem* item) const { pango_item_free(item); }
};

// One Pango context for all the texts drawn through one cairo context. It is
// made with the first of them and goes with the cairo context, so each pass
// makes its own, once.
struct SharedContext {
    PangoContext* pango;
    // The context's font description as it was made, before any text's font.
    PangoFontDescription* madeWith;
    // The TextLayouts whose font the context has now.
    unsigned fontOf = 0;
    // The first Latin item at bidi level 0 that itemizing gave, in any font.
    std::unique_ptr<PangoItem, ItemFree> latin;

    ~SharedContext() {
        pango_font_description_free(madeWith);
        g_object_unref(pango);
    }
};

SharedContext* SharedContextOf(cairo_t* cairo) {
    static const cairo_user_data_key_t key{};
    auto* shared = static_cast<SharedContext*>(cairo_get_user_data(cairo, &key));
    if (shared) {
        // The cairo context's transformation and font options as they are now.
        pango_cairo_update_context(cairo, shared->pango);
        return shared;
    }
    PangoContext* pango = pango_cairo_create_context(cairo);
    shared = new SharedContext{
        pango, pango_font_description_copy(pango_context_get_font_description(pango)), 0, {}};
    const auto free = [](void* data) { delete static_cast<SharedContext*>(data); };
    if (cairo_set_user_data(cairo, &key, shared, free) != CAIRO_STATUS_SUCCESS) {
        free(shared);
        return nullptr;
    }
    return shared;
}

struct CoverageUnref {
    void operator()(PangoCoverage* coverage) const { pango_coverage_unref(coverage); }
};

// A letter's item, and what its font has, where that font comes first in
// the fontset that itemizing chooses from.
struct Letter {
    std::unique_ptr<PangoItem, ItemFree> item;
    std::unique_ptr<PangoCoverage, CoverageUnref> coverage;
};

// One different text, shaped once: its size and its runs, left to right.
struct Shaped {
    wxString text;
    TextExtent size;
    std::vector<glyphs::Run> runs;
};

}  // namespace

// wxWidgets makes a Pango context and a layout for every text it measures or
// draws. pango_itemize and pango_shape keep what a layout does: font
// fallback, kerning, the context's font options and transformation.
//
// One difference from wxWidgets: it enlarges its fonts by the desktop's text
// scaling (GNOME's large text, GDK_DPI_SCALE, an Xft.dpi above 96). The
// picture does not grow with it. Its fonts are at 96 dpi, in the picture's
// units. A desktop that scales its windows scales the picture's bitmap
// instead (canvas/generic/Picture.cpp).
class TextLayouts::Impl {
public:
    // Texts in the font and colour given, or in the DC's own where none are.
    Impl(wxDC& dc, const wxFont* font, const wxColour* colour)
        : Impl(dc, font ? *font : dc.GetFont(), colour ? *colour : dc.GetTextForeground()) {
        if (m_pango || !font) return;
        // The DC draws the texts itself, in its own font and colour.
        dc.SetTextForeground(*colour);
        dc.SetFont(*font);
    }

    Impl(wxDC& dc, const wxFont& font, const wxColour& colour)
        : m_dc(dc),
          m_cairo(Shapes(font) ? CairoOf(dc) : nullptr),
          m_shared(m_cairo ? SharedContextOf(m_cairo) : nullptr),
          m_pango(m_shared ? m_shared->pango : nullptr) {
        if (!m_pango) return;
        // What a layout's font description does: the fields it sets over the
        // context's.
        m_font = pango_font_description_copy(m_shared->madeWith);
        pango_font_description_merge(m_font, font.GetNativeFontInfo()->description, TRUE);
        if (pango_context_get_round_glyph_positions(m_pango))
            m_shapeFlags = PANGO_SHAPE_ROUND_POSITIONS;
        m_calls.emplace(m_cairo, colour);
    }

    ~Impl() {
        if (!m_pango) return;
        m_calls->Draw();
        pango_font_description_free(m_font);
    }

    // The field holds at most 26 different letters, which a word's first
    // character tells apart: the text found last for it is tried first, then
    // a short list in order.
    const Shaped& Find(const wxString& text) {
        const Shaped*& recent = m_recent[text.empty() ? 0 : text[0].GetValue() % m_recent.size()];
        if (recent && Same(recent->text, text)) return *recent;
        for (const Shaped& shaped : m_shaped)
            if (Same(shaped.text, text)) return *(recent = &shaped);
        Shaped& shaped = m_shaped.emplace_back();
        recent = &shaped;
        shaped.text = text;
        if (!m_pango)
            m_dc.GetTextExtent(text, &shaped.size.width, &shaped.size.height);
        else if (!text.empty())  // An empty text has no size and draws nothing, as in wxWidgets.
            Shape(shaped);
        return shaped;
    }

    // Texts drawn with the DC's cairo context wait until this is destroyed,
    // so that cairo draws many of them at once.
    void Draw(const Shaped& shaped, int x, int y) {
        if (!m_pango) {
            m_dc.DrawText(shaped.text, x, y);
            return;
        }
        for (const glyphs::Run& run : shaped.runs) m_calls->Add(run, x, y);
    }

private:
    static bool Same(const wxString& a, const wxString& b) {
        return a.length() == b.length() && std::equal(a.begin(), a.end(), b.begin());
    }

    // Underlines and strike-through lines come with a PangoLayout only: the
    // DC draws texts in such fonts itself. The game has none.
    static bool Shapes(const wxFont& font) {
        return font.IsOk() && !font.GetUnderlined() && !font.GetStrikethrough();
    }

    // Gives the shared context this one's font.
    void UseFont() {
        if (m_shared->fontOf == m_id) return;
        pango_context_set_font_description(m_pango, m_font);
        m_shared->fontOf = m_id;
    }

    void Shape(Shaped& shaped);
    const PangoAnalysis* LetterLike(const wxString& text, const char* utf8, int length);
    const PangoAnalysis* AsciiLike(const wxString& text);
    void Remember(const wxString& text, const PangoItem& item);
    void Adopt(const PangoItem& item);
    std::unique_ptr<PangoFont, glyphs::ObjectUnref> FirstFont(const PangoAnalysis& analysis);
    static void Collect(glyphs::Run& run, const PangoGlyphString& shaped);
    static void Place(glyphs::Run& run, int start, int baseline, const PangoRectangle& cell);

    wxDC& m_dc;
    // Null when there is no font, no cairo context or a font that needs a
    // layout: the DC then measures and draws the texts itself.
    cairo_t* m_cairo;
    SharedContext* m_shared;
    PangoContext* m_pango;
    PangoFontDescription* m_font = nullptr;
    // Tells this TextLayouts from every other that shares the context.
    const unsigned m_id = ++s_made;
    static unsigned s_made;
    PangoShapeFlags m_shapeFlags = PANGO_SHAPE_NONE;
    // A deque, so that the runs drawn keep their addresses as texts are added.
    std::deque<Shaped> m_shaped;
    std::array<const Shaped*, 64> m_recent{};
    // Each run is shaped here, then collected into the run.
    std::unique_ptr<PangoGlyphString, glyphs::GlyphStringFree> m_glyphs{pango_glyph_string_new()};
    std::vector<Letter> m_letters;
    std::optional<glyphs::Calls> m_calls;
};

unsigned TextLayouts::Impl::s_made = 0;

// What pango_layout_set_text and pango_layout_get_pixel_size do for one line
// of text, and how pango_cairo_show_layout then places its glyphs.
void TextLayouts::Impl::Shape(Shaped& shaped) {
    // A text of one character, as most are, needs no buffer of its own.
    char character[8];
    wxScopedCharBuffer utf8;
    const char* text = character;
    int length = 0;
    if (shaped.text.length() == 1) {
        length = g_unichar_to_utf8(shaped.text[0].GetValue(), character);
    } else {
        utf8 = shaped.text.utf8_str();
        text = utf8.data();
        length = static_cast<int>(utf8.length());
    }

    // The line's logical extents, in Pango units from its left end on the
    // baseline: the union of its runs' and of that point.
    PangoRectangle line = {0, 0, 0, 0};
    int x = 0;
    // Where each run starts on the line, and its logical extents from there,
    // in Pango units.
    struct Span {
        int start;
        PangoRectangle cell;
    };
    std::vector<Span> spans;
    const auto shape = [&](int offset, int runLength, const PangoAnalysis& analysis) {
        glyphs::Run& run = shaped.runs.emplace_back();
        run.font.reset(PANGO_FONT(g_object_ref(analysis.font)));
        PangoGlyphString* glyphs = m_glyphs.get();
        pango_shape_with_flags(text + offset, runLength, text, length, &analysis, glyphs,
                               m_shapeFlags);
        Span& span = spans.emplace_back(Span{x, {}});
        PangoRectangle& cell = span.cell;
        pango_glyph_string_extents(glyphs, run.font.get(), nullptr, &cell);
        Collect(run, *glyphs);
        const int left = std::min(line.x, x + cell.x);
        line.width = std::max(line.x + line.width, x + cell.x + cell.width) - left;
        line.x = left;
        const int top = std::min(line.y, cell.y);
        line.height = std::max(line.y + line.height, cell.y + cell.height) - top;
        line.y = top;
        x += cell.width;
    };
    GList* items = nullptr;
    if (const PangoAnalysis* letter = LetterLike(shaped.text, text, length)) {
        shape(0, length, *letter);
    } else {
        // A layout takes its direction from the text's first strong letter,
        // as weak left-to-right does.
        UseFont();
        GList* logical = pango_itemize_with_base_dir(m_pango, PANGO_DIRECTION_WEAK_LTR, text, 0,
                                                     length, nullptr, nullptr);
        items = pango_reorder_items(logical);
        g_list_free(logical);
        for (GList* l = items; l; l = l->next) {
            const PangoItem* item = static_cast<PangoItem*>(l->data);
            shape(item->offset, item->length, item->analysis);
        }
        if (items && !items->next) Remember(shaped.text, *static_cast<PangoItem*>(items->data));
    }
    g_list_free_full(items, reinterpret_cast<GDestroyNotify>(pango_item_free));
    shaped.size = {PANGO_PIXELS_CEIL(std::max(0, line.width)), PANGO_PIXELS_CEIL(line.height)};

    // The layout's top-left corner is the line's left end at its ascent.
    for (size_t i = 0; i < shaped.runs.size(); ++i) {
        Place(shaped.runs[i], line.x + spans[i].start, -line.y, spans[i].cell);
        m_calls->Prepare(shaped.runs[i]);
    }
    shaped.runs.erase(
        std::remove_if(shaped.runs.begin(), shaped.runs.end(),
                       [](const glyphs::Run& run) { return run.glyphs.empty() && !run.withBoxes; }),
        shaped.runs.end());
}

namespace {

// A letter of one script, not of those that many share (digits, punctuation,
// combining marks): Pango itemizes it as any other letter of its script that
// the same font has and that goes the same way.
bool IsLetter(const wxString& text) {
    if (text.length() != 1) return false;
    const gunichar c = text[0].GetValue();
    const GUnicodeScript script = g_unichar_get_script(c);
    return g_unichar_isalpha(c) && script != G_UNICODE_SCRIPT_COMMON &&
           script != G_UNICODE_SCRIPT_INHERITED && script != G_UNICODE_SCRIPT_UNKNOWN;
}

// Printable ASCII with a letter among them, as the panel's and the label's
// texts are. Pango itemizes such a text as one Latin item at bidi level 0:
// its other characters take the script of its letters, and none of them
// goes right to left.
bool IsAsciiLatin(const wxString& text) {
    bool letter = false;
    for (const wxUniChar c : text) {
        const wxUint32 value = c.GetValue();
        if (value < 0x20 || value > 0x7e) return false;
        letter = letter || (value >= 'A' && value <= 'Z') || (value >= 'a' && value <= 'z');
    }
    return letter;
}

}  // namespace

// A field holds many texts of one letter. pango_itemize gives such a text
// its letter's bidi level and script. The language follows from these. The
// font is the first of the fontset for them that has the letter. The item
// of the first letter of a script is kept. Another letter of that script
// takes it where its level and font are the same. Levels differ within a
// script: Adlam's nasalization mark goes left to right. Vertical text would
// also follow each letter's width.
const PangoAnalysis* TextLayouts::Impl::LetterLike(const wxString& text, const char* utf8,
                                                   int length) {
    if (IsAsciiLatin(text)) return AsciiLike(text);
    if (!IsLetter(text)) return nullptr;
    const gunichar c = text[0].GetValue();
    const auto letter = std::find_if(m_letters.begin(), m_letters.end(), [c](const Letter& letter) {
        return letter.item->analysis.script == static_cast<guint8>(g_unichar_get_script(c));
    });
    if (letter == m_letters.end()) return nullptr;
    const PangoAnalysis& analysis = letter->item->analysis;

    PangoDirection direction = PANGO_DIRECTION_WEAK_LTR;
    guint8* levels = pango_log2vis_get_embedding_levels(utf8, length, &direction);
    const guint8 level = levels[0];
    g_free(levels);
    if (level != analysis.level) return nullptr;

    // Itemizing gives a letter the first font of the fontset that has it.
    if (!letter->coverage || pango_coverage_get(letter->coverage.get(), c) == PANGO_COVERAGE_NONE)
        return nullptr;
    return &analysis;
}

// Such a text gets the Latin item that itemizing gave a text before it, where
// that item's font comes first in the fontset and has all its characters.
const PangoAnalysis* TextLayouts::Impl::AsciiLike(const wxString& text) {
    auto latin = std::find_if(m_letters.begin(), m_letters.end(), [](const Letter& letter) {
        return letter.item->analysis.script == G_UNICODE_SCRIPT_LATIN;
    });
    if (latin == m_letters.end()) {
        if (!m_shared->latin) return nullptr;
        Adopt(*m_shared->latin);
        latin = m_letters.end() - 1;
    }
    if (latin->item->analysis.level != 0 || !latin->coverage) return nullptr;
    for (const wxUniChar c : text)
        if (pango_coverage_get(latin->coverage.get(), c.GetValue()) == PANGO_COVERAGE_NONE)
            return nullptr;
    return &latin->item->analysis;
}

void TextLayouts::Impl::Remember(const wxString& text, const PangoItem& item) {
    if (!(IsLetter(text) || IsAsciiLatin(text)) || PANGO_GRAVITY_IS_VERTICAL(item.analysis.gravity))
        return;
    if (item.analysis.script == G_UNICODE_SCRIPT_LATIN && item.analysis.level == 0 &&
        !m_shared->latin)
        m_shared->latin.reset(pango_item_copy(const_cast<PangoItem*>(&item)));
    for (const Letter& letter : m_letters)
        if (letter.item->analysis.script == item.analysis.script) return;
    Letter& letter = m_letters.emplace_back();
    letter.item.reset(pango_item_copy(const_cast<PangoItem*>(&item)));
    // What the font has, as pango_font_has_char, which itemizing asks, tells.
    const auto first = FirstFont(item.analysis);
    if (first && first.get() == item.analysis.font)
        letter.coverage.reset(pango_font_get_coverage(first.get(), pango_language_get_default()));
}

// An item of another font: its script, level, gravity and language are the
// context's and the text's, not the font's. It takes the font that itemizing
// would give it in this one's font.
void TextLayouts::Impl::Adopt(const PangoItem& item) {
    Letter& letter = m_letters.emplace_back();
    letter.item.reset(pango_item_copy(const_cast<PangoItem*>(&item)));
    auto first = FirstFont(item.analysis);
    if (!first) return;
    letter.coverage.reset(pango_font_get_coverage(first.get(), pango_language_get_default()));
    PangoAnalysis& analysis = letter.item->analysis;
    g_object_unref(analysis.font);
    analysis.font = first.release();
}

// The first font of the fontset that itemizing chooses from for an item: for
// this one's font, at the item's gravity, and for its language. The font is
// held here: the fontset that lends it goes.
std::unique_ptr<PangoFont, glyphs::ObjectUnref> TextLayouts::Impl::FirstFont(
    const PangoAnalysis& analysis) {
    PangoFontDescription* font = pango_font_description_copy_static(m_font);
    pango_font_description_set_gravity(font, static_cast<PangoGravity>(analysis.gravity));
    std::unique_ptr<PangoFontset, glyphs::ObjectUnref> fontset(
        pango_context_load_fontset(m_pango, font, analysis.language));
    pango_font_description_free(font);
    if (!fontset) return nullptr;
    PangoFont* first = nullptr;
    pango_fontset_foreach(
        fontset.get(),
        [](PangoFontset*, PangoFont* font, gpointer data) -> gboolean {
            *static_cast<PangoFont**>(data) = font;
            return TRUE;
        },
        &first);
    if (!first) return nullptr;
    return std::unique_ptr<PangoFont, glyphs::ObjectUnref>(PANGO_FONT(g_object_ref(first)));
}

// The run's glyphs and their inks, in Pango units from its left end on the
// baseline until Place puts them in the text. Where no font has some of the
// characters, the glyph string goes with the run, for Pango to draw it.
void TextLayouts::Impl::Collect(glyphs::Run& run, const PangoGlyphString& shaped) {
    bool boxes = false;
    int position = 0;
    run.glyphs.reserve(shaped.num_glyphs);
    for (int i = 0; i < shaped.num_glyphs; ++i) {
        const PangoGlyphInfo& glyph = shaped.glyphs[i];
        const PangoGlyphGeometry& at = glyph.geometry;
        const int x = position + at.x_offset;
        position += at.width;
        if (glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG) {
            boxes = true;
            continue;
        }
        if (glyph.glyph == PANGO_GLYPH_EMPTY) continue;
        PangoRectangle ink;
        pango_font_get_glyph_extents(run.font.get(), glyph.glyph, &ink, nullptr);
        const double left = x + ink.x, top = at.y_offset + ink.y;
        run.glyphs.push_back(
            {{glyph.glyph, static_cast<double>(x), static_cast<double>(at.y_offset)},
             {left, top, left + ink.width, top + ink.height}});
    }
    if (boxes) run.withBoxes.reset(pango_glyph_string_copy(const_cast<PangoGlyphString*>(&shaped)));
}

// The run's glyphs from the text's corner, in the picture's units, with the
// run's left end on the baseline at (start, baseline) in Pango units from it.
// The run's logical extents are the cell from there.
void TextLayouts::Impl::Place(glyphs::Run& run, int start, int baseline,
                              const PangoRectangle& cell) {
    const auto picture = [](double units, int from) { return (units + from) / PANGO_SCALE; };
    for (glyphs::Glyph& glyph : run.glyphs) {
        glyph.placed.x = picture(glyph.placed.x, start);
        glyph.placed.y = picture(glyph.placed.y, baseline);
        Box& ink = glyph.ink;
        ink = {picture(ink.left, start), picture(ink.top, baseline), picture(ink.right, start),
               picture(ink.bottom, baseline)};
    }
    if (!run.withBoxes) return;
    run.cells = {picture(cell.x, start), picture(cell.y, baseline),
                 picture(cell.x + cell.width, start), picture(cell.y + cell.height, baseline)};
    // The run's place goes into its glyphs' offsets.
    PangoGlyphString* glyphs = run.withBoxes.get();
    for (int i = 0; i < glyphs->num_glyphs; ++i) {
        glyphs->glyphs[i].geometry.x_offset += start;
        glyphs->glyphs[i].geometry.y_offset += baseline;
    }
}

TextLayouts::TextLayouts(wxDC& dc) : m_impl(std::make_unique<Impl>(dc, nullptr, nullptr)) {}

TextLayouts::TextLayouts(wxDC& dc, const wxFont& font, const wxColour& colour)
    : m_impl(std::make_unique<Impl>(dc, &font, &colour)) {}

TextLayouts::~TextLayouts() = default;

TextExtent TextLayouts::Measure(const wxString& text) { return m_impl->Find(text).size; }

void TextLayouts::Draw(const wxString& text, int x, int y) {
    m_impl->Draw(m_impl->Find(text), x, y);
}
