// The conditions that let an effect apply and the actions of CUSTOM effect ids, on two training
// enemies.
#include "CardRulesFixture.hpp"

#include <functional>

#include "combat/EffectRules.hpp"

using namespace mb;
using namespace mb::test;
using Event = ObserverManager::EventType;
using E = CardEffect::EffectType;
using T = CardEffect::TargetType;
using S = BuffDebuffType;

namespace {

using F = CardRulesFixture;

// One row of the Condition suite: the text to test, the state to set up first and the answer
// expected. `after` defaults to a lambda that does nothing, so a row gives it only to look at what
// testing the condition changed, as the smite rows do.
struct ConditionCase {
    const char* label;
    // Matched with its case: "adjudicate" fails at 29 PAIN, while "Adjudicate" is no known
    // condition and therefore holds.
    const char* condition;
    // Runs inside the test body, once a fight exists. It takes no arguments, so the rows reach the
    // player and the enemies through the fixture's static accessors.
    std::function<void()> arrange;
    bool holds;
    // What the test left behind, when it leaves anything.
    std::function<void()> after = [] {};
};

// GoogleTest finds this by argument-dependent lookup and prints the label in its messages instead
// of the struct's raw bytes.
void PrintTo(const ConditionCase& c, std::ostream* os) {
    *os << c.label;
}

class Condition : public CardRulesFixture, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(Condition, HoldsExactlyWhenItsTestPasses) {
    const ConditionCase& c = GetParam();
    c.arrange();
    // Called directly, without playing a card. The call can change the fight, since smite pays its
    // stacks here, so it is made just once before `after` looks at what is left.
    EXPECT_EQ(EffectRules::ConditionHolds(c.condition, Target()), c.holds);
    c.after();
}

void Give(S type, int amount) {
    F::Player().ApplyBuffDebuff(type, amount);
}

// The table is built during static initialization, before a game is booted, so a row may touch the
// fight only inside its lambdas. Limits are tested from both sides: 29 and 30 PAIN, 29 and 30
// health. Smite costs five SACRIFICE: 7 leaves 2, while 4 is too few and stays 4.
const std::vector<ConditionCase> kConditions = {
    {"False", "false", [] {}, false},
    {"AnyOtherTextHolds", "Adjudicate", [] {}, true},
    {"AdjudicateBelowThirtyPain", "adjudicate", [] { F::Target()->ApplyBuffDebuff(S::PAIN, 29); }, false},
    {"AdjudicateAtThirtyPain", "adjudicate", [] { F::Target()->ApplyBuffDebuff(S::PAIN, 30); }, true},
    {"SmiteSpendsFiveSacrifice", "smite", [] { Give(S::SACRIFICE, 7); }, true,
     [] { EXPECT_EQ(F::Stacks(&F::Player(), S::SACRIFICE), 2); }},
    {"SmiteWithTooLittleSacrificeSpendsNothing", "smite", [] { Give(S::SACRIFICE, 4); }, false,
     [] { EXPECT_EQ(F::Stacks(&F::Player(), S::SACRIFICE), 4); }},
    {"Below30hpAt29", "below30hp", [] { F::Player().currentHealth = 29; }, true},
    {"Below30hpAt30", "below30hp", [] { F::Player().currentHealth = 30; }, false},
    {"AtLeast1AuraWithNone", "atleast1aura", [] {}, false},
    {"AtLeast1AuraWithOne", "atleast1aura", [] { Give(S::HOLYAURA, 1); }, true},
    {"NoAurasWithNone", "noauras", [] {}, true},
    {"NoAurasWithOne", "noauras", [] { Give(S::MIGHTAURA, 1); }, false},
    {"SixUniqueAurasWithAll", "6uniqueauras", [] { F::Player().GainAllAuras(); }, true},
    {"SixUniqueAurasWithFive", "6uniqueauras",
     [] {
         // GainAllAuras gives six kinds, so taking HEALAURA away leaves five, one short of what
         // the condition asks for.
         F::Player().GainAllAuras();
         F::Player().RemoveBuffDebuff(F::Player().GetBuffDebuffFromType(S::HEALAURA));
     },
     false},
    {"HasHealAura", "hasHealAura", [] { Give(S::HEALAURA, 1); }, true},
    {"HasAvengerAura", "hasAvengerAura", [] { Give(S::AVENGERAURA, 1); }, true},
    {"HasWisdomAura", "hasWisdomAura", [] { Give(S::WISDOMAURA, 1); }, true},
    {"HasMightAura", "hasMightAura", [] { Give(S::MIGHTAURA, 1); }, true},
    {"HasHolyAura", "hasHolyAura", [] { Give(S::HOLYAURA, 1); }, true},
    {"HasEnergyAura", "hasEnergyAura", [] { Give(S::ENERGYAURA, 1); }, true},
    {"HasAnAuraOfAnotherKind", "hasEnergyAura", [] { Give(S::HOLYAURA, 1); }, false},
    {"Overhealed", "overhealed", [] { Give(S::OVERHEAL, 3); }, true},
    {"NotOverhealed", "overhealed", [] {}, false},
    {"ArchangelsBlessing", "archangelsblessing", [] { Give(S::ARCHANGELSBLESSING, 1); }, true},
};

INSTANTIATE_TEST_SUITE_P(Table, Condition, ::testing::ValuesIn(kConditions),
                         [](const ::testing::TestParamInfo<ConditionCase>& info) {
                             // The label becomes part of the test's name, so it must be unique in
                             // the table and hold only letters, digits and underscores.
                             return std::string(info.param.label);
                         });

class EffectRulesTest : public CardRulesFixture {
public:
    // Changes the effect it is given and returns the same pointer, so pass a fresh effect when the
    // unconditional one is still needed. The flag and the text are set together.
    static std::shared_ptr<CardEffect> Conditional(std::shared_ptr<CardEffect> effect,
                                                   const std::string& condition) {
        effect->hasCondition = true;
        effect->condition = condition;
        return effect;
    }
    // The action is chosen by customId alone; a caller whose id also reads a value sets it
    // afterwards, as the LOSEMAXHP test does.
    static std::shared_ptr<CardEffect> Custom(const std::string& id, T target = T::PICKEDTARGET) {
        auto effect = MakeEffect(E::CUSTOM, target, "");
        effect->customId = id;
        return effect;
    }
};

// The first effect finds 7 SACRIFICE, pays 5 and gives 5 armor. The second finds only 2 and is
// skipped. If both were judged by the starting 7, the armor would be 10.
TEST_F(EffectRulesTest, EachSmiteEffectIsTestedAgainstWhatTheEarlierOnesLeft) {
    Player().ApplyBuffDebuff(S::SACRIFICE, 7);
    GiveCard(MakeCard({Conditional(MakeEffect(E::ARMOR, T::SELF, "5"), "smite"),
                       Conditional(MakeEffect(E::ARMOR, T::SELF, "5"), "smite")}))
        ->PlayCard(&Player());
    RunUntilSettled();
    EXPECT_EQ(Player().currentArmor, 5);
    EXPECT_EQ(Stacks(&Player(), S::SACRIFICE), 2);
}

// The time between EARLYONCARDUSE and ONCARDUSE shows how long the effects took. The skipped
// effect would give 10 armor three times, so a total of 1 proves that none of its repeats ran.
TEST_F(EffectRulesTest, AFailedConditionSkipsEveryRepeatAndCostsNoTime) {
    Listen({Event::EARLYONCARDUSE, Event::ONCARDUSE});
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<CardEffect>> effects;
        int frames;
        int armor;
    };
    const std::vector<Case> cases = {
        {"a skipped second effect does not wait",
         {MakeEffect(E::ARMOR, T::SELF, "1"), Conditional(MakeEffect(E::ARMOR, T::SELF, "10", 3), "false")},
         0,
         1},
        {"after a skipped first effect the second still waits",
         {Conditional(MakeEffect(E::ARMOR, T::SELF, "10", 3), "false"), MakeEffect(E::ARMOR, T::SELF, "1")},
         9,
         1},
    };
    for (const Case& c : cases) {
        // The cases share one fight. FrameOf returns the first match in the log, and armor adds
        // up, so both must be cleared before the next card.
        log->clear();
        Player().HardResetArmor();
        GiveCard(MakeCard(c.effects))->PlayCard(&Player());
        RunUntilSettled();
        EXPECT_EQ(FrameOf("ONCARDUSE") - FrameOf("EARLYONCARDUSE"), c.frames) << c.name;
        EXPECT_EQ(Player().currentArmor, c.armor) << c.name;
    }
}

