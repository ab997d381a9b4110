// The treasure room: the chest opens on a tap only after its first second, pays gold and a relic
// (extra gold when the pool is empty), a second relic while PINATA has charges, and CURSEDCROWN
// lays one curse a second after arrival, never WEARY outside a warrior run.
#include <gtest/gtest.h>

#include "ShopFixture.hpp"
#include "core/PlayerClass.hpp"
#include "engine/media/Animator.hpp"
#include "engine/ui/Text.hpp"
#include "relics/Curse.hpp"

namespace mb::test {
namespace {

class TreasureTest : public ShopFixture {
protected:
    static bool Shows(const engine::Ref<engine::GameObject>& panel) { return panel && panel->activeSelf(); }
};

TEST_F(TreasureTest, ATapInTheFirstSecondDoesNothingThenTheChestOpensOnce) {
    EnterMap();
    OpenTreasure(8);
    game->RunSeconds(0.5f);
    TapChest();
    EXPECT_FALSE(Treasure().lootOpened);
    EXPECT_FALSE(Treasure().chestAnimator->IsInState("Open"));
    game->RunSeconds(0.6f);
    ASSERT_TRUE(Treasure().isClickable);
    TapChest();
    EXPECT_TRUE(Treasure().lootOpened);
    EXPECT_FALSE(Treasure().isClickable);
    // The reward comes with the lid, not with the tap.
    EXPECT_FALSE(Loot().isActivated);
    RunUntilLootOpen();
    EXPECT_TRUE(Treasure().chestAnimator->IsInState("Opened"));
    const int gold = Loot().goldAmount;
    TapChest();
    game->RunSeconds(1);
    EXPECT_EQ(Loot().goldAmount, gold);
}

TEST_F(TreasureTest, TheChestPaysGoldAndARelicDrawnFromThePool) {
    EnterMap();
    OpenTreasure(8);
    LootReplay replay;
    OpenChest();
    EXPECT_TRUE(Shows(Loot().goldLootPanel));
    EXPECT_EQ(Loot().goldAmount, replay.Draw(80, 120));
    ASSERT_NE(Loot().relic1, RelicType::NONE);
    EXPECT_EQ(InPool(Loot().relic1), 0);
    EXPECT_EQ(Loot().relic2, RelicType::NONE);
    EXPECT_FALSE(Shows(Loot().extraGoldPanel));
    // Taking both ends the room.
    const RelicType relic = Loot().relic1;
    ASSERT_TRUE(game->Press("GoldLootPanel"));
    ASSERT_TRUE(game->Press("Relic1Panel"));
    ASSERT_TRUE(
        game->RunUntil([] { return Settled() && Master().currentState == MasterManager::State::MAP; }));
    EXPECT_NE(Player().GetRelicFromType(relic), nullptr);
    EXPECT_EQ(InPool(relic), 0);
}

// With nothing left to draw the relic becomes extra gold, and PINATA keeps its charges.
TEST_F(TreasureTest, AnEmptyPoolGivesExtraGoldInPlaceOfTheRelic) {
    EnterMap();
    Hold(RelicType::PINATA);
    Relic::availableRelics.clear();
    OpenTreasure(8);
    LootReplay replay;
    OpenChest();
    EXPECT_EQ(Loot().goldAmount, replay.Draw(80, 120));
    ASSERT_TRUE(Shows(Loot().extraGoldPanel));
    replay.Draw(0, 100);  // the relic's rarity roll, which finds nothing to draw
    const int extra = replay.Draw(80, 120);
    EXPECT_EQ(Loot().extraGoldAmount, extra);
    EXPECT_EQ(Loot().extraGoldAmountText->text, std::to_string(extra) + " (EXTRA)");
    EXPECT_EQ(Loot().relic1, RelicType::NONE);
    EXPECT_EQ(Player().GetRelicFromType(RelicType::PINATA)->X, 2);
}

TEST_F(TreasureTest, APinataAtTwoAddsASecondRelicToTheNextTwoRoomsOnly) {
    EnterMap();
    Hold(RelicType::PINATA);
    const Relic& pinata = *Player().GetRelicFromType(RelicType::PINATA);
    for (const int room : {0, 1, 2}) {
        SCOPED_TRACE("room " + std::to_string(room));
        OpenTreasure(20 + room);
        OpenChest();
        EXPECT_NE(Loot().relic1, RelicType::NONE);
        EXPECT_EQ(Loot().relic2 != RelicType::NONE, room < 2);
        EXPECT_NE(Loot().relic1, Loot().relic2);
        EXPECT_EQ(pinata.X, std::max(0, 1 - room));
        LeaveTreasure();
    }
}

struct CrownCase {
    const char* name;
    PlayerClass playerClass;
};

class CursedCrown : public TreasureTest, public ::testing::WithParamInterface<CrownCase> {};

// A seed whose first curse draw over all four would be WEARY: only a warrior gets it.
TEST_P(CursedCrown, LaysOneCurseAfterASecondNeverWearyOutsideAWarriorRun) {
    static constexpr CurseType kCurses[] = {CurseType::WEARY, CurseType::REALITY, CurseType::PHANTOM,
                                            CurseType::UNFORTUNATE};
    const CrownCase& c = GetParam();
    EnterMap(0, 200, static_cast<int>(c.playerClass));
    Hold(RelicType::CURSEDCROWN);
    NextLootDraw(0, 4, 0);
    LootReplay replay;
    Master().StartTreasure();
    ASSERT_TRUE(game->RunUntil([] { return TreasureManager::instance != nullptr; }));
    game->RunSeconds(0.9f);
    EXPECT_TRUE(Player().curses.empty());
    game->RunSeconds(0.2f);
    const CurseType expected = kCurses[replay.Draw(c.playerClass == PlayerClass::WARRIOR ? 0 : 1, 4)];
    ASSERT_EQ(Player().curses.size(), 1u);
    const Curse* curse = Player().GetCurseFromType(expected);
    ASSERT_NE(curse, nullptr);
    EXPECT_EQ(curse->X, 1);
    EXPECT_EQ(expected == CurseType::WEARY, c.playerClass == PlayerClass::WARRIOR);
}

INSTANTIATE_TEST_SUITE_P(Classes, CursedCrown,
                         ::testing::Values(CrownCase{"Warrior", PlayerClass::WARRIOR},
                                           CrownCase{"Warlock", PlayerClass::WARLOCK},
                                           CrownCase{"Paladin", PlayerClass::PALADIN}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mb::test
