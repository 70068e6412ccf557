#include "frame/MyFrame.h"

#include "app/MyApp.h"
#include "canvas/MyCanvas.h"
#include "canvas/Scene.h"

namespace {

// A caption with the system menu, minimize and close boxes; no resize border
// and no maximize box, so the size stays fixed. wxGTK leaves the close
// function out of the window manager hints unless wxCLOSE_BOX is given.
constexpr long kFrameStyle = wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX;
const wxPoint kFramePosition(10, 10);
const wxSize kFrameSize(306, 392);

// A DC on a window takes the window's font and colours; for a window that
// has none of its own, wxGTK asks the GTK theme for them on every DC, that is
// on every tick. The window keeps the theme's, read once, as its own instead.
void KeepThemeAttributes(wxWindow& window) {
    const wxVisualAttributes theme = window.GetDefaultAttributes();
    window.SetOwnFont(theme.font);
    window.SetOwnForegroundColour(theme.colFg);
    if (!window.UseBgCol()) window.SetOwnBackgroundColour(theme.colBg);
}

}  // namespace

wxBEGIN_EVENT_TABLE(MyFrame, wxFrame)
    EVT_TIMER(MyFrame::kTimerId, MyFrame::OnTimer)
    EVT_DPI_CHANGED(MyFrame::OnDPIChanged)
wxEND_EVENT_TABLE()

MyFrame::MyFrame() {
    Create(nullptr, wxID_ANY, wxString::FromUTF8("wxWidgetsスタート!!"), kFramePosition, kFrameSize,
           kFrameStyle, wxASCII_STR(wxFrameNameStr));
    SetProgramIcon();
    // Decorations differ between window managers and compositors: size the
    // frame by what it shows, so that the whole picture fits, in the screen's
    // pixels where the port counts in those (wxMSW at more than 96 dpi).
    SetClientSize(FromDIP(scene::kSize));
    m_canvas = new MyCanvas(this);
    KeepThemeAttributes(*this);
    KeepThemeAttributes(*m_canvas);
    m_timer = new wxTimer(this, kTimerId);
    m_timer->Start(kTickMs, wxTIMER_CONTINUOUS);
}

MyFrame::~MyFrame() {
    // The timer goes first, so that no tick reaches a canvas being deleted.
    delete m_timer;
    delete m_canvas;
}

void MyFrame::OnTimer(wxTimerEvent& WXUNUSED(event)) {
    MyApp& app = wxGetApp();
    SpawnWord(app.m_words, app.m_status);
    DrawTick();
}
