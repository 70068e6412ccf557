/*
 * Runs the field's spawn step and words pass without a window and compares the outcome with values
 * worked out by hand or from replayed random numbers. The fixture holds the words and the Status
 * that the steps work on; its Pass gives PassWords a fixed letter size and records the draw calls.
 * Tests then read the list, the records and the counters. Where a test predicts or repeats spawned
 * words, it reseeds std::rand just before spawning, because the order of draws decides the word.
 */
#include "game/WordField.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kStraightDown = kPi / 2;  // cos is ~0, sin exactly 1
constexpr TextExtent kLetterSize{12, 16};
// A word this far down ends in its next step of 1 px: 263 + 1 + 16 = 280.
constexpr double kLastRow = 263.0;

struct Drawn {
    wxString text;
    int x, y;
};

// A field and a status, and a words pass that records what it measures and draws.
class WordFieldTest : public testing::Test {
protected:
    void SetUp() override { std::srand(11); }

    // Clears the records first, so drawn and measured describe the latest pass alone, while words
    // and status carry over from pass to pass.
    void Pass() {
        drawn.clear();
        measured = 0;
        PassWords(
            words, status,
            [this](const wxString&) {
                ++measured;
                return kLetterSize;
            },
            [this](const wxString& text, int x, int y) { drawn.push_back({text, x, y}); });
    }

    // A word falling straight down 1 px a step from the given height.
    void AddFalling(const char* text, double y) {
        words.emplace_back(text, 1.0, 100.0, y, kStraightDown);
    }

    // Joins the texts in list order, so a comparison also shows that the survivors kept their
    // order.
    wxString TextsOnField() const {
        wxString texts;
        for (const Word& word : words) texts += word.GetText();
        return texts;
    }

    WordList words;
    Status status{20};
    std::vector<Drawn> drawn;
    int measured = 0;
};

TEST_F(WordFieldTest, SpawnAddsOneWordPerTickUpToLevelPlusThree) {
    for (int tick = 1; tick <= 23; ++tick) {
        EXPECT_TRUE(SpawnWord(words, status)) << "tick " << tick;
        EXPECT_EQ(words.size(), static_cast<size_t>(tick));
    }
    EXPECT_FALSE(SpawnWord(words, status)) << "at the limit of 23";
    EXPECT_EQ(words.size(), 23u);
    // Level 21 allows 21 + 3 = 24 words, so exactly one more spawn succeeds.
    status.AddLevel(1);
    EXPECT_TRUE(SpawnWord(words, status)) << "a level gained raises the limit at once";
    EXPECT_FALSE(SpawnWord(words, status));
    EXPECT_EQ(words.size(), 24u);
}

TEST_F(WordFieldTest, SpawnDrawsSpeedLetterXAngleInThatOrder) {
    for (unsigned seed = 1; seed <= 100; ++seed) {
        std::srand(seed);
        // The fifth number is what std::rand must return after the spawn, which proves that the
        // spawn used four.
        int draws[5];
        for (int& draw : draws) draw = std::rand();

        std::srand(seed);
        // Without this the field would reach its limit of 23 and the later seeds would spawn
        // nothing.
        words.clear();
        SpawnWord(words, status);
        ASSERT_EQ(words.size(), 1u);
        const Word& word = words.back();
        EXPECT_NEAR(word.GetSpeed(), 3.0 * ((draws[0] % 5 + 8) * 0.1), 1e-9) << "seed " << seed;
        EXPECT_EQ(word.GetText(), wxString(wxUniChar('A' + draws[1] % 26))) << "seed " << seed;
        EXPECT_EQ(word.GetX(), draws[2] % 280) << "seed " << seed;
        // The angles run from 0.2 to 2.9, inside 0 to pi, so their sine is positive and a spawned
        // word sinks.
        EXPECT_EQ(word.GetAngle(), (draws[3] % 28 + 2) * 0.1) << "seed " << seed;
        EXPECT_EQ(std::rand(), draws[4]) << "four draws per spawn; seed " << seed;
    }
}

