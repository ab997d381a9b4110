/*
 * Checks how a status gets onto a character, grows, is blocked and is removed, together with the
 * events it posts. An application passes through the target's relics, barrier and stacks before it
 * lands in the status list, or in a separate counter for POWER. Tests call Listen before the step
 * they examine, and the fixture then records matching posts in order with their key and data. Some
 * results need a RunFrame first, because an enemy's EXPOSED becomes active and removed objects are
 * destroyed only as a frame runs.
 */
#include "CombatFixture.hpp"
#include "core/Achievements.hpp"

namespace mb::test {
namespace {

using T = BuffDebuffType;
using E = ObserverManager::EventType;

class StatusApplication : public CombatFixture {};

// An EXPOSED that has not become active yet.
class WaitingExposed final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(WaitingExposed)
public:
    bool IsActive() const override { return false; }
};

TEST_F(StatusApplication, ANewDebuffOnAnEnemyIsMadeFromItsTemplateAndAnnounced) {
    TestCombatant* enemy = AddEnemy();
    // ONBUFFGAINED is listened for although it must not appear, so a debuff reported as a buff
    // would break the exact list below.
    Listen({Key(E::ONDEBUFFAPPLIED), Key(E::ONNONDISEASEDEBUFFAPPLIED), Key(E::ONBUFFGAINED),
            Key(E::ONBUFFDEBUFFUPDATED, enemy->id, "FEEBLE"), Key(E::ONBUFFDEBUFFUPDATED)});
    enemy->ApplyBuffDebuff(T::FEEBLE, 2);
    ASSERT_EQ(enemy->buffDebuffs.size(), 1u);
    CharacterBuffDebuff* feeble = enemy->buffDebuffs[0];
    EXPECT_EQ(feeble->type, T::FEEBLE);
    EXPECT_EQ(feeble->X, 2);
    EXPECT_EQ(feeble->character.get(), enemy);
    EXPECT_TRUE(feeble->isDebuff);
    EXPECT_EQ(feeble->gameObject().parent(), &enemy->gameObject());
    EXPECT_EQ(Keys(), (std::vector{Key(E::ONDEBUFFAPPLIED), Key(E::ONNONDISEASEDEBUFFAPPLIED),
                                   "ONBUFFDEBUFFUPDATED" + std::to_string(enemy->id) + "FEEBLE",
                                   Key(E::ONBUFFDEBUFFUPDATED)}));
    EXPECT_EQ((*events)[0].data.AsObject(), enemy);
    // Posts come in a fixed order: the general debuff events, then the update keyed by character
    // and status, then the plain update. The keyed one carries the stack count.
    EXPECT_EQ((*events)[2].data.AsInt(), 2);
}

TEST_F(StatusApplication, ASecondApplicationStacksOntoTheSameObject) {
    TestCombatant* enemy = AddEnemy();
    enemy->ApplyBuffDebuff(T::FEEBLE, 2);
    CharacterBuffDebuff* first = enemy->buffDebuffs[0];
    Listen({Key(E::ONBUFFDEBUFFUPDATED, enemy->id, "FEEBLE")});
    enemy->ApplyBuffDebuff(T::FEEBLE, 3);
    ASSERT_EQ(enemy->buffDebuffs.size(), 1u);
    EXPECT_EQ(enemy->buffDebuffs[0].get(), first);
    EXPECT_EQ(first->X, 5);
    // The update reports the new total of 5 and not the 3 just added.
    EXPECT_EQ(events->back().data.AsInt(), 5);
}

// The limit holds in both directions: 990 + 20 stops at 999, and -990 - 20 stops at -999.
TEST_F(StatusApplication, StacksAreClampedToNineHundredNinetyNine) {
    TestCombatant* enemy = AddEnemy();
    enemy->ApplyBuffDebuff(T::FEEBLE, 990);
    enemy->ApplyBuffDebuff(T::FEEBLE, 20);
    EXPECT_EQ(enemy->buffDebuffs[0]->X, 999);
    enemy->ApplyBuffDebuff(T::THORN, -990);
    enemy->ApplyBuffDebuff(T::THORN, -20);
    EXPECT_EQ(enemy->GetBuffDebuffFromType(T::THORN)->X, -999);
}

// Every blocked application costs one barrier stack. In the last row the first stack stops FEEBLE
// and the second stops the EXPOSED that the relic lays in answer, so nothing lands and the barrier
// is gone.
TEST_F(StatusApplication, ABarrierBlocksADebuffAndCountsDown) {
    struct Case {
        const char* name;
        int barrierStacks;
        bool feebleHeldBefore;
        bool blackBelt;
        int feebleAfter;  // 0: none
        bool exposedAfter;
        int barrierAfter;  // 0: gone
    };
    const Case cases[] = {
        {"a new debuff is blocked", 1, false, false, 0, false, 0},
        {"a stack onto a held debuff is blocked", 2, true, false, 1, false, 1},
        {"black belt still lays exposed", 1, false, true, 0, true, 0},
        {"a second barrier stack blocks that exposed too", 2, false, true, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework prepares the fixture once per test, so each row rebuilds it by hand.
        // Pointers from the row before are dead after this, and the enemy has to be made anew.
        TearDown();
        SetUp();
        TestCombatant* enemy = AddEnemy();
        // Laid before the barrier, which would otherwise block it and lose a stack during
        // preparation.
        if (c.feebleHeldBefore) enemy->ApplyBuffDebuff(T::FEEBLE, 1);
        enemy->ApplyBuffDebuff(T::BARRIER, c.barrierStacks);
        if (c.blackBelt) GiveRelic("BLACKBELT", 0);
        // Listening starts after the preparation, so the earlier applications do not appear among
        // the events.
        Listen({Key(E::ONBUFFDEBUFFUPDATED, enemy->id, "FEEBLE"), Key(E::ONDEBUFFAPPLIED)});
        enemy->ApplyBuffDebuff(T::FEEBLE, 1);
        const CharacterBuffDebuff* feeble = enemy->GetBuffDebuffFromType(T::FEEBLE);
        EXPECT_EQ(feeble ? feeble->X : 0, c.feebleAfter);
        RunFrame();  // an enemy's Exposed takes effect from its first run
        EXPECT_EQ(enemy->GetBuffDebuffFromType(T::EXPOSED) != nullptr, c.exposedAfter);
        const CharacterBuffDebuff* barrier = enemy->GetBuffDebuffFromType(T::BARRIER);
        EXPECT_EQ(barrier ? barrier->X : 0, c.barrierAfter);
        // A blocked stack still reports the status; a blocked new one reports nothing.
        EXPECT_EQ(Find(Key(E::ONBUFFDEBUFFUPDATED, enemy->id, "FEEBLE")) != nullptr, c.feebleHeldBefore);
        EXPECT_EQ(Find(Key(E::ONDEBUFFAPPLIED)) != nullptr, c.exposedAfter);
    }
}

TEST_F(StatusApplication, BuffsAndPowerPassABarrier) {
    TestCombatant* enemy = AddEnemy();
    enemy->ApplyBuffDebuff(T::BARRIER, 1);
    enemy->ApplyBuffDebuff(T::THORN, 2);
    enemy->ApplyBuffDebuff(T::POWER, 2);
    // No barrier is looked for with POWER, so even a negative amount passes.
    enemy->ApplyBuffDebuff(T::POWER, -3);
    EXPECT_EQ(enemy->GetBuffDebuffFromType(T::THORN)->X, 2);
    EXPECT_EQ(enemy->power->X, -1);
    EXPECT_EQ(enemy->GetBuffDebuffFromType(T::BARRIER)->X, 1);
    // A negative amount of a listed buff counts as a debuff and is blocked.
    enemy->ApplyBuffDebuff(T::THORN, -1);
    EXPECT_EQ(enemy->GetBuffDebuffFromType(T::THORN)->X, 2);
    // The last stack removes the barrier altogether, so the lookup gives null and not a status
    // with zero stacks.
    EXPECT_EQ(enemy->GetBuffDebuffFromType(T::BARRIER), nullptr);
}

TEST_F(StatusApplication, RelicsAndStatusesOfThePlayerChangeTheApplication) {
    struct Case {
        const char* name;
        const char* relic;
        bool catalyst;
        bool onPlayer;
        T type;
        int amount;
        int stacksAfter;  // 0: none
    };
    const Case cases[] = {
        {"spinach keeps exposed off the player", "SPINACH", false, true, T::EXPOSED, 1, 0},
        {"spinach does not guard enemies", "SPINACH", false, false, T::EXPOSED, 1, 1},
        {"magic mushroom keeps feeble off the player", "MAGICMUSHROOM", false, true, T::FEEBLE, 2, 0},
        {"catalyst adds a stack to a new enemy debuff", nullptr, true, false, T::FEEBLE, 2, 3},
        {"catalyst adds a stack to a grown enemy debuff", nullptr, true, false, T::CRIPPLED, 2, 3},
        {"catalyst leaves the player's debuffs", nullptr, true, true, T::FEEBLE, 2, 2},
        {"catalyst leaves enemy buffs", nullptr, true, false, T::THORN, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        TestCombatant* enemy = AddEnemy();
        Character* target = c.onPlayer ? static_cast<Character*>(player) : enemy;
        if (c.relic) GiveRelic(c.relic, 0);
        if (c.catalyst) player->ApplyBuffDebuff(T::CATALYST, 1);
        // Prepares a status that is already held with zero stacks, so that this row takes the
        // stacking path: 0 + 2 + 1 from the catalyst = 3.
        if (c.type == T::CRIPPLED) {
            target->ApplyBuffDebuff(T::CRIPPLED, 0);  // catalyst raises this one to 1
            target->GetBuffDebuffFromType(T::CRIPPLED)->X = 0;
        }
        target->ApplyBuffDebuff(c.type, c.amount);
        RunFrame();  // an enemy's Exposed takes effect from its first run
        const CharacterBuffDebuff* status = target->GetBuffDebuffFromType(c.type);
        EXPECT_EQ(status ? status->X : 0, c.stacksAfter);
        // A relic reports a proc only when it really kept the status off. The enemy row with
        // SPINACH therefore expects none.
        EXPECT_EQ(relicProcs->size(), c.relic && c.stacksAfter == 0 ? 1u : 0u);
    }
}

// The extra stack is added with its sign unchanged, so -2 + 1 = -1. The catalyst weakens a loss of
// POWER on an enemy.
TEST_F(StatusApplication, CatalystMovesANegativeBuffTowardZero) {
    TestCombatant* enemy = AddEnemy();
    player->ApplyBuffDebuff(T::CATALYST, 1);
    enemy->ApplyBuffDebuff(T::POWER, -2);
    EXPECT_EQ(enemy->power->X, -1);
}

// Each FEEBLE on the enemy is answered with one EXPOSED, the stacked one included, which gives two
// stacks and two procs. The one on the player adds neither.
TEST_F(StatusApplication, BlackBeltOnlyAnswersFeebleOnEnemies) {
    GiveRelic("BLACKBELT", 0);
    TestCombatant* enemy = AddEnemy();
    enemy->ApplyBuffDebuff(T::FEEBLE, 1);
    enemy->ApplyBuffDebuff(T::FEEBLE, 1);
    RunFrame();  // an enemy's Exposed takes effect from its first run
    EXPECT_EQ(enemy->GetBuffDebuffFromType(T::EXPOSED)->X, 2);
    player->ApplyBuffDebuff(T::FEEBLE, 1);
    EXPECT_EQ(player->GetBuffDebuffFromType(T::EXPOSED), nullptr);
    EXPECT_EQ(relicProcs->size(), 2u);
}

TEST_F(StatusApplication, SacrificeDoublesWhileBalanced) {
    fight->balanced = true;
    Listen({Key(E::ONSACRIFICEGAINED)});
    player->ApplyBuffDebuff(T::SACRIFICE, 5);
    EXPECT_EQ(player->GetBuffDebuffFromType(T::SACRIFICE)->X, 10);
    ASSERT_EQ(events->size(), 1u);
    // The event carries the doubled amount, so listeners must not double it again.
    EXPECT_EQ(events->front().data.AsInt(), 10);
}

// On the player, DISEASE and ARCHANGELSBLESSING post their own event once over two applications
// each. An exact list is compared, so a repeated post would fail here.
TEST_F(StatusApplication, EventsThatOnlyTheFirstApplicationPosts) {
    Listen({Key(E::ONDISEASEAPPLIED), Key(E::ONBUFFGAINED), Key(E::ONARCHANGELSBLESSINGGAINED)});
    player->ApplyBuffDebuff(T::DISEASE, 1);
    player->ApplyBuffDebuff(T::DISEASE, 1);
    player->ApplyBuffDebuff(T::OVERHEAL, 3);
    player->ApplyBuffDebuff(T::OVERHEAL, 3);
    player->ApplyBuffDebuff(T::ARCHANGELSBLESSING, 1);
    player->ApplyBuffDebuff(T::ARCHANGELSBLESSING, 1);
    EXPECT_EQ(Keys(), (std::vector{Key(E::ONDISEASEAPPLIED), Key(E::ONBUFFGAINED), Key(E::ONBUFFGAINED),
                                   Key(E::ONARCHANGELSBLESSINGGAINED), Key(E::ONBUFFGAINED)}));
}

TEST_F(StatusApplication, StatusEventsWithTheirKeysAndAmounts) {
    TestCombatant* enemy = AddEnemy();
    Listen({Key(E::ONCRIPPLEDAPPLIED), Key(E::ONDISEASEAPPLIED), Key(E::ONAURAGAINED),
            Key(E::ONPAINGAINED, player->id), Key(E::ONHOLYPOWERGAINED, player->id),
            Key(E::ONSACRIFICECONSUMED)});
    enemy->ApplyBuffDebuff(T::CRIPPLED, 1);
    enemy->ApplyBuffDebuff(T::DISEASE, 2);
    enemy->ApplyBuffDebuff(T::DISEASE, 3);  // on an enemy every stack is announced
    player->ApplyBuffDebuff(T::MIGHTAURA, 1);
    player->ApplyBuffDebuff(T::PAIN, 4);
    player->ApplyBuffDebuff(T::HOLYPOWER, 2);
    player->ApplyBuffDebuff(T::SACRIFICE, 6);
    player->ApplyBuffDebuff(T::SACRIFICE, -2);
    std::vector<std::pair<std::string, int>> seen;
    // Data that is not an integer is written as -1, as with CRIPPLED, so every event fits one
    // table.
    for (const PostedEvent& e : *events)
        seen.emplace_back(e.key, e.data.IsInt() ? e.data.AsInt() : -1);
    // DISEASE reports the amounts applied, 2 and then 3, and not the running total of 5. A
    // consumed SACRIFICE keeps its minus sign.
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{Key(E::ONCRIPPLEDAPPLIED), -1},
                                                              {Key(E::ONDISEASEAPPLIED), 2},
                                                              {Key(E::ONDISEASEAPPLIED), 3},
                                                              {Key(E::ONAURAGAINED), 1},
                                                              {Key(E::ONPAINGAINED, player->id), 4},
                                                              {Key(E::ONHOLYPOWERGAINED, player->id), 2},
                                                              {Key(E::ONSACRIFICECONSUMED), -2}}));
}

