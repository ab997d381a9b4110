/*
 * Sends single hits through Character::TakeDamage and checks what they leave behind: health,
 * armor, overheal, statuses, posted events and queued records. The table tests rebuild the whole
 * fixture for each row by calling TearDown and SetUp by hand, so nothing set up for one row
 * reaches the next. Within a row the order is fixed: prepare attacker and target, deal the hit,
 * compare. Events are recorded only for the keys passed to Listen beforehand, so some tests also
 * list keys that they expect to stay silent.
 */
#include <functional>

#include "CombatFixture.hpp"
#include "core/AdManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "engine/services/ScriptedAds.hpp"
#include "engine/services/Services.hpp"
#include "statuses/CommonStatuses.hpp"

namespace mb::test {
namespace {

using T = BuffDebuffType;
using E = ObserverManager::EventType;

class DamagePipeline : public CombatFixture {
protected:
    void TearDown() override {
        // The fixture is taken down first, while the installed services still exist. Reset then
        // drops the scripted advertisements, which would otherwise stay installed for the next row
        // or test.
        CombatFixture::TearDown();
        engine::Services::Reset();
    }
    // The run record says whether the revival was used; the advertisement is ready or not.
    void ScriptRevival(bool adReady, bool resurrected) {
        engine::GameObject* managers = engine::GameObject::Create("Managers");
        managers->AddComponent<SaveLoadManager>()->gameData.isResurrected = resurrected;
        AdManager* ads = managers->AddComponent<AdManager>();
        // InstallAds takes ownership and hands back the general interface; the cast is valid
        // because the object was created as ScriptedAds in the same expression.
        auto& scripted = static_cast<engine::ScriptedAds&>(
            engine::Services::InstallAds(std::make_unique<engine::ScriptedAds>()));
        // Readiness is stored per advertisement unit, so the AdManager has to exist before its id
        // can be scripted.
        scripted.SetReady(ads->rewardedAdUnitId, adReady);
        ads->initialized = true;
    }
};

// One hit and the state it leaves on the target. Rows that omit the last two fields expect armor
// and overheal to end at 0.
struct HitCase {
    const char* name;
    std::function<void(DamagePipeline&, Character& attacker, Character& target)> setUp;
    // Picks the direction of the hit: true for enemy against player, false for player against
    // enemy.
    bool enemyAttacks;
    int damage;
    bool isDirect;
    // Marks the amount as final: with it set, 10 damage on an exposed target costs 10 and not 15.
    bool damageCalculated;
    int healthAfter;
    int armorAfter = 0;
    int overhealAfter = 0;
};

TEST_F(DamagePipeline, EachModifierAloneAndInOrder) {
    // The bonus is a field of TestCombatant, so for an attacker of another type the cast gives
    // null and the setup changes nothing.
    const auto bonus = [](float b) {
        return [b](DamagePipeline&, Character& attacker, Character&) {
            if (auto* enemy = dynamic_cast<TestCombatant*>(&attacker)) enemy->additionalDamage = b;
        };
    };
    // The stacks are spread over the repeats of the attack: 5 stacks take 5 off a single hit, but
    // with 3 repeats about 1.67 off each, so 10 becomes 8.
    const auto crippled = [](int stacks, int repeats) {
        return [=](DamagePipeline&, Character& attacker, Character&) {
            attacker.ApplyBuffDebuff(T::CRIPPLED, stacks);
            if (auto* enemy = dynamic_cast<TestCombatant*>(&attacker)) enemy->nextAttackRepeats = repeats;
        };
    };
    const auto status = [](T type, int stacks) {
        return [=](DamagePipeline&, Character&, Character& target) {
            // A refused status can leave the list empty, and back() on an empty list is undefined,
            // hence the check below. The status just applied is the last one in the list.
            target.ApplyBuffDebuff(type, stacks);
            // Exposed takes effect from the end of an enemy turn on the player, from the first run
            // on an enemy; these hits come at once.
            if (auto* exposed = dynamic_cast<Exposed*>(
                    target.buffDebuffs.empty() ? nullptr : target.buffDebuffs.back().get()))
                exposed->Activate();
        };
    };
    // Runs two setups in the order given. Both are captured by copy because the returned function
    // outlives the parameters.
    const auto both = [](auto a, auto b) {
        return [=](DamagePipeline& f, Character& x, Character& y) {
            a(f, x, y);
            b(f, x, y);
        };
    };
    const auto defences = [](int armor, int overheal) {
        return [=](DamagePipeline&, Character&, Character& target) {
            target.currentArmor = armor;
            // Overheal goes through GainOverheal, which also creates the matching status; the
            // check keeps rows without overheal free of that call.
            if (overheal > 0) target.GainOverheal(overheal);
        };
    };
    const auto relic = [](const char* name) {
        return [name](DamagePipeline& f, Character&, Character&) { f.GiveRelic(name, 1); };
    };
    const auto nothing = [](DamagePipeline&, Character&, Character&) {};

    // Rounding: 10 + 1.4 costs 11, 10 + 1.5 costs 12. The bonus is rounded before exposed
    // multiplies: 11 x 1.5 = 16.5 costs 16, where 11.4 x 1.5 = 17.1 would cost 17. Exposed comes
    // before crippled: 10 x 1.5 - 5 = 10, where the other order would give 7.5. Absorption
    // follows: 10 against 4 armor and 3 overheal leaves 3 for health. Glass shield looks at what
    // armor let through: 9 - 5 = 4 becomes 1.
    const HitCase cases[] = {
        {"plain hit", nothing, true, 10, true, false, 90},
        {"difficulty bonus rounded", bonus(1.4f), true, 10, true, false, 89},
        {"bonus rounds half up", bonus(1.5f), true, 10, true, false, 88},
        {"exposed target", status(T::EXPOSED, 1), true, 10, true, false, 85},
        {"bonus before exposed", both(bonus(1.4f), status(T::EXPOSED, 1)), true, 10, true, false, 84},
        // (10 + 2) x 1.5 = 18, where exposing first would give 10 x 1.5 + 2 = 17.
        {"bonus before exposed, where the order shows", both(bonus(2), status(T::EXPOSED, 1)), true, 10, true,
         false, 82},
        {"crippled attacker, one repeat", crippled(5, 1), true, 10, true, false, 95},
        {"crippled attacker, three repeats", crippled(5, 3), true, 10, true, false, 92},
        {"crippled never below 0", crippled(20, 1), true, 10, true, false, 100},
        {"exposed before crippled", both(status(T::EXPOSED, 1), crippled(5, 1)), true, 10, true, false, 90},
        {"not direct skips every modifier", both(bonus(3), status(T::EXPOSED, 1)), true, 10, false, false,
         90},
        {"already calculated skips them", status(T::EXPOSED, 1), true, 10, true, true, 90},
        {"player attacker adds no bonus", bonus(3), false, 10, true, false, 90},
        {"crippled player attacker is not reduced", crippled(5, 1), false, 10, true, false, 90},
        {"invincible target", status(T::INVINCIBLE, 1), true, 10, true, false, 100},
        {"invincible also against status damage", status(T::INVINCIBLE, 1), true, 10, false, true, 100},
        {"armor absorbs first", defences(4, 0), true, 10, true, false, 94},
        {"armor absorbs all", defences(15, 0), true, 10, true, false, 100, 5},
        {"then overheal", defences(4, 3), true, 10, true, false, 97},
        {"overheal absorbs the rest", defences(4, 20), true, 10, true, false, 100, 0, 14},
        {"glass shield turns 5 into 1", relic("GLASSSHIELD"), true, 5, true, false, 99},
        {"glass shield leaves 6", relic("GLASSSHIELD"), true, 6, true, false, 94},
        {"glass shield leaves indirect loss", relic("GLASSSHIELD"), true, 3, false, true, 97},
        {"glass shield after armor", both(relic("GLASSSHIELD"), defences(5, 0)), true, 9, true, false, 99},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The test framework has already run SetUp once and runs TearDown once more at the end, so
        // taking down first keeps the calls paired for every row.
        TearDown();
        SetUp();
        TestCombatant* enemy = AddEnemy();
        // The casts give both branches the common type Character, without which the conditional
        // would not compile for two different classes.
        Character& attacker = c.enemyAttacks ? static_cast<Character&>(*enemy) : *player;
        Character& target = c.enemyAttacks ? static_cast<Character&>(*player) : *enemy;
        c.setUp(*this, attacker, target);
        target.TakeDamage(c.damage, &attacker, c.isDirect, c.damageCalculated);
        EXPECT_EQ(target.currentHealth, c.healthAfter);
        EXPECT_EQ(target.currentArmor, c.armorAfter);
        EXPECT_EQ(target.currentOverheal, c.overhealAfter);
    }
}

// Endure acts before armor: the full 12 becomes pain, and neither armor nor health is touched.
TEST_F(DamagePipeline, EndureTurnsADirectHitIntoPainAndLeavesArmor) {
    TestCombatant* enemy = AddEnemy();
    player->ApplyBuffDebuff(T::ENDURE, 1);
    player->currentArmor = 5;
    player->TakeDamage(12, enemy, true, false);
    EXPECT_EQ(player->currentHealth, 100);
    EXPECT_EQ(player->currentArmor, 5);
    // Stops the test here if the status is missing, since the next line dereferences it.
    ASSERT_NE(player->GetBuffDebuffFromType(T::PAIN), nullptr);
    EXPECT_EQ(player->GetBuffDebuffFromType(T::PAIN)->X, 12);

    // Indirect damage is not turned into pain, although Endure was applied: 5 armor absorbs its
    // part and the remaining 3 reach health, 100 - 3 = 97.
    player->TakeDamage(8, enemy, false, true);
    EXPECT_EQ(player->currentArmor, 0);
    EXPECT_EQ(player->currentHealth, 97);
}

TEST_F(DamagePipeline, LifeLinkSharesTheLossAmongLinkedEnemies) {
    struct Case {
        int damage;
        int share;
    };
    // Each of the three linked enemies loses the rounded share: 7 / 3 gives 2, and 2 / 3 gives 1
    // and not 0. The shares need not add up to the hit; 7 damage costs 6 in total.
    for (const Case c : {Case{7, 2}, Case{2, 1}}) {
        TearDown();
        SetUp();
        for (int i = 0; i < 3; ++i)
            AddEnemy()->ApplyBuffDebuff(T::LIFELINK, 1);
        AddEnemy(50);  // not linked
        // Listens on the enemy that is hit and on one that only shares, so that a direct event on
        // the second would show up.
        Listen({Key(E::DIRECTHPDAMAGETAKEN, enemies[0]->id), Key(E::DIRECTHPDAMAGETAKEN, enemies[1]->id)});
        enemies[0]->TakeDamage(c.damage, player, true, false);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(enemies[i]->currentHealth, 100 - c.share) << c.damage;
        EXPECT_EQ(enemies[3]->currentHealth, 50);
        // Only the enemy that was hit takes its share as direct damage.
        EXPECT_EQ(Keys(), (std::vector{Key(E::DIRECTHPDAMAGETAKEN, enemies[0]->id)}));
    }
}

// The saves are tried in a fixed order: divine intervention, sea star, revival by advertisement,
// death. Each row disables the earlier ones to reach the next.
TEST_F(DamagePipeline, LethalLossOnThePlayerIsRoutedToTheFirstSave) {
    struct Case {
        const char* name;
        int auras;
        // 1 is a sea star still ready, 0 one that is held but used up.
        int seaStarX;  // -1: not held
        bool enemyTurn;
        bool adReady;
        bool resurrected;
        int healthAfter;
        bool invincible;
        bool popup;
        int deaths;
    };
    const Case cases[] = {
        {"divine intervention with all six auras", 6, 1, false, true, false, 0, false, false, 0},
        {"five auras fall through to the sea star", 5, 1, false, true, false, 33, false, false, 0},
        {"sea star in the enemy turn also gives invincible", 0, 1, true, true, false, 33, true, false, 0},
        {"a used sea star falls through to the revival", 0, 0, false, true, false, 0, false, true, 0},
        {"the revival needs a ready advertisement", 0, -1, false, false, false, 0, false, false, 1},
        {"the revival is offered once per run", 0, -1, false, true, true, 0, false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        TestCombatant* enemy = AddEnemy();
        bool rescued = false;
        // Replaces the status kind with one whose Proc only raises a flag. Health therefore stays
        // at 0 in the first row, as nothing heals the player.
        CharacterBuffDebuff::KindRegistry().SetProbe(T::DIVINEINTERVENTION, [&rescued] {
            struct Rescue final : CharacterBuffDebuff {
                bool* rescued = nullptr;
                // The copy keeps the same flag pointer, so it does not matter whether the original
                // or a clone runs Proc.
                std::unique_ptr<engine::Component> Clone() const override {
                    return std::make_unique<Rescue>(*this);
                }
                void Proc() override { *rescued = true; }
            };
            auto kind = std::make_unique<Rescue>();
            kind->rescued = &rescued;
            return kind;
        });
        // Templates made before the probe was set would not be Rescue objects, so they go before
        // the status is applied.
        StatusTemplates::Clear();
        // Held in every row, so the number of auras alone decides whether it acts.
        player->ApplyBuffDebuff(T::DIVINEINTERVENTION, 1);
        const T auras[] = {T::HEALAURA,  T::AVENGERAURA, T::WISDOMAURA,
                           T::MIGHTAURA, T::HOLYAURA,    T::ENERGYAURA};
        for (int i = 0; i < c.auras; ++i)
            player->ApplyBuffDebuff(auras[i], 1);
        if (c.seaStarX >= 0) GiveRelic("SEASTAR", c.seaStarX);
        fight->enemyTurn = c.enemyTurn;
        ScriptRevival(c.adReady, c.resurrected);

        // 130 exceeds the 100 health of the unarmored player, so the loss is lethal.
        player->TakeDamage(130, enemy, true, false);
        // The probe refers to the local flag and has to be removed before the flag goes out of
        // scope.
        CharacterBuffDebuff::KindRegistry().SetProbe(T::DIVINEINTERVENTION, nullptr);

        EXPECT_EQ(rescued, c.auras == 6);
        EXPECT_EQ(player->currentHealth, c.healthAfter);
        EXPECT_EQ(player->GetBuffDebuffFromType(T::INVINCIBLE) != nullptr, c.invincible);
        // The offer carries the size of the lethal hit; -1 means that none was made.
        EXPECT_EQ(player->revivalOffered, c.popup ? 130.0f : -1.0f);
        EXPECT_EQ(player->deaths, c.deaths);
        // An expected health of 33 marks the two rows where the sea star saves the player, and
        // there it must act exactly once.
        EXPECT_EQ(std::count(relicProcs->begin(), relicProcs->end(), "SEASTAR"), c.healthAfter == 33 ? 1 : 0);
    }
}

TEST_F(DamagePipeline, EnemyAtZeroHealthDiesOnceAndADeadCombatantLosesNothing) {
    TestCombatant* enemy = AddEnemy(10);
    enemy->TakeDamage(25, player, true, false);
    EXPECT_EQ(enemy->currentHealth, 0);
    EXPECT_EQ(enemy->deaths, 1);
    // Listening starts after the kill, so whatever is recorded comes from the second hit.
    Listen({Key(E::HPDAMAGETAKEN, enemy->id)});
    enemy->TakeDamage(5, player, true, false);
    enemy->Heal(5);
    enemy->ApplyBuffDebuff(T::FEEBLE, 1);
    EXPECT_EQ(enemy->deaths, 1);
    EXPECT_EQ(enemy->currentHealth, 0);
    EXPECT_TRUE(enemy->buffDebuffs.empty());
    EXPECT_TRUE(events->empty());
}

TEST_F(DamagePipeline, ADirectHitPostsItsEventsInOrder) {
    TestCombatant* enemy = AddEnemy();
    player->currentArmor = 4;
    // Listed in the expected order: armor, then the health loss, then the direct hit as a whole.
    // Events about giving damage use the attacker's id.
    Listen({Key(E::ONARMORUPDATED, player->id), Key(E::HPDAMAGETAKEN, player->id),
            Key(E::DIRECTHPDAMAGETAKEN, player->id), Key(E::DIRECTHPDAMAGEGIVEN, enemy->id),
            Key(E::DIRECTDAMAGETAKEN, player->id), Key(E::DIRECTDAMAGETAKEN),
            Key(E::DIRECTDAMAGEGIVEN, enemy->id)});
    player->TakeDamage(10, enemy, true, false);
    EXPECT_EQ(Keys(),
              (std::vector{Key(E::ONARMORUPDATED, player->id), Key(E::HPDAMAGETAKEN, player->id),
                           Key(E::DIRECTHPDAMAGETAKEN, player->id), Key(E::DIRECTHPDAMAGEGIVEN, enemy->id),
                           Key(E::DIRECTDAMAGETAKEN, player->id), Key(E::DIRECTDAMAGETAKEN),
                           Key(E::DIRECTDAMAGEGIVEN, enemy->id)}));
    // 10 - 4 armor = 6, and the amounts report this loss, not the original 10. The
    // DIRECTDAMAGETAKEN without an id carries the character that was hit instead of a number.
    EXPECT_EQ(Find(Key(E::HPDAMAGETAKEN, player->id))->data.AsInt(), 6);
    EXPECT_EQ(Find(Key(E::DIRECTDAMAGETAKEN, player->id))->data.AsInt(), 6);
    EXPECT_EQ(Find(Key(E::DIRECTDAMAGETAKEN))->data.AsObject(), player);
    EXPECT_EQ(Find(Key(E::DIRECTDAMAGEGIVEN, enemy->id))->data.AsInt(), 6);
}

TEST_F(DamagePipeline, AZeroHitWithoutArmorCountsAsFullyBlocked) {
    TestCombatant* enemy = AddEnemy();

    Listen({Key(E::DIRECTDAMAGETAKEN, player->id), Key(E::HPDAMAGETAKEN, player->id)});
    // The hit still posts its direct damage event, with 0 as the amount, but no health event,
    // because no health was lost.
    player->TakeDamage(0, enemy, true, true);
    EXPECT_EQ(player->fullyBlockedAttackCount, 1);
    EXPECT_EQ(fight->shieldDamageAnimations, 1);
    EXPECT_EQ(Keys(), (std::vector{Key(E::DIRECTDAMAGETAKEN, player->id)}));
    EXPECT_EQ(events->front().data.AsInt(), 0);
}

TEST_F(DamagePipeline, IndirectDamagePostsOnlyTheHealthLoss) {
    TestCombatant* enemy = AddEnemy();
    Listen({Key(E::HPDAMAGETAKEN, enemy->id), Key(E::DIRECTHPDAMAGETAKEN, enemy->id),
            Key(E::DIRECTDAMAGETAKEN, enemy->id), Key(E::DIRECTDAMAGETAKEN)});
    enemy->TakeDamage(4, player, false, true);
    EXPECT_EQ(Keys(), (std::vector{Key(E::HPDAMAGETAKEN, enemy->id)}));
}

TEST_F(DamagePipeline, ThornAnswersOnlyDirectHitsThroughTheQueue) {
    TestCombatant* enemy = AddEnemy();
    // Thorn does not strike back inside TakeDamage. It asks the queue for a record aimed at the
    // attacker, and the checks below read that request.
    enemy->ApplyBuffDebuff(T::THORN, 3);
    enemy->TakeDamage(5, player, false, true);
    EXPECT_TRUE(queue->records.empty());
    enemy->TakeDamage(5, player, true, false);
    ASSERT_EQ(queue->records.size(), 1u);
    const test::RecordingQueue::Record& record = queue->records[0];
    EXPECT_EQ(record.target, player);
    // Placed at the head, so the answer comes before whatever is already waiting.
    EXPECT_TRUE(record.addFirst);
    EXPECT_EQ(record.callbackObject, enemy->GetBuffDebuffFromType(T::THORN));
    EXPECT_EQ(record.callbackMethodName, "Proc");
    ASSERT_EQ(record.effects.size(), 1u);
    EXPECT_EQ(record.effects[0]->targetType, CardEffect::TargetType::PICKEDTARGET);
    EXPECT_EQ(record.effects[0]->effectType, CardEffect::EffectType::DAMAGE);
    EXPECT_EQ(record.effects[0]->value, "3");
}

TEST_F(DamagePipeline, AHitArmorTakesWholeKeepsTheOverhealStatus) {
    TestCombatant* enemy = AddEnemy();
    player->GainOverheal(5);
    player->currentArmor = 10;
    // Armor takes all 4 and drops to 6, so the overheal and its status must stay at 5.
    player->TakeDamage(4, enemy, true, false);
    EXPECT_EQ(player->currentOverheal, 5);
    ASSERT_NE(player->GetBuffDebuffFromType(T::OVERHEAL), nullptr);
    EXPECT_EQ(player->GetBuffDebuffFromType(T::OVERHEAL)->X, 5);

    player->TakeDamage(8, enemy, true, false);  // 6 armor, 2 overheal
    EXPECT_EQ(player->GetBuffDebuffFromType(T::OVERHEAL)->X, 3);
    // Uses up exactly the 3 that are left: the status disappears at 0 and health is still
    // untouched.
    player->TakeDamage(3, enemy, true, false);
    EXPECT_EQ(player->currentOverheal, 0);
    EXPECT_EQ(player->GetBuffDebuffFromType(T::OVERHEAL), nullptr);
    EXPECT_EQ(player->currentHealth, 100);
}

}  // namespace
}  // namespace mb::test
