/*
 * Pins down how a Word starts, steps, bounces and ends. Seeded std::rand draws are replayed to
 * predict a new word's position and angle, while the other tests pass every starting value
 * themselves. Move adds speed times cos and sin of the angle, mirrors the angle at a side wall,
 * and returns false once y plus height reaches 280.
 */
#include "game/Word.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kMirror = 3.14159;

TEST(WordTest, NewWordStartsAtTheTopDrawingXThenAngle) {
    bool seenLeft = false, seenRight = false;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        std::srand(seed);
        const int xDraw = std::rand();
        const int angleDraw = std::rand();
        const int following = std::rand();

        // Seeding again rewinds the sequence, so the constructor receives the same draws just
        // recorded.
        std::srand(seed);
        const Word word("Q", 2.5);
        EXPECT_EQ(word.GetX(), xDraw % 280) << "seed " << seed;
        EXPECT_EQ(word.GetY(), 0.0) << "seed " << seed;
        // The remainder 0 to 27 plus 2 gives 2 to 29, so angles run from 0.2 to 2.9. The
        // comparison is exact, so the arithmetic must keep this form.
        EXPECT_EQ(word.GetAngle(), (angleDraw % 28 + 2) * 0.1) << "seed " << seed;
        EXPECT_EQ(word.GetSpeed(), 2.5);
        EXPECT_EQ(word.GetText(), "Q");
        EXPECT_EQ(std::rand(), following) << "two draws only; seed " << seed;

        EXPECT_GE(word.GetX(), 0.0);
        EXPECT_LE(word.GetX(), 279.0);
        EXPECT_GE(word.GetAngle(), 0.2 - 1e-12);
        EXPECT_LE(word.GetAngle(), 2.9 + 1e-12);
        (word.GetAngle() < kPi / 2 ? seenRight : seenLeft) = true;
    }
    EXPECT_TRUE(seenLeft && seenRight) << "start angles point both ways";
}

TEST(WordTest, StepFollowsTheAngle) {
    Word word("A", 3.0, 100.0, 0.0, 0.5);
    EXPECT_TRUE(word.Move(10, 16));
    EXPECT_NEAR(word.GetX(), 102.633, 1e-3);
    EXPECT_NEAR(word.GetY(), 1.438, 1e-3);
    EXPECT_EQ(word.GetAngle(), 0.5) << "no wall touched";
}

// Cases share one shape: a word one step from a wall or the dead line.
struct StepCase {
    const char* name;
    double x, y, angle, speed;
    int width, height;
    // Whether the step should change the angle, and below it the value Move should return.
    bool mirrored;
    bool alive;
};

TEST(WordTest, WallsAndDeadLineAreTestedAfterTheStep) {
    const StepCase cases[] = {
        // cos(pi) is exactly -1: a step of -1.0 lands exactly on 0.
        {"reaches the left wall exactly", 1.0, 50.0, kPi, 1.0, 12, 16, true, true},
        {"stops short of the left wall", 1.5, 50.0, kPi, 1.0, 12, 16, false, true},
        {"passes the left wall", 0.5, 50.0, kPi, 1.0, 12, 16, true, true},
        // cos(0) is exactly 1: lands on 300 - width = 288.
        {"reaches the right wall exactly", 287.0, 50.0, 0.0, 1.0, 12, 16, true, true},
        {"stops short of the right wall", 286.9, 50.0, 0.0, 1.0, 12, 16, false, true},
        {"right wall moves with the width", 287.0, 50.0, 0.0, 1.0, 20, 16, true, true},
        // sin(pi/2) is exactly 1: the bottom edge is y + height.
        {"bottom just above the dead line", 100.0, 262.9, kPi / 2, 1.0, 12, 16, false, true},
        {"bottom on the dead line", 100.0, 263.0, kPi / 2, 1.0, 12, 16, false, false},
        {"bottom past the dead line", 100.0, 270.0, kPi / 2, 1.0, 12, 16, false, false},
        {"taller text ends sooner", 100.0, 258.0, kPi / 2, 1.0, 12, 22, false, false},
        {"wall and dead line in one step", 285.4, 263.0, 0.5, 3.0, 12, 16, true, false},
    };
    for (const StepCase& c : cases) {
        // The constructor takes speed before the position, unlike the order of StepCase's fields.
        Word word("W", c.speed, c.x, c.y, c.angle);
        const double before = word.GetAngle();
        EXPECT_EQ(word.Move(c.width, c.height), c.alive) << c.name;
        EXPECT_EQ(word.GetAngle(), c.mirrored ? kMirror - before : before) << c.name;
    }
}

TEST(WordTest, DeadLineCaseOfAFallingWord) {
    // The new y is 263.9 or 264.0 here up to rounding, as a straight fall gives.
    Word above("H", 0.9, 50.0, 263.0, kPi / 2);
    EXPECT_TRUE(above.Move(12, 16));
    EXPECT_NEAR(above.GetY(), 263.9, 1e-9);
    Word on("H", 1.0, 50.0, 263.0, kPi / 2);
    EXPECT_FALSE(on.Move(12, 16));
    // The step that ends the word still updates y: 263 + 1 = 264, and 264 + 16 reaches 280.
    EXPECT_EQ(on.GetY(), 264.0);
}

TEST(WordTest, BounceDoesNotMoveTheWordBack) {
    Word word("B", 1.0, 287.0, 10.0, 0.0);
    word.Move(12, 16);
    EXPECT_EQ(word.GetX(), 288.0) << "stays on the wall after its bounce";
    EXPECT_NEAR(std::cos(word.GetAngle()), -1.0, 1e-9);
    word.Move(12, 16);
    EXPECT_NEAR(word.GetX(), 287.0, 1e-9) << "the next step carries it back";
}

TEST(WordTest, EveryStartAngleFallsToTheDeadLineWithinBoundedSteps) {
    // The slowest word (speed 2.4) at the flattest angle, 0.2 or 2.9
    // mirrored, still sinks this much a step, bouncing or not.
    const double slowestSink = 2.4 * std::min(std::sin(0.2), std::sin(kMirror - 2.9));
    // The smaller sine is sin(0.2), about 0.1987, so a step sinks about 0.477 and the bound is 588
    // + 1 = 589. It has slack, since a word 17 high already ends at y = 263.
    const int bound = static_cast<int>(std::ceil(280 / slowestSink)) + 1;
    for (int i = 2; i < 30; ++i) {
        // Both ends and the middle of the starting range; from 0.0, an angle beyond a quarter turn
        // meets the left wall on its first step.
        for (double x : {0.0, 140.0, 279.0}) {
            Word word("M", 2.4, x, 0.0, i * 0.1);
            int steps = 0;
            double y = word.GetY();
            while (word.Move(14, 17)) {
                ASSERT_GE(word.GetY(), y) << "angle " << i * 0.1 << " moved up";
                y = word.GetY();
                // Also keeps the loop finite if Move never returns false.
                ASSERT_LT(++steps, bound) << "angle " << i * 0.1 << " x " << x;
            }
        }
    }
}

}  // namespace
