// The scene pass drawn into a bitmap, checked pixel by pixel. Needs a display.
#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "app/MyApp.h"
#include "canvas/MyCanvas.h"
#include "canvas/TextLayouts.h"
#include "frame/MyFrame.h"
#include "tests/support/PanelText.h"

namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 360;
const wxColour kWhite(255, 255, 255);
const wxColour kBlack(0, 0, 0);
const wxColour kBand(255, 220, 255);
const wxColour kRed(255, 0, 0);
const wxColour kBlue(0, 0, 255);

// An antialiased edge pixel differs from the pure colours above, so the counts below take in solid
// pixels only.
wxColour At(const wxImage& image, int x, int y) {
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// GetBottom() and GetRight() are the last row and column inside the rectangle, hence <=: kField,
// 279 rows high from y 0, ends at row 278.
int CountIn(const wxImage& image, const wxRect& area, const wxColour& colour) {
    int count = 0;
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y)
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x) count += At(image, x, y) == colour;
    return count;
}

bool SameIn(const wxImage& a, const wxImage& b, const wxRect& area) {
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y)
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x)
            if (At(a, x, y) != At(b, x, y)) return false;
    return true;
}

// A white picture with only what draw() puts on it, to compare text against.
wxImage Reference(const std::function<void(wxDC&)>& draw) {
    wxBitmap bitmap(kWidth, kHeight);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    draw(dc);
    // A bitmap must leave its memory DC before it is used elsewhere, here for reading its pixels.
    dc.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

wxImage PanelReference(const char* level, const char* exp, const char* life, const char* next) {
    return Reference([&](wxDC& dc) {
        panel::DrawCell(dc, panel::kLevelCell, level);
        panel::DrawCell(dc, panel::kExpCell, exp);
        panel::DrawCell(dc, panel::kLifeCell, life);
        panel::DrawCell(dc, panel::kNextCell, next);
    });
}

wxImage WordReference(const char* text, int x, int y) {
    return Reference([&](wxDC& dc) { dc.DrawText(text, x, y); });
}

// Rows 0 to 278, which leaves out row 279 beside the line at y 280.
const wxRect kField(0, 0, kWidth, 279);
const wxRect kPanel = panel::kArea;
const wxRect kLabelArea(75, 281, kWidth - 75, 28);

// The game state reset to its start, and the real frame and canvas (never
// shown, and with no event loop running, so no tick interferes).
class SceneTest : public testing::Test {
protected:
    // One frame serves the whole suite. It is deleted directly, since Destroy() would leave it to
    // the idle handling of an event loop that does not run here.
    static void SetUpTestSuite() { frame = new MyFrame; }
    static void TearDownTestSuite() {
        delete frame;
        frame = nullptr;
    }

    // The status, the words and the rand() sequence are shared by the whole process, so each test
    // starts them afresh and does not depend on the ones before.
    void SetUp() override {
        std::srand(3);
        app().m_status = Status(MyApp::kStartLevel);
        app().m_words.clear();
    }

    static MyApp& app() { return wxGetApp(); }

    // One scene pass onto a bitmap standing in for the screen.
    static wxImage Pass() {
        // A pass changes the game as well as drawing it: words step, and a landed one leaves and
        // credits EXP, so a second call shows a later state.
        wxBitmap screen(kWidth, kHeight);
        wxMemoryDC dc(screen);
        frame->GetCanvas()->Draw(dc);
        dc.SelectObject(wxNullBitmap);
        return screen.ConvertToImage();
    }

    static MyFrame* frame;
};

MyFrame* SceneTest::frame = nullptr;

TEST_F(SceneTest, EmptyFieldBandLabelAndStartPanel) {
    const wxImage picture = Pass();
    EXPECT_EQ(CountIn(picture, kField, kWhite), kField.GetWidth() * kField.GetHeight())
        << "the field above the dead line is white";
    // The lines run the whole width; their first pixel is antialiased.
    for (int y : {280, 310}) {
        EXPECT_EQ(CountIn(picture, wxRect(1, y, kWidth - 1, 1), kBlack), kWidth - 1)
            << "line at y " << y;
        EXPECT_EQ(CountIn(picture, wxRect(1, y - 2, kWidth - 2, 1), kBlack), 0) << "above y " << y;
    }
    EXPECT_EQ(At(picture, 5, 295), kBand);
    EXPECT_EQ(At(picture, 295, 285), kBand);
    EXPECT_GT(CountIn(picture, kLabelArea, kRed), 300) << "the red label lies over the band";
    EXPECT_EQ(CountIn(picture, wxRect(0, 281, 70, 28), kRed), 0) << "the label starts at x 75";
    EXPECT_GT(CountIn(picture, kPanel, kBlue), 100) << "the panel is blue";
    EXPECT_TRUE(SameIn(picture, PanelReference("LEVEL:  20", "EXP  :   0", "LIFE :   3",
                                               "NEXT :  40"),
                       kPanel));
    EXPECT_FALSE(SameIn(picture, PanelReference("LEVEL:  21", "EXP  :   0", "LIFE :   3",
                                                "NEXT :  40"),
                        kPanel))
        << "the comparison sees a one-digit change";
}

TEST_F(SceneTest, TwoPassesWithoutWordsGiveTheSamePicture) {
    // With no words nothing steps or earns EXP, so any difference would come from something the
    // first pass left behind.
    const wxImage first = Pass();
    const wxImage second = Pass();
    EXPECT_TRUE(SameIn(first, second, wxRect(0, 0, kWidth, kHeight)));
}

// 4294967296 is 2 to the 32nd, which a 32-bit total could not hold, and 198 is NEXT's table value
// at level 99. The fields are set directly, so AddExp does not run and the level stays 20.
TEST_F(SceneTest, PanelShowsWideValuesWhole) {
    const struct {
        long long exp;
        int next;
        const char* expText;
        const char* nextText;
    } cases[] = {
        {10000, 7, "EXP  :10000", "NEXT :   7"},
        {4294967296LL, 198, "EXP  :4294967296", "NEXT : 198"},
    };
    for (const auto& c : cases) {
        app().m_status.m_exp = c.exp;
        app().m_status.m_next = c.next;
        EXPECT_TRUE(SameIn(Pass(), PanelReference("LEVEL:  20", c.expText, "LIFE :   3", c.nextText),
                           kPanel))
            << c.expText;
    }
}

TEST_F(SceneTest, WordIsDrawnAtItsTruncatedPositionAfterItsStep) {
    // Straight down 1 px: from (100.7, 99.5) to (100.7, 100.5), drawn at (100, 100).
    app().m_words.emplace_back("W", 1.0, 100.7, 99.5, 3.14159265358979 / 2);
    const wxImage picture = Pass();
    EXPECT_TRUE(SameIn(picture, WordReference("W", 100, 100), kField));
    EXPECT_FALSE(SameIn(picture, WordReference("W", 101, 100), kField)) << "not rounded up in x";
    EXPECT_FALSE(SameIn(picture, WordReference("W", 100, 99), kField)) << "drawn after its step";
}

TEST_F(SceneTest, CrowdedFieldLooksAsTheLibraryDrawsItsWords) {
    // Letters repeat and overlap: each is drawn where its step left it, later
    // ones over earlier ones, just as wxDC::DrawText draws them in turn.
    for (int i = 0; i < 102; ++i) {
        const wxString text(static_cast<wxUniChar>('A' + std::rand() % 26));
        // x starts at 100.5 to 199.5, y at 100.5 to 159.5, and the angle runs from 0.3 to 2.5, all
        // downward: one step of 1 pixel takes no word to a wall or the dead line. The two rand()
        // calls may be evaluated in either order, which does not matter, as the reference takes
        // its positions from the words themselves.
        app().m_words.emplace_back(text, 1.0, std::rand() % 100 + 100.5, std::rand() % 60 + 100.5,
                                   0.3 + (i % 12) * 0.2);
    }
    const wxImage picture = Pass();
    // The reference is built from this same list, so words lost in the pass would be missing from
    // both pictures and go unnoticed. 102 is also WordLimit at level 99.
    ASSERT_EQ(app().m_words.size(), 102u);
    const wxImage reference = Reference([&](wxDC& dc) {
        for (const Word& word : app().m_words)
            dc.DrawText(word.GetText(), static_cast<int>(word.GetX()),
                        static_cast<int>(word.GetY()));
    });
    EXPECT_TRUE(SameIn(picture, reference, kField));
}

TEST_F(SceneTest, TextsMeasureAsTheLibraryMeasuresThem) {
    wxBitmap bitmap(10, 10);
    wxMemoryDC dc(bitmap);
    const wxFont fonts[] = {dc.GetFont(),
                            wxFont(20, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD),
                            panel::Font()};
    // Letters that reach past their neighbours, a repeat, longer texts, a
    // kerned pair, letters from a fallback font and none.
    const wxString fallback = wxString::FromUTF8("wxWidgetsスタート!!");
    const wxString texts[] = {"A",  "J",      "M", "Q", "W", "A", "DEAD LINE", "EXP  :4294967296",
                              "AV", fallback, ""};
    for (const wxFont& font : fonts) {
        dc.SetFont(font);
        // Built anew after each SetFont, so that no layout measured in one font answers for the
        // next; within a font the second A repeats a text already measured.
        TextLayouts layouts(dc);
        for (const wxString& text : texts) {
            const wxSize expected = dc.GetTextExtent(text);
            const TextExtent size = layouts.Measure(text);
            const std::string name =
                '"' + text.utf8_string() + "\" " + font.GetNativeFontInfoDesc().utf8_string();
            EXPECT_EQ(size.width, expected.GetWidth()) << name;
            EXPECT_EQ(size.height, expected.GetHeight()) << name;
        }
    }
}

TEST_F(SceneTest, WordReachingTheDeadLineIsGoneAndCountedInTheSamePicture) {
    // Measured in the pass's own font, so that the bottom edge lands on the line.
    wxBitmap bitmap(10, 10);
    wxMemoryDC dc(bitmap);
    const int height = dc.GetTextExtent("K").GetHeight();
    // The step ends exactly on the limit: with a height of 16 the word goes from y 263 to 264, and
    // Move's test 280 - 16 > 264 is false, so it is erased before it is drawn.
    app().m_words.emplace_back("K", 1.0, 40.0, kDeadLine - height - 1.0, 3.14159265358979 / 2);
    const wxImage picture = Pass();
    EXPECT_TRUE(app().m_words.empty());
    EXPECT_EQ(CountIn(picture, kField, kWhite), kField.GetWidth() * kField.GetHeight());
    // The landing is credited while the words are stepped, so the panel can show EXP 1 and NEXT 39
    // only if it is drawn after them.
    EXPECT_TRUE(SameIn(picture, PanelReference("LEVEL:  20", "EXP  :   1", "LIFE :   3",
                                               "NEXT :  39"),
                       kPanel));
}

TEST_F(SceneTest, FirstTickDrawsItsNewWordBelowTheTopRow) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::srand(seed);
        app().m_words.clear();
        SpawnWord(app().m_words, app().m_status);
        const wxImage picture = Pass();
        // At level 20 the speed is 2.4 to 3.6 and the angle 0.2 to 2.9, so the first step goes
        // down at least 2.4 * sin(0.2), about 0.48. That can truncate to y 0, where the row stays
        // white only if the glyph leaves space at its top.
        EXPECT_EQ(CountIn(picture, wxRect(0, 0, kWidth, 1), kWhite), kWidth) << "seed " << seed;
        EXPECT_LT(CountIn(picture, kField, kWhite), kField.GetWidth() * kField.GetHeight())
            << "the letter is drawn; seed " << seed;
    }
}

}  // namespace
