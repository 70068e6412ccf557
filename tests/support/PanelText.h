#ifndef LETTERFALL_TESTS_SUPPORT_PANELTEXT_H
#define LETTERFALL_TESTS_SUPPORT_PANELTEXT_H

// The status panel as a test expects to see it: its four texts, drawn on
// their own, to compare a picture of the game with.
#include <wx/dc.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

namespace panel {

// The panel's part of the 300 x 360 picture, below the band.
const wxRect kArea(0, 311, 300, 49);
// Each text's cell: from its own point to the next column or row.
const wxRect kLevelCell(30, 315, 140, 20);
const wxRect kExpCell(30, 335, 140, 25);
const wxRect kLifeCell(170, 315, 130, 20);
const wxRect kNextCell(170, 335, 130, 25);

// The panel's font; with another face, to tell which face a picture shows.
inline wxFont Font(const wxString& face = wxString::FromUTF8("ＭＳ 明朝")) {
    return wxFont(15, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, face);
}

// Draws text in the panel's colour and the given font with its top-left
// corner at the cell's, on a dc whose origin is the picture's.
inline void DrawCell(wxDC& dc, const wxRect& cell, const wxString& text,
                     const wxFont& font = Font()) {
    dc.SetTextForeground(wxColour(0, 0, 255));
    dc.SetFont(font);
    dc.DrawText(text, cell.GetTopLeft());
}

inline wxString Level(long long value) { return wxString::Format("LEVEL:%4lld", value); }
inline wxString Exp(long long value) { return wxString::Format("EXP  :%4lld", value); }
inline wxString Life(long long value) { return wxString::Format("LIFE :%4lld", value); }
inline wxString Next(long long value) { return wxString::Format("NEXT :%4lld", value); }

}  // namespace panel

#endif
