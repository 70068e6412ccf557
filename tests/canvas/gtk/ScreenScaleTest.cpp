// A window moved to an output of another scale gets its next picture at
// that scale: each pass asks the window for its scale anew. wxGTK's windows
// report their output's scale through GetContentScaleFactor(), which this
// canvas lets the test set. Needs a display.
#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <cstdlib>

#include "app/MyApp.h"
#include "canvas/MyCanvas.h"
#include "frame/MyFrame.h"

namespace {

class CanvasOnAnOutput : public MyCanvas {
public:
    explicit CanvasOnAnOutput(MyFrame* frame) : MyCanvas(frame) {}
    double GetContentScaleFactor() const override { return m_scale; }
    double m_scale = 1;
};

// One pass onto a bitmap standing in for a screen at scale 2, as its pixels.
wxImage PassOnScale2Screen(MyCanvas& canvas) {
    wxBitmap screen;
    screen.CreateWithDIPSize(wxSize(300, 360), 2);
    wxMemoryDC dc(screen);
    canvas.Draw(dc);
    dc.SelectObject(wxNullBitmap);
    return screen.ConvertToImage();
}

// The picture shrunk and enlarged again by point sampling: the same as the
// picture only if it is made of 2 x 2 blocks, a 1x picture enlarged.
bool MadeOfBlocks(const wxImage& image) {
    const wxImage blocks = image.Scale(image.GetWidth() / 2, image.GetHeight() / 2)
                               .Scale(image.GetWidth(), image.GetHeight());
    return std::equal(image.GetData(), image.GetData() + image.GetWidth() * image.GetHeight() * 3,
                      blocks.GetData());
}

TEST(ScreenScale, NextPassDrawsAtTheNewScale) {
    MyApp& app = wxGetApp();
    std::srand(11);
    app.m_status = Status(MyApp::kStartLevel);
    app.m_words.clear();
    MyFrame* frame = new MyFrame;
    auto* canvas = new CanvasOnAnOutput(frame);
    canvas->m_scale = 1;
    EXPECT_TRUE(MadeOfBlocks(PassOnScale2Screen(*canvas))) << "at scale 1, a 1x picture";
    canvas->m_scale = 2;
    EXPECT_FALSE(MadeOfBlocks(PassOnScale2Screen(*canvas))) << "moved to scale 2: drawn at 2x";
    canvas->m_scale = 1;
    EXPECT_TRUE(MadeOfBlocks(PassOnScale2Screen(*canvas))) << "back at scale 1";
    delete frame;
}

}  // namespace
