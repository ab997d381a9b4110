/*
 * Exercises the player manager on a scripted run, from restoring a saved game to death, revival
 * and the adverts behind it. A test edits the save record first and then calls LoadPlayer, because
 * the player takes its health, relics and curses from that record while loading. Later steps act
 * on the live player and read back fields, recorded sounds, posted deaths or the scripted advert
 * service. Time moves when a test calls Frame, at sixty frames to the second, so expected
 * durations are written as frame counts. The revival tests share a helper that leaves the player
 * fallen with an offer open.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PlayerFixture.hpp"
#include "combat/Countdown.hpp"
#include "core/GameOverScreen.hpp"
#include "core/PlayerView.hpp"
#include "relics/Curse.hpp"
#include "relics/PassiveRelics.hpp"
#include "relics/Relic.hpp"

namespace mb::test {
namespace {

using RT = Relic::Type;
using CT = Curse::Type;

class PlayerManagerTest : public PlayerFixture {};

// The record asks for 90 health while the maximum works out at 70 base plus 8 from CHERRY, so
// loading must cap health at 78.
TEST_F(PlayerManagerTest, InitializeLoadsTheRunRecord) {
    GameData& run = saves->gameData;
    run.playerClass = 2;
    run.currentHp = 90;
    // Each entry pairs a type with its counter. NAZAR's two charges match the two curses below, so
    // restoring it too early would use up both charges and leave the curse list empty.
    run.relicDataList = {{static_cast<int>(RT::CHERRY), 0}, {static_cast<int>(RT::NAZAR), 2}};
    run.curseDataList = {{static_cast<int>(CT::WEARY), 2}, {static_cast<int>(CT::STONED), 0}};
    // This relic comes from the player's data rather than the run's, and it is gained after the
    // saved ones, which puts it at index 2.
    saves->playerData.timeCapsuleRelicType = static_cast<int>(RT::BANDAID);

    PlayerManager& player = LoadPlayer();

    EXPECT_EQ(player.GetBaseMaxEnergy(), 3);
    EXPECT_EQ(player.GetBaseMaxHealth(), 70);
    EXPECT_EQ(player.GetGoldAmount(), 99);
    EXPECT_EQ(player.GetDrawCount(), 5);
    EXPECT_EQ(player.GetClass(), Card::Class::PALADIN);
    // NAZAR comes after the curses, so both are restored and it keeps its charges.
    ASSERT_EQ(player.curses.size(), 2u);
    EXPECT_EQ(player.curses[0]->type, CT::WEARY);
    EXPECT_EQ(player.curses[0]->X, 2);
    EXPECT_EQ(player.curses[1]->type, CT::STONED);
    ASSERT_EQ(player.relics.size(), 3u);
    EXPECT_EQ(player.relics[0]->type, RT::CHERRY);
    EXPECT_EQ(player.relics[1]->type, RT::NAZAR);
    EXPECT_EQ(player.relics[1]->X, 2);
    EXPECT_EQ(player.relics[2]->type, RT::BANDAID);
    // Restoring has to take a relic out of the shared pool just as gaining does, or a later random
    // draw could offer one the player already holds.
    for (RT gained : {RT::CHERRY, RT::NAZAR, RT::BANDAID})
        EXPECT_EQ(std::count(Relic::availableRelics.begin(), Relic::availableRelics.end(), gained), 0);
    EXPECT_EQ(player.GetMaxHealth(), 78);
    EXPECT_EQ(player.GetCurrentHealth(), 78);
    EXPECT_FALSE(player.adShowing);
    EXPECT_GT(player.id, 0);
    EXPECT_EQ(player.goldText->text, "99");
}

// The same type sits both in the run's relics and in the time capsule slot. The restored one wins,
// and the list stays at one entry.
TEST_F(PlayerManagerTest, TimeCapsuleRelicAlreadyRestoredIsNotGainedTwice) {
    saves->gameData.relicDataList = {{static_cast<int>(RT::BANDAID), 0}};
    saves->playerData.timeCapsuleRelicType = static_cast<int>(RT::BANDAID);
    EXPECT_EQ(LoadPlayer().relics.size(), 1u);
}

// NONE is a legal enum value without a template, so a bad saved type surfaces as a ContentError
// during loading and is not skipped.
TEST_F(PlayerManagerTest, SavedRelicWithoutTemplateFailsTheRestore) {
    saves->gameData.relicDataList = {{static_cast<int>(RT::NONE), 0}};
    EXPECT_THROW(LoadPlayer(), engine::ContentError);
}

TEST_F(PlayerManagerTest, SavesSeeTheRelicsAndCursesInGainOrder) {
    PlayerManager& player = LoadPlayer();
    player.GainCurse(CT::PHANTOM, 3);
    // A given count of -1 leaves the counter to the relic's kind, which is 2 for PINATA. Zero or
    // more is taken as it stands.
    player.GainRelic(RT::PINATA, -1);
    player.GainRelic(RT::BANDAID, -1);
    PlayerView& view = PlayerView::Current();
    // The index counts in gain order, so 0 is PINATA although a curse was gained before it. The
    // write reaches the live relic and not a copy: its counter goes from 2 to 1, and the lookup
    // further down sees the same 1.
    view.SetRelicCounter(0, 1);
    const std::vector<RelicData> relics = view.Relics().value();
    ASSERT_EQ(relics.size(), 2u);
    EXPECT_EQ(relics[0].relicType, static_cast<int>(RT::PINATA));
    EXPECT_EQ(relics[0].X, 1);
    EXPECT_EQ(relics[1].relicType, static_cast<int>(RT::BANDAID));
    const std::vector<CurseData> curses = view.Curses().value();
    ASSERT_EQ(curses.size(), 1u);
    EXPECT_EQ(curses[0].curseType, static_cast<int>(CT::PHANTOM));
    EXPECT_EQ(curses[0].X, 3);
    const LivePlayerStats stats = view.Stats().value();
    EXPECT_EQ(stats.baseMaxHealth, 70);
    EXPECT_EQ(stats.goldAmount, 99);
    EXPECT_EQ(player.GetRelicFromType(RT::PINATA)->X, 1);
    // Looking up a relic that is not held gives null, so callers have to check before they read
    // its counter.
    EXPECT_EQ(player.GetRelicFromType(RT::CHERRY), nullptr);
    EXPECT_TRUE(player.HasCurse(CT::PHANTOM));
}

// The three screens are applied in sequence on one player, so each step also proves that the rule
// undoes the previous one. MAP hides relics and curses and shows gold, ENCOUNTER does the reverse,
// and SHOP shows gold and relics together.
TEST_F(PlayerManagerTest, InterfaceRuleFollowsTheScreen) {
    using S = MasterManager::State;
    PlayerManager& player = LoadPlayer();
    // Armor is given first so that the switch to MAP has something to clear. Leaving a fight this
    // way must not carry armor over.
    player.GainArmor(5);
    PlayerView::Current().ApplyInterfaceRule(static_cast<int>(S::MAP));
    EXPECT_EQ(player.currentArmor, 0);
    EXPECT_EQ(player.relicCanvasGroup->alpha, 0);
    EXPECT_FALSE(player.curseCanvasGroup->blocksRaycasts);
    EXPECT_TRUE(player.goldContainer->activeSelf());
    EXPECT_FALSE(player.settingsButton->activeSelf());
    PlayerView::Current().ApplyInterfaceRule(static_cast<int>(S::ENCOUNTER));
    EXPECT_EQ(player.relicCanvasGroup->alpha, 1);
    EXPECT_TRUE(player.curseCanvasGroup->interactable);
    EXPECT_FALSE(player.goldContainer->activeSelf());
    EXPECT_TRUE(player.settingsButton->activeSelf());
    PlayerView::Current().ApplyInterfaceRule(static_cast<int>(S::SHOP));
    EXPECT_TRUE(player.goldContainer->activeSelf());
    EXPECT_EQ(player.relicCanvasGroup->alpha, 1);
}

TEST_F(PlayerManagerTest, GainedRelicStartsWithItsCounter) {
    PlayerManager& player = LoadPlayer();
    const struct {
        RT type;
        int given;
        int expected;
    } cases[] = {
        // RABBITFOOT, TIMECAPSULE and CURSEDCHEST spend their starting 1 as they are gained. The
        // chest comes last: the relics it draws are out of the pool for the rows after it.
        {RT::NAZAR, -1, 2},   {RT::PINATA, -1, 2},       {RT::RABBITFOOT, -1, 0},
        {RT::SEASTAR, -1, 1}, {RT::TIMECAPSULE, -1, -1}, {RT::MIRROR, -1, 0},
        {RT::KATANA, 3, 3},   {RT::SPRING, 0, 0},        {RT::CURSEDCHEST, -1, 0},
    };
    for (const auto& c : cases) {
        // Emptied for each row, so that the last sound checked belongs to this gain and not to an
        // earlier one.
        sounds.clear();
        player.GainRelic(c.type, c.given);
        EXPECT_EQ(player.GetRelicFromType(c.type)->X, c.expected) << relicTypeNames.MemberName(c.type);
        // The gain's own sound comes after whatever the kind did on gain.
        EXPECT_EQ(sounds.back(), "PlayBuffSound");
    }
    // One relic for each row plus those the chest draws for itself. TIMECAPSULE and the others add
    // nothing beyond their own entry.
    EXPECT_EQ(player.relics.size(), std::size(cases) + CursedChest::kDraws);
}

TEST_F(PlayerManagerTest, NazarBlocksTwoCursesThenTheThirdIsGained) {
    PlayerManager& player = LoadPlayer();
    player.GainRelic(RT::NAZAR, -1);
    // Gaining NAZAR plays a sound of its own, which would spoil the exact comparison below.
    sounds.clear();
    player.GainCurse(CT::FOOL, 0);
    player.GainCurse(CT::WEARY, 1);
    EXPECT_TRUE(player.curses.empty());
    // Each block flashes NAZAR with its proc sound; no curse sound plays.
    EXPECT_EQ(sounds, (std::vector<std::string>{"PlayProcSound", "PlayProcSound"}));
    // The two blocks take the counter from 2 to 1 to 0. The relic stays in the list at zero, where
    // it no longer stops anything, so the third curse goes through.
    EXPECT_EQ(player.GetRelicFromType(RT::NAZAR)->X, 0);
    sounds.clear();
    player.GainCurse(CT::REALITY, 1);
    ASSERT_EQ(player.curses.size(), 1u);
    EXPECT_TRUE(player.HasCurse(CT::REALITY));
    EXPECT_EQ(sounds, std::vector<std::string>{"PlayDebuffSound"});
}

// WEARY adds up, 2 + 1 = 3. STONED and FOOL keep the counter of their first gain, so the later 4
// and 2 are dropped and no second entry appears.
TEST_F(PlayerManagerTest, RegainStacksOnlyTheCountingCurses) {
    PlayerManager& player = LoadPlayer();
    player.GainCurse(CT::WEARY, 2);
    player.GainCurse(CT::WEARY, 1);
    player.GainCurse(CT::STONED, 0);
    player.GainCurse(CT::STONED, 4);
    player.GainCurse(CT::FOOL, 0);
    player.GainCurse(CT::FOOL, 2);
    ASSERT_EQ(player.curses.size(), 3u);
    EXPECT_EQ(player.GetCurseFromType(CT::WEARY)->X, 3);
    EXPECT_EQ(player.GetCurseFromType(CT::STONED)->X, 0);
    EXPECT_EQ(player.GetCurseFromType(CT::FOOL)->X, 0);
    // A gain that changes no counter still plays the curse sound, hence six sounds for three
    // curses.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "PlayDebuffSound"), 6);
}

TEST_F(PlayerManagerTest, MaxHealthCountsCherryAndTheDiademPerCurseStack) {
    PlayerManager& player = LoadPlayer();
    player.GainRelic(RT::CHERRY, -1);
    player.GainRelic(RT::RAVENSDIADEM, -1);
    player.GainCurse(CT::WEARY, 2);
    player.GainCurse(CT::STONED, 4);
    // WEARY counts as two stacks and STONED as one, whatever amount it was given, so the diadem
    // adds 7 * 3 = 21. CHERRY adds 8, which makes 99 in total.
    EXPECT_EQ(player.GetMaxHealth(), 70 + 7 * 3 + 8);
}

// Going from 70 to 78 lifts health by the same 8, from 50 to 58. In the other direction health
// moves only when it stands above the new maximum, so 78 becomes 68.
TEST_F(PlayerManagerTest, ARiseOfTheMaximumHealsByTheSameAmountAndAFallCaps) {
    saves->gameData.currentHp = 50;
    PlayerManager& player = LoadPlayer();
    ASSERT_EQ(player.GetMaxHealth(), 70);
    player.GainRelic(RT::CHERRY, -1);
    EXPECT_EQ(player.GetMaxHealth(), 78);
    EXPECT_EQ(player.GetCurrentHealth(), 58);
    player.currentHealth = 78;
    player.LoseMaxHealth(10);
    EXPECT_EQ(player.GetMaxHealth(), 68);
    EXPECT_EQ(player.GetCurrentHealth(), 68);
}

// When the fight bonus goes, health is scaled from the old maximum to the new one and truncated:
// 50 of 80 becomes 50 * 70 / 80 = 43.75, so 43. With an unchanged maximum the value must come back
// exactly, because dividing and multiplying back in floating point can land just below a whole
// number and lose a point.
TEST_F(PlayerManagerTest, FightEndKeepsHealthWhenTheMaximumStaysAndTheRatioWhenItMoves) {
    const struct {
        int base, health, fightBonus, expected;
    } cases[] = {
        {75, 49, 0, 49},
        {70, 47, 0, 47},
        {75, 55, 0, 55},
        {100, 29, 0, 29},
        {95, 15, 0, 15},
        {70, 50, 10, 43},
        // A fight-only loss given back: the ratio holds and the rise's own heal is not doubled.
        {80, 74, -6, 80},
        {80, 40, -6, 43},
        {80, 62, -18, 80},
    };
    saves->gameData.maxHp = 70;
    PlayerManager& player = LoadPlayer();
    for (const auto& c : cases) {
        player.baseMaxHealth = c.base;
        player.combatMaxHealthModifier = c.fightBonus;
        // Forgets the previous row's maximum, so that the next call takes this row's maximum as
        // the new starting point.
        player.previousMaxHealth = 0;
        // Called for its effect on the remembered maximum. It has to run before health is set,
        // since a change of maximum can itself move health.
        player.GetMaxHealth();
        player.currentHealth = c.health;
        // For the row 80, 40, -6 the maximum goes from 74 to 80 and 40 * 80 / 74 gives 43. Adding
        // the usual heal for a rise of 6 on top would give 49.
        player.EndOfCombat();
        EXPECT_EQ(player.GetCurrentHealth(), c.expected) << c.health << "/" << c.base + c.fightBonus;
        EXPECT_LE(player.GetCurrentHealth(), player.GetMaxHealth());
        // The modifier lasts for one fight. If it survived, the next maximum would still include
        // it.
        EXPECT_EQ(player.combatMaxHealthModifier, 0);
    }
}

// The seven relics in the list add one each, so the maximum climbs from 3 to 10. BANDAID follows
// as a relic that must leave it alone.
TEST_F(PlayerManagerTest, MaxEnergyCountsEachEnergyRelic) {
    PlayerManager& player = LoadPlayer();
    int expected = 3;
    for (RT type : {RT::BIONICARM, RT::CURSEDCROWN, RT::CAFFEINEPILLS, RT::BROKENWAND, RT::GASOLINE,
                    RT::EYEPATCH, RT::PURPLEPILL}) {
        player.GainRelic(type, -1);
        EXPECT_EQ(player.GetMaxEnergy(), ++expected);
    }
    player.GainRelic(RT::BANDAID, -1);
    EXPECT_EQ(player.GetMaxEnergy(), 10);
    player.RefillEnergy();
    EXPECT_EQ(player.GetCurrentEnergy(), 10);
}

// A cost of 4 against 3 energy is refused and takes nothing, while an exact 3 is paid down to
// zero.
TEST_F(PlayerManagerTest, EnergyIsNeverPaidInPart) {
    PlayerManager& player = LoadPlayer();
    player.RefillEnergy();
    EXPECT_FALSE(player.TryUseEnergy(4, false));
    EXPECT_EQ(player.GetCurrentEnergy(), 3);
    EXPECT_TRUE(player.TryUseEnergy(3, false));
    EXPECT_EQ(player.GetCurrentEnergy(), 0);
    // Gained energy is not capped by the maximum of 3, so 5 stays.
    player.GainEnergy(5);
    EXPECT_EQ(player.GetCurrentEnergy(), 5);

    // With the second argument true the payment is made from SOULSHARD. It is refused without that
    // status even when the amount is zero, and it is refused again when the status has been
    // applied with no stacks.
    EXPECT_FALSE(player.TryUseEnergy(0, true));
    player.ApplyBuffDebuff(BuffDebuffType::SOULSHARD, 0);
    EXPECT_FALSE(player.TryUseEnergy(0, true));
    player.ApplyBuffDebuff(BuffDebuffType::SOULSHARD, 2);
    ASSERT_NE(player.GetBuffDebuffFromType(BuffDebuffType::SOULSHARD), nullptr);
    // No turn passes in this test, so the first-turn flag is cleared by hand before the payment is
    // tried.
    player.GetBuffDebuffFromType(BuffDebuffType::SOULSHARD)->isFirstTurn = false;
    EXPECT_TRUE(player.TryUseEnergy(0, true));
    // One stack pays, 2 to 1, and the energy of 5 is left untouched.
    EXPECT_EQ(player.GetBuffDebuffFromType(BuffDebuffType::SOULSHARD)->X, 1);
    EXPECT_EQ(player.GetCurrentEnergy(), 5);
}

// Six auras with one stack each, then two more on MIGHTAURA: still six different ones, but 6 + 2 =
// 8 stacks.
TEST_F(PlayerManagerTest, AurasAreCountedAndRemoved) {
    PlayerManager& player = LoadPlayer();
    player.GainAllAuras();
    player.ApplyBuffDebuff(BuffDebuffType::MIGHTAURA, 2);
    EXPECT_EQ(player.GetUniqueAuraCount(), 6);
    EXPECT_EQ(player.GetAuraStacks(), 8);
    player.RemoveAllAuras();
    EXPECT_EQ(player.GetUniqueAuraCount(), 0);
    player.GainRandomAura();
    EXPECT_EQ(player.GetUniqueAuraCount(), 1);
}

TEST_F(PlayerManagerTest, DeathMarksThePlayerFirstAndAsksForGameOverOnce) {
    PlayerManager& player = LoadPlayer();
    DeathRecorder& deaths = ListenForDeath(player);
    // Against 70 health the first hit leaves 30, the second kills and the third meets a dead
    // player. That last one must not post a second death or ask for another game over.
    for (int hit = 0; hit < 3; ++hit)
        player.TakeDamage(40, nullptr, true, true);
    EXPECT_TRUE(player.isDead);
    EXPECT_EQ(player.GetCurrentHealth(), 0);
    EXPECT_EQ(deaths.damages.size(), 1u);
    EXPECT_EQ(GameOvers(), 1);
    // Healing is ignored after death, so a late heal cannot leave a dead player with health.
    player.Heal(20);
    EXPECT_EQ(player.GetCurrentHealth(), 0);
    EXPECT_TRUE(PlayerView::Current().IsDead());
}

// The counterpart to the revival tests: nothing has made an advert ready, so a fatal hit skips the
// offer, never stops time and goes straight to the game over.
TEST_F(PlayerManagerTest, NoAdReadyMeansDeathAtOnce) {
    PlayerManager& player = LoadPlayer();
    player.TakeDamage(80, nullptr, true, true);
    EXPECT_TRUE(player.isDead);
    EXPECT_FALSE(player.resurrectionPanel->gameObject().activeSelf());
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_EQ(GameOvers(), 1);
}

// Supplies a player who has just taken a fatal hit and is being offered a revival.
class PlayerRevivalTest : public PlayerFixture {
protected:
    // Order matters here. The advert must be ready before the hit, or the player dies without an
    // offer, and the death listener must be in place before anything can post. The 83 damage
    // exceeds the 70 health and is remembered for a later death.
    PlayerManager& Fall() {
        PlayerManager& player = LoadPlayer();
        MakeAdReady();
        deaths = &ListenForDeath(player);
        player.TakeDamage(83, nullptr, true, true);
        return player;
    }
    // Points at the recorder that ListenForDeath hands out, and stays null until Fall has run.
    DeathRecorder* deaths = nullptr;
};

// Game time stands still during the offer, so both the panel's fade and the countdown have to
// advance on unscaled time or the player would be stuck.
TEST_F(PlayerRevivalTest, OfferStopsGameTimeAndTheCountdownRunsOnRealTime) {
    PlayerManager& player = Fall();
    EXPECT_FALSE(player.isDead);
    EXPECT_EQ(engine::Time::timeScale, 0);
    EXPECT_EQ(player.deathDamage, 83);
    ASSERT_TRUE(player.resurrectionPanel->gameObject().activeSelf());

    std::vector<std::string> shown;
    int frames = 0;
    // Twelve seconds of frames is a ceiling above the ten or so that are needed, so a stalled
    // countdown fails the test and does not hang it.
    while (!player.isDead && frames < 60 * 12) {
        Frame();
        ++frames;
        // Checked before the text is read, since the frame that ends the offer closes the panel
        // and its label no longer counts.
        if (!player.resurrectionPanel->gameObject().activeSelf()) break;
        const std::string text = player.deathCountdown->text ? player.deathCountdown->text->text : "";
        // Only changes are kept, which reduces some sixty equal readings per second to one entry
        // for each number.
        if (shown.empty() || shown.back() != text) shown.push_back(text);
    }
    EXPECT_EQ(player.resurrectionPanel->alpha, 1);
    const std::vector<std::string> expected = {"11", "10", "9", "8", "7", "6", "5", "4", "3", "2", "1"};
    EXPECT_EQ(shown, expected);
    // Declined once 1 s or less is left: ten seconds of real time after the first frame.
    EXPECT_NEAR(frames, 601, 1);
    EXPECT_TRUE(player.isDead);
    ASSERT_EQ(deaths->damages.size(), 1u);
    EXPECT_EQ(deaths->damages[0], 83);
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_FALSE(player.resurrectionPanel->gameObject().activeSelf());
}

// The outcome of the scripted advert arrives with the next frame, so the flag is up right after
// the show and down one frame later.
TEST_F(PlayerRevivalTest, WatchedAdRevivesOnceARun) {
    PlayerManager& player = Fall();
    Frame();
    EXPECT_TRUE(player.ShowRewardedAdIfAvailable());
    EXPECT_TRUE(player.adShowing);
    Frame();
    EXPECT_FALSE(player.isDead);
    EXPECT_FALSE(player.adShowing);
    EXPECT_TRUE(saves->gameData.isResurrected);
    EXPECT_EQ(player.GetCurrentHealth(), 23);
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_FALSE(player.resurrectionPanel->gameObject().activeSelf());
    // The fatal hit was held back while the offer stood. A revival drops it, so listeners never
    // hear of a death.
    EXPECT_TRUE(deaths->damages.empty());

    Frame();
    // The hit of 50 is fatal against 23 health. The run is already marked as resurrected, so there
    // is no second offer and the game over follows at once.
    player.TakeDamage(50, nullptr, true, true);
    EXPECT_TRUE(player.isDead);
    EXPECT_EQ(GameOvers(), 1);
}

TEST_F(PlayerRevivalTest, AdClosedEarlyEndsInDeathWithTheOfferDamage) {
    // The outcome is scripted before the show, and this one closes without reporting a reward.
    ads->SetShowOutcome(engine::ScriptedShow::HIDE_ONLY);
    PlayerManager& player = Fall();
    player.OnResPressed();
    player.OnDeathPressed();
    EXPECT_FALSE(player.isDead) << "decline is ignored while the ad shows";
    Frame();
    // Two frames are run because a close alone does not settle the matter: a reward may still
    // follow it, as in the next test.
    Frame();
    EXPECT_TRUE(player.isDead);
    ASSERT_EQ(deaths->damages.size(), 1u);
    // The death carries the damage of the hit that opened the offer, not the health that was left.
    EXPECT_EQ(deaths->damages[0], 83);
    EXPECT_FALSE(saves->gameData.isResurrected);
}

// The close arrives before the reward. Treating it as a refusal at once would post a death that
// the reward could no longer take back.
TEST_F(PlayerRevivalTest, RewardReportedAfterTheCloseStillRevives) {
    ads->SetShowOutcome(engine::ScriptedShow::HIDE_THEN_REWARD);
    PlayerManager& player = Fall();
    player.OnResPressed();
    Frame();
    Frame();
    EXPECT_FALSE(player.isDead);
    EXPECT_TRUE(saves->gameData.isResurrected);
    EXPECT_EQ(player.GetCurrentHealth(), 23);
    EXPECT_FALSE(player.adShowing);
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_TRUE(deaths->damages.empty());
}

// A display failure costs the player nothing: the panel stays, time stays stopped and the offer
// can be accepted or declined again.
TEST_F(PlayerRevivalTest, AdThatFailsToDisplayGivesTheOfferBack) {
    ads->SetShowOutcome(engine::ScriptedShow::DISPLAY_FAILURE);
    PlayerManager& player = Fall();
    player.OnResPressed();
    ASSERT_TRUE(player.adShowing);
    Frame();
    EXPECT_FALSE(player.adShowing);
    EXPECT_TRUE(player.resurrectionPanel->gameObject().activeSelf());
    EXPECT_EQ(engine::Time::timeScale, 0);
    EXPECT_FALSE(player.isDead);
    // The countdown works again and ends the offer.
    for (int i = 0; i < 60 * 11 && !player.isDead; ++i)
        Frame();
    EXPECT_TRUE(player.isDead);
    EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(PlayerRevivalTest, AdGoneBetweenTheOfferAndTheShowCountsAsClosed) {
    PlayerManager& player = Fall();
    // The flag is raised by hand and the service called directly, which passes by the readiness
    // check and reaches the moment when an advert disappears after the player has accepted.
    player.adShowing = true;
    ads->SetReady(AdManager::instance->rewardedAdUnitId, false);
    const size_t loads = ads->loads.size();
    AdManager::instance->ShowRewarded(AdManager::RESURRECTION);
    EXPECT_FALSE(player.adShowing);
    // Exactly one new load is requested and nothing is shown. With the flag down again, declining
    // works.
    EXPECT_EQ(ads->loads.size(), loads + 1);
    EXPECT_TRUE(ads->shows.empty());
    player.OnDeathPressed();
    EXPECT_TRUE(player.isDead);
}

TEST_F(PlayerRevivalTest, ReviveWithoutAReadyAdIsIgnored) {
    PlayerManager& player = Fall();
    ads->SetReady(AdManager::instance->rewardedAdUnitId, false);
    // Readiness is tested before the flag is raised. Otherwise a refused show would leave the
    // decline button blocked with no advert to end it.
    EXPECT_FALSE(player.ShowRewardedAdIfAvailable());
    EXPECT_FALSE(player.adShowing);
    EXPECT_TRUE(ads->shows.empty());
}

// The waits grow by a second each time, 1, 2, 3, 4 and 5, so retries fall at about 1, 3, 6, 10 and
// 15 seconds after the first load.
TEST_F(PlayerManagerTest, FailedLoadsRetryWithAGrowingDelay) {
    ads->SetLoadFailure(3);
    AdManager& manager = *AdManager::instance;
    manager.Initialize();
    std::vector<long long> loadFrames;
    size_t seen = ads->loads.size();
    ASSERT_EQ(seen, 1u);
    loadFrames.push_back(0);
    for (long long frame = 1; frame <= 60 * 16; ++frame) {
        // The failure is lifted just before the frame in which the fifth retry is due, so that
        // load succeeds. The remaining second gives its result time to arrive.
        if (frame == 60 * 15) ads->SetLoadFailure(std::nullopt);
        Frame();
        if (ads->loads.size() != seen) {
            seen = ads->loads.size();
            loadFrames.push_back(frame);
        }
    }
    ASSERT_GE(loadFrames.size(), 6u);
    for (size_t i = 1; i < 6; ++i)
        EXPECT_NEAR((loadFrames[i] - loadFrames[i - 1]) / 60.0, static_cast<double>(i), 0.05);
    EXPECT_TRUE(manager.IsRewardedReady());
    // A success puts the delay back to one second, so a later failure starts the series afresh.
    EXPECT_EQ(manager.rewardedRetryDelay, 1);
}

TEST_F(PlayerManagerTest, ExtraXpAdGoesToTheGameOverScreen) {
    // Counts the calls, so the test can tell a close without reward from one that follows a
    // reward.
    struct Screen final : GameOverScreen {
        int closed = 0;
        int rewarded = 0;
        void AdClosed() override { ++closed; }
        void ExtraXpRewarded() override { ++rewarded; }
    };
    auto screen = std::make_shared<Screen>();
    GameOverScreen::Install(screen);
    const int& closed = screen->closed;
    const int& rewarded = screen->rewarded;
    AdManager& manager = *AdManager::instance;
    manager.ShowRewarded(AdManager::EXTRA_XP);
    // The screen is told of a close even when nothing could be shown, or it would wait forever.
    // The same call also requests a load.
    EXPECT_EQ(closed, 1) << "no ad loaded: closed without reward";
    EXPECT_EQ(ads->loads.size(), 1u);
    manager.Initialize();
    Frame();
    manager.ShowRewarded(AdManager::EXTRA_XP);
    Frame();
    EXPECT_EQ(rewarded, 1);
    // A rewarded advert reports its close as well, which brings this count from 1 to 2.
    EXPECT_EQ(closed, 2);
}

TEST_F(PlayerManagerTest, TutorialShineEasesAtOnePerSecondAndHidesAtZero) {
    PlayerManager& player = LoadPlayer();
    engine::CanvasGroup& shine = *player.tutorialShine;
    EXPECT_FALSE(shine.gameObject().activeSelf());
    player.ShowTutorialShine(0.5f);
    for (int i = 0; i < 15; ++i)
        Frame();
    EXPECT_TRUE(shine.gameObject().activeSelf());
    // Fifteen frames are a quarter of a second, so alpha is about 0.25. The tolerance is a little
    // more than one frame's step of 1/60.
    EXPECT_NEAR(shine.alpha, 0.25f, 0.02f);
    for (int i = 0; i < 30; ++i)
        Frame();
    // The target is reached after thirty frames in all, and the fifteen beyond that must not
    // overshoot it.
    EXPECT_EQ(shine.alpha, 0.5f);
    player.HideTutorialShine();
    // Fading from 0.5 takes thirty frames. The ten spare ones let it reach exactly zero, where the
    // object is switched off.
    for (int i = 0; i < 40; ++i)
        Frame();
    EXPECT_EQ(shine.alpha, 0);
    EXPECT_FALSE(shine.gameObject().activeSelf());
}

TEST_F(PlayerManagerTest, ZoomPanelShowsTheHeldIconUntilRelease) {
    PlayerManager& player = LoadPlayer();
    player.GainRelic(RT::CHERRY, -1);
    Relic& cherry = *player.GetRelicFromType(RT::CHERRY);
    // The press only marks the relic as hovered. The panel opens in a frame that sees button 0
    // held, and the release clears both the panel and the mark.
    cherry.OnZoomRelicPressed();
    EXPECT_EQ(player.hoveredRelic.get(), &cherry);
    engine::Input::QueueButton(0, true);
    Frame();
    EXPECT_TRUE(player.zoomedRelicPanel->activeSelf());
    EXPECT_EQ(player.zoomedRelicNameText->text, cherry.name);
    engine::Input::QueueButton(0, false);
    Frame();
    Frame();
    EXPECT_FALSE(player.zoomedRelicPanel->activeSelf());
    EXPECT_FALSE(player.hoveredRelic);
}

}  // namespace
}  // namespace mb::test
