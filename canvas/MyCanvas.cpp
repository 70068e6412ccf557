#include "canvas/MyCanvas.h"

#include <cstdio>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/font.h>

#include "app/MyApp.h"
#include "frame/MyFrame.h"

const wxSize MyCanvas::kSceneSize(kFieldWidth, 360);

namespace {

// The dead-line band: from the dead line down, a light pink strip.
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


void DrawBand(wxDC& dc) {
    dc.DrawLine(0, kDeadLine, kFieldWidth, kDeadLine);
    dc.DrawLine(0, kBandBottom, kFieldWidth, kBandBottom);
    dc.SetBrush(wxBrush(kBandColour, wxBRUSHSTYLE_SOLID));
    dc.DrawRectangle(0, kDeadLine, kFieldWidth, kBandHeight);
}

void DrawLabel(wxDC& dc) {
    dc.SetTextForeground(kLabelColour);
    dc.SetFont(wxFont(kLabelPoints, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
    dc.DrawText("DEAD LINE", kLabelPosition);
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
        dc.DrawText(text, row.position);
    }
}

}  // namespace

wxBEGIN_EVENT_TABLE(MyCanvas, wxWindow)
    EVT_PAINT(MyCanvas::OnPaint)
wxEND_EVENT_TABLE()

MyCanvas::MyCanvas(MyFrame* parent) {
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, wxASCII_STR(wxPanelNameStr));
    SetBackgroundColour(wxTheColourDatabase->Find("WHITE"));
    ClearBackground();
}

void MyCanvas::Draw(wxDC& dc) { dc.DrawBitmap(Compose(), 0, 0, true); }

void MyCanvas::DrawAtNextPaint() {
    m_unshown = Compose();
    Refresh(false);
}

wxBitmap MyCanvas::Compose() {
    wxBitmap picture(kSceneSize, -1);
    wxMemoryDC dc;
    SetBackgroundColour(*wxWHITE);
    dc.SelectObject(picture);
    dc.Clear();
    DrawBand(dc);

    MyApp& app = wxGetApp();
    // The words use the context's default font, and are measured in it too.
    PassWords(
        app.m_words, app.m_status,
        [&dc](const wxString& text) {
            TextExtent size;
            dc.GetTextExtent(text, &size.width, &size.height);
            return size;
        },
        [&dc](const wxString& text, int x, int y) { dc.DrawText(text, x, y); });

    DrawLabel(dc);
    DrawPanel(dc, app.m_status);
    dc.SelectObject(wxNullBitmap);
    return picture;
}

void MyCanvas::OnPaint(wxPaintEvent& WXUNUSED(event)) {
    wxPaintDC dc(this);
    if (m_unshown.IsOk()) {
        // This paint shows a tick's picture: the tick already advanced the game.
        dc.DrawBitmap(m_unshown, 0, 0, true);
        m_unshown = wxNullBitmap;
        return;
    }
    Draw(dc);
}