// Only enemies with a planned attack have a prediction to redo, so the idle one stays at zero.
TEST_F(StatusApplication, InvincibleMakesEnemiesRefreshTheirIntentions) {
    TestCombatant* planner = AddEnemy();
    TestCombatant* idle = AddEnemy();
    planner->hasNextAttack = true;
    player->ApplyBuffDebuff(T::INVINCIBLE, 1);
    player->ApplyBuffDebuff(T::INVINCIBLE, 1);  // only a new one changes the prediction
    EXPECT_EQ(planner->intentionUpdates, 1);
    EXPECT_EQ(idle->intentionUpdates, 0);
}

// This enemy has no toughness object, so the status falls back to the ordinary list and can be
// found there by type.
TEST_F(StatusApplication, ToughnessWithoutItsObjectIsAListedStatus) {
    TestCombatant* enemy = AddEnemy();
    ASSERT_EQ(enemy->toughness, nullptr);
    enemy->ApplyBuffDebuff(T::TOUGHNESS, 2);
    ASSERT_NE(enemy->GetBuffDebuffFromType(T::TOUGHNESS), nullptr);
    EXPECT_EQ(enemy->GetBuffDebuffFromType(T::TOUGHNESS)->X, 2);
}

TEST_F(StatusApplication, PowerStacksOntoTheCounterOutsideTheList) {
    ASSERT_NE(player->power, nullptr);
    EXPECT_EQ(player->power->character.get(), player);
    // Adds up the progress reported under one event name and ignores other names.
    struct PowerProgress final : Achievements {
        int reported = 0;
        void ReportProgress(std::string_view event, int amount) override {
            if (event == "PowerEvent") reported += amount;
        }
    };
    auto achievements = std::make_shared<PowerProgress>();
    Achievements::Install(achievements);
    Listen({Key(E::ONBUFFDEBUFFUPDATED, player->id, "POWER")});
    player->ApplyBuffDebuff(T::POWER, 3);
    player->ApplyBuffDebuff(T::POWER, -1);
    EXPECT_EQ(player->power->X, 2);
    EXPECT_TRUE(player->buffDebuffs.empty());
    // The lookup by type searches the list, so POWER is not found through it. Code that needs its
    // stacks has to read the power field.
    EXPECT_EQ(player->GetBuffDebuffFromType(T::POWER), nullptr);
    // Only gains count as progress: 3 is reported and the later -1 is not subtracted, although the
    // counter itself ends at 2.
    EXPECT_EQ(achievements->reported, 3);
    EXPECT_EQ(events->size(), 2u);
    EXPECT_TRUE(player->power->gameObject().activeSelf());
}

