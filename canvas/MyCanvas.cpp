#include "canvas/MyCanvas.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#ifdef LETTERFALL_SLOW_PASS_MS
#include <chrono>
#include <thread>
#endif

#include "app/MyApp.h"
#include "canvas/Picture.h"
#include "canvas/Scene.h"
#include "frame/MyFrame.h"

wxBEGIN_EVENT_TABLE(MyCanvas, wxWindow)
    EVT_PAINT(MyCanvas::OnPaint)
wxEND_EVENT_TABLE()

MyCanvas::MyCanvas(MyFrame* parent) {
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, wxASCII_STR(wxPanelNameStr));
    SetBackgroundColour(wxTheColourDatabase->Find("WHITE"));
    // Every paint covers the whole canvas with a picture: filling it with the
    // background colour first, as wxWidgets otherwise does, is work no one
    // sees (under Wayland at every picture).
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    ClearBackground();
}

void MyCanvas::Draw(wxDC& dc) { dc.DrawBitmap(Compose(), 0, 0, true); }

int MyCanvas::DrawAtNextPaint() {
    m_unshown = Compose();
    Refresh(false);
    return ++m_unshownInARow;
}

wxBitmap MyCanvas::Compose() {
    wxBitmap bitmap = picture::New(*this);
    wxMemoryDC dc;
    SetBackgroundColour(*wxWHITE);
    dc.SelectObject(bitmap);
    picture::UseOwnUnits(dc, bitmap);
    dc.Clear();
    scene::DrawBand(dc);
    MyApp& app = wxGetApp();
    // Before any font or colour is set: the words use the DC's defaults.
    scene::MoveAndDrawWords(dc, app.m_words, app.m_status);
    scene::DrawLabel(dc);
    scene::DrawPanel(dc, app.m_status);
    dc.SelectObject(wxNullBitmap);
#ifdef LETTERFALL_SLOW_PASS_MS
    // A test build's stand-in for a machine too slow for the tick rate.
    std::this_thread::sleep_for(std::chrono::milliseconds(LETTERFALL_SLOW_PASS_MS));
#endif
    return bitmap;
}

void MyCanvas::OnPaint(wxPaintEvent& WXUNUSED(event)) {
    wxPaintDC dc(this);
    if (m_unshown.IsOk()) {
        // This paint shows a tick's picture: the tick already advanced the game.
        dc.DrawBitmap(m_unshown, 0, 0, true);
        m_unshown = wxNullBitmap;
        m_unshownInARow = 0;
        return;
    }
    Draw(dc);
}
