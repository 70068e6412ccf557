#include "canvas/gtk/GlyphCalls.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace glyphs {
namespace {

// How far from their ink glyph images reach, in device pixels: a pixel's
// edge past the ink, another for the colour fringes of text drawn for an
// LCD, and half a pixel where cairo rounds a glyph's position.
constexpr double kInkMargin = 3;

}  // namespace

Calls::Calls(cairo_t* cairo, const wxColour& colour) : m_cairo(cairo), m_colour(colour) {
    double x = kInkMargin, y = kInkMargin;
    cairo_device_to_user_distance(cairo, &x, &y);
    m_margin = std::max(std::abs(x), std::abs(y));
}

void Calls::Prepare(Run& run) const {
    bool first = true;
    for (Glyph& glyph : run.glyphs) {
        glyph.ink = glyph.ink.Grown(m_margin);
        run.apart = run.apart && (first || !glyph.ink.Meets(run.ink));
        run.ink = first ? glyph.ink : run.ink.Joined(glyph.ink);
        first = false;
    }
    if (!run.withBoxes) return;
    run.apart = false;
    const Box cells = run.cells.Grown(m_margin);
    run.ink = first ? cells : run.ink.Joined(cells);
}

void Calls::Add(const Run& run, int x, int y) {
    if (run.glyphs.empty() && !run.withBoxes) return;  // nothing to draw
    m_placed.push_back({&run, x, y, run.ink.Moved(x, y)});
}

// Cairo draws a call's glyphs one by one, as calls of their own would, while
// no glyph's ink meets the box around those before it. Otherwise it gathers
// their coverage first, cut to that box. That colours other pixels where
// glyphs come close or reach past their boxes.
bool Calls::Takes(const Call& call, const Placed& placed) const {
    if (placed.run->font.get() != call.font) return false;
    Box box = call.around;
    for (const Glyph& glyph : placed.run->glyphs) {
        const Box ink = glyph.ink.Moved(placed.x, placed.y);
        if (ink.Meets(box)) return false;
        box = box.Joined(ink);
    }
    return true;
}

void Calls::Start(Call& call, const Placed& placed, size_t room) const {
    call.font = placed.run->font.get();
    call.glyphs.clear();
    call.glyphs.reserve(room);
    call.around = placed.ink;
}

void Calls::Join(Call& call, const Placed& placed) const {
    for (const Glyph& glyph : placed.run->glyphs) {
        call.glyphs.push_back(
            {glyph.placed.index, placed.x + glyph.placed.x, placed.y + glyph.placed.y});
        call.around = call.around.Joined(glyph.ink.Moved(placed.x, placed.y));
    }
}

// A run drawn over another that it meets must be drawn after it: each run
// lies one deeper than the deepest earlier run it meets, and the depths are
// drawn in turn.
std::vector<int> Calls::Depths() const {
    std::vector<int> depths(m_placed.size(), 0);
    for (size_t placed = 0; placed < m_placed.size(); ++placed)
        for (size_t earlier = 0; earlier < placed; ++earlier)
            if (depths[earlier] >= depths[placed] &&
                m_placed[placed].ink.Meets(m_placed[earlier].ink))
                depths[placed] = depths[earlier] + 1;
    return depths;
}

// Each run goes to cairo whole, as a layout's runs do. Within a depth,
// nothing meets anything else. Runs that cairo draws glyph by glyph go, from
// left to right, into as few calls as cairo also draws glyph by glyph. Every
// other run is a call of its own.
void Calls::Draw() {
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
        if (!placed.run->apart || !placed.ink.Within(open)) {
            DrawAlone(placed);
        } else {
            auto call =
                std::find_if(calls.begin(), calls.begin() + used,
                             [this, &placed](const Call& call) { return Takes(call, placed); });
            if (call == calls.begin() + used) {
                if (used == calls.size()) calls.emplace_back();
                call = calls.begin() + used++;
                // Room for a glyph of each run.
                Start(*call, placed, m_placed.size());
            }
            Join(*call, placed);
        }
        if (i + 1 == order.size() || depths[order[i + 1]] != depths[order[i]]) {
            for (size_t call = 0; call < used; ++call) Show(calls[call].font, calls[call].glyphs);
            used = 0;
        }
    }
    cairo_restore(m_cairo);
    m_shown = nullptr;
    m_placed.clear();
}

// Where glyphs may go to cairo together: inside the clip, when it is one
// rectangle. A call that reaches past the clip is cut to the box around its
// glyphs. Some glyph images reach past that box.
Box Calls::OpenArea() const {
    Box open;
    cairo_rectangle_list_t* clip = cairo_copy_clip_rectangle_list(m_cairo);
    if (clip->status == CAIRO_STATUS_SUCCESS && clip->num_rectangles == 1) {
        const cairo_rectangle_t& r = clip->rectangles[0];
        open = {r.x, r.y, r.x + r.width, r.y + r.height};
    }
    cairo_rectangle_list_destroy(clip);
    return open;
}

void Calls::DrawAlone(const Placed& placed) {
    const Run& run = *placed.run;
    if (run.withBoxes) {
        cairo_move_to(m_cairo, placed.x, placed.y);
        pango_cairo_show_glyph_string(m_cairo, run.font.get(), run.withBoxes.get());
        cairo_new_path(m_cairo);
        return;
    }
    Call call;
    Start(call, placed, run.glyphs.size());
    Join(call, placed);
    Show(call.font, call.glyphs);
}

void Calls::Show(PangoFont* font, const std::vector<cairo_glyph_t>& glyphs) {
    // Setting a font makes cairo look it up again for the next call.
    if (font != m_shown)
        cairo_set_scaled_font(m_cairo, pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)));
    m_shown = font;
    cairo_show_glyphs(m_cairo, glyphs.data(), static_cast<int>(glyphs.size()));
}

}  // namespace glyphs
