// A desktop that enlarges its text leaves the picture as it is. GNOME's large
// text, GDK_DPI_SCALE and an Xft.dpi above 96 all reach wxGTK as the screen's
// resolution for fonts, which this test changes while it runs. Needs a display.
#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <cstdlib>

#include "app/MyApp.h"
#include "canvas/MyCanvas.h"
#include "frame/MyFrame.h"

namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 360;

// A field with many letters and a panel with wide numbers, the same on every call.
void Arrange(MyApp& app) {
    std::srand(7);
    app.m_status = Status(MyApp::kStartLevel);
    app.m_status.m_exp = 12345;
    app.m_words.clear();
    for (int i = 0; i < 40; ++i) SpawnWord(app.m_words, app.m_status);
}

wxImage Pass(MyFrame& frame) {
    wxBitmap screen(kWidth, kHeight);
    wxMemoryDC dc(screen);
    frame.GetCanvas()->Draw(dc);
    dc.SelectObject(wxNullBitmap);
    return screen.ConvertToImage();
}

// The library's own text, which does follow the desktop's text size.
wxImage LibraryText() {
    wxBitmap bitmap(kWidth, 40);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetFont(wxFont(20, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
    dc.DrawText("DEAD LINE", 0, 0);
    dc.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

bool Same(const wxImage& a, const wxImage& b) {
    return a.GetSize() == b.GetSize() &&
           std::equal(a.GetData(), a.GetData() + a.GetWidth() * a.GetHeight() * 3, b.GetData());
}

TEST(DesktopText, LargerTextLeavesThePictureAsItIs) {
    MyApp& app = wxGetApp();
    MyFrame* frame = new MyFrame;
    GdkScreen* screen = gdk_screen_get_default();
    ASSERT_NE(screen, nullptr);
    const double normal = gdk_screen_get_resolution(screen);

    gdk_screen_set_resolution(screen, 96);
    Arrange(app);
    const wxImage atNormalSize = Pass(*frame);
    const wxImage libraryAtNormalSize = LibraryText();
    for (double resolution : {120.0, 144.0}) {
        gdk_screen_set_resolution(screen, resolution);
        EXPECT_FALSE(Same(LibraryText(), libraryAtNormalSize))
            << "the library's text grows at " << resolution << " dpi";
        Arrange(app);
        EXPECT_TRUE(Same(Pass(*frame), atNormalSize)) << "the picture at " << resolution << " dpi";
    }
    gdk_screen_set_resolution(screen, normal);
    delete frame;
}

}  // namespace