TEST_F(StatusApplication, AnInactiveExposedIsReportedAsNoneButStillStacks) {
    CharacterBuffDebuff::KindRegistry().SetProbe(T::EXPOSED,
                                                 [] { return std::make_unique<WaitingExposed>(); });
    // Templates are cleared so that the next EXPOSED is made from the replaced kind and not from
    // one built earlier.
    StatusTemplates::Clear();
    player->ApplyBuffDebuff(T::EXPOSED, 1);
    player->ApplyBuffDebuff(T::EXPOSED, 1);
    // Put back before the checks, because a failing ASSERT leaves the function and would otherwise
    // pass the replacement on to later tests.
    CharacterBuffDebuff::KindRegistry().SetProbe(T::EXPOSED, nullptr);
    EXPECT_EQ(player->GetBuffDebuffFromType(T::EXPOSED), nullptr);
    ASSERT_EQ(player->buffDebuffs.size(), 1u);
    // The second application found the inactive status and grew it, 1 + 1 = 2. Stacking therefore
    // cannot rely on the lookup by type, which reports none.
    EXPECT_EQ(player->buffDebuffs[0]->X, 2);
    // Nor does it raise the damage.
    TestCombatant* enemy = AddEnemy();
    player->TakeDamage(10, enemy, true, false);
    EXPECT_EQ(player->currentHealth, 90);
}

