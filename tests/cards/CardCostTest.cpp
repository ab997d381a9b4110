/*
 * Replays each random cost on a copy of the DrawCard stream and demands the same value and the
 * same stream state afterwards, which pins both the result and the number of draws; the shares
 * over 4000 costs are then compared with the expected odds.
 */
#include "cards/CardCost.hpp"

#include <gtest/gtest.h>

#include <array>

#include "DeckFixture.hpp"

namespace mb {
namespace {

using RandomType = RandomManager::RandomType;

class CardCostTest : public test::DeckFixture {};

TEST_F(CardCostTest, ARandomCostFollowsTheDrawCardStreamAndStaysWithinZeroToFive) {
    streams->InitializeFromSeed(5);
    const auto stateOf = [this](RandomType s) { return streams->randomStateList[static_cast<size_t>(s)]; };
    const engine::RandomState loot = stateOf(RandomType::Loot);
    std::array<int, 6> counts{};
    Card card;
    for (int i = 0; i < 4000; ++i) {
        engine::RandomGenerator copy(stateOf(RandomType::DrawCard));
        const int roll = copy.Range(0, 20);
        // Range(0, 20) yields 0 to 19. Only rolls 1 to 15 draw a second time, for a cost of 1 to
        // 3; rolls 16 to 18 give 4 and 19 gives 5.
        const int expected = roll == 0 ? 0 : roll <= 15 ? copy.Range(1, 4) : roll <= 18 ? 4 : 5;
        const int cost = RandomizeEnergyCost(card);
        ASSERT_EQ(cost, expected) << i;
        ASSERT_EQ(card.energyCost, cost);
        ASSERT_EQ(stateOf(RandomType::DrawCard), copy.GetState());
        ++counts[static_cast<size_t>(cost)];
    }
    EXPECT_EQ(stateOf(RandomType::Loot), loot);  // the DrawCard stream even outside a fight
    // 1/20, 5/20 each for 1 to 3, 3/20, 1/20.
    for (const auto& [cost, share] :
         {std::pair{0, 0.05}, {1, 0.25}, {2, 0.25}, {3, 0.25}, {4, 0.15}, {5, 0.05}})
        EXPECT_NEAR(counts[static_cast<size_t>(cost)] / 4000.0, share, 0.025) << cost;
}

}  // namespace
}  // namespace mb
