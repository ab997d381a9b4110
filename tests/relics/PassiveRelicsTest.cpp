// The relics that act when gained: their charges and used-up look after a fresh gain and after a
// restore from the saved counter, the charges they spend, and the cursed chest's relics and
// curses. These kinds flash at once, without a queued record. The passive kinds' rules are tested
// with the components that apply them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../combat/PlayerFixture.hpp"
#include "core/PlayerClass.hpp"
#include "core/SaveRecords.hpp"
#include "relics/Curse.hpp"
#include "relics/PassiveRelics.hpp"
#include "relics/Relic.hpp"

namespace mb::test {
namespace {

using RT = Relic::Type;
using CT = Curse::Type;

class PassiveRelicsTest : public PlayerFixture {
protected:
    static bool Dark(const Relic& relic) { return relic.sprite->color == Relic::GetDarkColor(); }
    long Flashes() const { return std::count(sounds.begin(), sounds.end(), "PlayProcSound"); }
    // The counter the run record would keep for the relic, gained again as a continued run does.
    static Relic& Restore(PlayerManager& player, const Relic& saved) {
        player.GainRelic(saved.type, saved.X);
        return *player.relics.back();
    }
};

TEST_F(PassiveRelicsTest, FreshGainAndRestoreFromTheSavedCounterAgree) {
    PlayerManager& player = LoadPlayer();
    const struct {
        RT type;
        int X;
        bool dark;
        int gold;
        long flashesOnGain;
        long flashesOnRestore;
    } cases[] = {
        {RT::NAZAR, 2, false, 0, 0, 0},       {RT::SEASTAR, 1, false, 0, 0, 0},
        {RT::PINATA, 2, false, 0, 0, 0},      {RT::RABBITFOOT, 0, false, 20, 1, 0},
        {RT::TIMECAPSULE, -1, true, 0, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(relicTypeNames.MemberName(c.type)));
        saves->gameData.hasTimeCapsule = false;
        sounds.clear();
        const int gold = player.GetGoldAmount();
        player.GainRelic(c.type, -1);
        const Relic& fresh = *player.relics.back();
        EXPECT_EQ(fresh.X, c.X);
        EXPECT_EQ(Dark(fresh), c.dark);
        EXPECT_EQ(player.GetGoldAmount() - gold, c.gold);
        EXPECT_EQ(Flashes(), c.flashesOnGain);
        EXPECT_EQ(saves->gameData.hasTimeCapsule, c.type == RT::TIMECAPSULE);

        // Every load of the run marks it again: the flag is not saved before the run ends.
        saves->gameData.hasTimeCapsule = false;
        sounds.clear();
        const Relic& restored = Restore(player, fresh);
        EXPECT_EQ(restored.X, c.X);
        EXPECT_EQ(Dark(restored), c.dark);
        EXPECT_EQ(player.GetGoldAmount() - gold, c.gold);
        EXPECT_EQ(Flashes(), c.flashesOnRestore);
        EXPECT_EQ(saves->gameData.hasTimeCapsule, c.type == RT::TIMECAPSULE);
    }
    EXPECT_TRUE(player.curses.empty());
}

TEST_F(PassiveRelicsTest, NazarBlocksWhileItHasChargesAndDarkensWhenSpent) {
    const struct {
        int savedX;
        bool darkAtOnce;
        size_t cursesGainedOfTwo;
    } cases[] = {{2, false, 0}, {1, false, 1}, {0, true, 2}};
    PlayerManager& player = LoadPlayer();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.savedX);
        player.curses.clear();
        std::erase_if(player.relics, [](const engine::Ref<Relic>& r) { return r->type == RT::NAZAR; });
        player.GainRelic(RT::NAZAR, c.savedX);
        Relic& nazar = *player.GetRelicFromType(RT::NAZAR);
        // A restored counter of 0 reads as the template's, which is 0 for a spent NAZAR.
        EXPECT_EQ(nazar.X, c.savedX);
        EXPECT_EQ(Dark(nazar), c.darkAtOnce);
        player.GainCurse(CT::REALITY, 1);
        player.GainCurse(CT::PHANTOM, 1);
        EXPECT_EQ(player.curses.size(), c.cursesGainedOfTwo);
        EXPECT_EQ(nazar.X, std::max(0, c.savedX - 2));
        EXPECT_EQ(Dark(nazar), c.savedX <= 2);
    }
}

