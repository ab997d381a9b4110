/*
 * Card records are tested here in two settings: built in code by one helper, and parsed from JSON
 * files. The first tests copy, clone and upgrade a two-effect card and compare the result with its
 * source. The later ones run on a fixture class that owns a temporary content folder: they write
 * or reuse a JSON file, load it through engine::Resources::Find and Card::LoadAsset, then check
 * the fields or the text of the thrown ContentError. That fixture class unloads Resources after
 * each test, so nothing cached from one folder reaches the next.
 */
#include "cards/Card.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "DeckFixture.hpp"
#include "engine/Resources.hpp"

namespace mb {
namespace {

// Whether `text` holds `part`, shown with the text when it does not.
::testing::AssertionResult Holds(const std::string& text, const std::string& part) {
    if (text.find(part) != std::string::npos) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << text << "\" does not hold \"" << part << "\"";
}

// The numbers are chosen so that a changed field shows: the effect at index 1 goes from "2" to "4"
// or from 1 repeat to 3, the cost from 2 to 1, multicast from 1 to 2. The upgrade flags keep their
// defaults, so Upgrade changes none of these numbers until a test sets a flag.
std::shared_ptr<Card> TwoEffectCard() {
    auto card = std::make_shared<Card>();
    card->name = "Blight";
    card->energyCost = 2;
    card->multicast = 1;
    for (const char* value : {"5", "2"}) {
        auto effect = std::make_shared<CardEffect>();
        effect->value = value;
        // The back reference is weak (tests read it with lock()), so a card and its effects do not
        // keep each other alive.
        effect->card = card;
        card->effects.push_back(effect);
    }
    card->upgradeEffectIndex = 1;
    card->upgradedValue = "4";
    card->upgradedRepeatAmount = 3;
    card->upgradedManaCost = 1;
    card->newMulticast = 2;
    return card;
}

TEST(CardTest, NewRecordsRepeatOnceAndDrawAtCostZero) {
    const CardEffect effect;
    EXPECT_EQ(effect.repeatAmount, 1);
    EXPECT_EQ(effect.cardDrawEnergyCost, 0);
    EXPECT_EQ(effect.buffDebuffType, BuffDebuffType::BARRIER);
    EXPECT_EQ(effect.GetValue(), 0);
    const Card card;
    EXPECT_EQ(card.name, "New Card");
    EXPECT_EQ(card.build, Card::Build::DESEASE_DEPLETE_AURA);
    EXPECT_TRUE(card.effects.empty());
}

TEST(CardTest, ADeepCopyAndItsSourceNeverChangeEachOther) {
    const auto source = TwoEffectCard();
    const auto copy = source->Copy();
    ASSERT_EQ(copy->effects.size(), 2u);
    EXPECT_NE(copy->effects[0], source->effects[0]);
    // Copy does not redirect the back reference, so going from a copied effect to its card leads
    // to the source and its fields.
    EXPECT_EQ(copy->effects[0]->card.lock(), source);  // still the card it belongs to

    copy->effects[0]->value = "99";
    copy->name = "Changed";
    // With no upgrade flag set, the visible result of this call is isUpgraded on the copy, which
    // the source must not show.
    copy->Upgrade();
    EXPECT_EQ(source->effects[0]->value, "5");
    EXPECT_EQ(source->effects[1]->value, "2");
    EXPECT_EQ(source->name, "Blight");
    EXPECT_FALSE(source->isUpgraded);

    // The other direction: a write to the source must not reach the copy, whose repeat amount
    // stays at the default 1.
    source->effects[1]->repeatAmount = 7;
    EXPECT_EQ(copy->effects[1]->repeatAmount, 1);
}

TEST(CardTest, AShallowCloneSharesTheEffectRecords) {
    const auto source = TwoEffectCard();
    // The clone has its own plain fields but the same effect pointers. Cost 0 on the clone leaves
    // 2 on the source, while "8" written through the clone's effect is read back from the source.
    const auto clone = source->ShallowClone();
    EXPECT_EQ(clone->effects[0], source->effects[0]);
    clone->energyCost = 0;
    EXPECT_EQ(source->energyCost, 2);
    clone->effects[0]->value = "8";
    EXPECT_EQ(source->effects[0]->value, "8");
}

TEST(CardTest, EachUpgradeFlagSetsItsOwnValueOnce) {
    struct Case {
        const char* flag;
        // A pointer to the flag member lets one loop set a different flag per row. It is null in
        // the baseline row, where the numbers must stay as built.
        bool Card::*member;
        const char* value1;
        int repeat1;
        int cost;
        int multicast;
    };
    // The first row spells out Case so that the list's element type can be deduced. Reading a row:
    // upgradeRepeatAmount leaves the value at "2", raises the repeats from 1 to 3, and keeps cost
    // 2 and multicast 1.
    for (const Case& c : {Case{"none", nullptr, "2", 1, 2, 1},
                          {"upgradeValue", &Card::upgradeValue, "4", 1, 2, 1},
                          {"upgradeRepeatAmount", &Card::upgradeRepeatAmount, "2", 3, 2, 1},
                          {"upgradeManaCost", &Card::upgradeManaCost, "2", 1, 1, 1},
                          {"upgradeMulticast", &Card::upgradeMulticast, "2", 1, 2, 2}}) {
        SCOPED_TRACE(c.flag);
        const auto card = TwoEffectCard();
        if (c.member != nullptr) (*card).*c.member = true;
        // The second pass expects the same numbers, since upgraded values replace the old ones and
        // do not add up: repeats are 3 after both calls.
        for (int time = 0; time < 2; ++time) {
            card->Upgrade();
            EXPECT_TRUE(card->isUpgraded);
            EXPECT_EQ(card->effects[0]->value, "5");
            EXPECT_EQ(card->effects[1]->value, c.value1);
            EXPECT_EQ(card->effects[1]->repeatAmount, c.repeat1);
            EXPECT_EQ(card->energyCost, c.cost);
            EXPECT_EQ(card->multicast, c.multicast);
        }
    }
}

TEST(CardTest, AnUpgradeNamingAMissingEffectIsRefused) {
    Card card;
    // A cost upgrade changes the card itself and no effect, so an empty effects list does not stop
    // it.
    card.upgradeManaCost = true;
    card.upgradedManaCost = 1;
    card.Copy()->Upgrade();  // no effect named: fine without effects
    card.Upgrade();
    EXPECT_EQ(card.energyCost, 1);

    // A value upgrade needs effects[upgradeEffectIndex], and an empty list has no valid index, so
    // Upgrade throws. The card was already upgraded above, so this also shows that a repeated
    // Upgrade is not skipped.
    card.upgradeValue = true;
    EXPECT_THROW(card.Upgrade(), std::out_of_range);
}

// googletest builds a new object of this class for each test, so each test starts from a new copy
// of the fixture content.
class CardLoadTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Resources::UnloadAll(); }

