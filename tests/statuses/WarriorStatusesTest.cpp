// The warrior's statuses: what each answers, its stacks before and after, and what it changed at
// once or queued.
#include "CommonStatusFixture.hpp"

#include "statuses/WarriorStatuses.hpp"

namespace mb::test {
namespace {

using T = BuffDebuffType;
using E = ObserverManager::EventType;

class WarriorStatuses : public StatusReactions {};

TEST_F(WarriorStatuses, EachKindAnswersItsTriggerAsATable) {
    // Rows that end in false are the ones whose label says the status is gone, and they still list
    // the old stack count. Some rows come in pairs that mark a limit: turtle stance ignores an
    // armour gain of 0 while safeguard answers it, and last dab queues its blow even when the
    // damage is 0.
    RunTable(
        *this,
        {
            {"recycle: a depleted card",
             T::RECYCLE,
             true,
             2,
             On(E::ONCARDDEPLETED),
             2,
             {"SELF DRAWCARD 2 x2"}},
            {"overthinker: the turn start, 1 health at a time, then the draws",
             T::OVERTHINKER,
             true,
             3,
             On(E::STARTOFPLAYERTURN),
             3,
             {"SELF DAMAGE 1 x3", "SELF DRAWCARD 3 x3"}},
            {"pay with blood: the turn end",
             T::PAYWITHBLOOD,
             true,
             2,
             On(E::ENDOFPLAYERTURN),
             2,
             {"SELF DAMAGE 4", "AOE DAMAGE 12"}},
            {"scrapper: a depleted card", T::SCRAPPER, true, 3, On(E::ONCARDDEPLETED), 3, {"Player ARMOR 3"}},
            {"turtle stance: an armour gain",
             T::TURTLESTANCE,
             true,
             4,
             On(E::ONARMORGAINED, 5),
             4,
             {"RANDOM DAMAGE 4"}},
            {"turtle stance: not a gain of 0", T::TURTLESTANCE, true, 4, On(E::ONARMORGAINED, 0), 4, {}},
            {"recklessness: the turn start",
             T::RECKLESSNESS,
             true,
             2,
             On(E::STARTOFPLAYERTURN),
             2,
             {"SELF GAINENERGY 2"}},
            {"berserker rage: the player loses health",
             T::BERSERKERRAGE,
             true,
             1,
             OnPlayers(E::HPDAMAGETAKEN, 4),
             1,
             {"SELF BUFFDEBUFF POWER 1"}},
            {"berserker rage: not an enemy's loss",
             T::BERSERKERRAGE,
             true,
             1,
             [](StatusReactions& f, Character&) { Post(Of(E::HPDAMAGETAKEN, f.enemy), 4); },
             1,
             {}},
            {"tactics: an attack card", T::TACTICS, true, 3, On(E::ONATTACKCARDUSE), 3, {"Player ARMOR 3"}},
            {"tactics: gone at the turn end", T::TACTICS, true, 3, On(E::ENDOFPLAYERTURN), 3, {}, false},
            {"bloodbound on an enemy: the player loses health",
             T::BLOODBOUND,
             false,
             4,
             OnPlayers(E::HPDAMAGETAKEN, 2),
             4,
             {"Enemy DAMAGE 4"}},
            {"bloodbound on an enemy: not its own loss",
             T::BLOODBOUND,
             false,
             4,
             OnOwners(E::HPDAMAGETAKEN, 4),
             4,
             {}},
            {"bloodbound on the player answers nothing",
             T::BLOODBOUND,
             true,
             4,
             OnPlayers(E::HPDAMAGETAKEN, 2),
             4,
             {}},
            {"filter: a depleted card", T::FILTER, true, 2, On(E::ONCARDDEPLETED), 2, {"SELF HEAL 2"}},
            {"quantum: one custom record per stack",
             T::QUANTUM,
             true,
             2,
             On(E::ONCARDDEPLETED),
             2,
             {"custom Quantum", "custom Quantum"}},
            {"safeguard: every armour gain",
             T::SAFEGUARD,
             true,
             2,
             On(E::ONARMORGAINED, 0),
             2,
             {"SELF BUFFDEBUFF TOUGHNESS 2"}},
            {"safeguard: kept through the turn end", T::SAFEGUARD, true, 2, On(E::ENDOFPLAYERTURN), 2, {}},
            {"safeguard: gone after the turn's last end step",
             T::SAFEGUARD,
             true,
             2,
             On(E::ENDOFPLAYERTURN2),
             2,
             {},
             false},
            {"last dab: no attack card this turn",
             T::LASTDAB,
             true,
             3,
             On(E::ENDOFPLAYERTURN),
             3,
             {"AOE DAMAGE 0"}},
        });
}

TEST_F(WarriorStatuses, TrollBloodHealsAtOnceOnlyALivingPlayer) {
    struct Case {
        const char* what;
        int healthAtTheLoss;
        bool dead;
        int healthAfter;
    };
    // The healing equals the 3 stacks, not the 5 lost: 40 becomes 43. At 0 health nothing is
    // healed, even with isDead still false, so the status cannot bring the player back by itself.
    for (const Case& c : {Case{"alive", 40, false, 43}, Case{"at 0, waiting on a rescue", 0, false, 0},
                          Case{"dead", 0, true, 0}}) {
        SCOPED_TRACE(c.what);
        CharacterBuffDebuff* troll = Give(player, T::TROLLBLOOD, 3);
        player->isDead = c.dead;
        // The posted event only announces a loss and takes no health away, so the health after the
        // loss is set by hand.
        player->currentHealth = c.healthAtTheLoss;
        Post(Of(E::HPDAMAGETAKEN, player), 5);
        EXPECT_EQ(player->currentHealth, c.healthAfter);
        // An empty queue shows that the health was changed directly while the event was handled.
        EXPECT_TRUE(queue->records.empty());
        // The player is shared by the cases, so it is made living again before the status is taken
        // off and the next case begins.
        player->isDead = false;
        player->RemoveBuffDebuff(troll);
        RunFrame();
    }
}

TEST_F(WarriorStatuses, RecuperateStoresOneAndAHalfTimesTheSelfInflictedLossAndHealsItBack) {
    auto* recuperate = static_cast<Recuperate*>(Give(player, T::RECUPERATE, 0));
    // Two different events are told apart here: this one leaves the store alone, and only
    // PLAYERLOSEHP adds to it.
    Post(Of(E::HPDAMAGETAKEN, player), 9);  // an enemy's hit is not stored
    Post(E::PLAYERLOSEHP, 5);
    // 5 lost x 1.5 gives 7.5. The exact total is kept as a float, while X, the amount healed,
    // drops the fraction and shows 7.
    EXPECT_FLOAT_EQ(recuperate->totalLostHp, 7.5f);
    EXPECT_EQ(recuperate->X, 7);
    Post(E::ENDOFPLAYERTURN2);
    EXPECT_EQ(Queued(recuperate), std::vector<std::string>{"SELF HEAL 7"});
    EXPECT_EQ(recuperate->X, 0);
    // The leftover half is cleared as well. Were it kept, the later loss of 3 would bring the
    // total to 5 and heal 5 instead of 4.
    EXPECT_FLOAT_EQ(recuperate->totalLostHp, 0);
    queue->records.clear();
    // With nothing stored, the end of combat queues no heal at all, not even one of 0.
    Post(E::ENDOFCOMBAT);
    EXPECT_TRUE(queue->records.empty());
    Post(E::PLAYERLOSEHP, 3);
    // The end of combat pays out as the turn end does: 3 x 1.5 is 4.5, healed as 4.
    Post(E::ENDOFCOMBAT);
    EXPECT_EQ(Queued(recuperate), std::vector<std::string>{"SELF HEAL 4"});
}

TEST_F(WarriorStatuses, PileupGivesItsStacksAsToughnessOnTheFifthArmourGainOfATurn) {
    auto* pileup = static_cast<Pileup*>(Give(player, T::PILEUP, 3));
    // Two numbers are kept apart: hiddenX holds the stacks, which set the size of the reward, and
    // X counts this turn's armour gains. The panel amount follows the stacks.
    EXPECT_EQ(pileup->hiddenX, 3);
    EXPECT_EQ(pileup->X, 0);
    EXPECT_EQ(pileup->PanelAmount(), 3);
    for (int gain = 0; gain < 4; ++gain)
        Post(E::ONARMORGAINED, gain);  // every gain counts, also one of 0
    EXPECT_EQ(pileup->X, 4);
    // Four gains are one short, so the turn end drops the count without paying. Gains do not carry
    // over to the next turn.
    Post(E::ENDOFPLAYERTURN);
    EXPECT_EQ(pileup->X, 0);
    EXPECT_TRUE(queue->records.empty());

    // Further stacks go to hiddenX, 3 + 2 = 5, and leave the gain counter alone.
    player->ApplyBuffDebuff(T::PILEUP, 2);
    EXPECT_EQ(pileup->hiddenX, 5);
    EXPECT_EQ(pileup->X, 0);
    for (int gain = 0; gain < 5; ++gain)
        Post(E::ONARMORGAINED, 1);
    // The fifth gain pays out all 5 stacks as Toughness and starts the count again from 0.
    EXPECT_EQ(Queued(pileup), std::vector<std::string>{"SELF BUFFDEBUFF TOUGHNESS 5"});
    EXPECT_EQ(pileup->X, 0);
}

TEST_F(WarriorStatuses, PacifismHitsForHalfTheArmourAfterATurnWithoutAttacks) {
    struct Case {
        const char* what;
        int armor;
        bool attack;
        std::vector<std::string> queued;
    };
    // Half the armour is rounded down: 9 gives 4. Armour of 1 gives 0, and then no record is
    // queued at all. The middle case has the same 9 armour, so the attack alone explains its empty
    // queue.
    for (const Case& c : {Case{"no attack, 9 armour", 9, false, {"RANDOM DAMAGE 4"}},
                          Case{"an attack was played", 9, true, {}}, Case{"armour of 1", 1, false, {}}}) {
        SCOPED_TRACE(c.what);
        auto* pacifism = static_cast<Pacifism*>(Give(player, T::PACIFISM, 1));
        EXPECT_TRUE(pacifism->isBlinking);
        player->currentArmor = c.armor;
        if (c.attack) Post(E::ONATTACKCARDUSE, player);
        // The blinking must already have stopped when the attack is posted, before the turn end is
        // reached.
        EXPECT_EQ(pacifism->isBlinking, !c.attack);
        Post(E::ENDOFPLAYERTURN);
        EXPECT_EQ(Queued(pacifism), c.queued);
        // The turn end clears the attack flag in every case, so the status blinks again whether it
        // struck or not.
        EXPECT_FALSE(pacifism->isAttackPlayed);
        EXPECT_TRUE(pacifism->isBlinking);
        // Taking the status off and emptying the queue keeps one case from adding records to the
        // next.
        player->RemoveBuffDebuff(pacifism);
        RunFrame();
        queue->records.clear();
    }
}

}  // namespace
}  // namespace mb::test
