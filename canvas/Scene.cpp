#include "canvas/Scene.h"

#include <cstdio>

#include <wx/brush.h>
#include <wx/font.h>

#include "canvas/Picture.h"
#include "canvas/TextLayouts.h"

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

}  // namespace

void DrawBand(wxDC& dc) {
    {
        picture::LinesOnPixels onPixels(dc, picture::Strokes::kLines);
        dc.DrawLine(0, kDeadLine, kFieldWidth, kDeadLine);
        dc.DrawLine(0, kBandBottom, kFieldWidth, kBandBottom);
    }
    dc.SetBrush(wxBrush(kBandColour, wxBRUSHSTYLE_SOLID));
    picture::LinesOnPixels onPixels(dc, picture::Strokes::kOutlines);
    dc.DrawRectangle(0, kDeadLine, kFieldWidth, kBandHeight);
}

void MoveAndDrawWords(wxDC& dc, WordList& words, Status& status) {
    // Each different letter is laid out once a pass, on the DC it is drawn on.
    TextLayouts texts(dc);
    PassWords(
        words, status, [&texts](const wxString& text) { return texts.Measure(text); },
        [&texts](const wxString& text, int x, int y) { texts.Draw(text, x, y); });
}

void DrawLabel(wxDC& dc) {
    const wxFont font(kLabelPoints, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD);
    TextLayouts(dc, font, kLabelColour).Draw("DEAD LINE", kLabelPosition.x, kLabelPosition.y);
}

void DrawPanel(wxDC& dc, const Status& status) {
    const wxFont font(kPanelPoints, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL,
                      false, kPanelFace);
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
    TextLayouts texts(dc, font, kPanelColour);
    for (const auto& row : rows) {
        // Room for a five-letter label, the colon, any 64-bit value and the terminator.
        char text[32];
        std::snprintf(text, sizeof text, row.format, row.value);
        texts.Draw(text, row.position.x, row.position.y);
    }
}

}  // namespace scene