TEST_F(PassiveRelicsTest, SeaStarSavesOnceThenStaysDark) {
    PlayerManager& player = LoadPlayer();
    player.GainRelic(RT::SEASTAR, -1);
    Relic& seaStar = *player.GetRelicFromType(RT::SEASTAR);
    sounds.clear();
    player.TakeDamage(500, nullptr, true, false);
    EXPECT_FALSE(player.isDead);
    EXPECT_EQ(player.GetCurrentHealth(), 23);  // a third of 70, truncated
    EXPECT_EQ(seaStar.X, 0);
    EXPECT_TRUE(Dark(seaStar));
    EXPECT_EQ(Flashes(), 1);

    EXPECT_TRUE(Dark(Restore(player, seaStar)));
    player.TakeDamage(500, nullptr, true, false);
    EXPECT_TRUE(player.isDead);
    EXPECT_EQ(GameOvers(), 1);
}

TEST_F(PassiveRelicsTest, PinataSpendsAChargeEachProcAndDarkensOnTheLast) {
    PlayerManager& player = LoadPlayer();
    player.GainRelic(RT::PINATA, -1);
    Relic& pinata = *player.GetRelicFromType(RT::PINATA);
    sounds.clear();
    pinata.Proc();
    EXPECT_EQ(pinata.X, 1);
    EXPECT_FALSE(Dark(pinata));
    pinata.Proc();
    EXPECT_EQ(pinata.X, 0);
    EXPECT_TRUE(Dark(pinata));
    EXPECT_EQ(Flashes(), 2);
}

TEST_F(PassiveRelicsTest, CursedChestGainsItsRelicsBeforeItsCurses) {
    PlayerManager& player = LoadPlayer();
    // Only NAZAR and the chest itself are left: the chest never draws itself, and the NAZAR it
    // draws blocks two of its three curses.
    Relic::availableRelics = {RT::CURSEDCHEST, RT::NAZAR};
    sounds.clear();
    player.GainRelic(RT::CURSEDCHEST, -1);
    ASSERT_EQ(player.relics.size(), 2u);
    EXPECT_EQ(player.relics[0]->type, RT::NAZAR);
    EXPECT_EQ(player.relics[0]->X, 0);
    EXPECT_TRUE(Dark(*player.relics[0]));
    const Relic& chest = *player.relics[1];
    EXPECT_EQ(chest.type, RT::CURSEDCHEST);
    EXPECT_EQ(chest.X, 0);
    EXPECT_TRUE(Dark(chest));
    EXPECT_EQ(Curse::CurseStacks(player.curses), 1);
    EXPECT_TRUE(Relic::availableRelics.empty());
    // The chest's own flash and NAZAR's two blocks.
    EXPECT_EQ(Flashes(), 3);

    // The saved chest (X 0) stays shut on every later load.
    const Relic& restored = Restore(player, chest);
    EXPECT_EQ(restored.X, 0);
    EXPECT_TRUE(Dark(restored));
    EXPECT_EQ(player.relics.size(), 3u);
    EXPECT_EQ(Curse::CurseStacks(player.curses), 1);
}

TEST_F(PassiveRelicsTest, CursedChestWithAnEmptyPoolStillGivesThreeCurses) {
    PlayerManager& player = LoadPlayer();
    Relic::availableRelics.clear();
    player.GainRelic(RT::CURSEDCHEST, -1);
    EXPECT_EQ(player.relics.size(), 1u);
    EXPECT_EQ(Curse::CurseStacks(player.curses), 3);
}

TEST_F(PassiveRelicsTest, RandomCurseIsWearyOnlyInAWarriorRun) {
    PlayerManager& player = LoadPlayer();
    for (const PlayerClass playerClass : {PlayerClass::WARRIOR, PlayerClass::WARLOCK, PlayerClass::PALADIN}) {
        SCOPED_TRACE(Stored(playerClass));
        saves->gameData.playerClass = Stored(playerClass);
        player.curses.clear();
        for (int i = 0; i < 40; ++i)
            CursedChest::GetRandomCurse();
        EXPECT_EQ(Curse::CurseStacks(player.curses), 40);
        EXPECT_EQ(player.HasCurse(CT::WEARY), playerClass == PlayerClass::WARRIOR);
        for (const CT other : {CT::REALITY, CT::PHANTOM, CT::UNFORTUNATE})
            EXPECT_TRUE(player.HasCurse(other));
    }
}

}  // namespace
}  // namespace mb::test
