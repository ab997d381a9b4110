// The paladin's statuses and the six auras: what each answers, its stacks before and after, and
// what it changed at once or queued.
#include "WarlockAndPaladinFixture.hpp"

#include "core/RelicType.hpp"
#include "statuses/PaladinStatuses.hpp"

namespace mb::test {
namespace {

using T = BuffDebuffType;
using E = ObserverManager::EventType;
using F = WarlockAndPaladinFixture;
using Stream = RandomManager::RandomType;

// Two results are checked throughout: what a status changes at once, read from its stacks or the
// character's health, and what it queues, read from the queue's records as text. Where a test
// needs a queued effect to have happened, it applies that effect itself, as the Blessed test does
// with Vampiric.
class PaladinStatuses : public WarlockAndPaladinFixture {};

TEST_F(PaladinStatuses, EachKindAnswersItsTriggerAsATable) {
    // After the label and the status come a flag, the stacks given, the trigger, the stacks
    // expected afterwards (GONE if the status is removed) and the lines expected in the queue. An
    // empty list means that the trigger must queue nothing, which is how the wrong turn event is
    // ruled out for the heal aura and Remorse.
    const std::vector<KindCase> cases = {
        {"heal aura: the player's turn end",
         T::HEALAURA,
         true,
         3,
         On(E::ENDOFPLAYERTURN),
         3,
         {"Player HEAL 3"}},
        {"heal aura: not at the turn start", T::HEALAURA, true, 3, On(E::STARTOFPLAYERTURN), 3, {}},
        {"avenger aura: every enemy",
         T::AVENGERAURA,
         true,
         4,
         On(E::ENDOFPLAYERTURN),
         4,
         {"Player AOE DAMAGE 4"}},
        {"wisdom aura: draws at the turn start",
         T::WISDOMAURA,
         true,
         2,
         On(E::STARTOFPLAYERTURN),
         2,
         {"SELF DRAWCARD 1 x2"}},
        {"might aura: power at the turn start",
         T::MIGHTAURA,
         true,
         2,
         On(E::STARTOFPLAYERTURN),
         2,
         {"SELF BUFFDEBUFF POWER 2"}},
        {"holy aura: holy power at the turn start",
         T::HOLYAURA,
         true,
         1,
         On(E::STARTOFPLAYERTURN),
         1,
         {"SELF BUFFDEBUFF HOLYPOWER 1"}},
        {"energy aura: energy at the turn start, in a record without a target",
         T::ENERGYAURA,
         true,
         1,
         [](F& f, Character&) {
             F::Post(F::Plain(E::STARTOFPLAYERTURN));
             // The table compares only text, so the missing target has to be checked inside the
             // trigger, straight after the post.
             EXPECT_EQ(f.queue->records.at(0).target, nullptr);
         },
         1,
         {"SELF GAINENERGY 1"}},
        {"luminescence: an aura gained",
         T::LUMINESCENCE,
         true,
         2,
         On(E::ONAURAGAINED, 1),
         2,
         {"SELF HEAL 2"}},
        {"offering: a card drawn",
         T::OFFERING,
         true,
         3,
         On(E::ONCARDDRAW),
         3,
         {"SELF BUFFDEBUFF SACRIFICE 3"}},
        {"zealotry: no sacrifice deals 0",
         T::ZEALOTRY,
         true,
         1,
         On(E::ENDOFPLAYERTURN),
         1,
         {"Player RANDOM DAMAGE 0"}},
        {"art of war: no aura deals 0",
         T::ARTOFWAR,
         true,
         1,
         On(E::ENDOFPLAYERTURN),
         1,
         {"Player AOE DAMAGE 0"}},
        {"devotion: sacrifice gained", T::DEVOTION, true, 2, On(E::ONSACRIFICEGAINED, 5), 2, {"SELF HEAL 2"}},
        {"retaliate: its owner healed",
         T::RETALIATE,
         true,
         3,
         OnOwners(E::ONHEALGAINED),
         3,
         {"Player AOE DAMAGE 3"}},
        {"true path: a buff gained", T::TRUEPATH, true, 2, On(E::ONBUFFGAINED), 2, {"SELF HEAL 2"}},
        {"inner mirror: the player's pain",
         T::INNERMIRROR,
         true,
         4,
         OnOwners(E::ONPAINGAINED, 2),
         4,
         {"Player AOE BUFFDEBUFF PAIN 4"}},
        {"revitalize: pain gained", T::REVITALIZE, true, 3, OnOwners(E::ONPAINGAINED, 2), 3, {"SELF HEAL 3"}},
        {"remorse: the turn end while the hand is held",
         T::REMORSE,
         true,
         2,
         On(E::ENDOFPLAYERTURN0),
         2,
         {"Player AOE BUFFDEBUFF PAIN 2"}},
        {"remorse: not the later turn end", T::REMORSE, true, 2, On(E::ENDOFPLAYERTURN), 2, {}},
        {"pain: worn below 1 goes without dealing a negative amount",
         T::PAIN,
         false,
         -3,
         On(E::ENDOFPLAYERTURN),
         GONE,
         {}},
        {"endure: gone at the player's turn start", T::ENDURE, true, 1, On(E::STARTOFPLAYERTURN), GONE, {}},
        {"bestow faith: nothing with 0 stacks", T::BESTOWFAITH, true, 0, On(E::ENDOFPLAYERTURN), 0, {}},
    };
    RunKindTable(*this, cases);
}

TEST_F(PaladinStatuses, AurasFireTwiceWhenThePrayerBeadsRollAZero) {
    GiveRelic(RelicType::PRAYERBEADS);
    struct Row {
        T aura;
        E trigger;
        Stream stream;
    };
    // Each row names the random stream its aura rolls on, Combat for the heal aura and DrawCard
    // for the wisdom aura, so the prepared roll has to go to that stream.
    for (const Row& row : {Row{T::HEALAURA, E::ENDOFPLAYERTURN, Stream::Combat},
                           Row{T::WISDOMAURA, E::STARTOFPLAYERTURN, Stream::DrawCard}}) {
        SCOPED_TRACE(buffDebuffTypeNames.MemberName(row.aura));
        CharacterBuffDebuff* aura = Give(player, row.aura, 3);
        for (const bool zero : {true, false}) {
            RollQuarterNext(row.stream, zero);
            // The count below is per post, so the records of the previous roll must go first.
            queue->records.clear();
            Post(Plain(row.trigger));
            EXPECT_EQ(queue->records.size(), zero ? 2u : 1u);
            // The size check above does not stop the test when it fails, so this guard keeps the
            // index 1 from reading past the end.
            if (queue->records.size() == 2u) {
                EXPECT_EQ(Queued(aura)[0], Queued(aura)[1]);
            }
        }
        // The aura is taken off and a frame run, so that the next row starts with its own aura
        // alone.
        player->RemoveBuffDebuff(aura);
        RunFrame();
    }
}

// The doubling goes into one record, 3 to 6, unlike the Prayer Beads, which add a second record.
// The aura is given before Inner Sanctum, so the doubling has to reach an aura that is already
// held.
TEST_F(PaladinStatuses, InnerSanctumDoublesTheHealAura) {
    CharacterBuffDebuff* aura = Give(player, T::HEALAURA, 3);
    Give(player, T::INNERSANCTUM, 1);
    Post(Plain(E::ENDOFPLAYERTURN));
    EXPECT_EQ(Queued(aura), std::vector<std::string>{"Player HEAL 6"});
}

TEST_F(PaladinStatuses, ProcAllAurasFiresEachHeldAuraOnceMoreAtOnce) {
    for (const T aura : {T::AVENGERAURA, T::HEALAURA, T::MIGHTAURA})
        Give(player, aura, 2);
    // No event is posted here: the avenger and heal auras answer the turn end and the might aura
    // the turn start, yet this one call fires all three. The records are expected in the order in
    // which the auras were given.
    playerManager->ProcAllAuras();
    std::vector<std::string> all;
    for (const RecordingQueue::Record& r : queue->records)
        all.push_back(std::string(CardEffect::effectTypeNames.MemberName(r.effects.front()->effectType)));
    EXPECT_EQ(all, (std::vector<std::string>{"DAMAGE", "HEAL", "BUFFDEBUFF"}));
}

TEST_F(PaladinStatuses, SacrificeGrantsAndTakesTheBlessingAsItCrossesFifty) {
    CharacterBuffDebuff* sacrifice = Give(player, T::SACRIFICE, 45);
    Give(player, T::GLORIFY, 1);
    // Health starts low so that the whole of Glorify's heal shows: 10 plus half of 50 makes 35.
    player->currentHealth = 10;
    // 45 + 10 = 55 crosses fifty, and the blessing must be there as soon as this call returns,
    // with no frame run in between. It is held with 0 stacks, so its presence is what counts, not
    // its number.
    player->ApplyBuffDebuff(T::SACRIFICE, 10);
    EXPECT_EQ(sacrifice->X, 55);
    const CharacterBuffDebuff* blessing = player->GetBuffDebuffFromType(T::ARCHANGELSBLESSING);
    ASSERT_NE(blessing, nullptr);
    EXPECT_EQ(blessing->X, 0);
    // Glorify: half the base maximum health at once, 5 Power queued.
    EXPECT_EQ(player->currentHealth, 35);
    const CharacterBuffDebuff* glorify = player->GetBuffDebuffFromType(T::GLORIFY);
    EXPECT_EQ(Queued(glorify), std::vector<std::string>{"SELF BUFFDEBUFF POWER 5"});
    // More stacks of the blessing change nothing.
    player->ApplyBuffDebuff(T::ARCHANGELSBLESSING, 4);
    EXPECT_EQ(blessing->X, 0);

    // 55 - 10 = 45 falls back under fifty, which takes the blessing away within the call. The
    // blessing pointer must not be used from here on.
    player->ApplyBuffDebuff(T::SACRIFICE, -10);
    EXPECT_EQ(sacrifice->X, 45);
    EXPECT_EQ(player->GetBuffDebuffFromType(T::ARCHANGELSBLESSING), nullptr);
    player->ApplyBuffDebuff(T::SACRIFICE, -45);
    EXPECT_EQ(player->GetBuffDebuffFromType(T::SACRIFICE), nullptr);
}

TEST_F(PaladinStatuses, GodsWillFreezesTheBlessingAndKeepsSacrificeAtZero) {
    CharacterBuffDebuff* sacrifice = Give(player, T::SACRIFICE, 45);
    // The flag is set after the first 45 stacks and before the crossing, so the step to 55 grants
    // no blessing. Taking all 55 away then leaves the same Sacrifice object in place with 0
    // stacks, where it would otherwise be removed.
    board->godsWill = true;
    player->ApplyBuffDebuff(T::SACRIFICE, 10);
    EXPECT_EQ(sacrifice->X, 55);
    EXPECT_EQ(player->GetBuffDebuffFromType(T::ARCHANGELSBLESSING), nullptr);
    player->ApplyBuffDebuff(T::SACRIFICE, -55);
    EXPECT_EQ(player->GetBuffDebuffFromType(T::SACRIFICE), sacrifice);
    EXPECT_EQ(sacrifice->X, 0);
    RunFrame();
    EXPECT_EQ(sacrifice->xText->text, "0");
}

TEST_F(PaladinStatuses, SacrificeCountdownRemovesItAtZeroOrBelow) {
    CharacterBuffDebuff* sacrifice = Give(player, T::SACRIFICE, 1);
    sacrifice->DecreaseAndRemoveIfZero();  // the player's first-turn grace
    EXPECT_EQ(player->GetBuffDebuffFromType(T::SACRIFICE), sacrifice);
    // The second call is the one that counts, taking 1 to 0 and removing the status without
    // waiting for a frame.
    sacrifice->DecreaseAndRemoveIfZero();
    EXPECT_EQ(player->GetBuffDebuffFromType(T::SACRIFICE), nullptr);
}

TEST_F(PaladinStatuses, PainShrinksByAThirdRoundedUpUnlessTheCrownHoldsAnEnemysPain) {
    CharacterBuffDebuff* pain = Give(enemy, T::PAIN, 10);
    std::vector<std::string> dealt;
    std::vector<int> left;
    // Each turn end deals a third of the stacks, rounded up, and takes the same number off: 10
    // deals 4 and leaves 6, 6 deals 2 and leaves 4, 4 deals 2 and leaves 2, 2 deals 1 and leaves
    // 1, and the last 1 deals 1 and ends it.
    while (enemy->GetBuffDebuffFromType(T::PAIN) == pain) {
        queue->records.clear();
        Post(Plain(E::ENDOFPLAYERTURN));
        dealt.push_back(queue->records.front().effects.front()->value);
        // Pain may have been removed by the post, so the pointer is compared with what the enemy
        // still holds before its stacks are read; a removed one counts as 0.
        left.push_back(enemy->GetBuffDebuffFromType(T::PAIN) == pain ? pain->X : 0);
        // Ends the loop with a failure if Pain never runs out.
        ASSERT_LT(dealt.size(), 10u);
    }
    EXPECT_EQ(dealt, (std::vector<std::string>{"4", "2", "2", "1", "1"}));
    EXPECT_EQ(left, (std::vector<int>{6, 4, 2, 1, 0}));
    RunFrame();

    GiveRelic(RelicType::CROWNOFTHORNS);
    Character* crowned = MakeEnemy("Crowned");
    pain = Give(crowned, T::PAIN, 10);
    for (int turn = 0; turn < 3; ++turn) {
        queue->records.clear();
        Post(Plain(E::ENDOFPLAYERTURN));
        // The stacks stay at 10, so each of the three turns deals the same 4.
        EXPECT_EQ(Queued(pain), std::vector<std::string>{"Crowned DAMAGE 4"});
    }
    EXPECT_EQ(pain->X, 10);
    // The crown spares only enemies: the player's own Pain still shrinks.
    pain = Give(player, T::PAIN, 10);
    Post(Plain(E::ENDOFPLAYERTURN));
    EXPECT_EQ(pain->X, 6);
}

TEST_F(PaladinStatuses, APainOfNoStacksGoesAtOnce) {
    player->ApplyBuffDebuff(T::PAIN, 0);
    ASSERT_NE(player->GetBuffDebuffFromType(T::PAIN), nullptr);
    // A Pain applied with 0 stacks can still be found right after the call and is gone once a
    // frame has run.
    RunFrame();
    EXPECT_EQ(player->GetBuffDebuffFromType(T::PAIN), nullptr);
}

TEST_F(PaladinStatuses, BlessedLendsVampiricForALowHealthTurn) {
    CharacterBuffDebuff* blessed = Give(player, T::BLESSED, 1);
    // 31 and 30 are the two sides of the limit: Blessed stays silent at 31 and answers at 30.
    player->currentHealth = 31;
    Post(Plain(E::STARTOFPLAYERTURN));
    EXPECT_TRUE(Queued(blessed).empty());
    player->currentHealth = 30;
    Post(Plain(E::STARTOFPLAYERTURN));
    EXPECT_EQ(Queued(blessed), std::vector<std::string>{"SELF BUFFDEBUFF VAMPIRIC 0"});
    // The queued Vampiric is applied by hand, so that the following turn end has something to
    // remove.
    player->ApplyBuffDebuff(T::VAMPIRIC, 0);
    Post(Plain(E::ENDOFPLAYERTURN));
    EXPECT_EQ(player->GetBuffDebuffFromType(T::VAMPIRIC), nullptr);
}

TEST_F(PaladinStatuses, NoPainNoGainDrawsFromTenPain) {
    CharacterBuffDebuff* status = Give(player, T::NOPAINNOGAIN, 2);
    CharacterBuffDebuff* pain = Give(player, T::PAIN, 9);
    Post(Plain(E::STARTOFPLAYERTURN));
    EXPECT_TRUE(Queued(status).empty());
    // Writing the stacks directly moves Pain from 9, which draws nothing, to 10, the lowest number
    // that does. The two stacks of the status then give two draws of one card.
    pain->X = 10;
    Post(Plain(E::STARTOFPLAYERTURN));
    EXPECT_EQ(Queued(status), std::vector<std::string>{"SELF DRAWCARD 1 x2"});
    EXPECT_EQ(queue->records.front().target, nullptr);
}

TEST_F(PaladinStatuses, BestowFaithDrawsAmongTheAurasTheOwnerMayStillGain) {
    // Each of the 40 stacks draws one aura. With five auras to choose from at even odds, a given
    // one is missed by all 40 draws about once in 7500 runs, so the set below can expect all five.
    // Wisdom is already held and must not turn up.
    CharacterBuffDebuff* faith = Give(player, T::BESTOWFAITH, 40);
    Give(player, T::WISDOMAURA, 1);
    Post(Plain(E::ENDOFPLAYERTURN));
    std::set<std::string> drawn;
    for (const std::string& line : Queued(faith))
        drawn.insert(line);
    EXPECT_EQ(Queued(faith).size(), 40u);
    EXPECT_EQ(drawn, (std::set<std::string>{"SELF BUFFDEBUFF AVENGERAURA 1", "SELF BUFFDEBUFF ENERGYAURA 1",
                                            "SELF BUFFDEBUFF HEALAURA 1", "SELF BUFFDEBUFF HOLYAURA 1",
                                            "SELF BUFFDEBUFF MIGHTAURA 1"}));
}

TEST_F(PaladinStatuses, DivineInterventionRescuesWithHalfTheBaseHealthAndSpendsTheAuras) {
    for (const T aura :
         {T::HEALAURA, T::AVENGERAURA, T::WISDOMAURA, T::MIGHTAURA, T::HOLYAURA, T::ENERGYAURA})
        Give(player, aura, 1);
    Give(player, T::DIVINEINTERVENTION, 1);
    // This flag decides whether the rescue also grants Invincible; the next test sets the player's
    // turn instead and expects none.
    fight->enemyTurn = true;
    player->currentHealth = 5;
    // 20 damage against 5 health would kill. The rescue sets health to half of 50, which is 25,
    // and does not add to what was left.
    player->LoseHealth(20, enemy, true, false);
    EXPECT_EQ(player->currentHealth, 25);
    EXPECT_NE(player->GetBuffDebuffFromType(T::INVINCIBLE), nullptr);
    for (const T gone : {T::DIVINEINTERVENTION, T::HEALAURA, T::AVENGERAURA, T::WISDOMAURA, T::MIGHTAURA,
                         T::HOLYAURA, T::ENERGYAURA})
        EXPECT_EQ(player->GetBuffDebuffFromType(gone), nullptr) << buffDebuffTypeNames.MemberName(gone);
}

TEST_F(PaladinStatuses, DivineInterventionInThePlayersTurnGivesNoInvincible) {
    for (const T aura :
         {T::HEALAURA, T::AVENGERAURA, T::WISDOMAURA, T::MIGHTAURA, T::HOLYAURA, T::ENERGYAURA})
        Give(player, aura, 1);
    Give(player, T::DIVINEINTERVENTION, 1);
    fight->playerTurn = true;
    player->currentHealth = 5;
    player->LoseHealth(20, enemy, true, false);
    EXPECT_EQ(player->currentHealth, 25);
    EXPECT_EQ(player->GetBuffDebuffFromType(T::INVINCIBLE), nullptr);
}

// Two mirrors, one on each side, would answer each other for ever; each chain of Pain has to end.
TEST_F(PaladinStatuses, AnEnemysInnerMirrorReflectsOntoThePlayerOnlyWhenThePlayerHasNoMirror) {
    CharacterBuffDebuff* mirror = Give(enemy, T::INNERMIRROR, 3);
    // The reflected Pain is the mirror's own 3 stacks, not the 2 that were gained.
    Post(Of(E::ONPAINGAINED, enemy), 2);
    EXPECT_EQ(Queued(mirror), std::vector<std::string>{"Player BUFFDEBUFF PAIN 3"});
    EXPECT_EQ(queue->records.front().target, player);

    queue->records.clear();
    // The player's mirror would send Pain back to the enemies, so the enemy's mirror has to stay
    // silent as soon as the player holds one.
    Give(player, T::INNERMIRROR, 2);
    Post(Of(E::ONPAINGAINED, enemy), 2);
    EXPECT_TRUE(Queued(mirror).empty());
}

}  // namespace
}  // namespace mb::test