struct CustomCase {
    const char* label;
    const char* id;
    std::function<void()> arrange;
    // Receives the played card because some ids rewrite its effects; the rest of the fight is read
    // through static accessors.
    std::function<void(F& f, CardObject& played)> check;
};

void PrintTo(const CustomCase& c, std::ostream* os) {
    *os << c.label;
}

// Derives from EffectRulesTest rather than from the plain fixture to have Custom at hand.
class CustomId : public EffectRulesTest, public ::testing::WithParamInterface<CustomCase> {};

// Each id is the first effect of a card aimed at the left enemy; a hit of value 0 follows it, for
// the ids that set the next effect's value.
TEST_P(CustomId, ActsAsItsIdSays) {
    const CustomCase& c = GetParam();
    c.arrange();
    // The custom effect has index 0 and the hit index 1, which is why the rows read Effect(...,
    // 1).
    CardObject* card = GiveCard(MakeCard({Custom(c.id), MakeEffect(E::DAMAGE, T::PICKEDTARGET, "0")}));
    card->PlayCard(Target());
    RunUntilSettled();
    c.check(*this, *card);
}

const std::vector<CustomCase> kCustomIds = {
    {"PurgeWhileOverhealedHitsForHalfTheTargetsHealth", "PURGE", [] { Give(S::OVERHEAL, 5); },
     [](F&, CardObject& played) {
         // Half of 30 health is 15. The new value is written both to the card and to its
         // copyOfCard, so both are checked.
         EXPECT_EQ(F::Lost(F::Target()), 15);
         EXPECT_EQ(F::Effect(played.card, 1).value, "15");
         EXPECT_EQ(F::Effect(played.copyOfCard, 1).value, "15");
     }},
    {"PurgeOtherwiseEmptiesTheHit", "PURGE", [] { F::Target()->currentHealth = 20; },
     [](F&, CardObject& played) {
         EXPECT_EQ(F::Target()->currentHealth, 20);
         EXPECT_EQ(F::Effect(played.card, 1).value, "");
     }},
    {"BurnSinsHitsForTwiceThePainAndTakesIt", "BURNSINS", [] { F::Target()->ApplyBuffDebuff(S::PAIN, 4); },
     [](F&, CardObject& played) {
         // The hit is worth twice the stacks, 4 * 2 = 8, so PAIN has to be read before it is
         // taken. Afterwards the status is gone altogether, not kept at zero.
         EXPECT_EQ(F::Lost(F::Target()), 8);
         EXPECT_EQ(F::Target()->GetBuffDebuffFromType(S::PAIN), nullptr);
         EXPECT_EQ(F::Effect(played.card, 1).value, "8");
     }},
    {"BurnSinsWithoutPainEmptiesTheHit", "BURNSINS", [] {},
     [](F&, CardObject& played) {
         EXPECT_EQ(F::Lost(F::Target()), 0);
         EXPECT_EQ(F::Effect(played.card, 1).value, "");
     }},
    {"EvangelizeTheTarget", "EVANGELIZE", [] {},
     [](F&, CardObject&) {
         EXPECT_TRUE(F::Target()->evangelized);
         EXPECT_FALSE(F::Other()->evangelized);
     }},
    {"RemoveAuras", "REMOVEAURAS",
     [] {
         // Two kinds with different stack counts, so the row fails if only one kind is removed or
         // only one stack of each.
         Give(S::HOLYAURA, 1);
         Give(S::MIGHTAURA, 2);
     },
     [](F&, CardObject&) { EXPECT_EQ(F::Player().GetUniqueAuraCount(), 0); }},
    {"RandomAura", "RANDOMAURA", [] {},
     [](F&, CardObject&) { EXPECT_EQ(F::Player().GetUniqueAuraCount(), 1); }},
    {"GainAllAuras", "GAINALLAURAS", [] {},
     [](F&, CardObject&) { EXPECT_EQ(F::Player().GetUniqueAuraCount(), 6); }},
    {"DivinePurposeDrawsAtTheCardsOwnCost", "DIVINEPURPOSE", [] {},
     [](F&, CardObject&) {
         // An assertion that stops the row, because HandAt(5) throws when there is no sixth card.
         ASSERT_EQ(F::Board().GetCurrentHandSize(), 6);
         EXPECT_EQ(F::HandAt(5)->copyOfCard->energyCost, 1);
     }},
    {"DivinePurposeWithAllAurasDrawsForFree", "DIVINEPURPOSE", [] { F::Player().GainAllAuras(); },
     [](F&, CardObject&) {
         ASSERT_EQ(F::Board().GetCurrentHandSize(), 6);
         // The same draw costs 1 without the auras. The reduced cost is read from copyOfCard, the
         // copy belonging to this hand card.
         EXPECT_EQ(F::HandAt(5)->copyOfCard->energyCost, 0);
     }},
    {"DrawRandomPainGivesAFreeDepletingPainCard", "DRAWRANDOMPAIN", [] {},
     [](F&, CardObject&) {
         ASSERT_EQ(F::Board().GetCurrentHandSize(), 6);
         const CardObject* drawn = F::HandAt(5);
         EXPECT_EQ(drawn->card->build, Card::Build::MULTICAST_ARMOR_PAIN);
         EXPECT_EQ(drawn->copyOfCard->energyCost, 0);
         EXPECT_TRUE(drawn->copyOfCard->deplete);
     }},
    {"Balance", "BALANCE", [] {}, [](F&, CardObject&) { EXPECT_TRUE(F::Board().isBalanced); }},
    {"GodsWill", "GODSWILL", [] {}, [](F&, CardObject&) { EXPECT_TRUE(F::Board().godsWill); }},
    {"RemoveAllDebuffsOfTheTarget", "REMOVEALLDEBUFFS",
     [] {
         // Both enemies get the debuff, so the one still on the other enemy shows that only the
         // picked target is cleared.
         F::Target()->ApplyBuffDebuff(S::FEEBLE, 2);
         F::Other()->ApplyBuffDebuff(S::FEEBLE, 2);
     },
     [](F&, CardObject&) {
         EXPECT_EQ(F::Target()->GetUniqueDebuffCount(), 0);
         EXPECT_EQ(F::Other()->GetUniqueDebuffCount(), 1);
     }},
    {"AnUnknownIdDoesNothing", "NOTANID", [] {}, [](F&, CardObject&) { EXPECT_EQ(F::Lost(F::Target()), 0); }},
};

