/*
 * Checks how a Status counts: EXP uses up m_next and raises the level, the level stops at a cap,
 * and a speed is drawn from the level. Each test builds its own Status, drives it through AddExp
 * or GetSpeed and then compares the public counters or the returned value. The speed tests depend
 * on the sequence of std::rand, so they seed it before drawing.
 */
#include "game/Status.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include <gtest/gtest.h>

namespace {

// One point at a time, so a level is reached exactly, with nothing left over to carry into the new
// m_next.
void AddExpTimes(Status& status, int times) {
    for (int i = 0; i < times; ++i) status.AddExp(1);
}

TEST(StatusTest, StartsAtTheGivenLevelWithItsNext) {
    const Status status(20);
    EXPECT_EQ(status.m_level, 20);
    EXPECT_EQ(status.m_exp, 0);
    EXPECT_EQ(status.m_life, 3);
    EXPECT_EQ(status.m_next, 40);
}

TEST(StatusTest, FortyExpRaiseLevelTwentyAndNextRestartsAtTwiceTheNewLevel) {
    Status status(20);
    AddExpTimes(status, 39);
    EXPECT_EQ(status.m_level, 20) << "after 39";
    EXPECT_EQ(status.m_next, 1) << "after 39";
    EXPECT_EQ(status.AddExp(1), 40) << "AddExp returns the running total";
    EXPECT_EQ(status.m_level, 21);
    EXPECT_EQ(status.m_next, 42);
    AddExpTimes(status, 42);
    EXPECT_EQ(status.m_level, 22) << "42 more make level 22";
    EXPECT_EQ(status.m_exp, 82);
    EXPECT_EQ(status.m_life, 3) << "EXP never changes LIFE";
}

TEST(StatusTest, LevelStopsAtNinetyNineAndNextCyclesFrom198) {
    Status status(20);
    std::int64_t needed = 0;
    // Each level costs twice its number: 40 + 42 + ... + 196 = 9322 EXP from level 20 to 99.
    for (int level = 20; level < 99; ++level) needed += 2 * level;
    AddExpTimes(status, static_cast<int>(needed));
    ASSERT_EQ(status.m_level, 99);
    ASSERT_EQ(status.m_next, 198);
    for (int cycle = 0; cycle < 3; ++cycle) {
        AddExpTimes(status, 197);
        EXPECT_EQ(status.m_next, 1) << "cycle " << cycle;
        status.AddExp(1);
        EXPECT_EQ(status.m_level, 99) << "cycle " << cycle;
        EXPECT_EQ(status.m_next, 198) << "cycle " << cycle;
    }
    EXPECT_EQ(status.m_exp, needed + 3 * 198);
}

TEST(StatusTest, LargeGainRaisesOneLevelAndCarriesTheRemainder) {
    for (int level : {20, 35, 98}) {
        Status status(level);
        // At level 20, 38 EXP leave 2 to go. The next 5 use up those 2 and carry 3, so m_next is
        // 42 - 3 = 39.
        status.AddExp(2 * level - 2);
        ASSERT_EQ(status.m_next, 2) << "level " << level;
        status.AddExp(5);
        EXPECT_EQ(status.m_level, level + 1) << "level " << level;
        EXPECT_EQ(status.m_next, 2 * (level + 1) - 3) << "level " << level;
    }
}

TEST(StatusTest, ExpGoesOnPastThirtyTwoBits) {
    Status status(99);
    status.m_exp = INT32_MAX;
    EXPECT_EQ(status.AddExp(1), std::int64_t{INT32_MAX} + 1);
    EXPECT_GT(status.m_exp, 0);
}

TEST(StatusTest, SpeedScalesWithLevelByOneOfFiveFactorsFromOneRandomDraw) {
    struct Case {
        int level;
        double base;
    };
    for (const Case c : {Case{20, 3.0}, Case{21, 3.1}, Case{99, 10.9}}) {
        for (unsigned seed = 1; seed <= 50; ++seed) {
            std::srand(seed);
            // Takes the seed's first two numbers: the one the speed is made from, and the one that
            // must still come next after GetSpeed.
            const int draw = std::rand();
            const int following = std::rand();
            const double factor = (draw % 5 + 8) * 0.1;

            std::srand(seed);
            const Status status(c.level);
            const double speed = status.GetSpeed();
            EXPECT_NEAR(speed, c.base * factor, 1e-9) << "level " << c.level << " seed " << seed;
            EXPECT_EQ(std::rand(), following) << "GetSpeed draws once; seed " << seed;
        }
    }
}

TEST(StatusTest, SpeedAtStartLevelIsOneOfFiveValues) {
    std::srand(7);
    const Status status(20);
    bool seen[5] = {};
    for (int i = 0; i < 500; ++i) {
        const double speed = status.GetSpeed();
        // The values are 2.4, 2.7, 3.0, 3.3 and 3.6, so 3.0 gives index 2; lround absorbs the
        // floating-point error. The ASSERTs below end the test before a wrong index could write
        // outside seen.
        const int index = static_cast<int>(std::lround((speed - 2.4) / 0.3));
        ASSERT_GE(index, 0) << speed;
        ASSERT_LE(index, 4) << speed;
        EXPECT_NEAR(speed, 2.4 + 0.3 * index, 1e-9);
        seen[index] = true;
    }
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(seen[i]) << "value " << 2.4 + 0.3 * i << " never drawn";
}

}  // namespace
