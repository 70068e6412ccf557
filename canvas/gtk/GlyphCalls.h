#ifndef LETTERFALL_CANVAS_GTK_GLYPHCALLS_H
#define LETTERFALL_CANVAS_GTK_GLYPHCALLS_H

#include <pango/pangocairo.h>
#include <wx/colour.h>

#include <algorithm>
#include <memory>
#include <vector>

// Runs of glyphs that Pango shaped, put on a cairo context.
// pango_cairo_show_layout draws each run in a cairo_show_glyphs call of its
// own, in order. Calls draws them in fewer calls, where that gives the very
// same pixels.
namespace glyphs {

// A rectangle in the picture's units.
struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;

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

struct ObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
struct GlyphStringFree {
    void operator()(PangoGlyphString* glyphs) const { pango_glyph_string_free(glyphs); }
};

// A glyph where its text's top-left corner is (0, 0), in the picture's
// units, and its ink from there (grown by Calls::Prepare).
struct Glyph {
    cairo_glyph_t placed;
    Box ink;
};

// The glyphs of one font in one text, as Pango shaped them.
struct Run {
    std::unique_ptr<PangoFont, ObjectUnref> font;
    std::vector<Glyph> glyphs;
    // Kept where no font has some of the characters. Pango draws those as
    // boxes, which fill the glyphs' logical cells, so it draws this run
    // itself, from the text's corner.
    std::unique_ptr<PangoGlyphString, GlyphStringFree> withBoxes;
    Box cells;
    // Set by Calls::Prepare: where the run may colour pixels, and whether no
    // glyph's ink meets the box around those before it.
    Box ink;
    bool apart = true;
};

class Calls {
public:
    // Glyphs in one colour, for a cairo context whose clip and transformation
    // stay as they are until they are drawn.
    Calls(cairo_t* cairo, const wxColour& colour);

    // Grows the inks of the run's glyphs to where they may colour pixels,
    // once, before the run is added.
    void Prepare(Run& run) const;
    // The run with its text's top-left corner at (x, y), over what came
    // before it. The run must live until it is drawn.
    void Add(const Run& run, int x, int y);
    // Puts everything added on the cairo context, and forgets it.
    void Draw();

private:
    // A run as added, and where it may colour pixels.
    struct Placed {
        const Run* run;
        int x, y;
        Box ink;
    };
    // Glyphs of one font that cairo draws in one call.
    struct Call {
        PangoFont* font = nullptr;
        std::vector<cairo_glyph_t> glyphs;
        Box around;  // the box around their inks
    };

    bool Takes(const Call& call, const Placed& placed) const;
    void Start(Call& call, const Placed& placed, size_t room) const;
    void Join(Call& call, const Placed& placed) const;
    std::vector<int> Depths() const;
    Box OpenArea() const;
    void DrawAlone(const Placed& placed);
    void Show(PangoFont* font, const std::vector<cairo_glyph_t>& glyphs);

    cairo_t* m_cairo;
    wxColour m_colour;
    // How far from its ink a glyph may colour pixels, in the picture's units.
    double m_margin;
    std::vector<Placed> m_placed;
    // The font last given to cairo.
    PangoFont* m_shown = nullptr;
};

}  // namespace glyphs

#endif