TEST_F(StatusApplication, AMissingTemplateStopsTheApplication) {
    TestCombatant* enemy = AddEnemy();
    EXPECT_THROW(enemy->ApplyBuffDebuff(T::JINX, 1), engine::ContentError);
    // The exception comes before anything is listed, so a failed application leaves the character
    // as it was.
    EXPECT_TRUE(enemy->buffDebuffs.empty());
}

TEST_F(StatusApplication, RemovalUnlistsAtOnceAndDestroysAtTheEndOfTheFrame) {
    TestCombatant* enemy = AddEnemy();
    enemy->ApplyBuffDebuff(T::FEEBLE, 1);
    enemy->ApplyBuffDebuff(T::THORN, 1);
    // An engine reference turns null once its object is destroyed, which lets the test tell
    // unlisted from destroyed.
    engine::Ref<CharacterBuffDebuff> feeble = enemy->GetBuffDebuffFromType(T::FEEBLE);
    Listen({Key(E::ONBUFFDEBUFFUPDATED)});
    enemy->RemoveBuffDebuff(feeble);
    // Removing null does nothing and posts nothing, so the single event below belongs to FEEBLE.
    enemy->RemoveBuffDebuff(nullptr);
    EXPECT_EQ(enemy->buffDebuffs.size(), 1u);
    EXPECT_NE(feeble, nullptr);
    ASSERT_EQ(events->size(), 1u);
    EXPECT_EQ(events->front().data.AsInt(), 0);
    RunFrame();
    EXPECT_EQ(feeble, nullptr);
}

