// The common debuffs, counters and shared statuses: what each answers, its stacks before and after,
// and what it changed at once or queued.
#include "CommonStatusFixture.hpp"

#include <set>

#include "statuses/CommonStatuses.hpp"

namespace mb::test {
namespace {

using T = BuffDebuffType;
using E = ObserverManager::EventType;

// Checks the statuses one at a time, with events posted by hand instead of by a running fight. A
// status answers either at once, on the character, or by queueing an effect, which the queue here
// only records. Most tests give a status, post an event and compare the text from Queued with what
// they expect. Since a recorded effect is not carried out, a queued change of Power does not reach
// the character unless the test applies it itself.
class CommonStatuses : public StatusReactions {};

// A row reads: label, status, whether the player holds it, stacks before, trigger, stacks after,
// queued effects. The closing false goes with the rows whose last stack is spent, where the status
// itself must be gone. Rush and Chaos have 0 stacks throughout and stay on, so a count of 0 alone
// does not mean removal.
TEST_F(CommonStatuses, EachKindAnswersItsTriggerAsATable) {
    RunTable(
        *this,
        {
            {"exposed on an enemy: its turn end", T::EXPOSED, false, 2, On(E::ENDOFENEMYTURN), 1, {}},
            {"exposed on an enemy: the last stack",
             T::EXPOSED,
             false,
             1,
             On(E::ENDOFENEMYTURN),
             0,
             {},
             false},
            {"exposed on the player: the first turn start only arms it",
             T::EXPOSED,
             true,
             2,
             On(E::STARTOFPLAYERTURN),
             2,
             {}},
            {"fear: the owner's attack",
             T::FEAR,
             true,
             2,
             PlayedBy(E::ONATTACKCARDUSE, true),
             2,
             {"SELF BUFFDEBUFF POWER -2"}},
            {"fear: someone else's attack", T::FEAR, false, 2, PlayedBy(E::ONATTACKCARDUSE, false), 2, {}},
            {"fear on the player: its turn end, nothing taken",
             T::FEAR,
             true,
             2,
             On(E::ENDOFPLAYERTURN),
             2,
             {"SELF BUFFDEBUFF POWER 0"}},
            {"fear on an enemy: its own turn end",
             T::FEAR,
             false,
             2,
             On(E::ENDOFENEMYTURN),
             2,
             {"SELF BUFFDEBUFF POWER 0"}},
            {"fear on an enemy: not the player's turn end", T::FEAR, false, 2, On(E::ENDOFPLAYERTURN), 2, {}},
            {"feeble on the player: the first turn start only arms it",
             T::FEEBLE,
             true,
             2,
             On(E::STARTOFPLAYERTURN),
             2,
             {}},
            {"feeble on an enemy: its turn end", T::FEEBLE, false, 2, On(E::ENDOFENEMYTURN), 1, {}},
            {"feeble on an enemy: not the player's turn start",
             T::FEEBLE,
             false,
             2,
             On(E::STARTOFPLAYERTURN),
             2,
             {}},
            {"fragile on an enemy: the player's turn start",
             T::FRAGILE,
             false,
             2,
             On(E::STARTOFPLAYERTURN),
             1,
             {}},
            {"fragile on the player: the first turn start only arms it",
             T::FRAGILE,
             true,
             2,
             On(E::STARTOFPLAYERTURN),
             2,
             {}},
            {"jinx: the owner's passive card",
             T::JINX,
             true,
             3,
             PlayedBy(E::ONPASSIVECARDUSE, true),
             3,
             {"Player DAMAGE 3"}},
            {"jinx: someone else's passive card",
             T::JINX,
             true,
             3,
             PlayedBy(E::ONPASSIVECARDUSE, false),
             3,
             {}},
            {"overload: the cards still in hand",
             T::OVERLOAD,
             true,
             2,
             [](StatusReactions& f, Character&) {
                 // Overload multiplies its stacks by the cards in hand: 2 stacks and 4 cards make
                 // the 8 damage expected below.
                 f.fight->handSize = 4;
                 Post(E::ENDOFPLAYERTURN0);
             },
             2,
             {"Player DAMAGE 8"}},
            {"overload on an enemy: nothing", T::OVERLOAD, false, 2, On(E::ENDOFPLAYERTURN0), 2, {}},
            {"invincible: a player turn start", T::INVINCIBLE, true, 2, On(E::STARTOFPLAYERTURN), 1, {}},
            {"invincible: the last stack, with no first-turn grace",
             T::INVINCIBLE,
             true,
             1,
             On(E::STARTOFPLAYERTURN),
             0,
             {},
             false},
            {"rush: the player's turn end, armour ignored",
             T::RUSH,
             true,
             0,
             On(E::ENDOFPLAYERTURN),
             0,
             {"SELF DAMAGE 6"}},
            {"rush: a won fight heals what is missing",
             T::RUSH,
             true,
             0,
             [](StatusReactions& f, Character&) {
                 // The heal is worked out from the missing health: 31 and the 19 queued add up to
                 // 50, the player's full health here.
                 f.player->currentHealth = 31;
                 Post(E::ENDOFCOMBAT);
             },
             0,
             {"SELF HEAL 19"}},
            {"chaos: a depleted card", T::CHAOS, true, 0, On(E::ONCARDDEPLETED), 0, {"custom Chaos"}},
        });
}

TEST_F(CommonStatuses, ABarrierOnThePlayerSpendsAStackOnTheFirstDebuffItBlocks) {
    CharacterBuffDebuff* barrier = Give(player, T::BARRIER, 2);
    // Barrier does not wait out a first turn, so it is ready for the very first debuff.
    EXPECT_FALSE(barrier->isFirstTurn);
    player->ApplyBuffDebuff(T::FEEBLE, 1);
    EXPECT_EQ(Listed(player, T::FEEBLE), nullptr);
    EXPECT_EQ(barrier->X, 1);
    // The second block spends the last stack, 2 to 1 to 0, and the barrier comes off the player.
    player->ApplyBuffDebuff(T::FRAGILE, 1);
    EXPECT_EQ(Listed(player, T::BARRIER), nullptr);
}

// Exposed laid on the player during its own turn: inactive through the enemy turn that follows,
// active from that turn's end, spent at the second player turn start after.
TEST_F(CommonStatuses, ExposedOnThePlayerTakesHoldOnlyWhenTheNextEnemyTurnEnds) {
    Give(player, T::EXPOSED, 1);
    // GetBuffDebuffFromType passes over a status that is not active yet, while Listed finds it all
    // the same. Asking both tells a status that is waiting from one that has gone.
    const auto active = [this] { return player->GetBuffDebuffFromType(T::EXPOSED) != nullptr; };
    EXPECT_FALSE(active());
    Post(E::ENDOFPLAYERTURN);
    Post(E::STARTOFENEMYTURN);
    EXPECT_FALSE(active());
    player->ApplyBuffDebuff(T::EXPOSED, 1);  // stacking leaves it waiting
    EXPECT_FALSE(active());
    Post(E::ENDOFENEMYTURN);
    EXPECT_TRUE(active());
    // This first turn start only ends the first-turn wait, so the stacks stay at 2: the one
    // applied first and the one stacked on top.
    Post(E::STARTOFPLAYERTURN);
    ASSERT_TRUE(active());
    EXPECT_EQ(Listed(player, T::EXPOSED)->X, 2);
    // The enemy turn's end takes nothing here; the stack goes at the player's turn start. That is
    // why the single turn start further down is enough to take 1 to 0 and remove the status.
    Post(E::ENDOFENEMYTURN);
    Post(E::STARTOFPLAYERTURN);
    EXPECT_EQ(Listed(player, T::EXPOSED)->X, 1);
    Post(E::STARTOFPLAYERTURN);
    EXPECT_EQ(Listed(player, T::EXPOSED), nullptr);
}

TEST_F(CommonStatuses, ExposedOnAnEnemyCountsFromItsFirstRun) {
    enemy->ApplyBuffDebuff(T::EXPOSED, 1);
    EXPECT_EQ(enemy->GetBuffDebuffFromType(T::EXPOSED), nullptr);
    RunFrame();
    EXPECT_NE(enemy->GetBuffDebuffFromType(T::EXPOSED), nullptr);
    enemy->currentHealth = 50;
    // Exposed raises the hit by half: 10 becomes 15, and 50 falls to 35.
    enemy->TakeDamage(10, player, true, false);
    EXPECT_EQ(enemy->currentHealth, 35);
}

TEST_F(CommonStatuses, FearGivesBackWhatItTookAtTheTurnEndOrWhenItIsRemoved) {
    auto* fear = static_cast<Fear*>(Give(player, T::FEAR, 2));
    // Fear keeps its own tally of what it took: three attacks at 2 stacks bring lostPower to 6,
    // though the queued losses never reach the player in this test.
    for (int card = 0; card < 3; ++card)
        Post(E::ONATTACKCARDUSE, player);
    EXPECT_EQ(fear->lostPower, 6);
    queue->records.clear();
    Post(E::ENDOFPLAYERTURN);
    EXPECT_EQ(Queued(fear), std::vector<std::string>{"SELF BUFFDEBUFF POWER 6"});
    // The tally must drop to zero with the refund. If it kept the 6, the attack below would make
    // it 8 and the removal would give back too much.
    EXPECT_EQ(fear->lostPower, 0);

    Post(E::ONATTACKCARDUSE, player);
    queue->records.clear();
    // Removing this one status queues the refund. The cleanse in the next test differs: it pays
    // the refund directly and leaves the queue empty.
    fear->RemoveBuffDebuff();
    EXPECT_EQ(Queued(fear), std::vector<std::string>{"SELF BUFFDEBUFF POWER 2"});
    EXPECT_EQ(Listed(player, T::FEAR), nullptr);
}

// A cleanse in the middle of the turn gives back at once what each weight took, before negative
// Power is wiped, and queues nothing that would give it back a second time.
TEST_F(CommonStatuses, ACleanseGivesBackWhatTheWeightsTookBeforeItWipesNegativePower) {
    struct Case {
        const char* what;
        T type;
        int startingPower;
        int startingToughness;
        int powerAfter;
        int toughnessAfter;
    };
    for (const Case& c :
         {Case{"fear from Power 0", T::FEAR, 0, 0, 0, 0}, Case{"fear from Power 3", T::FEAR, 3, 0, 3, 0},
          Case{"pebbles from Power 3", T::PEBBLES, 3, 0, 3, 0},
          Case{"dead weight from Toughness 3", T::DEADWEIGHT, 0, 3, 0, 3},
          Case{"dead weight from Toughness 0", T::DEADWEIGHT, 0, 0, 0, 0}}) {
        SCOPED_TRACE(c.what);
        // The same player serves all the cases, so both values are set anew on each pass.
        player->power->X = c.startingPower;
        player->toughness->X = c.startingToughness;
        // Give also runs the first frame, so Dead Weight has already taken its first Toughness
        // when this returns.
        CharacterBuffDebuff* weight = Give(player, c.type, 1);
        // What the weight took so far, as its records would have resolved: two Power (Fear 2 on
        // one attack, or Pebbles of two cards), or two Toughness (two Dead Weight cards, the first
        // taken at its first run).
        if (c.type == T::FEAR) {
            // Give laid one stack; raising X to 2 lets a single attack take the two Power that the
            // case needs.
            weight->X = 2;
            Post(E::ONATTACKCARDUSE, player);
            // The attack only recorded a loss. Applying it by hand brings the player's Power into
            // line with what Fear has counted, so that the refund has something to undo.
            player->ApplyBuffDebuff(T::POWER, -2);
        } else if (c.type == T::PEBBLES) {
            player->ApplyBuffDebuff(T::PEBBLES, 1);
            player->ApplyBuffDebuff(T::POWER, -2);
        } else {
            // Dead Weight lowers Toughness itself, so nothing is applied by hand here: a start of
            // 3 went to 2 in Give and goes to 1 now.
            player->ApplyBuffDebuff(T::DEADWEIGHT, 1);
        }
        queue->records.clear();
        player->RemoveAllDebuffs();
        // The order shows in the cases that start from 0. The player stands at -2: refunding first
        // gives 0 and leaves nothing to wipe, while wiping first would give 0 and the refund would
        // then lift it to 2.
        EXPECT_EQ(player->power->X, c.powerAfter);
        EXPECT_EQ(player->toughness->X, c.toughnessAfter);
        EXPECT_EQ(Listed(player, c.type), nullptr);
        EXPECT_TRUE(queue->records.empty());
        RunFrame();
    }
}

TEST_F(CommonStatuses, PebblesTakesAPowerPerCardAndGivesThemAllBackAtTheTurnEnd) {
    player->ApplyBuffDebuff(T::PEBBLES, 1);
    // The pointer is taken through Listed because the status has not had its first run yet. Queued
    // needs it to check that a record calls this very status back.
    CharacterBuffDebuff* pebbles = Listed(player, T::PEBBLES);
    RunFrame();
    EXPECT_EQ(Queued(pebbles), std::vector<std::string>{"SELF BUFFDEBUFF POWER -1"});
    queue->records.clear();
    // Another card on a status that is already running queues its toll at once, with no frame in
    // between. The toll is 1 for the new card, not 2 for the new total.
    player->ApplyBuffDebuff(T::PEBBLES, 1);
    EXPECT_EQ(Queued(pebbles), std::vector<std::string>{"SELF BUFFDEBUFF POWER -1"});
    queue->records.clear();
    // Two cards took 1 Power each, so a single record returns 2.
    Post(E::ENDOFPLAYERTURN);
    // Both at the head: the empty one (proc and removal) resolves first.
    EXPECT_EQ(Queued(pebbles), (std::vector<std::string>{"SELF BUFFDEBUFF POWER 2", "empty +remove"}));
}

TEST_F(CommonStatuses, DeadWeightTakesAToughnessPerCardAtOnceAndGivesThemBackWithItsRemoval) {
    player->ApplyBuffDebuff(T::DEADWEIGHT, 1);
    CharacterBuffDebuff* weight = Listed(player, T::DEADWEIGHT);
    EXPECT_EQ(player->toughness->X, 0);  // the first toll waits for the first run
    RunFrame();
    EXPECT_EQ(player->toughness->X, -1);
    // Once the status runs, a further card takes its Toughness inside the call, so the value can
    // be read with no frame between.
    player->ApplyBuffDebuff(T::DEADWEIGHT, 1);
    EXPECT_EQ(player->toughness->X, -2);
    queue->records.clear();
    Post(E::ENDOFPLAYERTURN);
    // Taking is immediate but giving back goes through the queue. One record does both the refund
    // of 2 and the removal, whereas Pebbles uses two.
    EXPECT_EQ(Queued(weight), std::vector<std::string>{"SELF BUFFDEBUFF TOUGHNESS 2 +remove"});
}

// Every sixth card of the owner, counting from the stacks it was applied with.
TEST_F(CommonStatuses, SoulHarvestLaysARandomDebuffOnEverySixthCardOfItsOwner) {
    CharacterBuffDebuff* harvest = Give(player, T::SOULHARVEST, 1);
    // The message names who played the card. The enemy's card must leave the player's count at 1.
    Post(E::ONCARDUSE, enemy);
    EXPECT_EQ(harvest->X, 1);
    for (int card = 0; card < 4; ++card)
        Post(E::ONCARDUSE, player);
    EXPECT_EQ(harvest->X, 5);
    EXPECT_TRUE(queue->records.empty());
    // The count began at 1, so this fifth card from the player makes six. That queues the debuff
    // and sets the count back to 0.
    Post(E::ONCARDUSE, player);
    EXPECT_EQ(harvest->X, 0);
    const std::vector<std::string> choices = {"Player BUFFDEBUFF FRAGILE 2", "Player BUFFDEBUFF FEEBLE 2",
                                              "Player BUFFDEBUFF EXPOSED 2", "Player BUFFDEBUFF JINX 1",
                                              "Player BUFFDEBUFF OVERLOAD 0"};
    // The debuff is drawn at random, so this test accepts one of the five outcomes; the next test
    // ties the outcome to the roll.
    ASSERT_EQ(Queued(harvest).size(), 1u);
    EXPECT_NE(std::find(choices.begin(), choices.end(), Queued(harvest)[0]), choices.end())
        << Queued(harvest)[0];
    queue->records.clear();
    // The count now starts from 0 instead of 1, so five cards stay silent and a full six are
    // needed.
    for (int card = 0; card < 5; ++card)
        Post(E::ONCARDUSE, player);
    EXPECT_TRUE(queue->records.empty());
    Post(E::ONCARDUSE, player);
    EXPECT_EQ(queue->records.size(), 1u);
}

// The debuff follows the roll of the EnemyCombat stream: 22 each for Fragile, Feeble, Exposed and
// Jinx, the rest an empty Overload.
TEST_F(CommonStatuses, SoulHarvestsDebuffFollowsItsRoll) {
    // The bands have an exclusive upper edge: a roll of 21 is still Fragile and 22 is already
    // Feeble. Overload starts at 88.
    const auto expected = [](int roll) {
        if (roll < 22) return std::string("Player BUFFDEBUFF FRAGILE 2");
        if (roll < 44) return std::string("Player BUFFDEBUFF FEEBLE 2");
        if (roll < 66) return std::string("Player BUFFDEBUFF EXPOSED 2");
        if (roll < 88) return std::string("Player BUFFDEBUFF JINX 1");
        return std::string("Player BUFFDEBUFF OVERLOAD 0");
    };
    RandomManager& streams = *RandomManager::instance;
    CharacterBuffDebuff* harvest = Give(player, T::SOULHARVEST, 5);
    std::set<std::string> seen;
    // Seeds are tried until all five debuffs have come up. The limit of 400 keeps the loop finite,
    // and the size check after it fails if one never appeared.
    for (int seed = 0; seed < 400 && seen.size() < 5; ++seed) {
        streams.InitializeFromSeed(seed);
        // Peeks at the coming roll: save the stream's state, draw once, put the state back. The
        // status then draws the same number. This works only while slot 5 is the stream that
        // EnemyCombat draws from; otherwise the restore would miss and the status would see the
        // following roll.
        const engine::RandomState before = streams.randomStateList[5];
        const int roll = streams.Range(0, 100, RandomManager::RandomType::EnemyCombat);
        streams.randomStateList[5] = before;
        // With five cards counted, the one posted below is the sixth. The previous pass left the
        // count at 0, so it has to be set each time.
        harvest->X = 5;
        queue->records.clear();
        Post(E::ONCARDUSE, player);
        ASSERT_EQ(Queued(harvest), std::vector<std::string>{expected(roll)}) << "roll " << roll;
        seen.insert(expected(roll));
    }
    EXPECT_EQ(seen.size(), 5u);
}

// The heir gets the Power first, then the statuses from the last to the first (all at the head),
// but never the ones bound to the dying enemy's own kind.
TEST_F(CommonStatuses, HeritagePassesStatusesAndPowerToAnotherEnemy) {
    Character* heir = MakeEnemy("Heir");
    fight->enemies = {enemy, heir};
    // Feeble, Thorn and Heritage are the ones that should pass on. The other five are there to be
    // left behind, and each would show up as an extra line if it were not.
    for (const auto& [type, stacks] : std::vector<std::pair<T, int>>{{T::FEEBLE, 2},
                                                                     {T::MINION, 0},
                                                                     {T::LIFELINK, 0},
                                                                     {T::HARDSHELL, 4},
                                                                     {T::SWITCHSTANCE, 45},
                                                                     {T::RISEFROMASHES, 0},
                                                                     {T::THORN, 3},
                                                                     {T::HERITAGE, 0}})
        enemy->ApplyBuffDebuff(type, stacks);
    enemy->ApplyBuffDebuff(T::POWER, 5);
    RunFrame();
    queue->records.clear();
    CharacterBuffDebuff* heritage = Listed(enemy, T::HERITAGE);
    Post(Of(E::ONENEMYDEATH, enemy), enemy);
    // Queued lists the records in the order they were added. Each one goes to the head, so the
    // last one added, Power, resolves first.
    EXPECT_EQ(Queued(heritage),
              (std::vector<std::string>{"Heir BUFFDEBUFF FEEBLE 2", "Heir BUFFDEBUFF THORN 3",
                                        "Heir BUFFDEBUFF HERITAGE 0", "Heir BUFFDEBUFF POWER 5"}));
}

TEST_F(CommonStatuses, HeritageOnTheLastEnemyDoesNothing) {
    fight->enemies = {enemy};
    CharacterBuffDebuff* heritage = Give(enemy, T::HERITAGE, 0);
    // Feeble gives the enemy something to pass on, so the empty queue is due to the lack of an
    // heir and not to a lack of statuses.
    enemy->ApplyBuffDebuff(T::FEEBLE, 2);
    Post(Of(E::ONENEMYDEATH, enemy), enemy);
    EXPECT_EQ(Queued(heritage), std::vector<std::string>{});
}

}  // namespace
}  // namespace mb::test
