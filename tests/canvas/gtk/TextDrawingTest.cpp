// The game's own text drawing (canvas/gtk/TextLayouts.cpp) against a
// PangoLayout for each text (tests/canvas/gtk/PangoReference.cpp): the same
// pixels, sizes and word positions, at scale 1 and 2. Needs a display.
#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/region.h>

#include <cstdlib>
#include <functional>
#include <sstream>
#include <vector>

#include "canvas/Scene.h"
#include "canvas/TextLayouts.h"
#include "game/WordField.h"
#include "tests/canvas/gtk/PangoReference.h"
#include "tests/support/PanelText.h"

namespace {

// The label as the scene draws it.
const wxPoint kLabelAt(75, 279);
wxFont LabelFont() {
    return wxFont(20, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD);
}

// Where the reference draws one of its texts a pixel to the right, to show
// that the comparison sees it.
enum class Shifted { kNothing, kWords, kLabel, kPanel };

// Where a picture is drawn: all of it, one rectangle of it, or two.
enum class Clip { kNone, kRectangle, kTwoRectangles };

// The steps of a scene pass on a picture at the given scale, with the scene's
// own band and the texts drawn by drawTexts.
wxImage Compose(double scale, const std::function<void(wxDC&)>& drawTexts,
                Clip clip = Clip::kNone) {
    wxBitmap bitmap;
    bitmap.CreateWithDIPSize(scene::kSize, scale);
    wxMemoryDC dc(bitmap);
    dc.Clear();
    scene::DrawBand(dc);
    wxRegion region(40, 30, 200, 150);
    if (clip == Clip::kTwoRectangles) region.Union(150, 160, 120, 180);
    if (clip != Clip::kNone) dc.SetDeviceClippingRegion(region);
    drawTexts(dc);
    dc.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

wxImage PangoLayoutPass(double scale, WordList& words, Status& status, Shifted shifted,
                        Clip clip = Clip::kNone) {
    const int wordShift = shifted == Shifted::kWords;
    const int labelShift = shifted == Shifted::kLabel;
    const int panelShift = shifted == Shifted::kPanel;
    return Compose(
        scale,
        [&](wxDC& dc) {
            {
                PangoReference texts(dc);
                PassWords(
                    words, status, [&texts](const wxString& text) { return texts.Measure(text); },
                    [&](const wxString& text, int x, int y) {
                        texts.Draw(text, x + wordShift, y);
                    });
            }
            dc.SetTextForeground(wxColour(255, 0, 0));
            dc.SetFont(LabelFont());
            PangoReference(dc).Draw("DEAD LINE", kLabelAt.x + labelShift, kLabelAt.y);
            dc.SetTextForeground(wxColour(0, 0, 255));
            dc.SetFont(panel::Font());
            PangoReference texts(dc);
            const struct {
                wxRect cell;
                wxString text;
            } rows[] = {{panel::kLevelCell, panel::Level(status.m_level)},
                        {panel::kExpCell, panel::Exp(status.m_exp)},
                        {panel::kLifeCell, panel::Life(status.m_life)},
                        {panel::kNextCell, panel::Next(status.m_next)}};
            for (const auto& row : rows) texts.Draw(row.text, row.cell.x + panelShift, row.cell.y);
        },
        clip);
}

wxImage GamePass(double scale, WordList& words, Status& status, Clip clip = Clip::kNone) {
    return Compose(
        scale,
        [&](wxDC& dc) {
            scene::MoveAndDrawWords(dc, words, status);
            scene::DrawLabel(dc);
            scene::DrawPanel(dc, status);
        },
        clip);
}

int DifferingPixels(const wxImage& a, const wxImage& b) {
    if (a.GetSize() != b.GetSize()) return -1;
    const unsigned char* p = a.GetData();
    const unsigned char* q = b.GetData();
    int differing = 0;
    for (int i = 0; i < a.GetWidth() * a.GetHeight(); ++i, p += 3, q += 3)
        differing += p[0] != q[0] || p[1] != q[1] || p[2] != q[2];
    return differing;
}

// A field of 1 to 102 random letters anywhere above the dead line, some
// about to reach it, some on each other, at any angle and speed, and a
// panel with random values, many of them wider than four digits.
struct Field {
    WordList words;
    Status status{20};
};

Field RandomField(unsigned seed) {
    std::srand(seed);
    Field field;
    const int count = 1 + std::rand() % 102;
    for (int i = 0; i < count; ++i) {
        const wxString text(static_cast<wxUniChar>('A' + std::rand() % 26));
        const double speed = 1 + std::rand() % 8;
        const double x = std::rand() % 290 + std::rand() % 100 / 100.0;
        const double y = std::rand() % 275 + std::rand() % 100 / 100.0;
        const double angle = (std::rand() % 3140 + 1) / 1000.0;
        field.words.emplace_back(text, speed, x, y, angle);
    }
    Status& status = field.status;
    status.m_level = 20 + std::rand() % 80;
    const long long wide[] = {1, 10, 10000, 99999, 4294967296LL};
    status.m_exp = std::rand() % 10000 * wide[std::rand() % 5];
    status.m_next = std::rand() % 200;
    status.m_life = std::rand() % 4;
    return field;
}

std::string Describe(const WordList& words) {
    std::ostringstream out;
    out.precision(17);
    for (const Word& word : words)
        out << word.GetText() << ' ' << word.GetX() << ' ' << word.GetY() << ' ' << word.GetAngle()
            << '\n';
    return out.str();
}

class TextDrawingTest : public testing::TestWithParam<double> {};

TEST_P(TextDrawingTest, RandomFieldsDrawAsPangoLayouts) {
    const double scale = GetParam();
    for (unsigned seed = 1; seed <= 150; ++seed) {
        Field layout = RandomField(seed);
        Field game = RandomField(seed);
        const wxImage expected =
            PangoLayoutPass(scale, layout.words, layout.status, Shifted::kNothing);
        const wxImage picture = GamePass(scale, game.words, game.status);
        ASSERT_EQ(DifferingPixels(picture, expected), 0)
            << "seed " << seed << ", " << layout.words.size() << " words";
        ASSERT_EQ(Describe(game.words), Describe(layout.words)) << "seed " << seed;
        ASSERT_EQ(game.status.m_exp, layout.status.m_exp) << "seed " << seed;
        ASSERT_EQ(game.status.m_level, layout.status.m_level) << "seed " << seed;
    }
}

// Clipped, some letters are cut and some are not drawn at all.
TEST_P(TextDrawingTest, ClippedFieldsDrawAsPangoLayouts) {
    const double scale = GetParam();
    for (Clip clip : {Clip::kRectangle, Clip::kTwoRectangles}) {
        for (unsigned seed = 1; seed <= 20; ++seed) {
            Field layout = RandomField(seed);
            Field game = RandomField(seed);
            const wxImage expected =
                PangoLayoutPass(scale, layout.words, layout.status, Shifted::kNothing, clip);
            ASSERT_EQ(DifferingPixels(GamePass(scale, game.words, game.status, clip), expected), 0)
                << "seed " << seed << ", clip " << static_cast<int>(clip);
        }
    }
}

TEST_P(TextDrawingTest, APixelToTheRightIsSeen) {
    const double scale = GetParam();
    for (Shifted shifted : {Shifted::kWords, Shifted::kLabel, Shifted::kPanel}) {
        Field layout = RandomField(7);
        Field game = RandomField(7);
        const wxImage expected = PangoLayoutPass(scale, layout.words, layout.status, shifted);
        EXPECT_GT(DifferingPixels(GamePass(scale, game.words, game.status), expected), 0)
            << "shifted " << static_cast<int>(shifted);
    }
}

// Texts with kerning, with letters that no Latin font has (drawn in a
// fallback font), with characters that no font has (drawn as boxes), with
// spaces only, and none; in the game's three fonts and an italic one.
TEST_P(TextDrawingTest, TextsOfManyKindsMeasureAndDrawAsTheirLayouts) {
    const double scale = GetParam();
    const wxString texts[] = {"AV",
                              "To",
                              "W",
                              "DEAD LINE",
                              "EXP  :4294967296",
                              wxString::FromUTF8("wxWidgetsスタート!!"),
                              wxString::FromUTF8("ＭＳ 明朝"),
                              wxString::FromUTF8("A\uE000B"),
                              "   ",
                              ""};
    const wxFont fonts[] = {
        wxNullFont, LabelFont(), panel::Font(),
        wxFont(12, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_NORMAL)};
    for (const wxFont& font : fonts) {
        for (const wxString& text : texts) {
            TextExtent expectedSize, size;
            const auto draw = [&](auto& layouts, TextExtent& measured) {
                measured = layouts.Measure(text);
                // Twice, one over the other: a text meets itself.
                layouts.Draw(text, 20, 40);
                layouts.Draw(text, 22, 41);
            };
            const wxImage expected = Compose(scale, [&](wxDC& dc) {
                if (font.IsOk()) dc.SetFont(font);
                PangoReference layouts(dc);
                draw(layouts, expectedSize);
            });
            const wxImage picture = Compose(scale, [&](wxDC& dc) {
                if (font.IsOk()) dc.SetFont(font);
                TextLayouts layouts(dc);
                draw(layouts, size);
            });
            const wxString name =
                text + " in " + (font.IsOk() ? font.GetNativeFontInfoDesc() : "the DC's font");
            EXPECT_EQ(DifferingPixels(picture, expected), 0) << name;
            EXPECT_EQ(size.width, expectedSize.width) << name;
            EXPECT_EQ(size.height, expectedSize.height) << name;
        }
    }
}

// Many texts of one letter in one pass, of many scripts, some of them drawn
// in fallback fonts, some right to left, some in a font that the first
// letter of their script does not come from.
TEST_P(TextDrawingTest, LettersOfManyScriptsMeasureAndDrawAsTheirLayouts) {
    const double scale = GetParam();
    const wxString letters =
        wxString::FromUTF8("AéßZİǅﬀꞵΩωжЖאבשبش中字アイＡｂ1!ℹ ");
    std::vector<TextExtent> expectedSizes, sizes;
    const auto draw = [&](auto& layouts, std::vector<TextExtent>& measured) {
        for (size_t i = 0; i < letters.length(); ++i) {
            const wxString letter(letters[i]);
            measured.push_back(layouts.Measure(letter));
            layouts.Draw(letter, 10 + 30 * static_cast<int>(i % 9),
                         10 + 40 * static_cast<int>(i / 9));
        }
    };
    const wxImage expected = Compose(scale, [&](wxDC& dc) {
        PangoReference layouts(dc);
        draw(layouts, expectedSizes);
    });
    const wxImage picture = Compose(scale, [&](wxDC& dc) {
        TextLayouts layouts(dc);
        draw(layouts, sizes);
    });
    EXPECT_EQ(DifferingPixels(picture, expected), 0);
    for (size_t i = 0; i < letters.length(); ++i) {
        EXPECT_EQ(sizes[i].width, expectedSizes[i].width) << wxString(letters[i]);
        EXPECT_EQ(sizes[i].height, expectedSizes[i].height) << wxString(letters[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, TextDrawingTest, testing::Values(1.0, 2.0),
                         [](const testing::TestParamInfo<double>& info) {
                             return "Scale" + std::to_string(static_cast<int>(info.param));
                         });

}  // namespace
