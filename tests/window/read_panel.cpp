// Reads the status panel off a screenshot of the game and prints
// "LEVEL EXP LIFE NEXT". It draws candidate texts in the panel's font and
// compares them with the screenshot's pixels; the level rule narrows the
// candidates, since the level fixes which EXP values are possible.
//   read_panel [--face=FACE] [--scale=SCALE] SHOT X Y [MIN_EXP]
// SHOT: an image file (PNG, or BMP where the library has no PNG support).
// (X, Y): where the 300 x 360 picture starts in the screenshot. MIN_EXP, for
// level 99 only: where to start looking for EXP. FACE: draw the candidates in
// this face instead of the panel's own, to tell which face the panel shows.
// SCALE: the picture was drawn at this many screen pixels a unit (a whole
// number; wxGTK at GDK_SCALE 2), and the candidates are drawn so too.
// Needs a display, the same kind as the screenshot's, so that text is drawn
// with the same settings and fonts. Exits 1, printing "unreadable", when no
// candidate matches.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/init.h>

#include "game/Status.h"
#include "tests/support/PanelText.h"

namespace {

class CellReader {
public:
    CellReader(const wxImage& picture, const wxFont& font, int scale)
        : m_picture(picture), m_font(font), m_scale(scale) {}

    bool Shows(const wxRect& cell, const wxString& text) {
        wxBitmap bitmap;
        bitmap.CreateWithDIPSize(m_picture.GetSize() / m_scale, m_scale);
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        panel::DrawCell(dc, cell, text, m_font);
        dc.SelectObject(wxNullBitmap);
        const wxRect pixels(cell.GetTopLeft() * m_scale, cell.GetSize() * m_scale);
        const wxImage drawn = bitmap.ConvertToImage().GetSubImage(pixels);
        const wxImage seen = m_picture.GetSubImage(pixels);
        const size_t bytes = size_t(pixels.GetWidth()) * pixels.GetHeight() * 3;
        return std::equal(drawn.GetData(), drawn.GetData() + bytes, seen.GetData());
    }

private:
    wxImage m_picture;
    wxFont m_font;
    int m_scale;
};

struct Reading {
    int level, life, next;
    long long exp;
};

std::optional<Reading> Read(CellReader& reader, long long minExp) {
    Reading r{};
    for (r.level = 1; r.level <= Status::kMaxLevel; ++r.level)
        if (reader.Shows(panel::kLevelCell, panel::Level(r.level))) break;
    if (r.level > Status::kMaxLevel) return std::nullopt;
    for (r.life = 0; r.life <= 9; ++r.life)
        if (reader.Shows(panel::kLifeCell, panel::Life(r.life))) break;
    if (r.life > 9) return std::nullopt;

    // Walk the level rule from the start up to the level shown.
    Status status(20);
    while (status.m_level < r.level || (r.level == Status::kMaxLevel && status.m_exp < minExp))
        status.AddExp(1);
    const long long last = r.level < Status::kMaxLevel ? LLONG_MAX : status.m_exp + 50000;
    for (; status.m_level == r.level && status.m_exp <= last; status.AddExp(1)) {
        if (reader.Shows(panel::kExpCell, panel::Exp(status.m_exp)) &&
            reader.Shows(panel::kNextCell, panel::Next(status.m_next))) {
            r.exp = status.m_exp;
            r.next = status.m_next;
            return r;
        }
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    char* program = argv[0];
    const char* face = nullptr;
    int scale = 1;
    for (; argc > 1 && std::strncmp(argv[1], "--", 2) == 0; --argc, ++argv) {
        if (std::strncmp(argv[1], "--face=", 7) == 0)
            face = argv[1] + 7;
        else if (std::strncmp(argv[1], "--scale=", 8) == 0)
            scale = std::atoi(argv[1] + 8);
        else
            scale = 0;  // an option it does not know
    }
    if (argc < 4 || scale < 1) {
        std::fprintf(stderr, "usage: %s [--face=FACE] [--scale=SCALE] SHOT X Y [MIN_EXP]\n",
                     program);
        return 2;
    }
    wxApp::SetInstance(new wxApp);
    int wxArgc = 1;
    char* wxArgv[] = {program, nullptr};
    if (!wxEntryStart(wxArgc, wxArgv)) return 2;
    wxInitAllImageHandlers();
    wxImage shot;
    if (!shot.LoadFile(wxString::FromUTF8(argv[1]))) return 2;
    const wxRect where(std::atoi(argv[2]), std::atoi(argv[3]), 300 * scale, 360 * scale);
    if (!wxRect(shot.GetSize()).Contains(where)) return 2;
    CellReader reader(shot.GetSubImage(where),
                      face ? panel::Font(wxString::FromUTF8(face)) : panel::Font(), scale);
    const auto reading = Read(reader, argc > 4 ? std::atoll(argv[4]) : 0);
    if (reading)
        std::printf("%d %lld %d %d\n", reading->level, reading->exp, reading->life, reading->next);
    else
        std::printf("unreadable\n");
    wxEntryCleanup();
    return reading ? 0 : 1;
}
