#include "canvas/TextLayouts.h"

#include <pango/pangocairo.h>
#include <wx/font.h>
#include <wx/fontutil.h>
#include <wx/graphics.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <numeric>
#include <vector>

namespace {

// The DC's cairo context; every DC of wxGTK 3 draws through one.
cairo_t* CairoOf(wxDC& dc) {
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    if (!gc || gc->GetRenderer() != wxGraphicsRenderer::GetCairoRenderer()) return nullptr;
    return static_cast<cairo_t*>(gc->GetNativeContext());
}

struct ObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
struct GlyphStringFree {
    void operator()(PangoGlyphString* glyphs) const { pango_glyph_string_free(glyphs); }
};
struct ItemFree {
    void operator()(PangoItem* item) const { pango_item_free(item); }
};

struct CoverageUnref {
    void operator()(PangoCoverage* coverage) const { pango_coverage_unref(coverage); }
};

// A letter's item, and what its font has, where that font comes first in
// the fontset that itemizing chooses from.
struct Letter {
    std::unique_ptr<PangoItem, ItemFree> item;
    std::unique_ptr<PangoCoverage, CoverageUnref> coverage;
};

// A rectangle in the picture's units.
struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;

    // A rectangle in Pango units, moved by (x, y) in them.
    static Box Of(const PangoRectangle& r, int x, int y) {
        return {static_cast<double>(x + r.x) / PANGO_SCALE,
                static_cast<double>(y + r.y) / PANGO_SCALE,
                static_cast<double>(x + r.x + r.width) / PANGO_SCALE,
                static_cast<double>(y + r.y + r.height) / PANGO_SCALE};
    }

    bool Within(const Box& other) const {
        return left >= other.left && top >= other.top && right <= other.right &&
               bottom <= other.bottom;
    }
    bool Meets(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    Box Moved(int x, int y) const { return {left + x, top + y, right + x, bottom + y}; }
    Box Joined(const Box& other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    Box Grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }
};

// A glyph placed as PangoLayout places it, from the text's top-left corner
// in the picture's units, and where it may colour pixels from there.
struct Glyph {
    cairo_glyph_t placed;
    Box ink;
};

// The glyphs of one font in one text, as Pango shaped them.
struct Run {
    std::unique_ptr<PangoFont, ObjectUnref> font;
    std::vector<Glyph> glyphs;
    // The box around the glyphs' inks.
    Box ink;
    // Whether no glyph's ink meets the box around those before it (see
    // DrawPlaced).
    bool apart = true;
    // Kept where no font has some of the characters. Pango draws those as
    // boxes, so it draws this run itself, from the text's corner.
    std::unique_ptr<PangoGlyphString, GlyphStringFree> withBoxes;
    // Where the run starts on the line, and its logical extents from there,
    // in Pango units.
    int start = 0;
    PangoRectangle cell;
};

// One different text, shaped once: its size and its runs, left to right.
struct Shaped {
    wxString text;
    TextExtent size;
    std::vector<Run> runs;
};

// A run to be drawn with the text's top-left corner at (x, y).
struct Placed {
    const Run* run;
    int x, y;
    Box ink;
};

}  // namespace

// wxWidgets' own text drawing on cairo makes a Pango context and a layout for
// every text it measures or draws. Here one Pango context serves all the
// texts of the DC, each different text is shaped once, without a layout
// (pango_itemize and pango_shape, which keep font fallback, kerning and the
// context's font options and transformation), and its glyphs are placed
// and measured as a one-line PangoLayout places and measures them.
//
// One difference: wxWidgets enlarges every font it draws by the desktop's
// text scaling (GNOME's large text, GDK_DPI_SCALE, an Xft.dpi above 96), as
// GTK does for the text of its widgets, which reflows. The picture does not
// grow with it, so its texts keep their size in it: fonts at 96 dpi, in the
// picture's own units. Where the desktop scales its windows, the picture's
// bitmap is at that scale already (canvas/generic/Picture.cpp).
class TextLayouts::Impl {
public:
    explicit Impl(wxDC& dc)
        : m_dc(dc),
          m_cairo(Shapes(dc.GetFont()) ? CairoOf(dc) : nullptr),
          m_pango(m_cairo ? pango_cairo_create_context(m_cairo) : nullptr),
          m_colour(dc.GetTextForeground()) {
        if (!m_pango) return;
        // What a layout's font description does: the fields it sets over the
        // context's.
        PangoFontDescription* font =
            pango_font_description_copy_static(pango_context_get_font_description(m_pango));
        pango_font_description_merge(font, dc.GetFont().GetNativeFontInfo()->description, TRUE);
        pango_context_set_font_description(m_pango, font);
        pango_font_description_free(font);
        if (pango_context_get_round_glyph_positions(m_pango))
            m_shapeFlags = PANGO_SHAPE_ROUND_POSITIONS;
        m_margin = InkMargin(m_cairo);
    }

