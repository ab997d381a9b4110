/*
 * Checks how the text in a card effect's value becomes an integer: operators, brackets, fallbacks
 * for unreadable text, and braced placeholders that read the current fight and player. The texts
 * go through CardEffect::GetValue, mostly by way of the fixture's Value helper. Stubs are
 * installed only when a test asks for them, so a test that never asks runs with neither. Expected
 * numbers follow the evaluator's own splitting order, which differs from ordinary arithmetic.
 */
#include "cards/ValueExpression.hpp"

#include <gtest/gtest.h>

#include "Seams.hpp"
#include "StubFight.hpp"
#include "StubPlayer.hpp"

#include <climits>
#include <memory>
#include <string>

#include "cards/Card.hpp"
#include "cards/CardEffect.hpp"
#include "core/FightView.hpp"
#include "core/PlayerView.hpp"

namespace mb {
namespace {

class ValueExpressionTest : public ::testing::Test {
protected:
    void SetUp() override { test::ResetSeams(); }
    void TearDown() override { test::ResetSeams(); }

    // A fight and a player installed for the test to fill in.
    test::StubFight& Fight() {
        // Created on first use and returned again afterwards, so a later Fight().handSize = 5
        // changes the stub already installed.
        if (!fight) {
            fight = std::make_shared<test::StubFight>();
            FightView::Install(fight);
        }
        return *fight;
    }
    test::StubPlayer& Player() {
        if (!player) {
            player = std::make_shared<test::StubPlayer>();
            PlayerView::Install(player);
        }
        return *player;
    }
    std::shared_ptr<test::StubFight> fight;
    std::shared_ptr<test::StubPlayer> player;