INSTANTIATE_TEST_SUITE_P(Table, CustomId, ::testing::ValuesIn(kCustomIds),
                         [](const ::testing::TestParamInfo<CustomCase>& info) {
                             return std::string(info.param.label);
                         });

// Kept out of the table because this id needs a value of its own, and the rows have no column for
// one.
TEST_F(EffectRulesTest, LoseMaxHpTakesTheEffectsValueFromTheTargetsMaximum) {
    auto effect = Custom("LOSEMAXHP");
    effect->value = "4";
    const int max = Target()->GetMaxHealth();
    GiveCard(MakeCard({effect}))->PlayCard(Target());
    RunUntilSettled();
    EXPECT_EQ(Target()->GetMaxHealth(), max - 4);
    EXPECT_EQ(Other()->GetMaxHealth(), max);
}

// A reaction has no card of its own to change: its PURGE does nothing, and its hit stays.
TEST_F(EffectRulesTest, AReactionsPurgeLeavesItsEffectsAsTheyAre) {
    // OVERHEAL selects the branch that would turn the hit into half the target's health, so an
    // unchanged 3 shows that PURGE did not act.
    Player().ApplyBuffDebuff(S::OVERHEAL, 5);
    // The pointer is kept so that the effect's own value can be read after it has resolved.
    auto hit = MakeEffect(E::DAMAGE, T::PICKEDTARGET, "3");
    Board().ResolveEffects({Custom("PURGE"), hit}, Target(), nullptr, true, nullptr, "", false, false);
    RunUntilSettled();
    EXPECT_EQ(Lost(Target()), 3);
    EXPECT_EQ(hit->value, "3");
}

}  // namespace