    // The path has no extension, which Find takes separately. The result is tested before it is
    // dereferenced, so a misspelt path ends in an error that names it.
    std::shared_ptr<Card> Load(const std::string& path) {
        const auto file = engine::Resources::Find(path, Card::kExtension);
        if (!file) throw std::runtime_error("no fixture " + path);
        return Card::LoadAsset(*file);
    }
    test::TempContent content;
};

TEST_F(CardLoadTest, ReadsEveryMemberOfTheFileFormat) {
    const auto havoc = Load("Cards/Classes/Warrior/Havoc");
    EXPECT_EQ(havoc->name, "Havoc");
    EXPECT_EQ(havoc->cardClass, Card::Class::WARRIOR);
    EXPECT_EQ(havoc->type, Card::Type::ATTACK);
    EXPECT_EQ(havoc->rarity, Card::Rarity::RARE);
    EXPECT_EQ(havoc->usage, Card::Usage::DIRECT);
    EXPECT_EQ(havoc->build, Card::Build::DESEASE_DEPLETE_AURA);
    EXPECT_EQ(havoc->buildGroup, Card::BuildGroup::C);
    EXPECT_TRUE(havoc->isUnlocked);
    EXPECT_TRUE(havoc->deplete);
    EXPECT_EQ(havoc->energyCost, 2);
    EXPECT_EQ(havoc->title, "New Card");  // the language writes it
    ASSERT_EQ(havoc->effects.size(), 1u);
    const CardEffect& effect = *havoc->effects[0];
    EXPECT_EQ(effect.targetType, CardEffect::TargetType::AOE);
    // The expression is kept as text; loading does not evaluate it.
    EXPECT_EQ(effect.value, "3*{HAND}");
    // The link leads to the very card that Load returned, which a value with a placeholder such as
    // {HAND} needs.
    EXPECT_EQ(effect.card.lock(), havoc);
    EXPECT_TRUE(havoc->upgradeValue);
    EXPECT_EQ(havoc->upgradedValue, "4*{HAND}");

    const auto blight = Load("Cards/Classes/Warlock/Blight");
    EXPECT_EQ(blight->effects[1]->buffDebuffType, BuffDebuffType::DISEASE);
    EXPECT_EQ(blight->upgradeEffectIndex, 1);
    // An effect whose file entry names no card stays unlinked: loading does not fill in the owner,
    // and lock() gives null here.
    EXPECT_TRUE(blight->effects[1]->card.expired());
}