    // The effect gets no card here, so the hand minimum of Havoc cannot enter these results.
    static int Value(const std::string& text) {
        CardEffect effect;
        effect.value = text;
        return effect.GetValue();
    }
};

struct Case {
    const char* text;
    int value;
};

// Minus splits first, then plus, division and multiplication: 10-2+3 is 10-(2+3) = 5 and 8/2*2 is
// 8/(2*2) = 2. A missing operand counts as 0, so 2*-3 splits at the minus and gives 0-3 = -3, not
// -6. Nested brackets work, but two pairs side by side give 5 where ordinary arithmetic gives 21.
TEST_F(ValueExpressionTest, OperatorsSplitInTheirFixedOrderWithOneBracketPairPerPass) {
    for (const Case& c : {Case{"10-2+3", 5},
                          {"10-2-3", 5},
                          {"8/2*2", 2},
                          {"2*3+1", 7},
                          {"7/2", 3},
                          {"-7/2", -3},
                          {"-3", -3},
                          {"2*-3", -3},
                          {"(2+3)*4", 20},
                          {"((1+2)*3)", 9},
                          {"(1+2)*(3+4)", 5},
                          {"2*(3+4)", 14},
                          {"(0-3)*2", -6},
                          {"5--2", 3}}) {
        EXPECT_EQ(Value(c.text), c.value) << c.text;
    }
}

// A text must be a number as a whole, so 6dmg gives 0 and not 6. A literal one above INT_MAX also
// gives 0, while a calculation that overflows wraps.
TEST_F(ValueExpressionTest, PlainNumbersBlanksAndUnreadableTextsGiveTheirValueOrZero) {
    for (const Case& c : {Case{"5", 5},
                          {" 5 ", 5},
                          {"+5", 5},
                          {"-5", -5},
                          {"1 + 2", 3},
                          {"", 0},
                          {"abc", 0},
                          {")", 0},
                          {"(", 0},
                          {"6dmg", 0},
                          {"{NOPE}", 0},
                          {"{hand}", 0},
                          {"3+", 3},
                          {"2147483647", INT_MAX},
                          {"2147483648", 0},
                          {")(", 0}}) {
        EXPECT_EQ(Value(c.text), c.value) << '"' << c.text << '"';
    }
}

// 65536*65536 is 2^32, whose low 32 bits are 0; 0-2147483647-2 is one below INT_MIN and comes
// round to INT_MAX.
TEST_F(ValueExpressionTest, ArithmeticWrapsAsThirtyTwoBitNumbers) {
    EXPECT_EQ(Value("2147483647+1"), INT_MIN);
    EXPECT_EQ(Value("65536*65536"), 0);
    EXPECT_EQ(Value("0-2147483647-2"), INT_MAX);
}

// A divisor that is 0 must not stop the game; the division then gives 0.
TEST_F(ValueExpressionTest, DivisionByZeroGivesZero) {
    Fight().handSize = 0;
    Player().statusStacks = [](BuffDebuffType t) { return t == BuffDebuffType::SACRIFICE ? 12 : 0; };
    EXPECT_EQ(Value("{SACRIFICE}/{HAND}"), 0);
    EXPECT_EQ(Value("{SACRIFICE}/5"), 2);
    EXPECT_EQ(Value("7/0"), 0);
    // Only the division becomes 0, not the whole text: the 4 is still added.
    EXPECT_EQ(Value("7/0+4"), 4);
    EXPECT_EQ(Value("7/(2-2)"), 0);
}

// {LIVING} expects 6 for a usage of 3, and {MISSINGHP} is 72-50 = 22. The other bare placeholders
// give the field or stack count as it was set.
TEST_F(ValueExpressionTest, EveryPlaceholderReadsItsLiveSource) {
    test::StubFight& live = Fight();
    live.handSize = 4;
    live.livingArmorUsage = 3;
    live.depleteCount = 5;
    live.enemyCount = 2;
    live.totalUniqueDebuffs = 6;
    live.numberOfMulticasts = 7;
    live.turnCount = 9;
    test::StubPlayer& p = Player();
    p.power = -2;
    p.armor = 11;
    p.debuffCount = 1;
    p.health = 50;
    p.maxHealth = 72;
    p.fullyBlockedAttackCount = 8;
    p.auraStacks = 13;
    p.uniqueAuraCount = 3;
    p.statusStacks = [](BuffDebuffType t) {
        switch (t) {
            case BuffDebuffType::HOLYPOWER:
                return 21;
            case BuffDebuffType::OVERHEAL:
                return 22;
            case BuffDebuffType::PAIN:
                return 23;
            case BuffDebuffType::SACRIFICE:
                return 24;
            case BuffDebuffType::ARCHANGELSBLESSING:
                return 25;
            default:
                return 0;
        }
    };
    for (const Case& c :
         {Case{"{HAND}", 4},     {"{POWER}", -2},     {"{ARMOR}", 11},        {"{TURN}", 9},
          {"{DEBUFF}", 1},       {"{PLAYERHP}", 50},  {"{LIVING}", 6},        {"{BLOCKED}", 8},
          {"{DEPLETED}", 5},     {"{ENEMYCOUNT}", 2}, {"{UNIQUEDEBUFFS}", 6}, {"{MULTICAST}", 7},
          {"{PLAYERMAXHP}", 72}, {"{HOLYPOWER}", 21}, {"{OVERHEAL}", 22},     {"{PAIN}", 23},
          {"{MISSINGHP}", 22},   {"{SACRIFICE}", 24}, {"{ARCHANGEL}", 25},    {"{ALLAURAS}", 13},
          {"{UNIQUEAURAS}", 3},  {"0-{TURN}", -9},    {"2*{HAND}+1", 9},      {"{ARMOR}/2", 5}}) {
        EXPECT_EQ(Value(c.text), c.value) << c.text;
    }
}

// The first loop must stay ahead of the Player() call, which installs the stub.
TEST_F(ValueExpressionTest, WithoutAFightOrPlayerEveryPlaceholderIsZero) {
    for (const char* text :
         {"{HAND}", "{POWER}", "{TURN}", "{PLAYERMAXHP}", "{MISSINGHP}", "{PAIN}", "{ALLAURAS}", "{LIVING}"})
        EXPECT_EQ(Value(text), 0) << text;

    // Outside a fight the player still exists: its health reads, its maximum shows 0.
    Player().health = 40;
    Player().maxHealth = 70;
    EXPECT_EQ(Value("{PLAYERHP}"), 40);
    EXPECT_EQ(Value("{PLAYERMAXHP}"), 0);
    // Still taken from the real maximum, 70-40 = 30, although {PLAYERMAXHP} reads 0 here.
    EXPECT_EQ(Value("{MISSINGHP}"), 30);
}

// The card's name decides: with an empty hand, an effect without a card or on Slash reads 0, one
// on Havoc reads 1.
TEST_F(ValueExpressionTest, HandCountsAtLeastOneOnlyForAnEffectOfHavoc) {
    Fight().handSize = 0;
    auto havoc = std::make_shared<Card>();
    havoc->name = "Havoc";
    auto other = std::make_shared<Card>();
    other->name = "Slash";

    CardEffect effect;
    effect.value = "{HAND}";
    EXPECT_EQ(effect.GetValue(), 0);
    effect.card = other;
    EXPECT_EQ(effect.GetValue(), 0);
    effect.card = havoc;
    EXPECT_EQ(effect.GetValue(), 1);
    // A text passed in replaces the effect's own value but keeps its card, so the minimum applies
    // inside it: 3*1 = 3.
    EXPECT_EQ(effect.GetValue("3*{HAND}"), 3);

    // A minimum, not a bonus: five cards stay 5.
    Fight().handSize = 5;
    EXPECT_EQ(effect.GetValue(), 5);
}

}  // namespace
}  // namespace mb
