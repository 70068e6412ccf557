#include "canvas/Scene.h"

#include <cstdio>
#include <utility>
#include <vector>

#include <wx/brush.h>
#include <wx/font.h>
#include <wx/graphics.h>

namespace scene {
namespace {

constexpr int kBandHeight = 30;
constexpr int kBandBottom = kDeadLine + kBandHeight;
const wxColour kBandColour(255, 220, 255);

const wxPoint kLabelPosition(75, 279);
const wxColour kLabelColour(255, 0, 0);
constexpr int kLabelPoints = 20;

const wxColour kPanelColour(0, 0, 255);
constexpr int kPanelPoints = 15;
// Where the fonts lack this face, the library substitutes its own choice.
const wchar_t kPanelFace[] = L"ＭＳ 明朝";

// Draws text with its top-left corner at (x, y). Where the DC draws through a
// graphics context (wxGTK 3 draws every DC through cairo), the text goes
// straight to it: wxDC::DrawText would lay the text out a second time only to
// track the DC's bounding box, which nothing here reads.
void DrawTextAt(wxDC& dc, const wxString& text, int x, int y) {
    if (wxGraphicsContext* gc = dc.GetGraphicsContext())
        gc->DrawText(text, x, y);
    else
        dc.DrawText(text, x, y);
}

// The sizes of the texts measured so far in one pass. The field holds at
// most 26 different letters, so a short list searched in order is enough.
class ExtentCache {
public:
    explicit ExtentCache(const wxDC& dc) : m_dc(dc) {}

    TextExtent Get(const wxString& text) {
        for (const auto& [known, size] : m_sizes)
            if (known == text) return size;
        TextExtent size;
        m_dc.GetTextExtent(text, &size.width, &size.height);
        m_sizes.emplace_back(text, size);
        return size;
    }

private:
    const wxDC& m_dc;
    std::vector<std::pair<wxString, TextExtent>> m_sizes;
};

}  // namespace

void DrawBand(wxDC& dc) {
    dc.DrawLine(0, kDeadLine, kFieldWidth, kDeadLine);
    dc.DrawLine(0, kBandBottom, kFieldWidth, kBandBottom);
    dc.SetBrush(wxBrush(kBandColour, wxBRUSHSTYLE_SOLID));
    dc.DrawRectangle(0, kDeadLine, kFieldWidth, kBandHeight);
}

void DrawWords(wxDC& dc, WordList& words, Status& status) {
    // Each different text is measured once a pass, on the DC it is drawn on.
    ExtentCache extents(dc);
    PassWords(
        words, status, [&extents](const wxString& text) { return extents.Get(text); },
        [&dc](const wxString& text, int x, int y) { DrawTextAt(dc, text, x, y); });
}

void DrawLabel(wxDC& dc) {
    dc.SetTextForeground(kLabelColour);
    dc.SetFont(wxFont(kLabelPoints, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
    DrawTextAt(dc, "DEAD LINE", kLabelPosition.x, kLabelPosition.y);
}

void DrawPanel(wxDC& dc, const Status& status) {
    dc.SetTextForeground(kPanelColour);
    dc.SetFont(wxFont(kPanelPoints, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL,
                      wxFONTWEIGHT_NORMAL, false, kPanelFace));
    const struct {
        const char* format;
        long long value;
        wxPoint position;
    } rows[] = {
        {"LEVEL:%4lld", status.m_level, {30, 315}},
        {"EXP  :%4lld", status.m_exp, {30, 335}},
        {"LIFE :%4lld", status.m_life, {170, 315}},
        {"NEXT :%4lld", status.m_next, {170, 335}},
    };
    for (const auto& row : rows) {
        // Room for a five-letter label, the colon, any 64-bit value and the terminator.
        char text[32];
        std::snprintf(text, sizeof text, row.format, row.value);
        DrawTextAt(dc, text, row.position.x, row.position.y);
    }
}

}  // namespace scene