TEST_F(CardLoadTest, EnumerationsReadAsNumbersToo) {
    // The numbers are the enumerators' own values, such as 2 for PALADIN, so renumbering an
    // enumeration would change the meaning of files written this way.
    content.Write("Cards/Classes/Paladin/Zeal.json",
                  R"({"cardClass": 2, "type": 1, "rarity": 2, "usage": 1, "build": 4, "buildGroup": 3,
                      "name": "Zeal", "effects": [{"targetType": 5, "effectType": 8, "buffDebuffType": 108,
                      "value": 4, "repeatAmount": 2, "cardDrawEnergyCost": -1}]})");
    const auto zeal = Load("Cards/Classes/Paladin/Zeal");
    EXPECT_EQ(zeal->cardClass, Card::Class::PALADIN);
    EXPECT_EQ(zeal->type, Card::Type::ABILITY);
    EXPECT_EQ(zeal->rarity, Card::Rarity::EPIC);
    EXPECT_EQ(zeal->usage, Card::Usage::TARGETENEMY);
    EXPECT_EQ(zeal->build, Card::Build::NONE);
    EXPECT_EQ(zeal->buildGroup, Card::BuildGroup::D);
    const CardEffect& effect = *zeal->effects[0];
    EXPECT_EQ(effect.targetType, CardEffect::TargetType::SAMERANDOM);
    EXPECT_EQ(effect.effectType, CardEffect::EffectType::CUSTOM);
    EXPECT_EQ(effect.buffDebuffType, BuffDebuffType::ENDURE);
    // The file holds a bare 4, not "4"; the loader turns it into text because value is a string.
    EXPECT_EQ(effect.value, "4");
    EXPECT_EQ(effect.repeatAmount, 2);
    EXPECT_EQ(effect.cardDrawEnergyCost, -1);
}

TEST_F(CardLoadTest, AContentErrorNamesTheFileAndTheField) {
    struct Case {
        const char* text;
        const char* field;
    };
    // Nested fields are named by a path with a zero-based index, so a fault in the second effect
    // reads effects[1]. Names are case-sensitive, and number 4 is outside buildGroup because D,
    // the last member, is 3. The cut-off JSON in the last row has no field to name, so just the
    // file name is expected.
    for (const Case& c : {
             Case{R"({"name": "Zeal", "energyCosts": 1})", "field 'energyCosts' is not a member"},
             {R"({"name": "Zeal", "energyCost": "1"})", "field 'energyCost' is not a whole number"},
             {R"({"name": "Zeal", "deplete": 1})", "field 'deplete' is not true or false"},
             {R"({"name": "Zeal", "rarity": "LEGENDARY"})", "field 'rarity' names no member \"LEGENDARY\""},
             {R"({"name": "Zeal", "rarity": "common"})", "field 'rarity' names no member"},
             {R"({"name": "Zeal", "buildGroup": 4})", "field 'buildGroup' number 4 is outside"},
             {R"({"name": "Zeel"})", "field 'name' is \"Zeel\" but the file is named \"Zeal\""},
             {R"({"energyCost": 1})", "field 'name' is missing"},
             {R"({"name": "Zeal", "effects": {}})", "field 'effects' is not a list"},
             {R"({"name": "Zeal", "effects": [{"effectType": "DAMAGE", "valeu": "3"}]})",
              "field 'effects[0].valeu' is not a member"},
             {R"({"name": "Zeal", "effects": [{"buffDebuffType": "POWERR"}]})",
              "field 'effects[0].buffDebuffType' names no member"},
             {R"({"name": "Zeal", "effects": [{}, {"value": "{HAND}+1"}]})",
              "field 'effects[1].card' is missing"},
             {R"({"name": "Zeal", "effects": [{"value": "2", "card": "Slash"}]})",
              "field 'effects[0].card' is \"Slash\""},
             {R"({"name": "Zeal", "effects": [3]})", "field 'effects[0]' is not a JSON object"},
             {R"({"name": "Zeal", "upgradeValue": true, "upgradedValue": "5"})",
              "field 'upgradeEffectIndex' 0 names no effect"},
             {R"({"name": "Zeal", "effects": [{}], "upgradeRepeatAmount": true, "upgradeEffectIndex": 1})",
              "field 'upgradeEffectIndex' 1 names no effect"},
             {R"({"name": "Zeal",)", "Zeal.json: "},
         }) {
        SCOPED_TRACE(c.text);
        content.Write("Cards/Classes/Paladin/Zeal.json", c.text);
        try {
            Load("Cards/Classes/Paladin/Zeal");
            // ADD_FAILURE records the failure and goes on, so the remaining rows still run.
            ADD_FAILURE() << "loaded";
        } catch (const engine::ContentError& e) {
            EXPECT_TRUE(Holds(e.what(), "Paladin/Zeal.json"));
            EXPECT_TRUE(Holds(e.what(), c.field));
        }
    }
}

TEST_F(CardLoadTest, AnUpgradeFlagThatNamesNoEffectIsFineWhenUnset) {
    // Index 5 names no effect, but the one flag set here changes the cost, which does not use the
    // index. The null upgradedValue and the upgraded cost of 0 must load as well.
    content.Write("Cards/Classes/Paladin/Zeal.json",
                  R"({"name": "Zeal", "upgradeEffectIndex": 5, "upgradeManaCost": true, "upgradedManaCost": 0,
                      "upgradedValue": null})");
    EXPECT_NO_THROW(Load("Cards/Classes/Paladin/Zeal")->Upgrade());
}

}  // namespace
}  // namespace mb
