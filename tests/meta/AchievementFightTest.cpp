// Achievement progress as a fight makes it: the fight code's direct reports at their places and
// amounts, the three bus events the player scene's manager counts, and one whole fight.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../combat/FightFixture.hpp"
#include "core/Achievements.hpp"
#include "meta/AchievementManager.hpp"

namespace {
using namespace mb;
using namespace mb::test;
using Event = ObserverManager::EventType;
using Effect = CardEffect::EffectType;
using Target = CardEffect::TargetType;
using T = BuffDebuffType;

// Runs fights through the shared fixture and reads back the progress that the achievement manager
// keeps in a table by key. The first test shows that a report counts only once a fight has started
// and a manager instance exists. The second performs one action at a time on a single fight and
// compares the whole table after it. The third plays cards to the end of combat and derives the
// expected totals from the number of plays. Each test sets up the run before it starts the fight.
class AchievementFight : public FightFixture {};

// Reads the static table, so it also works while the manager's instance is null.
int Progress(std::string_view key) {
    return AchievementManager::Get(key).currentProgress;
}

TEST_F(AchievementFight, AchievementsCountOnlyWhileThePlayerSceneHoldsTheManager) {
    EXPECT_EQ(AchievementManager::instance, nullptr);
    // The same report is made again after the fight starts; had this one been kept, the later
    // check would find 10 instead of 5.
    Achievements::Current().ReportProgress(Achievements::DAMAGE_EVENT, 5);
    EXPECT_EQ(Progress("DamageEvent"), 0);

    SetUpRun(std::vector<std::string>(10, "Slash"));
    StartFight();
    ASSERT_NE(AchievementManager::instance, nullptr);
    Achievements::Current().ReportProgress(Achievements::DAMAGE_EVENT, 5);
    EXPECT_EQ(Progress("DamageEvent"), 5);
}

// Each row acts on the fight and names the progress it moves; every other key stays at 0.
TEST_F(AchievementFight, TheFightCodeAndTheBusReportEachKindWhereItHappens) {
    SetUpRun(std::vector<std::string>(10, "Slash"));
    StartFight();
    struct Case {
        const char* what;
        std::function<void()> act;
        // The keys this row moves and their exact amounts; an empty list means that nothing may
        // move.
        std::vector<std::pair<const char*, int>> progress;
    };
    // The rows share one fight and run in this order, so armor and power carry over; a row that
    // depends on armor sets it first.
    const std::vector<Case> cases = {
        {"a direct hit on an enemy counts as dealt, before its armor",
         [] {
             // With 4 armor against a hit of 7, only 3 would be left after armor, so the expected
             // 7 is the amount before it.
             EnemyAt(0)->currentArmor = 4;
             EnemyAt(0)->TakeDamage(7, &Player(), true, true);
         },
         {{"DamageEvent", 7}, {"SingleDamageEvent", 7}}},
        {"a hit that is not direct, or on the player, does not",
         [] {
             // This hit has its third argument false; the next has it true but strikes the player.
             EnemyAt(0)->TakeDamage(9, &Player(), false, true);
             Player().TakeDamage(9, EnemyAt(0), true, false);
         },
         {}},
        {"armor the player asks for, before the cap",
         [] {
             // The 10 asked for is expected in full although the player already holds 995;
             // counting the enemy's 6 as well would give 16.
             Player().currentArmor = 995;
             Player().GainArmor(10);
             EnemyAt(0)->GainArmor(6);
         },
         {{"ArmorEvent", 10}}},
        {"positive power on the player only",
         [] {
             // Only the 3 may count: adding the player's -1 would give 2, and adding the enemy's 2
             // would give 5.
             Player().ApplyBuffDebuff(T::POWER, 3);
             Player().ApplyBuffDebuff(T::POWER, -1);
             EnemyAt(0)->ApplyBuffDebuff(T::POWER, 2);
         },
         {{"PowerEvent", 3}}},
        {"a card's damage aimed at the player's self",
         [] { GiveCard(MakeCard({MakeEffect(Effect::DAMAGE, Target::SELF, "4")}))->PlayCard(EnemyAt(0)); },
         {{"SelfDamageEvent", 4}}},
        {"each depleted card",
         [] {
             ObserverManager::GetInstance().PostMessage(ObserverManager::Key(Event::ONCARDDEPLETED));
             ObserverManager::GetInstance().PostMessage(ObserverManager::Key(Event::ONCARDDEPLETED));
         },
         {{"DepleteEvent", 2}}},
        {"the most armor a turn ends with",
         [] {
             // The second turn ends with less armor, so 12 proves that the maximum is kept: the
             // last value would be 5 and the sum 17.
             for (const int armor : {12, 5}) {
                 Player().currentArmor = armor;
                 ObserverManager::GetInstance().PostMessage(ObserverManager::Key(Event::ENDOFPLAYERTURN2));
             }
         },
         {{"SingleArmorEvent", 12}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The table is static and the fight goes on, so without this reset a row would also see
        // the progress of the rows before it.
        for (auto& [key, achievement] : AchievementManager::achievementDictionary)
            achievement.currentProgress = 0;
        c.act();
        // Lets what the action started finish before the table is read.
        RunUntilSettled();
        for (const auto& [key, achievement] : AchievementManager::achievementDictionary) {
            int expected = 0;
            // A row's names must be spelled as the table's keys, since a name that matches no key
            // is never compared.
            for (const auto& [k, p] : c.progress)
                if (key == k) expected = p;
            EXPECT_EQ(achievement.currentProgress, expected) << key;
        }
    }
}

// Played as a player would: Slash until the training enemy falls.
TEST_F(AchievementFight, AWholeFightCountsTheDamageDealtAndTheKill) {
    SetUpRun(std::vector<std::string>(10, "Slash"));
    StartFight();
    Enemy* enemy = EnemyAt(0);
    int plays = 0;
    // The bound of 40 steps keeps a fight that never finishes from looping forever; the state
    // check after the loop then fails.
    for (int step = 0; step < 40 && Game().currentState != GameState::ENDOFCOMBAT; ++step) {
        CardObject* card = Board().GetCardsHeld().empty() ? nullptr : Board().GetCardsHeld().front();
        if (card && card->CheckCastCost()) {
            card->PlayCard(enemy);
            ++plays;
            RunUntilSettled();
        } else {
            ASSERT_TRUE(game->Press("EndTurnButton"));
            // Ending the turn can lead to the next player turn or to the end of combat, so the
            // wait accepts both.
            ASSERT_TRUE(game->RunUntil([this] {
                return Idle(GameState::PLAYERTURN) || Game().currentState == GameState::ENDOFCOMBAT;
            }));
        }
    }
    ASSERT_EQ(Game().currentState, GameState::ENDOFCOMBAT);
    // Each Slash adds 6, so five plays would give 30, while the single-hit record below stays at
    // 6.
    EXPECT_EQ(Progress("DamageEvent"), 6 * plays);
    EXPECT_EQ(Progress("SingleDamageEvent"), 6);
    EXPECT_EQ(Progress("EnemyKillEvent"), 1);
    EXPECT_EQ(Progress("SingleArmorEvent"), 0);
}

}  // namespace
