// The frame when its DPI changes, as when the window moves to a monitor of
// another DPI. wxWidgets 3.2 on Windows turns WM_DPICHANGED, for a window
// that is per-monitor (v2) aware, into two steps: wxEVT_DPI_CHANGED to the
// window and, unless a handler takes the event, the rectangle that Windows
// suggests for the window. Wine 8 gives the game's windows per-monitor v1
// awareness, not v2, with the same manifest, and every monitor its prefix's
// one DPI, so there wxWidgets never takes those steps: the test takes them,
// for a window coming from a 96-dpi monitor to one of the prefix's DPI.
// Needs a display.
#include <gtest/gtest.h>
#include <windows.h>

#include <ostream>

#include "app/MyApp.h"
#include "frame/MyFrame.h"

void PrintTo(const wxSize& size, std::ostream* out) { *out << size.x << " x " << size.y; }
void PrintTo(const wxPoint& point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

namespace {

wxSize ClientSize(const MyFrame& frame) {
    RECT r;
    GetClientRect(frame.GetHWND(), &r);
    return wxSize(r.right - r.left, r.bottom - r.top);
}

wxPoint WindowCorner(const MyFrame& frame) {
    RECT r;
    GetWindowRect(frame.GetHWND(), &r);
    return wxPoint(r.left, r.top);
}

// What Windows suggests: the window as it was at 96 dpi, the whole of it
// scaled to the new DPI, caption and borders included.
wxRect Suggested(const MyFrame& frame, UINT dpi, const wxPoint& at) {
    const HWND hwnd = frame.GetHWND();
    RECT window = {0, 0, 300, 360};
    AdjustWindowRectExForDpi(&window, GetWindowLong(hwnd, GWL_STYLE), FALSE,
                             GetWindowLong(hwnd, GWL_EXSTYLE), 96);
    return wxRect(at, wxSize(MulDiv(window.right - window.left, dpi, 96),
                             MulDiv(window.bottom - window.top, dpi, 96)));
}

TEST(DpiChange, ClientAreaIsThePicturesSizeAtTheNewDpiWhereWindowsPutTheWindow) {
    MyFrame* frame = new MyFrame;
    frame->Show();
    const UINT dpi = GetDpiForWindow(frame->GetHWND());
    ASSERT_GT(dpi, 96u) << "run in a Wine prefix of more than 96 dpi (LETTERFALL_WINE_DPI)";
    const wxSize expected(MulDiv(300, dpi, 96), MulDiv(360, dpi, 96));
    EXPECT_EQ(ClientSize(*frame), expected) << "at start, " << dpi << " dpi";

    // As it was on the 96-dpi monitor.
    frame->SetClientSize(300, 360);
    wxDPIChangedEvent event(wxSize(96, 96), wxSize(dpi, dpi));
    event.SetEventObject(frame);
    EXPECT_FALSE(frame->HandleWindowEvent(event))
        << "the frame leaves Windows' suggestion to wxWidgets, which places the window by it";
    const wxRect suggested = Suggested(*frame, dpi, wxPoint(40, 30));
    frame->SetSize(suggested);
    ASSERT_NE(ClientSize(*frame), expected)
        << "the suggestion alone leaves the client area another size, or the test shows nothing";

    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(ClientSize(*frame), expected) << "then the picture's size at " << dpi << " dpi";
    EXPECT_EQ(WindowCorner(*frame), suggested.GetTopLeft()) << "where Windows put the window";
    delete frame;
}

}  // namespace
