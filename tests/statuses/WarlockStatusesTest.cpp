// The warlock's statuses: what each answers, its stacks before and after, and what it changed at
// once or queued.
#include "WarlockAndPaladinFixture.hpp"

#include "enemies/Enemy.hpp"
#include "enemies/EnemyAttack.hpp"
#include "statuses/WarlockStatuses.hpp"

namespace mb::test {
namespace {

using T = BuffDebuffType;
using E = ObserverManager::EventType;
using F = WarlockAndPaladinFixture;

class WarlockStatuses : public WarlockAndPaladinFixture {};

// For rows showing that a status tells its targets apart: the event is the plain one, and the
// player travels as its data. The player pointer is read from the fixture when the row runs, not
// while the table is being built.
std::function<void(F&, Character&)> AboutPlayer(E event) {
    return [event](F& f, Character&) { F::Post(F::Plain(event), f.player); };
}

TEST_F(WarlockStatuses, EachKindAnswersItsTriggerAsATable) {
    // In rows with the status on the player no extra enemy is made, so "Enemy" in their expected
    // effects is the fixture's own. An empty list is a real expectation too: the status must hear
    // or ignore the event without queuing anything.
    const std::vector<KindCase> cases = {
        {"siphon life: heals the player and hurts its carrier",
         T::SIPHONLIFE,
         false,
         3,
         On(E::ENDOFPLAYERTURN),
         3,
         {"SELF HEAL 3", "Enemy DAMAGE 6"}},
        {"disease: the player's turn end",
         T::DISEASE,
         false,
         4,
         On(E::ENDOFPLAYERTURN),
         4,
         {"Enemy DAMAGE 4"}},
        {"disease: never at the enemies' turn end", T::DISEASE, false, 4, On(E::ENDOFENEMYTURN), 4, {}},
        {"pestilence: the player's turn start, then gone",
         T::PESTILENCE,
         false,
         2,
         On(E::STARTOFPLAYERTURN),
         GONE,
         {"Enemy AOE BUFFDEBUFF DISEASE 2"}},
        {"pestilence: its carrier dies, then gone",
         T::PESTILENCE,
         false,
         2,
         OnOwners(E::ONENEMYDEATH),
         GONE,
         {"Enemy AOE BUFFDEBUFF DISEASE 2"}},
        {"pestilence: both in one frame spread it once",
         T::PESTILENCE,
         false,
         2,
         [](F&, Character& owner) {
             // No frame runs between the two posts, so the status is hit by both triggers before
             // the engine moves on. Just one spread may be queued, although each event alone is
             // enough to cause it.
             F::Post(F::Plain(E::STARTOFPLAYERTURN));
             F::Post(F::Of(E::ONENEMYDEATH, &owner));
         },
         GONE,
         {"Enemy AOE BUFFDEBUFF DISEASE 2"}},
        {"crippled: gone at the player's turn start",
         T::CRIPPLED,
         false,
         5,
         On(E::STARTOFPLAYERTURN),
         GONE,
         {}},
        {"crippled: stays through the enemies' turn", T::CRIPPLED, false, 5, On(E::ENDOFENEMYTURN), 5, {}},
        {"rapid decay: disease on every enemy",
         T::RAPIDDECAY,
         true,
         2,
         On(E::ENDOFPLAYERTURN),
         2,
         {"Player AOE BUFFDEBUFF DISEASE 2"}},
        {"noxious salvage: disease applied",
         T::NOXIOUSSALVAGE,
         true,
         3,
         On(E::ONDISEASEAPPLIED, 4),
         3,
         {"SELF HEAL 3"}},
        {"deadly coating: an enemy hit directly",
         T::DEADLYCOATING,
         true,
         2,
         [](F& f, Character&) { F::Post(F::Plain(E::DIRECTDAMAGETAKEN), f.enemy); },
         2,
         {"Enemy BUFFDEBUFF DISEASE 2"}},
        {"deadly coating: not the player hit",
         T::DEADLYCOATING,
         true,
         2,
         AboutPlayer(E::DIRECTDAMAGETAKEN),
         2,
         {}},
        {"contaminate: an enemy debuffed",
         T::CONTAMINATE,
         true,
         1,
         [](F& f, Character&) { F::Post(F::Plain(E::ONNONDISEASEDEBUFFAPPLIED), f.enemy); },
         1,
         {"Enemy BUFFDEBUFF DISEASE 1"}},
        {"contaminate: not the player",
         T::CONTAMINATE,
         true,
         1,
         AboutPlayer(E::ONNONDISEASEDEBUFFAPPLIED),
         1,
         {}},
        {"shadow form: an enemy debuffed",
         T::SHADOWFORM,
         true,
         4,
         [](F& f, Character&) { F::Post(F::Plain(E::ONDEBUFFAPPLIED), f.enemy); },
         4,
         {"Enemy DAMAGE 4"}},
        {"shadow form: not the player", T::SHADOWFORM, true, 4, AboutPlayer(E::ONDEBUFFAPPLIED), 4, {}},
        {"essence drain: an enemy debuffed",
         T::ESSENCEDRAIN,
         true,
         2,
         [](F& f, Character&) { F::Post(F::Plain(E::ONDEBUFFAPPLIED), f.enemy); },
         2,
         {"SELF HEAL 2"}},
        {"essence drain: not the player", T::ESSENCEDRAIN, true, 2, AboutPlayer(E::ONDEBUFFAPPLIED), 2, {}},
        {"dark inquiry: gone at the player's turn end",
         T::DARKINQUIRY,
         true,
         1,
         On(E::ENDOFPLAYERTURN),
         GONE,
         {}},
        {"chaos orb: whoever is crippled",
         T::CHAOSORB,
         true,
         3,
         [](F& f, Character&) { F::Post(F::Plain(E::ONCRIPPLEDAPPLIED), f.enemy); },
         3,
         {"Enemy DAMAGE 3"}},
        {"catalyst: gone at the player's turn end", T::CATALYST, true, 1, On(E::ENDOFPLAYERTURN), GONE, {}},
        {"accelerate: gone at the player's turn end",
         T::ACCELERATE,
         true,
         1,
         On(E::ENDOFPLAYERTURN),
         GONE,
         {}},
        {"soulflame: a random enemy",
         T::SOULFLAME,
         true,
         5,
         On(E::ENDOFPLAYERTURN),
         5,
         {"Player RANDOM DAMAGE 5"}},
        {"demonic vigor: a multicast copy", T::DEMONICVIGOR, true, 2, On(E::ONMULTICAST), 2, {"SELF HEAL 2"}},
        {"spellbind: a multicast copy",
         T::SPELLBIND,
         true,
         2,
         On(E::ONMULTICAST),
         2,
         {"Player AOE BUFFDEBUFF CRIPPLED 2"}},
        {"aftershock: a multicast copy",
         T::AFTERSHOCK,
         true,
         3,
         On(E::ONMULTICAST),
         3,
         {"SELF BUFFDEBUFF SOULFLAME 3"}},
    };
    // The runner takes each status off before the next row. That matters for the player rows,
    // since the player is shared and several kinds answer the same turn end.
    RunKindTable(*this, cases);
}

// Starting at 8 and adding 15 makes 23, which holds two full tens: two energy records, two proc
// events and 3 stacks left. The 8 stays below ten, so nothing is lost when Give empties the queue.
TEST_F(WarlockStatuses, DemonicTurnsEveryFullTenIntoAnEnergy) {
    int procs = 0;
    // A small listener that counts events. Observers are called by method name, so Count has to be
    // entered in the method table under the same string that AddObserver is given.
    struct Counter : engine::Component {
        ENGINE_COMPONENT(Counter)
    public:
        int* count = nullptr;
        void Count() { ++*count; }
        const engine::MethodTable& Methods() const override {
            // The table starts from the base component's own, so the inherited methods stay
            // callable by name. Being static, it is built once and shared by all counters.
            static const engine::MethodTable table =
                engine::MethodTable(engine::Component::Methods()).Add("Count", &Counter::Count);
            return table;
        }
    };
    auto* counter = engine::GameObject::Create("Counter")->AddComponent<Counter>();
    counter->count = &procs;
    // Registered before any Demonic is applied, as a listener added later would miss the procs.
    ObserverManager::GetInstance().AddObserver(Plain(E::ONDEMONICPROC), "Count", &counter->gameObject());

    CharacterBuffDebuff* demonic = Give(player, T::DEMONIC, 8);
    player->ApplyBuffDebuff(T::DEMONIC, 15);
    EXPECT_EQ(demonic->X, 3);
    EXPECT_EQ(procs, 2);
    EXPECT_EQ(Queued(demonic), (std::vector<std::string>{"SELF GAINENERGY 1", "SELF GAINENERGY 1"}));
    // The stacks change at once, but the label is checked only after a frame has run.
    RunFrame();
    EXPECT_EQ(demonic->xText->text, "3");

    // Spent back to nothing, the counter reads 0 instead of going blank.
    demonic->X = 0;
    RunFrame();
    EXPECT_EQ(demonic->xText->text, "0");
}

// The pact has 1 stack and heals 7, so the amount comes from Demonic's count and not from its own.
// Both ways of having nothing to heal by are covered: Demonic absent, and Demonic present at 0.
TEST_F(WarlockStatuses, DarkPactHealsByTheDemonicStacksOnly) {
    CharacterBuffDebuff* pact = Give(player, T::DARKPACT, 1);
    Post(Plain(E::STARTOFPLAYERTURN));
    EXPECT_TRUE(Queued(pact).empty()) << "no Demonic";
    Give(player, T::DEMONIC, 0);
    Post(Plain(E::STARTOFPLAYERTURN));
    EXPECT_TRUE(Queued(pact).empty()) << "Demonic at 0";
    // Setting X directly avoids another application, which would bring in Demonic's own handling
    // of tens. The queue needs no clearing here because the earlier posts left it empty.
    player->GetBuffDebuffFromType(T::DEMONIC)->X = 7;
    Post(Plain(E::STARTOFPLAYERTURN));
    EXPECT_EQ(Queued(pact), std::vector<std::string>{"SELF HEAL 7"});
}

TEST_F(WarlockStatuses, RestlessHalvesCrippledUntilAStackOfOneIsLeft) {
    Give(player, T::RESTLESS, 1);
    struct Row {
        int stacks;
        std::vector<int> afterEachTurnStart;  // GONE once removed
    };
    // The expected values follow integer halving that drops the fraction toward zero, with removal
    // once nothing is left. 5 becomes 2, then 1, then goes; -3 becomes -1, then goes. A status
    // that already stands at 0 goes at the first turn start.
    for (const Row& row : {Row{5, {2, 1, GONE}}, Row{-3, {-1, GONE}}, Row{1, {GONE}}, Row{0, {GONE}}}) {
        SCOPED_TRACE(row.stacks);
        // A new enemy for each row, so that the stacks of one row cannot add to those of the next.
        Character* target = MakeEnemy("Crippled");
        CharacterBuffDebuff* crippled = Give(target, T::CRIPPLED, row.stacks);
        for (const int expected : row.afterEachTurnStart) {
            Post(Plain(E::STARTOFPLAYERTURN));
            // Compared by pointer, so a different Crippled status would not pass for this one. X
            // is read only while the status is still listed. The check comes before the frame
            // runs, so the removal has to show in the owner's list at once.
            const bool listed = target->GetBuffDebuffFromType(T::CRIPPLED) == crippled;
            EXPECT_EQ(listed ? crippled->X : GONE, expected);
            RunFrame();
        }
    }
}

TEST_F(WarlockStatuses, DarkInquiryDrawsOnEachApplicationThatTakesItFromOneToTwo) {
    struct Row {
        int stacks;
        std::vector<bool> drawsOnApplication;
    };
    // The two rows are the same cycle entered at different points. From 1, the first application
    // reaches two and draws, and two more are needed for the next draw. From 0, the first
    // application only counts and the second draws.
    for (const Row& row : {Row{1, {true, false, true, false}}, Row{0, {false, true, false, true}}}) {
        SCOPED_TRACE(row.stacks);
        CharacterBuffDebuff* inquiry = Give(player, T::DARKINQUIRY, row.stacks);
        for (const bool draws : row.drawsOnApplication) {
            // Emptied before each application, so that a draw can be credited to that one alone.
            queue->records.clear();
            // The enemy keeps its Disease through both rows, so most of these applications add to
            // a status it already has. They count just like the first one.
            enemy->ApplyBuffDebuff(T::DISEASE, 1);
            EXPECT_EQ(Queued(inquiry),
                      draws ? std::vector<std::string>{"SELF DRAWCARD 1"} : std::vector<std::string>{});
        }
        // Removed so that the second row really starts from its own stack count and not from what
        // the first row left.
        player->RemoveBuffDebuff(inquiry);
        RunFrame();
    }
}

TEST_F(WarlockStatuses, MindSalvageDrawsOnlyWhenAnEnemyCarriesThreeDebuffs) {
    CharacterBuffDebuff* salvage = Give(player, T::MINDSALVAGE, 2);
    for (const T debuff : {T::DISEASE, T::CRIPPLED})
        enemy->ApplyBuffDebuff(debuff, 1);
    // Three debuff kinds, but spread over two enemies.
    MakeEnemy("Other")->ApplyBuffDebuff(T::PAIN, 1);
    // The applications above may have queued effects of their own; only the answer to the turn
    // start is of interest.
    queue->records.clear();
    Post(Plain(E::STARTOFPLAYERTURN));
    EXPECT_TRUE(Queued(salvage).empty());
    // A debuff kind with negative stacks still counts by its kind.
    enemy->ApplyBuffDebuff(T::PAIN, -1);
    queue->records.clear();
    Post(Plain(E::STARTOFPLAYERTURN));
    // The 2 stacks appear as the repeat count of a one-card draw, not as a draw of two.
    EXPECT_EQ(Queued(salvage), std::vector<std::string>{"SELF DRAWCARD 1 x2"});
}

TEST_F(WarlockStatuses, ShadowShieldCripplesTheBiggestThreatAndTiesGoToTheFirst) {
    // Without an enemy that attacks, the first listed enemy is chosen.
    CharacterBuffDebuff* shield = Give(player, T::SHADOWSHIELD, 3);
    // A second idle enemy makes this a real choice: with no threat to compare, list order has to
    // decide.
    MakeEnemy("Second");
    Post(Plain(E::ENDOFPLAYERTURN));
    EXPECT_EQ(Queued(shield), std::vector<std::string>{"Enemy BUFFDEBUFF CRIPPLED 3"});
    // With no enemy at all nothing is queued.
    queue->records.clear();
    // Emptying the fight's list is enough to leave the status without a target. The shield itself
    // stays on the player and still hears the turn end.
    fight->enemies.clear();
    Post(Plain(E::ENDOFPLAYERTURN));
    EXPECT_TRUE(Queued(shield).empty());
}

// An enemy kind listed in the fight whose next intent is a blow of `damage`, `repeats` times.
Enemy* Attacker(F& f, const std::string& name, int damage, int repeats) {
    // Built as an Enemy, unlike MakeEnemy's plain Character, because the threat is read from the
    // next attack. Here that attack is an intent with a single damage effect.
    auto* attacker = engine::GameObject::Create(name)->AddComponent<Enemy>();
    attacker->baseMaxHealth = attacker->currentHealth = 50;
    auto intent = std::make_shared<EnemyAttack>();
    auto blow = std::make_shared<CardEffect>();
    blow->effectType = CardEffect::EffectType::DAMAGE;
    // Effect values are strings, so the number has to be converted.
    blow->value = std::to_string(damage);
    blow->repeatAmount = repeats;
    intent->effects.push_back(blow);
    attacker->nextAttack = intent;
    // Ties go to the enemy listed first, so the order in which callers create attackers is part of
    // what they test.
    f.fight->enemies.emplace_back(attacker);
    return attacker;
}

TEST_F(WarlockStatuses, ShadowShieldWeighsEachBlowByItsRepeats) {
    struct Row {
        const char* what;
        int firstDamage, firstRepeats, secondDamage, secondRepeats;
        const char* crippled;
    };
    // Threat is damage times repeats. 6 x 2 equals 12 x 1, a tie that the first wins; 6 x 3 makes
    // 18 against 12, though its single blow is smaller; 6 against 7 goes to the second.
    for (const Row& row : {Row{"a tie goes to the first", 6, 2, 12, 1, "First"},
                           Row{"the repeats make the threat", 6, 3, 12, 1, "First"},
                           Row{"a bigger single blow", 6, 1, 7, 1, "Second"}}) {
        SCOPED_TRACE(row.what);
        // Drops the fixture's own enemy and the attackers of the previous row, leaving just this
        // row's three to be weighed.
        fight->enemies.clear();
        MakeEnemy("Idle");  // listed first but threatens nothing
        Attacker(*this, "First", row.firstDamage, row.firstRepeats);
        Attacker(*this, "Second", row.secondDamage, row.secondRepeats);
        CharacterBuffDebuff* shield = Give(player, T::SHADOWSHIELD, 3);
        Post(Plain(E::ENDOFPLAYERTURN));
        EXPECT_EQ(Queued(shield),
                  std::vector<std::string>{std::string(row.crippled) + " BUFFDEBUFF CRIPPLED 3"});
        player->RemoveBuffDebuff(shield);
        RunFrame();
    }
}

TEST_F(WarlockStatuses, RechargeGivesFourShardsWhenThePlayerHasNone) {
    CharacterBuffDebuff* recharge = Give(player, T::RECHARGE, 1);
    Post(Plain(E::STARTOFPLAYERTURN));
    EXPECT_EQ(Queued(recharge), std::vector<std::string>{"SELF BUFFDEBUFF SOULSHARD 4"});
    // A shard status standing at 0 counts the same as having none. Give also empties the queue, so
    // the next check sees only the second answer.
    Give(player, T::SOULSHARD, 0);
    Post(Plain(E::STARTOFPLAYERTURN));
    EXPECT_EQ(Queued(recharge), std::vector<std::string>{"SELF BUFFDEBUFF SOULSHARD 4"});
    // With one shard in hand the gift falls from 4 to 2. The count is set directly, so unlike
    // after Give the queue must be emptied by hand.
    player->GetBuffDebuffFromType(T::SOULSHARD)->X = 1;
    queue->records.clear();
    Post(Plain(E::STARTOFPLAYERTURN));
    EXPECT_EQ(Queued(recharge), std::vector<std::string>{"SELF BUFFDEBUFF SOULSHARD 2"});
}

TEST_F(WarlockStatuses, WailingDeathHitsCrippledEnemiesOnlyAfterATurnWithoutAttacks) {
    Character* second = MakeEnemy("Second");
    enemy->ApplyBuffDebuff(T::CRIPPLED, 4);
    // Carries no Crippled, so it must be missing from the queued hits.
    MakeEnemy("Untouched");
    second->ApplyBuffDebuff(T::CRIPPLED, 2);
    // The cast is unchecked and relies on this type's template carrying a WailingDeath component.
    auto* wailing = static_cast<WailingDeath*>(Give(player, T::WAILINGDEATH, 1));
    EXPECT_TRUE(wailing->isBlinking);

    Post(Plain(E::ENDOFPLAYERTURN));
    // Each hit is as large as that enemy's own Crippled stacks, 4 and 2, whereas the status itself
    // has 1. The records follow the order of the fight's list.
    EXPECT_EQ(Queued(wailing), (std::vector<std::string>{"Enemy DAMAGE 4", "Second DAMAGE 2"}));
    EXPECT_TRUE(wailing->isBlinking);

    queue->records.clear();
    Post(Plain(E::ONATTACKCARDUSE), player);
    // The blinking shows that the strike is still due this turn, so it stops as soon as an attack
    // is used, before the turn ends.
    EXPECT_FALSE(wailing->isBlinking);
    Post(Plain(E::ENDOFPLAYERTURN));
    // The turn end does two jobs: it holds the strike back because of the attack, then forgets
    // that attack, so that the next turn starts out blinking again.
    EXPECT_TRUE(Queued(wailing).empty());
    EXPECT_TRUE(wailing->isBlinking);
    EXPECT_FALSE(wailing->isAttackPlayed);
}

TEST_F(WarlockStatuses, WailingDeathGainedAfterAnAttackThisTurnDoesNotBlink) {
    // Must be set before the status is given. The status was not there to hear that attack, so it
    // has to take it from the board's count when it starts.
    board->numberOfAttackCardsUsed = 1;
    auto* wailing = static_cast<WailingDeath*>(Give(player, T::WAILINGDEATH, 1));
    EXPECT_TRUE(wailing->isAttackPlayed);
    EXPECT_FALSE(wailing->isBlinking);
}

// Applying 3 more leaves X at 1 and not at 4: for these two kinds further stacks add nothing.
TEST_F(WarlockStatuses, CatalystAndAccelerateIgnoreFurtherStacks) {
    for (const T type : {T::CATALYST, T::ACCELERATE}) {
        CharacterBuffDebuff* status = Give(player, type, 1);
        player->ApplyBuffDebuff(type, 3);
        EXPECT_EQ(status->X, 1);
    }
}

TEST_F(WarlockStatuses, DiseaseShowsItsCloudAtMostOncePerInterval) {
    auto* disease = static_cast<Disease*>(Give(enemy, T::DISEASE, 2));
    const float first = disease->lastEffectInstTime;
    EXPECT_GE(first, 0);
    enemy->ApplyBuffDebuff(T::DISEASE, 1);
    // An unchanged time means that no new cloud was shown. The stacks are not held back with it
    // and rise from 2 to 3.
    EXPECT_EQ(disease->lastEffectInstTime, first);
    EXPECT_EQ(disease->X, 3);
    // Thirty frames of 1/60 second pass about half a second, enough for the next application to
    // show the cloud again.
    for (int i = 0; i < 30; ++i)
        RunFrame();
    enemy->ApplyBuffDebuff(T::DISEASE, 1);
    EXPECT_GT(disease->lastEffectInstTime, first);
}

}  // namespace
}  // namespace mb::test
