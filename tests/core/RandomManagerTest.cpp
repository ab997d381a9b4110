/*
 * Checks that the manager's random streams are independent, repeatable sequences although they
 * share one global generator with the rest of the engine. Every test starts a bare engine, seeds
 * the shared generator and then creates the manager, in that order, because new streams start from
 * the shared state. Expected values come from free-standing generators given the same seeds, so
 * sequences and states are compared and no random number is written out. After a draw the shared
 * generator and the stream used are expected to hold the same state.
 */
#include <gtest/gtest.h>

#include "BareEngine.hpp"

#include <climits>
#include <stdexcept>
#include <vector>

#include "core/RandomManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/Random.hpp"
#include "engine/Runtime.hpp"
#include "engine/Scene.hpp"

using mb::RandomManager;
using RandomType = mb::RandomManager::RandomType;

class RandomManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        mb::test::StartBareEngine();
        // Must come before the manager is created: the first test rebuilds the streams' initial
        // state from this same seed.
        engine::Random::InitState(2024);
        manager = engine::GameObject::Create("RandomManager")->AddComponent<RandomManager>();
    }
    void TearDown() override { mb::test::StopBareEngine(); }

    // Moves the stream on by n draws, so some tests call it for that effect alone and drop the
    // result.
    std::vector<int> Draws(RandomType type, int n) {
        std::vector<int> out;
        for (int i = 0; i < n; ++i)
            out.push_back(manager->Range(0, 1000, type));
        return out;
    }

    RandomManager* manager = nullptr;
};

TEST_F(RandomManagerTest, CreationGivesEveryStreamTheSharedGeneratorsState) {
    const engine::RandomState shared = engine::RandomGenerator(2024).GetState();
    EXPECT_EQ(RandomManager::instance.get(), manager);
    ASSERT_EQ(manager->randomStateList.size(), 7u);
    for (const auto& state : manager->randomStateList)
        EXPECT_EQ(state, shared);
    // Whichever call runs first moves the shared generator, yet both give the same number, because
    // a draw resumes from its own stream's stored state.
    EXPECT_EQ(manager->Range(0, 1000, RandomType::DrawCard), manager->Range(0, 1000, RandomType::Loot));
}

TEST_F(RandomManagerTest, SeedingMakesStreamITheSequenceOfSeedPlusI) {
    // INT_MAX covers the wrap: stream 0 is seeded with INT_MAX, stream 1 with INT_MIN and stream 6
    // with INT_MIN + 5.
    for (const int seed : {0, 4917, -38, INT_MAX}) {
        SCOPED_TRACE(seed);
        manager->InitializeFromSeed(seed);
        ASSERT_EQ(manager->randomStateList.size(), 7u);
        for (int i = 0; i < 7; ++i) {
            // INT_MAX + 1 wraps to INT_MIN rather than overflowing.
            const int streamSeed = seed == INT_MAX && i > 0 ? INT_MIN + (i - 1) : seed + i;
            EXPECT_EQ(manager->randomStateList[i], engine::RandomGenerator(streamSeed).GetState()) << i;
        }
        // Seeding leaves the shared generator in the state of the last stream, so direct engine
        // draws are reseeded too.
        EXPECT_EQ(engine::Random::GetState(), manager->randomStateList[6]);
    }
}

TEST_F(RandomManagerTest, DrawsFollowTheStreamsOwnGenerator) {
    manager->InitializeFromSeed(700);
    // Seed 700 makes Enemy, stream 1, start from 701 and Map, stream 4, from 704.
    engine::RandomGenerator enemy(701);
    engine::RandomGenerator map(704);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(manager->Range(3, 17, RandomType::Enemy), enemy.Range(3, 17));
        const float r = manager->Range(0.0f, 1.0f, RandomType::Map);
        EXPECT_EQ(r, map.Range(0.0f, 1.0f));
        EXPECT_GE(r, 0.0f);
        EXPECT_LE(r, 1.0f);
    }
}

TEST_F(RandomManagerTest, TheSameSeedReplaysTheSameDrawsInEveryStream) {
    const auto play = [this] {
        // The seed works out at 42. Reseeding on each call must erase the extra Combat draws made
        // between the two plays.
        manager->InitializeFromSeed(12 * 2 + 5 + 13);
        std::vector<int> out;
        for (int i = 0; i < RandomManager::RANDOM_TYPE_COUNT; ++i)
            for (const int v : Draws(static_cast<RandomType>(i), 3))
                out.push_back(v);
        return out;
    };
    const std::vector<int> first = play();
    Draws(RandomType::Combat, 10);
    EXPECT_EQ(play(), first);
}

TEST_F(RandomManagerTest, DrawingFromOneStreamDoesNotShiftAnother) {
    manager->InitializeFromSeed(91);
    const std::vector<int> alone = Draws(RandomType::DrawCard, 6);

    manager->InitializeFromSeed(91);
    std::vector<int> interleaved;
    for (int i = 0; i < 6; ++i) {
        // Two other streams and a direct engine draw disturb the shared generator before the next
        // DrawCard value is taken.
        Draws(RandomType::Loot, 2);
        manager->Range(0.0f, 5.0f, RandomType::Event);
        engine::Random::Range(0, 100);
        interleaved.push_back(manager->Range(0, 1000, RandomType::DrawCard));
    }
    EXPECT_EQ(interleaved, alone);
}

TEST_F(RandomManagerTest, TheSharedGeneratorContinuesFromTheLastStreamUsed) {
    manager->InitializeFromSeed(55);
    manager->Range(0, 10, RandomType::Loot);
    const engine::RandomState advanced = manager->randomStateList[static_cast<int>(RandomType::Loot)];
    EXPECT_EQ(engine::Random::GetState(), advanced);

    engine::RandomGenerator loot(advanced);
    const int direct = engine::Random::Range(0, 1000);
    EXPECT_EQ(direct, loot.Range(0, 1000));
    // A direct draw moves only the shared generator, not the stream it started from.
    EXPECT_EQ(manager->randomStateList[static_cast<int>(RandomType::Loot)], advanced);
}

TEST_F(RandomManagerTest, AStreamOutsideTheSevenIsAProgrammingError) {
    const engine::RandomState before = engine::Random::GetState();
    // 7 is the first index past the end and -1 lies below the range; both must throw before the
    // shared generator is changed.
    EXPECT_THROW(manager->Range(0, 10, static_cast<RandomType>(7)), std::out_of_range);
    EXPECT_THROW(manager->Range(0.0f, 1.0f, static_cast<RandomType>(-1)), std::out_of_range);
    EXPECT_EQ(engine::Random::GetState(), before);
}