TEST_F(StatusApplication, RemovingExposedFromThePlayerInHisTurnRefreshesIntentions) {
    TestCombatant* enemy = AddEnemy();
    enemy->hasNextAttack = true;
    fight->playerTurn = true;
    player->ApplyBuffDebuff(T::EXPOSED, 1);
    // Not active yet, so only the list holds it.
    player->RemoveBuffDebuff(player->buffDebuffs.back());
    // The count covers the application and the removal together, and one refresh is expected in
    // all.
    EXPECT_EQ(enemy->intentionUpdates, 1);
}

TEST_F(StatusApplication, RemoveAllClearsTheListAndTheCounters) {
    player->ApplyBuffDebuff(T::FEEBLE, 1);
    player->ApplyBuffDebuff(T::THORN, 2);
    player->ApplyBuffDebuff(T::POWER, 4);
    engine::Ref<CharacterBuffDebuff> thorn = player->GetBuffDebuffFromType(T::THORN);
    player->RemoveAllBuffDebuff();
    EXPECT_TRUE(player->buffDebuffs.empty());
    // The POWER counter belongs to the character for good. It is emptied and hidden while listed
    // statuses are destroyed, so the pointer is still valid a frame later.
    EXPECT_EQ(player->power->X, 0);
    EXPECT_FALSE(player->power->gameObject().activeSelf());
    RunFrame();
    EXPECT_EQ(thorn, nullptr);
    EXPECT_NE(player->power, nullptr);
}

