// The named custom effects queued by cards, relics and statuses, and the pacing of "Remember".
#include "CardRulesFixture.hpp"

#include "combat/CardNames.hpp"
#include "combat/NamedCardEffects.hpp"

using namespace mb;
using namespace mb::test;
using S = BuffDebuffType;

namespace {

class NamedCardEffectsTest : public CardRulesFixture {
public:
    static void Queue(std::string_view name) {
        Board().ResolveCustomEffect(std::string(name), nullptr, "", false);
    }
    static void SetFastMode(bool on) { SaveLoadManager::Get().settingsSaveData.fastMode = on; }
};

TEST_F(NamedCardEffectsTest, RelicAndStatusEffectsPutACardOfTheirPoolIntoTheHandAtItsOwnCost) {
    struct Case {
        std::string_view name;
        std::function<bool(const Card&)> fromPool;
    };
    const std::vector<Case> cases = {
        {NamedCardEffects::MAGIC_LAMB,
         [](const Card& c) { return c.type == Card::Type::PASSIVE && c.cardClass == Card::Class::WARRIOR; }},
        {NamedCardEffects::COAL,
         [](const Card& c) { return c.type == Card::Type::ABILITY && c.cardClass == Card::Class::WARRIOR; }},
        {NamedCardEffects::QUANTUM, [](const Card& c) { return c.deplete; }},
        {NamedCardEffects::CHAOS, [](const Card&) { return true; }},
    };
    for (const Case& c : cases) {
        const std::vector<CardObject*> before = Board().GetCardsHeld();
        Queue(c.name);
        RunUntilSettled();
        const std::vector<CardObject*> added = NewInHand(before);
        ASSERT_EQ(added.size(), 1u) << c.name;
        EXPECT_TRUE(c.fromPool(*added[0]->card)) << c.name << ": " << added[0]->card->name;
        EXPECT_EQ(added[0]->copyOfCard->energyCost, added[0]->card->energyCost) << c.name;
        EXPECT_FALSE(added[0]->copyOfCard->fading) << c.name;
    }
}

TEST_F(NamedCardEffectsTest, VitaminsRemovesEveryStatusWithTheDebuffFlag) {
    Player().ApplyBuffDebuff(S::FEEBLE, 1);
    Player().ApplyBuffDebuff(S::FRAGILE, 2);
    Player().ApplyBuffDebuff(S::CRIPPLED, 3);
    Player().ApplyBuffDebuff(S::THORN, 2);
    Queue(NamedCardEffects::VITAMINS);
    RunUntilSettled();
    game->RunFrames(1);
    std::vector<S> left;
    for (const engine::Ref<CharacterBuffDebuff>& status : Player().buffDebuffs)
        if (status) left.push_back(status->type);
    EXPECT_EQ(left, std::vector<S>{S::THORN});
}

TEST_F(NamedCardEffectsTest, AnUnknownNameDoesNothing) {
    Queue("NoSuchEffect");
    EXPECT_LT(RunUntilSettled(), 5);
    EXPECT_EQ(Board().GetCurrentHandSize(), 5);
}

// Each remembered card costs 0.1 s (0.05 s in fast mode) and goes from the hand to the discard
// pile at once; a name the catalogue lacks still has its wait and is passed over.
TEST_F(NamedCardEffectsTest, RememberBringsBackEachDepletedCardOneAtATime) {
    struct Case {
        std::vector<std::string> depleted;
        bool fast;
        int frames;
        size_t discarded;
    };
    const std::vector<Case> cases = {
        {{}, false, 0, 0},
        {{"Guard", "No Such Card", "Slash"}, false, 18, 2},
        {{"Guard", "No Such Card", "Slash"}, true, 9, 2},
    };
    for (const Case& c : cases) {
        SetFastMode(c.fast);
        Deck::discardPile.clear();
        Board().depletedCards = c.depleted;
        Queue(cardnames::kRemember);
        const long long start = engine::Time::frameCount;
        RunUntilSettled();
        // The record starts in the frame after it was queued, and the lock goes in its last.
        EXPECT_EQ(engine::Time::frameCount - start - 1, c.frames) << c.depleted.size() << " fast " << c.fast;
        EXPECT_EQ(Deck::discardPile.size(), c.discarded);
        EXPECT_TRUE(Board().depletedCards.empty());
        EXPECT_EQ(Board().GetCurrentHandSize(), 5);
    }
    ASSERT_EQ(Deck::discardPile.size(), 2u);
    EXPECT_EQ(Deck::discardPile[0]->name, "Guard");
    EXPECT_EQ(Deck::discardPile[1]->name, "Slash");
}

// The card queues its effect after its events and before its own exit: it does not remember
// itself.
TEST_F(NamedCardEffectsTest, TheCardRememberBringsBackWhatWasDepletedBeforeIt) {
    Board().depletedCards = {"Guard"};
    Deck::discardPile.clear();
    Play(Give("Remember"), &Player());
    ASSERT_EQ(Deck::discardPile.size(), 1u);
    EXPECT_EQ(Deck::discardPile[0]->name, "Guard");
    EXPECT_EQ(Board().depletedCards, std::vector<std::string>{"Remember"});
}

}  // namespace
