/*
 * Pins the random generator to exact numbers and checks the limits of its ranges. Known states and
 * draws fix the algorithm, and saving and restoring a state must replay the same mix of int and
 * float draws, both on a RandomGenerator and on the shared Random. Range limits are reached by
 * loading hand-made states, not by waiting for luck, and the loops of many draws use fixed seeds,
 * so each run sees the same values.
 */
#include "engine/Random.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace engine {
namespace {

// The first draws of a seed, worked out by hand from the xorshift128 definition; a change here
// would break every saved run and replay.
TEST(RandomTest, SeedGivesKnownStateAndSequence) {
    RandomGenerator g(42);
    EXPECT_EQ(g.GetState(), (RandomState{0x2a, 0xb93c8a93, 0x49105700, 0xf3015301}));
    // For seed 42 the first draw works out as 0xf3014d61 ^ 0x1517a = 0xf3001c1b, which is
    // 4076870683: the left part comes from the last state word, the right from the first.
    const std::vector<std::uint32_t> expected = {4076870683u, 2922739962u, 1700172395u, 2620808347u};
    for (const std::uint32_t value : expected)
        EXPECT_EQ(g.Next(), value);

    // A negative seed is taken as its unsigned bit pattern, so -7 becomes 0xfffffff9 in the first
    // word.
    RandomGenerator negative(-7);
    EXPECT_EQ(negative.GetState(), (RandomState{0xfffffff9, 0x0bcb3e3e, 0x4730bc77, 0x865709f4}));
    EXPECT_EQ(negative.Next(), 2253860592u);
}

TEST(RandomTest, SameSeedSameSequenceDifferentSeedDiffers) {
    RandomGenerator a(1234), b(1234), c(1235);
    bool anyDifference = false;
    for (int i = 0; i < 200; ++i) {
        const std::uint32_t va = a.Next();
        EXPECT_EQ(va, b.Next());
        // The |= operator evaluates its right side each time, so c draws once per round and stays
        // in step with the others.
        anyDifference |= va != c.Next();
    }
    EXPECT_TRUE(anyDifference);
}

TEST(RandomTest, RestoredStateResumesIdenticalSequence) {
    RandomGenerator g(99);
    // Moves away from the freshly seeded state, so the saved one is a state from mid-sequence.
    for (int i = 0; i < 17; ++i)
        g.Next();
    const RandomState saved = g.GetState();

    const auto drawMixed = [](RandomGenerator& r) {
        std::vector<float> out;
        for (int i = 0; i < 30; ++i) {
            out.push_back(static_cast<float>(r.Range(-50, 50)));
            out.push_back(r.Range(-2.0f, 3.0f));
            out.push_back(r.Value());
        }
        return out;
    };
    const std::vector<float> first = drawMixed(g);
    g.SetState(saved);
    EXPECT_EQ(drawMixed(g), first);

    RandomGenerator other(RandomState{saved});
    EXPECT_EQ(drawMixed(other), first);
}

TEST(RandomTest, SharedGeneratorMatchesAStandaloneOne) {
    Random::InitState(5);
    RandomGenerator g(5);
    EXPECT_EQ(Random::GetState(), g.GetState());
    for (int i = 0; i < 20; ++i) {
        // Mixing the kinds of draw shows that each takes as many steps from the shared generator
        // as from a standalone one; a difference would shift all later values.
        EXPECT_EQ(Random::Range(0, 1000), g.Range(0, 1000));
        EXPECT_EQ(Random::Range(0.0f, 1.0f), g.Range(0.0f, 1.0f));
        EXPECT_EQ(Random::Value(), g.Value());
    }
    const RandomState saved = Random::GetState();
    const std::uint32_t next = Random::Next();
    Random::SetState(saved);
    EXPECT_EQ(Random::Next(), next);
}

TEST(RandomTest, IntRangeExcludesUpperBound) {
    struct Case {
        int min, max;
    };
    // INT_MIN to INT_MAX spans 4294967295, which doesn't fit an int, and the pairs at either end
    // catch arithmetic that wraps.
    const Case cases[] = {{0, 1},
                          {0, 3},
                          {-5, 5},
                          {-10, -7},
                          {INT_MIN, INT_MAX},
                          {INT_MAX - 2, INT_MAX},
                          {INT_MIN, INT_MIN + 2}};
    RandomGenerator g(7);
    for (const Case& c : cases) {
        for (int i = 0; i < 500; ++i) {
            const int v = g.Range(c.min, c.max);
            ASSERT_GE(v, c.min) << c.min << ".." << c.max;
            ASSERT_LT(v, c.max) << c.min << ".." << c.max;
        }
    }
}

TEST(RandomTest, IntRangeReachesEveryValueOfASmallRange) {
    RandomGenerator g(3);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i)
        seen.insert(g.Range(-2, 3));
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
}

TEST(RandomTest, EmptyIntRangeReturnsMinWithoutDrawing) {
    RandomGenerator g(11);
    const RandomState before = g.GetState();
    EXPECT_EQ(g.Range(4, 4), 4);
    // A maximum below the minimum counts as empty too. The unchanged state matters for replays,
    // since an extra draw would shift what follows.
    EXPECT_EQ(g.Range(4, -9), 4);
    EXPECT_EQ(g.GetState(), before);
}

// With s0 = 0 the next draw is s3 ^ (s3 >> 19), so these states give the lowest and highest
// fraction a float draw can take.
constexpr RandomState LOWEST_DRAW{0, 1, 1, 0};
// 0x007FFFF0 >> 19 is 0xF, so the draw is 0x007FFFFF, with the low 23 bits all set.
constexpr RandomState HIGHEST_DRAW{0, 1, 1, 0x007FFFF0};

TEST(RandomTest, FloatRangeReachesBothBoundsExactly) {
    RandomGenerator g(LOWEST_DRAW);
    EXPECT_EQ(g.Range(-1.5f, 2.25f), -1.5f);
    // Every draw moves the state on, so it has to be loaded again before each check.
    g.SetState(HIGHEST_DRAW);
    EXPECT_EQ(g.Range(-1.5f, 2.25f), 2.25f);
    g.SetState(HIGHEST_DRAW);
    EXPECT_EQ(g.Value(), 1.0f);
    g.SetState(LOWEST_DRAW);
    EXPECT_EQ(g.Value(), 0.0f);
}

TEST(RandomTest, FloatRangeNeverRoundsPastUpperBound) {
    // min + (max - min) rounds above max for this pair.
    RandomGenerator g(HIGHEST_DRAW);
    // Floats near 47280 are 1/256 apart, so max - min is rounded to that step and adding min back
    // gives 5/256 = 0.01953125, just above the bound. The result has to be held to the maximum.
    EXPECT_EQ(g.Range(-47280.7734f, 0.0192119554f), 0.0192119554f);
}

TEST(RandomTest, FloatDrawsStayWithinBounds) {
    RandomGenerator g(2024);
    for (int i = 0; i < 2000; ++i) {
        const float v = g.Range(-3.0f, 0.5f);
        ASSERT_GE(v, -3.0f);
        // Unlike the int range, the float range includes its upper bound.
        ASSERT_LE(v, 0.5f);
        const float unit = g.Value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
    }
    EXPECT_EQ(g.Range(2.0f, 2.0f), 2.0f);
}

}  // namespace
}  // namespace engine