    ~Impl() {
        if (!m_pango) return;
        DrawPlaced();
        g_object_unref(m_pango);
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
        for (const Run& run : shaped.runs) m_placed.push_back({&run, x, y, run.ink.Moved(x, y)});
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

    // How far from its glyphs' ink a run may colour pixels, in the picture's
    // units: glyph images reach up to a device pixel past the ink (more with
    // subpixel filtering), and cairo rounds glyph positions to whole pixels.
    static double InkMargin(cairo_t* cairo) {
        double x = 3, y = 3;
        cairo_device_to_user_distance(cairo, &x, &y);
        return std::max(std::abs(x), std::abs(y));
    }

    void Shape(Shaped& shaped);
    const PangoAnalysis* LetterLike(const wxString& text, const char* utf8, int length);
    void Remember(const wxString& text, const PangoItem& item);
    void Collect(Run& run, const PangoGlyphString& glyphs);
    void Place(Run& run, int start, int baseline);
    void DrawPlaced();
    std::vector<int> Depths() const;
    Box OpenArea() const;
    void DrawAlone(const Placed& placed);
    void Show(PangoFont* font, const std::vector<cairo_glyph_t>& glyphs);

    wxDC& m_dc;
    // Null when the DC has no font, no cairo context or a font that needs a
    // layout: the DC then measures and draws the texts itself.
    cairo_t* m_cairo;
    PangoContext* m_pango;
    wxColour m_colour;
    PangoShapeFlags m_shapeFlags = PANGO_SHAPE_NONE;
    double m_margin = 0;
    // The font last given to cairo in DrawPlaced.
    PangoFont* m_shown = nullptr;
    // A deque, so that the runs placed keep their addresses as texts are added.
    std::deque<Shaped> m_shaped;
    std::array<const Shaped*, 64> m_recent{};
    // Each run is shaped here, then collected into the run.
    std::unique_ptr<PangoGlyphString, GlyphStringFree> m_glyphs{pango_glyph_string_new()};
    std::vector<Letter> m_letters;
    std::vector<Placed> m_placed;
};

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
    const auto shape = [&](int offset, int runLength, const PangoAnalysis& analysis) {
        Run& run = shaped.runs.emplace_back();
        run.font.reset(PANGO_FONT(g_object_ref(analysis.font)));
        PangoGlyphString* glyphs = m_glyphs.get();
        pango_shape_with_flags(text + offset, runLength, text, length, &analysis, glyphs,
                               m_shapeFlags);
        PangoRectangle& cell = run.cell;
        pango_glyph_string_extents(glyphs, run.font.get(), nullptr, &cell);
        Collect(run, *glyphs);
        const int left = std::min(line.x, x + cell.x);
        line.width = std::max(line.x + line.width, x + cell.x + cell.width) - left;
        line.x = left;
        const int top = std::min(line.y, cell.y);
        line.height = std::max(line.y + line.height, cell.y + cell.height) - top;
        line.y = top;
        run.start = x;
        x += cell.width;
    };
    GList* items = nullptr;
    if (const PangoAnalysis* letter = LetterLike(shaped.text, text, length)) {
        shape(0, length, *letter);
    } else {
        // A layout takes its direction from the text's first strong letter,
        // as weak left-to-right does.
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
    const int baseline = -line.y;
    for (Run& run : shaped.runs) {
        const int start = line.x + run.start;
        Place(run, start, baseline);
        // Pango fills the logical cells of glyphs that no font has with boxes.
        if (run.withBoxes) {
            const Box box = Box::Of(run.cell, start, baseline).Grown(m_margin);
            run.ink = run.glyphs.empty() ? box : run.ink.Joined(box);
        }
    }
    shaped.runs.erase(
        std::remove_if(shaped.runs.begin(), shaped.runs.end(),
                       [](const Run& run) { return run.glyphs.empty() && !run.withBoxes; }),
        shaped.runs.end());
}

namespace {

// A letter of a script of its own, which Pango itemizes the same as any
// other letter of its script that the same font has, at the same level.
bool IsLetter(const wxString& text) {
    if (text.length() != 1) return false;
    const gunichar c = text[0].GetValue();
    const GUnicodeScript script = g_unichar_get_script(c);
    return g_unichar_isalpha(c) && script != G_UNICODE_SCRIPT_COMMON &&
           script != G_UNICODE_SCRIPT_INHERITED && script != G_UNICODE_SCRIPT_UNKNOWN;
}

}  // namespace

// A field holds many texts of one letter. pango_itemize gives such a text an
// item of its letter's bidi level and script, the language that these give
// and the first font of the fontset for them that has the letter: for the
// first letter of each script it itemizes, kept here, and for other letters
// of that script it is asked only the letter's level and font. Horizontal
// text only: vertical text also follows each letter's width.
const PangoAnalysis* TextLayouts::Impl::LetterLike(const wxString& text, const char* utf8,
                                                   int length) {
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

void TextLayouts::Impl::Remember(const wxString& text, const PangoItem& item) {
    if (!IsLetter(text) || PANGO_GRAVITY_IS_VERTICAL(item.analysis.gravity)) return;
    for (const Letter& letter : m_letters)
        if (letter.item->analysis.script == item.analysis.script) return;
    Letter& letter = m_letters.emplace_back();
    letter.item.reset(pango_item_copy(const_cast<PangoItem*>(&item)));

    // The fontset that itemizing chose from: for the context's font
    // description, at the letter's gravity, and for its language.
    PangoFontDescription* font =
        pango_font_description_copy_static(pango_context_get_font_description(m_pango));
    pango_font_description_set_gravity(font, static_cast<PangoGravity>(item.analysis.gravity));
    std::unique_ptr<PangoFontset, ObjectUnref> fontset(
        pango_context_load_fontset(m_pango, font, item.analysis.language));
    pango_font_description_free(font);
    if (!fontset) return;
    PangoFont* first = nullptr;
    pango_fontset_foreach(
        fontset.get(),
        [](PangoFontset*, PangoFont* font, gpointer data) -> gboolean {
            *static_cast<PangoFont**>(data) = font;
            return TRUE;
        },
        &first);
    // As pango_font_has_char tells.
    if (first == item.analysis.font)
        letter.coverage.reset(pango_font_get_coverage(first, pango_language_get_default()));
}

// The run's glyphs, in Pango units from its left end on the baseline until
// Place puts them in the text. Where no font has some of the characters,
// the glyph string goes with the run, for Pango to draw it.
void TextLayouts::Impl::Collect(Run& run, const PangoGlyphString& glyphs) {
    bool boxes = false;
    int position = 0;
    run.glyphs.reserve(glyphs.num_glyphs);
    for (int i = 0; i < glyphs.num_glyphs; ++i) {
        const PangoGlyphInfo& glyph = glyphs.glyphs[i];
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
    if (boxes) run.withBoxes.reset(pango_glyph_string_copy(const_cast<PangoGlyphString*>(&glyphs)));
}

// The run's glyphs from the text's corner, in the picture's units, with the
// run's left end on the baseline at (start, baseline) in Pango units from it.
void TextLayouts::Impl::Place(Run& run, int start, int baseline) {
    const auto picture = [](double units, int from) { return (units + from) / PANGO_SCALE; };
    for (Glyph& glyph : run.glyphs) {
        glyph.placed.x = picture(glyph.placed.x, start);
        glyph.placed.y = picture(glyph.placed.y, baseline);
        Box& ink = glyph.ink;
        ink = Box{picture(ink.left, start), picture(ink.top, baseline), picture(ink.right, start),
                  picture(ink.bottom, baseline)}
                  .Grown(m_margin);
        if (&glyph == &run.glyphs.front()) {
            run.ink = glyph.ink;
        } else {
            run.apart = run.apart && !glyph.ink.Meets(run.ink);
            run.ink = run.ink.Joined(glyph.ink);
        }
    }
    if (!run.withBoxes) return;
    // The run's place goes into its glyphs' offsets.
    run.apart = false;
    PangoGlyphString* glyphs = run.withBoxes.get();
    for (int i = 0; i < glyphs->num_glyphs; ++i) {
        glyphs->glyphs[i].geometry.x_offset += start;
        glyphs->glyphs[i].geometry.y_offset += baseline;
    }
}

// A run drawn over another that it meets must be drawn after it: each run
// lies one deeper than the deepest earlier run it meets, and the depths are
// drawn in turn. Runs meet only within columns of the picture that both
// reach into, so each run is compared with the earlier runs of its columns.
std::vector<int> TextLayouts::Impl::Depths() const {
    constexpr double kColumnWidth = 32;  // in the picture's units, a few letters wide
    constexpr size_t kMostColumns = 64;
    // Fewer runs than that are all compared with each other.
    constexpr size_t kFewRuns = 16;
    const size_t count = m_placed.size();
    std::vector<int> depths(count, 0);
    if (count <= kFewRuns) {
        for (size_t placed = 0; placed < count; ++placed)
            for (size_t earlier = 0; earlier < placed; ++earlier)
                if (depths[earlier] >= depths[placed] &&
                    m_placed[placed].ink.Meets(m_placed[earlier].ink))
                    depths[placed] = depths[earlier] + 1;
        return depths;
    }
    double left = m_placed[0].ink.left, right = m_placed[0].ink.right;
    for (const Placed& placed : m_placed) {
        left = std::min(left, placed.ink.left);
        right = std::max(right, placed.ink.right);
    }
    const double width = std::max(kColumnWidth, (right - left) / (kMostColumns - 1));
    const auto column = [left, width](double x) { return static_cast<size_t>((x - left) / width); };
    const size_t columns = column(right) + 1;

    std::vector<size_t> firsts(count), lasts(count);
    for (size_t placed = 0; placed < count; ++placed) {
        firsts[placed] = column(m_placed[placed].ink.left);
        lasts[placed] = column(m_placed[placed].ink.right);
    }

    // Each column's runs, in the order drawn.
    std::vector<size_t> starts(columns + 1, 0);
    for (size_t placed = 0; placed < count; ++placed)
        for (size_t c = firsts[placed]; c <= lasts[placed]; ++c) ++starts[c + 1];
    for (size_t c = 0; c < columns; ++c) starts[c + 1] += starts[c];
    std::vector<size_t> runs(starts[columns]);
    std::vector<size_t> filled(starts.begin(), starts.end() - 1);
    for (size_t placed = 0; placed < count; ++placed)
        for (size_t c = firsts[placed]; c <= lasts[placed]; ++c) runs[filled[c]++] = placed;

    for (size_t placed = 0; placed < count; ++placed) {
        const Box& ink = m_placed[placed].ink;
        int& depth = depths[placed];
        for (size_t c = firsts[placed]; c <= lasts[placed]; ++c)
            for (size_t k = starts[c]; k < starts[c + 1] && runs[k] < placed; ++k)
                if (depths[runs[k]] >= depth && ink.Meets(m_placed[runs[k]].ink))
                    depth = depths[runs[k]] + 1;
    }
    return depths;
}

namespace {

// Glyphs of one font that cairo draws in one call.
struct Call {
    PangoFont* font = nullptr;
    std::vector<cairo_glyph_t> glyphs;
    Box around;  // the box around their inks

    void Start(PangoFont* first, const Box& ink, size_t room) {
        font = first;
        glyphs.clear();
        glyphs.reserve(room);
        around = ink;
    }

    // Cairo draws a call's glyphs one by one, just as calls of their own
    // would, as long as no glyph's ink meets the box around those before it.
    // Otherwise it gathers their coverage first, cut to that box, which
    // colours other pixels where glyphs come close or reach past their boxes.
    bool Takes(const Run& run, int x, int y) const {
        if (run.font.get() != font) return false;
        Box box = around;
        for (const Glyph& glyph : run.glyphs) {
            const Box ink = glyph.ink.Moved(x, y);
            if (ink.Meets(box)) return false;
            box = box.Joined(ink);
        }
        return true;
    }
    void Add(const Run& run, int x, int y) {
        for (const Glyph& glyph : run.glyphs) {
            glyphs.push_back({glyph.placed.index, x + glyph.placed.x, y + glyph.placed.y});
            around = around.Joined(glyph.ink.Moved(x, y));
        }
    }
};

}  // namespace

// Each run goes to cairo whole, as a layout's runs do. Within a depth,
// nothing meets anything else, and the runs that cairo draws glyph by glyph
// on their own are gathered, from left to right, into as few calls as cairo
// draws glyph by glyph too; every other run is a call of its own.
void TextLayouts::Impl::DrawPlaced() {
    if (m_placed.empty()) return;
    const std::vector<int> depths = Depths();
    // Depth after depth, each from left to right.
    std::vector<size_t> order(m_placed.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [this, &depths](size_t a, size_t b) {
        if (depths[a] != depths[b]) return depths[a] < depths[b];
        const double left = m_placed[a].ink.left, otherLeft = m_placed[b].ink.left;
        return left < otherLeft || (left == otherLeft && a < b);
    });
    const Box open = OpenArea();

    cairo_save(m_cairo);
    cairo_set_source_rgba(m_cairo, m_colour.Red() / 255.0, m_colour.Green() / 255.0,
                          m_colour.Blue() / 255.0, m_colour.Alpha() / 255.0);
    // Calls are kept from depth to depth, with their glyphs' room.
    std::vector<Call> calls;
    size_t used = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        const Placed& placed = m_placed[order[i]];
        const Run& run = *placed.run;
        if (!run.apart || !placed.ink.Within(open)) {
            DrawAlone(placed);
        } else {
            auto call =
                std::find_if(calls.begin(), calls.begin() + used, [&placed](const Call& call) {
                    return call.Takes(*placed.run, placed.x, placed.y);
                });
            if (call == calls.begin() + used) {
                if (used == calls.size()) calls.emplace_back();
                call = calls.begin() + used++;
                call->Start(run.font.get(), placed.ink, m_placed.size());
            }
            call->Add(run, placed.x, placed.y);
        }
        if (i + 1 == order.size() || depths[order[i + 1]] != depths[order[i]]) {
            for (size_t call = 0; call < used; ++call) Show(calls[call].font, calls[call].glyphs);
            used = 0;
        }
    }
    cairo_restore(m_cairo);
}

// Where glyphs may go to cairo together: inside the clip, when it is one
// rectangle. Cairo cuts the glyphs of a call that reaches past the clip to
// the box around them all, past which some glyph images reach.
Box TextLayouts::Impl::OpenArea() const {
    Box open;
    cairo_rectangle_list_t* clip = cairo_copy_clip_rectangle_list(m_cairo);
    if (clip->status == CAIRO_STATUS_SUCCESS && clip->num_rectangles == 1) {
        const cairo_rectangle_t& r = clip->rectangles[0];
        open = {r.x, r.y, r.x + r.width, r.y + r.height};
    }
    cairo_rectangle_list_destroy(clip);
    return open;
}

void TextLayouts::Impl::DrawAlone(const Placed& placed) {
    const Run& run = *placed.run;
    if (run.withBoxes) {
        cairo_move_to(m_cairo, placed.x, placed.y);
        pango_cairo_show_glyph_string(m_cairo, run.font.get(), run.withBoxes.get());
        cairo_new_path(m_cairo);
        return;
    }
    Call call;
    call.Start(run.font.get(), placed.ink, run.glyphs.size());
    call.Add(run, placed.x, placed.y);
    Show(call.font, call.glyphs);
}

void TextLayouts::Impl::Show(PangoFont* font, const std::vector<cairo_glyph_t>& glyphs) {
    // Setting a font makes cairo look it up again for the next call.
    if (font != m_shown)
        cairo_set_scaled_font(m_cairo, pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)));
    m_shown = font;
    cairo_show_glyphs(m_cairo, glyphs.data(), static_cast<int>(glyphs.size()));
}

TextLayouts::TextLayouts(wxDC& dc) : m_impl(std::make_unique<Impl>(dc)) {}

TextLayouts::~TextLayouts() = default;

TextExtent TextLayouts::Measure(const wxString& text) { return m_impl->Find(text).size; }

void TextLayouts::Draw(const wxString& text, int x, int y) {
    m_impl->Draw(m_impl->Find(text), x, y);
}
