/*
 * Checks how healing, armor, overheal and gold change a combatant, and which events, labels and
 * status counters follow. Tests usually write a starting value straight into a field, call the
 * method under test and read the result back. Those about events call Listen with their keys
 * first, because only later posts are recorded, and then read the records in posting order. Where
 * several cases share the same steps, a table drives them and SCOPED_TRACE names the failing row.
 */
#include "CombatFixture.hpp"

namespace mb::test {
namespace {

using T = BuffDebuffType;
using E = ObserverManager::EventType;

class HealArmorGold : public CombatFixture {};

TEST_F(HealArmorGold, HealIsCappedAndNeverLowersHealth) {
    struct Case {
        const char* name;
        int health;
        int maxHealthLoss;
        int heal;
        int healthAfter;
    };
    // The maximum is 100 before the loss. In the third row it drops to 70 while health stays at
    // 90, so a heal of 5 must leave 90 and not pull it down to 70. In the fourth, 60 + 20 would be
    // 80 and is cut to 70.
    const Case cases[] = {
        {"plain heal", 50, 0, 10, 60},
        {"capped at the maximum", 95, 0, 10, 100},
        {"maximum lowered below health: no loss", 90, 30, 5, 90},
        {"maximum lowered, health below it", 60, 30, 20, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new enemy for each row keeps a lowered maximum from carrying over to the next.
        TestCombatant* enemy = AddEnemy();
        enemy->currentHealth = c.health;
        enemy->LoseMaxHealth(c.maxHealthLoss);
        enemy->Heal(c.heal);
        EXPECT_EQ(enemy->currentHealth, c.healthAfter);
    }
}

TEST_F(HealArmorGold, PlayerHealReadsNecroticAndHolySymbol) {
    GiveCurse("NECROTIC");
    player->currentHealth = 50;
    player->Heal(10);
    // Under NECROTIC a heal of 10 restores 7, and the curse reports a single proc.
    EXPECT_EQ(player->currentHealth, 57);
    EXPECT_EQ(*curseProcs, std::vector<std::string>{"NECROTIC"});

    // The curse has to go first, or it would shrink the next heal as well. With HOLYSYMBOL, 95 +
    // 10 fills health to 100 and the 5 left over become overheal, mirrored in the X of the
    // OVERHEAL status.
    TakeCurses();
    GiveRelic("HOLYSYMBOL", 0);
    player->currentHealth = 95;
    player->Heal(10);
    EXPECT_EQ(player->currentHealth, 100);
    EXPECT_EQ(player->currentOverheal, 5);
    ASSERT_NE(player->GetBuffDebuffFromType(T::OVERHEAL), nullptr);
    EXPECT_EQ(player->GetBuffDebuffFromType(T::OVERHEAL)->X, 5);
}

TEST_F(HealArmorGold, HealPostsOnHealGainedWithTheCombatant) {
    TestCombatant* enemy = AddEnemy();
    Listen({Key(E::ONHEALGAINED, enemy->id)});
    enemy->currentHealth = 40;
    enemy->Heal(7);
    ASSERT_EQ(events->size(), 1u);
    EXPECT_EQ(events->front().data.AsObject(), enemy);
    // The number for an enemy's heal is looked up through the player.
    const std::vector<engine::Text*> shown = FloatingTexts(*player);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->text, "7");
    EXPECT_EQ(shown[0]->color, engine::Color::Hex(0x5fd068));
}

TEST_F(HealArmorGold, ArmorAndOverhealGainsAreCappedAndAnnounced) {
    Listen({Key(E::ONARMORGAINED), Key(E::ONARMORUPDATED, player->id), Key(E::ONOVERHEALGAINED)});
    player->GainArmor(990);
    player->GainArmor(20);
    // 990 + 20 is 1010, capped at 999, while armorUsed adds up the uncapped amounts.
    EXPECT_EQ(player->currentArmor, 999);
    EXPECT_EQ(fight->armorUsed, 1010);
    player->GainOverheal(1200);
    EXPECT_EQ(player->currentOverheal, 999);
    EXPECT_EQ(player->GetBuffDebuffFromType(T::OVERHEAL)->X, 999);
    EXPECT_EQ(Keys(),
              (std::vector{Key(E::ONARMORGAINED), Key(E::ONARMORUPDATED, player->id), Key(E::ONARMORGAINED),
                           Key(E::ONARMORUPDATED, player->id), Key(E::ONOVERHEALGAINED)}));
    // Index 2 is the second ONARMORGAINED. It carries the 20 asked for, not the 9 that fitted
    // under the cap.
    EXPECT_EQ((*events)[2].data.AsInt(), 20);

    // An enemy's armor gain is not a player armor event.
    events->clear();
    AddEnemy()->GainArmor(5);
    EXPECT_EQ(Find(Key(E::ONARMORGAINED)), nullptr);
}

TEST_F(HealArmorGold, OpponentTurnEndResetsArmorAndOverhealUnlessKept) {
    struct Case {
        const char* name;
        const char* relic;
        T status;
        int armorAfter;
        int overhealAfter;
    };
    // BARRIER stands for "no status" here and is never applied. Armor of 11 halves to 5, rounding
    // down. HOARDER spares only armor and PRESERVATION only overheal.
    const Case cases[] = {
        {"plain reset", nullptr, T::BARRIER, 0, 0},
        {"polished armor halves", "POLISHEDARMOR", T::BARRIER, 5, 0},
        {"hoarder keeps armor", nullptr, T::HOARDER, 11, 0},
        {"preservation keeps overheal", nullptr, T::PRESERVATION, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilding the fixture by hand gives each row a player without the relics and statuses
        // of the row before.
        TearDown();
        SetUp();
        if (c.relic) GiveRelic(c.relic, 0);
        if (c.status != T::BARRIER) player->ApplyBuffDebuff(c.status, 1);
        player->currentArmor = 11;
        // Overheal goes through GainOverheal rather than the field because that call also creates
        // the OVERHEAL status, whose presence is checked below.
        player->GainOverheal(4);
        player->EndOfOpponentTurn();
        EXPECT_EQ(player->currentArmor, c.armorAfter);
        EXPECT_EQ(player->currentOverheal, c.overhealAfter);
        EXPECT_EQ(player->GetBuffDebuffFromType(T::OVERHEAL) != nullptr, c.overhealAfter > 0);
    }
    // The hard resets know no exception.
    player->HardResetArmor();
    // The player of the last row still has PRESERVATION and 4 overheal, so this must clear what
    // the turn end spared.
    player->HardResetOverheal();
    EXPECT_EQ(player->currentArmor, 0);
    EXPECT_EQ(player->currentOverheal, 0);
}

TEST_F(HealArmorGold, GoldLossIsLimitedToTheGoldHeld) {
    player->GainGold(30);
    EXPECT_EQ(player->LoseGold(12), 12);
    // LoseGold returns what was really taken: 30 - 12 leaves 18, so asking for 50 yields 18.
    EXPECT_EQ(player->LoseGold(50), 18);
    EXPECT_EQ(player->goldAmount, 0);
}

TEST_F(HealArmorGold, InitializeGivesAFreshIdAndShowsTheNameInCapitals) {
    TestCombatant* enemy = AddEnemy();
    auto* label = engine::GameObject::Create("Name")->AddComponent<engine::Text>();
    // The label must be attached before Initialize, which writes the name into it.
    enemy->nameText = label;
    enemy->creatureName = "Bog Lurker";
    const int before = enemy->id;
    enemy->Initialize(true);
    EXPECT_EQ(enemy->id, before + 1);
    // idCounter holds the last id handed out, not the next free one.
    EXPECT_EQ(enemy->id, Character::idCounter);
    EXPECT_EQ(label->text, "BOG LURKER");
}

TEST_F(HealArmorGold, HealthTextShowsOverhealOnTopOfHealth) {
    auto* label = engine::GameObject::Create("Health")->AddComponent<engine::Text>();
    auto* overheal = engine::GameObject::Create("Overheal")->AddComponent<engine::Image>();
    player->healthBarText = label;
    player->overhealImage = overheal;
    player->currentHealth = 70;
    player->GainOverheal(6);
    // Overheal raises only the first figure, 70 + 6, and the maximum stays at 100.
    EXPECT_EQ(label->text, "76 / 100");
    EXPECT_TRUE(overheal->gameObject().activeSelf());
    player->HardResetOverheal();
    EXPECT_EQ(label->text, "70 / 100");
    EXPECT_FALSE(overheal->gameObject().activeSelf());
}

TEST_F(HealArmorGold, DebuffCountsFollowTheSignOfTheStacks) {
    TestCombatant* enemy = AddEnemy();
    enemy->ApplyBuffDebuff(T::FEEBLE, 2);
    enemy->ApplyBuffDebuff(T::CRIPPLED, 3);
    enemy->ApplyBuffDebuff(T::THORN, -4);  // a buff with negative stacks counts as a debuff
    // The unique count of 4 needs this one too: POWER below zero is a debuff like THORN.
    enemy->ApplyBuffDebuff(T::POWER, -2);
    EXPECT_EQ(enemy->GetUniqueDebuffCount(), 4);
    EXPECT_EQ(enemy->GetTotalDebuffCount(), 9);
}

TEST_F(HealArmorGold, ACopiedCombatantTemplateOwnsItsCopiedCounters) {
    engine::GameObject* tmpl = engine::GameObject::CreateTemplate("Lurker");
    auto* combatant = tmpl->AddComponent<TestCombatant>();
    combatant->power = engine::GameObject::Create("Power", tmpl)->AddComponent<Power>();
    combatant->toughness = engine::GameObject::Create("Toughness", tmpl)->AddComponent<Toughness>();
    auto* copy = engine::Instantiate(*tmpl)->GetComponent<TestCombatant>();
    ASSERT_NE(copy->power, nullptr);
    // The copied pointer must lead to the copy's own child. If it still led to the template's,
    // every copy would share one counter.
    EXPECT_EQ(&copy->power->gameObject(), copy->gameObject().Find("Power"));
    EXPECT_EQ(copy->power->character.get(), copy);
    EXPECT_EQ(copy->toughness->character.get(), copy);
    copy->ApplyBuffDebuff(BuffDebuffType::TOUGHNESS, 2);
    EXPECT_EQ(copy->toughness->X, 2);
    // TOUGHNESS with a counter attached adds to that counter and creates no entry in buffDebuffs.
    EXPECT_TRUE(copy->buffDebuffs.empty());
    EXPECT_EQ(combatant->toughness->X, 0);
}

TEST_F(HealArmorGold, TheHealthBarEasesTowardTheHealthShare) {
    auto* bar = engine::GameObject::Create("Bar")->AddComponent<engine::Image>();
    player->healthBarFill = bar;
    player->currentHealth = 40;
    float previous = bar->fillAmount;
    for (int i = 0; i < 30; ++i) {
        RunFrame();
        // The strict comparison fails a bar that jumps straight to its target, since the next
        // frame would bring no further drop.
        EXPECT_LT(bar->fillAmount, previous);
        previous = bar->fillAmount;
    }
    for (int i = 0; i < 600; ++i)
        RunFrame();
    // The target is 40 / 100. The easing has to land on it, as this comparison allows only
    // rounding error.
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.4f);
}

}  // namespace
}  // namespace mb::test