TEST_F(WordFieldTest, PassStepsAndDrawsSurvivorsAtTruncatedPositions) {
    words.emplace_back("A", 3.0, 100.0, 0.0, 0.5);       // to (102.633, 1.438)
    words.emplace_back("B", 1.0, 0.5, 20.7, kPi);         // to x -0.5: truncated toward 0
    words.emplace_back("C", 1.0, 50.0, 99.2, kStraightDown);  // to y 100.2
    Pass();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(measured, 3);
    // Conversion to int cuts the fraction: 102.633 gives 102, and -0.5 gives 0 where rounding down
    // would give -1. B moves sideways only, so its 20.7 is drawn at 20.
    const Drawn expected[] = {{"A", 102, 1}, {"B", 0, 20}, {"C", 50, 100}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(drawn[i].text, expected[i].text) << "word " << i;
        EXPECT_EQ(drawn[i].x, expected[i].x) << "word " << i;
        EXPECT_EQ(drawn[i].y, expected[i].y) << "word " << i;
    }
    EXPECT_EQ(status.m_exp, 0);
    EXPECT_EQ(words.size(), 3u);
}

TEST_F(WordFieldTest, PassRemovesWordsAtTheDeadLineAndCreditsEachOnce) {
    // Each case: which of five words (A..E) are one step from the dead line.
    const struct {
        const char* ending;
        const char* survivors;
    } cases[] = {
        {"", "ABCDE"},   {"A", "BCDE"},  {"C", "ABDE"}, {"E", "ABCD"},
        {"ACE", "BD"},   {"AB", "CDE"},  {"DE", "ABC"}, {"ABCDE", ""},
    };
    for (const auto& c : cases) {
        words.clear();
        // A new status makes the counters belong to this case alone: "ACE" gives 3 EXP and leaves
        // 40 - 3 = 37. With at most 5 of the 40 EXP gained, no case changes the level.
        status = Status(20);
        for (const char* text : {"A", "B", "C", "D", "E"}) {
            // Words named in ending start at 263 and reach the dead line in this pass; the others
            // go from 10 to 11. An empty ending contains none of the letters.
            AddFalling(text, wxString(c.ending).Contains(text) ? kLastRow : 10.0);
        }
        Pass();
        const int removed = 5 - static_cast<int>(wxStrlen(c.survivors));
        // Removing a word during the walk must neither skip its neighbour nor step it twice; "AB",
        // "DE" and "ABCDE" end neighbours together.
        EXPECT_EQ(measured, 5) << "every word is stepped once; ending " << c.ending;
        EXPECT_EQ(TextsOnField(), c.survivors) << "ending " << c.ending;
        ASSERT_EQ(drawn.size(), wxStrlen(c.survivors)) << "ending " << c.ending;
        for (size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(drawn[i].text, wxString(c.survivors[i])) << "ending " << c.ending;
            EXPECT_EQ(drawn[i].y, 11) << "drawn after its step; ending " << c.ending;
        }
        EXPECT_EQ(status.m_exp, removed) << "ending " << c.ending;
        EXPECT_EQ(status.m_next, 40 - removed) << "ending " << c.ending;
        EXPECT_EQ(status.m_life, 3) << "ending " << c.ending;
    }
}

TEST_F(WordFieldTest, PassOnAnEmptyFieldDrawsNothing) {
    Pass();
    EXPECT_TRUE(drawn.empty());
    EXPECT_EQ(status.m_exp, 0);
}

TEST_F(WordFieldTest, ASpawnedWordIsSteppedBeforeItIsFirstDrawn) {
    for (unsigned seed = 1; seed <= 100; ++seed) {
        std::srand(seed);
        words.clear();
        SpawnWord(words, status);
        Pass();
        ASSERT_EQ(drawn.size(), 1u);
        // Checks the stored height, since a slow, flat step sinks a word by only about 2.4 *
        // sin(0.2) = 0.48 px, which is still drawn at row 0.
        EXPECT_GT(words.front().GetY(), 0.0) << "seed " << seed;
        EXPECT_EQ(drawn[0].y, static_cast<int>(words.front().GetY())) << "seed " << seed;
    }
}

TEST_F(WordFieldTest, SameSeedSameWords) {
    const auto spawnTen = [this](unsigned seed) {
        std::srand(seed);
        words.clear();
        // Ten stays below the limit of 23, so each call adds a word and the fingerprint gets 10 *
        // 4 = 40 values.
        for (int i = 0; i < 10; ++i) SpawnWord(words, status);
        std::vector<double> fingerprint;
        for (const Word& word : words) {
            fingerprint.insert(fingerprint.end(),
                               {double(word.GetText()[0].GetValue()), word.GetX(),
                                word.GetAngle(), word.GetSpeed()});
        }
        return fingerprint;
    };
    // Each call clears the field and reseeds, so neither result depends on the call before it and
    // the doubles can be compared exactly.
    EXPECT_EQ(spawnTen(5), spawnTen(5));
    EXPECT_NE(spawnTen(5), spawnTen(6));
}

}  // namespace
