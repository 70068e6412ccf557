// The rules over a long run: from the start level to the cap and a million
// passes beyond, one spawn step and one words pass per tick, with every
// invariant checked on every pass.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "game/WordField.h"

namespace {

constexpr TextExtent kLetterSize{12, 16};
// The slowest word (2.4 px a step) at its flattest angle (0.2, or 2.9
// mirrored) still sinks this much a step; it has at most 280 - 16 px to fall.
const double kSlowestSink = 2.4 * std::min(std::sin(0.2), std::sin(3.14159 - 2.9));
const int kMaxPasses = static_cast<int>(std::ceil(264 / kSlowestSink)) + 1;

struct Tracked {
    const Word* word;
    double y;
    std::int64_t born;
};

TEST(LongRunTest, InvariantsHoldFromStartToCapAndAMillionPassesBeyond) {
    std::srand(2024);
    Status status(20);
    WordList words;
    std::vector<Tracked> before, after;
    std::int64_t removed = 0, pass = 0, passesAtCap = 0;
    int longestLife = 0;
    const auto measure = [](const wxString&) { return kLetterSize; };
    const auto draw = [](const wxString&, int, int) {};

    while (passesAtCap < 1000000) {
        ++pass;
        if (SpawnWord(words, status)) before.push_back({&words.back(), 0.0, pass});
        PassWords(words, status, measure, draw);

        // Survivors keep their order and their list nodes: match them up.
        after.clear();
        auto it = before.begin();
        for (const Word& word : words) {
            while (it != before.end() && it->word != &word) ++it;
            ASSERT_NE(it, before.end()) << "pass " << pass << ": a word appeared from nowhere";
            ASSERT_GE(word.GetY(), it->y) << "pass " << pass << ": a word moved up";
            ASSERT_LT(pass - it->born, kMaxPasses) << "pass " << pass << ": a word never leaves";
            longestLife = std::max(longestLife, static_cast<int>(pass - it->born));
            after.push_back({&word, word.GetY(), it->born});
            ++it;
        }
        removed += static_cast<std::int64_t>(before.size() - after.size());
        before.swap(after);

        ASSERT_LE(static_cast<int>(words.size()), status.m_level + 3) << "pass " << pass;
        ASSERT_GE(status.m_level, 20) << "pass " << pass;
        ASSERT_LE(status.m_level, 99) << "pass " << pass;
        ASSERT_GE(status.m_next, 1) << "pass " << pass;
        ASSERT_LE(status.m_next, 2 * status.m_level) << "pass " << pass;
        ASSERT_EQ(status.m_exp, removed) << "pass " << pass;
        ASSERT_EQ(status.m_life, 3) << "pass " << pass;
        if (status.m_level == 99) ++passesAtCap;
    }
    std::printf("  %lld passes, EXP %lld, longest life %d passes (bound %d), %zu words at the end\n",
                static_cast<long long>(pass), static_cast<long long>(status.m_exp), longestLife,
                kMaxPasses, words.size());
}

}  // namespace