// What counts as a debuff depends on the sign as well as the type: CRIPPLED at -1 stays, and POWER
// at -3 is raised to 0. Survivors keep their order in the list.
TEST_F(StatusApplication, RemoveAllDebuffsKeepsBuffsAndRaisesNegativePower) {
    TestCombatant* enemy = AddEnemy();
    enemy->ApplyBuffDebuff(T::FEEBLE, 1);
    enemy->ApplyBuffDebuff(T::THORN, 2);
    enemy->ApplyBuffDebuff(T::CRIPPLED, -1);  // a debuff with negative stacks is a buff
    enemy->ApplyBuffDebuff(T::POWER, -3);
    enemy->RemoveAllDebuffs();
    ASSERT_EQ(enemy->buffDebuffs.size(), 2u);
    EXPECT_EQ(enemy->buffDebuffs[0]->type, T::THORN);
    EXPECT_EQ(enemy->buffDebuffs[1]->type, T::CRIPPLED);
    EXPECT_EQ(enemy->power->X, 0);
    // The second pass shows the other side: with 3 stacks POWER is a buff and is left alone.
    enemy->ApplyBuffDebuff(T::POWER, 3);
    enemy->RemoveAllDebuffs();
    EXPECT_EQ(enemy->power->X, 3);
}

}  // namespace
}  // namespace mb::test
