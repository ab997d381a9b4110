// The card shown for an unlocked card: its description with the effect values filled in.
#include <gtest/gtest.h>

#include "cards/Card.hpp"
#include "meta/UnlockedCardView.hpp"

namespace {
using namespace mb;

// Builds a card with two effects for each case and compares the text of
// UnlockedCardView::DescriptionWithValues with the expected markup. Effect makes the card's
// effects, and White wraps a number in the size, colour and bold tags that a filled-in value gets.
std::shared_ptr<CardEffect> Effect(const std::string& value, int repeats) {
    auto effect = std::make_shared<CardEffect>();
    effect->value = value;
    effect->repeatAmount = repeats;
    return effect;
}

std::string White(int n) {
    return "<size=30><color=#ffffff><b>" + std::to_string(n) + "</b></color></size>";
}

TEST(GameOverCardView, PlaceholdersTakeTheValueOrRepeatsOfTheirEffectAndUnknownOnesAreDropped) {
    struct Case {
        const char* description;
        bool fading, deplete;
        int multicast;
        std::string shown;
    };
    // {0} takes the first effect's value 6, {r0} its repeats 2 and {1} the second effect's 4. {2}
    // has no effect behind it and leaves two spaces, while {a} is no number and loses only its
    // braces. Keywords follow on lines of their own.
    const Case cases[] = {
        {"Deal {0} damage {r0} times.", false, false, 0,
         "Deal " + White(6) + " damage " + White(2) + " times."},
        {"Gain {1} [armor].", false, false, 0, "Gain " + White(4) + " [armor]."},
        {"Deal {2} damage.", false, false, 0, "Deal  damage."},
        {"Draw {a} cards.", false, false, 0, "Draw a cards."},
        {"Deal {0}.", true, true, 3, "Deal " + White(6) + ".\n[Fading].\n[Deplete].\n[Multicast] 3"},
    };
    for (const Case& c : cases) {
        Card card;
        card.description = c.description;
        card.fading = c.fading;
        card.deplete = c.deplete;
        card.multicast = c.multicast;
        card.effects = {Effect("6", 2), Effect("4", 1)};
        EXPECT_EQ(UnlockedCardView::DescriptionWithValues(card), c.shown) << c.description;
    }
}

}  // namespace
