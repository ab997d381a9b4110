/*
 * Builds small catalogues by hand and checks which cards may be offered, how each pool filters
 * them and how weights steer the choice. Exact checks copy the random stream, work out the pick
 * from the copy and then let the real draw run from the same state. Set-up fixes the seed and the
 * player's class, so the sequence of picks is repeatable. Records carry the blocked flag and the
 * saved game carries weights and build counters, and the tests change both between draws.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "DeckFixture.hpp"
#include "cards/Deck.hpp"

namespace mb {
namespace {

using RandomType = RandomManager::RandomType;
using Build = Card::Build;
using Group = Card::BuildGroup;
using Rarity = Card::Rarity;
using Type = Card::Type;
constexpr auto WARRIOR = Card::Class::WARRIOR;
constexpr auto WARLOCK = Card::Class::WARLOCK;

class CardOffersTest : public test::DeckFixture {
protected:
    void SetUp() override {
        DeckFixture::SetUp();
        streams->InitializeFromSeed(99);
        saves->gameData.playerClass = Stored(PlayerClass::WARRIOR);
    }

    // The record a weighted draw must choose from these weights, read off a copy of the stream.
    size_t PredictWeighted(const std::vector<float>& weights, RandomType stream) const {
        // Drawing from a copy leaves the real stream where it was, so the draw under test starts
        // from the same state.
        engine::RandomGenerator copy(streams->randomStateList[static_cast<size_t>(stream)]);
        float sum = 0;
        for (const float w : weights)
            sum += w;
        const float r = copy.Range(0.0f, sum);
        float total = 0;
        for (size_t i = 0; i < weights.size(); ++i) {
            total += weights[i];
            // The running total picks the first index that reaches r: with weights {1, 64} and r =
            // 1.5 the totals are 1 and 65, so index 1 is returned. The order of the weights
            // therefore has to match the order of the cards in the pool.
            if (total >= r) return i;
        }
        return 0;
    }

    // Draws `times` and checks each choice against the prediction for `weights` over `names`.
    void ExpectWeightedDraws(const std::function<Deck::CardRef()>& draw,
                             const std::vector<std::string>& names, const std::vector<float>& weights,
                             int times = 300) {
        for (int i = 0; i < times; ++i) {
            // The prediction has to come before the draw, which moves the stream on. It reads
            // Loot, so this helper fits only draws made outside a running fight.
            const size_t expected = PredictWeighted(weights, RandomType::Loot);
            const Deck::CardRef card = draw();
            // A fatal assertion leaves only this helper, not the calling test; here it also keeps
            // a null card from being dereferenced below.
            ASSERT_NE(card, nullptr);
            ASSERT_EQ(card->name, names[expected]) << "draw " << i;
        }
    }

    // Keeps the order in which the cards are returned, so the comparisons with a vector check
    // order as well as membership.
    static std::vector<std::string> Offered() {
        std::vector<std::string> names;
        for (const auto& data : Deck::GetOwnedCards())
            names.push_back(*data->cardName);
        return names;
    }
};

TEST_F(CardOffersTest, OnlyUnblockedNonStartingCardsOfThePlayersClassAreOffered) {
    // The three trailing flags mark, in order, a card that depletes, one that can be owned only
    // once, and a starting card.
    AddCard({"Start", WARRIOR, Rarity::COMMON, Type::ATTACK, Build::NONE, Group::A, false, false, true});
    AddCard({"Open"});
    AddCard({"Blocked"});
    AddCard({"Other", WARLOCK});
    AddCard({"Single", WARRIOR, Rarity::RARE, Type::ABILITY, Build::NONE, Group::A, false, true});
    // This record has no card of that name in the catalogue, and the expected list leaves it out.
    Deck::cardDataList.push_back(std::make_shared<CardData>("Not In Catalogue", true));
    Record("Blocked").isBlocked = true;
    EXPECT_EQ(Offered(), (std::vector<std::string>{"Open", "Single"}));

    // Uniqueness compares names: the copy a widget adds is enough.
    Deck::AddCardToBaseLibrary(Deck::cardsDictionary.at("Single")->Copy());
    EXPECT_EQ(Offered(), std::vector<std::string>{"Open"});

    // The class is read at each call, so switching it changes the offer without rebuilding the
    // catalogue.
    saves->gameData.playerClass = Stored(PlayerClass::WARLOCK);
    EXPECT_EQ(Offered(), std::vector<std::string>{"Other"});
    // Clearing the blocks brings "Blocked" back, but "Single" stays out because the base library
    // still holds its copy.
    Deck::ResetCardBlockedData();
    saves->gameData.playerClass = Stored(PlayerClass::WARRIOR);
    EXPECT_EQ(Offered(), (std::vector<std::string>{"Open", "Blocked"}));
}

TEST_F(CardOffersTest, EachPoolDrawsOnlyFromItsFilter) {
    AddCard({"Strike", WARRIOR, Rarity::COMMON, Type::ATTACK});
    AddCard({"Brace", WARRIOR, Rarity::RARE, Type::ABILITY, Build::MULTICAST_ARMOR_PAIN});
    AddCard({"Aura", WARRIOR, Rarity::EPIC, Type::PASSIVE});
    AddCard({"Burn", WARRIOR, Rarity::RARE, Type::ATTACK, Build::MULTICAST_ARMOR_PAIN, Group::A, true});
    AddCard({"Blood Ritual", WARRIOR, Rarity::EPIC, Type::ABILITY, Build::NONE, Group::A, true});
    using Draw = Deck::CardRef (*)(bool, bool, bool);
    // The arguments of a draw are, in order: block the chosen card, use weights, and add the build
    // weights. "Brace" and "Burn" are in the pain pool through their shared build, although their
    // types differ.
    const std::map<std::string, std::pair<Draw, std::set<std::string>>> pools = {
        {"common", {Deck::GetRandomCommon, {"Strike"}}},
        {"rare", {Deck::GetRandomRare, {"Brace", "Burn"}}},
        {"epic", {Deck::GetRandomEpic, {"Aura", "Blood Ritual"}}},
        {"attack", {Deck::GetRandomAttack, {"Strike", "Burn"}}},
        {"calamity", {Deck::GetRandomCalamityAttack, {"Strike", "Burn"}}},
        {"ability", {Deck::GetRandomAbility, {"Brace", "Blood Ritual"}}},
        {"passive", {Deck::GetRandomPassive, {"Aura"}}},
        {"pain", {Deck::GetRandomPain, {"Brace", "Burn"}}},
        {"deplete", {Deck::GetRandomDeplete, {"Burn"}}},  // never "Blood Ritual"
    };
    for (const auto& [pool, entry] : pools) {
        for (const bool weighted : {false, true}) {
            SCOPED_TRACE(pool + (weighted ? " weighted" : " uniform"));
            std::set<std::string> seen;
            // Nothing is blocked here, so the pool stays whole for all 200 draws. Comparing the
            // sets catches both a card that does not belong and one that never appears; missing
            // one of two equally likely cards has a chance of about 2 in 2^200.
            for (int i = 0; i < 200; ++i)
                seen.insert(entry.first(false, weighted, false)->name);
            EXPECT_EQ(seen, entry.second);
        }
    }
}

TEST_F(CardOffersTest, AUniformDrawTakesTheStreamsIndexAndUsingUpACardBlocksIt) {
    AddCard({"Only"});
    EXPECT_EQ(Deck::GetRandomCommon(false, false, false)->name, "Only");
    EXPECT_EQ(Deck::GetRandomCommon(true, false, false)->name, "Only");
    EXPECT_TRUE(Record("Only").isBlocked);
    // The only card was blocked by the previous draw, and an empty common pool gives null rather
    // than a blocked card.
    EXPECT_EQ(Deck::GetRandomCommon(true, false, false), nullptr);
    EXPECT_EQ(Deck::GetRandomCardFromList({}, true, true, {}, true), nullptr);

    // "Only" is still blocked, so the pool is B, C, D in the order added. An index of 2 from
    // Range(0, 3) must give "D".
    for (const char* name : {"B", "C", "D"})
        AddCard({name});
    for (int i = 0; i < 50; ++i) {
        engine::RandomGenerator copy(streams->randomStateList[static_cast<size_t>(RandomType::Loot)]);
        const int index = copy.Range(0, 3);
        EXPECT_EQ(Deck::GetRandomCommon(false, false, false)->name,
                  std::string(1, static_cast<char>('B' + index)));
    }
}

TEST_F(CardOffersTest, AnOfferGivesThreeDifferentCardsAndTheCatalogueCardItself) {
    for (const char* name : {"A", "B", "C"})
        AddCard({name});
    std::set<std::string> offered;
    for (int i = 0; i < 3; ++i) {
        // Passing true blocks each card as it is drawn, so three draws empty the pool without a
        // repeat and the fourth returns null.
        const Deck::CardRef card = Deck::GetRandomCard({1, 1, 1}, true, false);
        // Compares pointers, not contents: a copy with the same name would fail.
        EXPECT_EQ(card, Deck::cardsDictionary.at(card->name));
        offered.insert(card->name);
    }
    EXPECT_EQ(offered.size(), 3u);
    EXPECT_EQ(Deck::GetRandomCard({1, 1, 1}, true, false), nullptr);
}

TEST_F(CardOffersTest, EmptyRarePoolsFallBackToLowerRaritiesWithoutBuildWeights) {
    // With build weights the group-A card would weigh 64.
    AddCard({"Plain", WARRIOR, Rarity::COMMON, Type::ATTACK, Build::NONE});
    AddCard({"Built", WARRIOR, Rarity::COMMON, Type::ATTACK, Build::DESEASE_DEPLETE_AURA, Group::A});
    // The counters belong to the build at index 0, and group A grows with the second one: 6 gives
    // 2^6 = 64.
    saves->gameData.buildCardDataList =
        std::vector<CardBuildData>{CardBuildData{std::vector<int>{0, 6, 0, 0}}};

    // The build flag is true, yet both cards weigh 1, because the fallback drops the build
    // weights. The epic draw passes an empty rare pool too before it reaches the commons.
    ExpectWeightedDraws([] { return Deck::GetRandomRare(false, true, true); }, {"Plain", "Built"}, {1, 1});
    ExpectWeightedDraws([] { return Deck::GetRandomEpic(false, true, true); }, {"Plain", "Built"}, {1, 1});
    // Asking for a common directly involves no fallback, so the same flags now give 64.
    ExpectWeightedDraws([] { return Deck::GetRandomCommon(false, true, true); }, {"Plain", "Built"}, {1, 64});

    AddCard({"Rare", WARRIOR, Rarity::RARE});
    // With a rare card present the epic draw stops one step lower and leaves the commons alone.
    // Blocking applies to the card the fallback found.
    EXPECT_EQ(Deck::GetRandomEpic(true, true, true)->name, "Rare");
    EXPECT_TRUE(Record("Rare").isBlocked);
}

// The reward weighting (60, 30, 10) over one common and one epic card picks the common six times
// as often.
TEST_F(CardOffersTest, RarityChancesScaleTheWeights) {
    AddCard({"Common", WARRIOR, Rarity::COMMON});
    AddCard({"Epic", WARRIOR, Rarity::EPIC});
    // No rare card exists, so the 30 plays no part and the weights add up to 70.
    ExpectWeightedDraws(
        [] {
            return Deck::GetRandomCard({60, 30, 10}, false, false);
        },
        {"Common", "Epic"}, {60, 10});

    int common = 0;
    const int draws = 7000;
    for (int i = 0; i < draws; ++i)
        common += Deck::GetRandomCard({60, 30, 10}, false, false)->name == "Common";
    // About 1000 epics are expected in 7000 draws; the tolerance accepts 922 to 1093 of them.
    EXPECT_NEAR(static_cast<double>(common) / (draws - common), 6.0, 0.6);
}

TEST_F(CardOffersTest, OfferWeightsAndBuildCountersShapeWeightedDraws) {
    AddCard({"GroupA", WARRIOR, Rarity::COMMON, Type::ATTACK, Build::CRIPPLE_LOSEHP_HOLY, Group::A});
    AddCard({"GroupB", WARRIOR, Rarity::COMMON, Type::ATTACK, Build::CRIPPLE_LOSEHP_HOLY, Group::B});
    AddCard({"GroupC", WARRIOR, Rarity::COMMON, Type::ATTACK, Build::CRIPPLE_LOSEHP_HOLY, Group::C});
    AddCard({"OtherBuild", WARRIOR, Rarity::COMMON, Type::ATTACK, Build::MULTICAST_ARMOR_PAIN, Group::A});
    AddCard({"Taken", WARRIOR, Rarity::COMMON, Type::ATTACK, Build::NONE});
    const std::vector<std::string> names = {"GroupA", "GroupB", "GroupC", "OtherBuild", "Taken"};

    // Two group-B cards of build 2 in the deck: counter 4, so group A weighs 2^4 = 16.
    const Deck::CardRef b = Deck::cardsDictionary.at("GroupB");
    // Each copy added halves that card's offer weight: two leave "GroupB" at 0.25, and one leaves
    // "Taken" at 0.5.
    Deck::AddCardToBaseLibrary(b);
    Deck::AddCardToBaseLibrary(b);
    Deck::AddCardToBaseLibrary(Deck::cardsDictionary.at("Taken"));
    ExpectWeightedDraws([] { return Deck::GetRandomCommon(false, true, true); }, names,
                        {16, 0.25f, 1, 1, 0.5f});
    // Without the build flag group A falls back to 1, while the halved weights of owned cards
    // remain.
    ExpectWeightedDraws([] { return Deck::GetRandomCommon(false, true, false); }, names,
                        {1, 0.25f, 1, 1, 0.5f});

    // Group B grows with group A's counter; every weight is capped at 100.
    (*saves->gameData.buildCardDataList)[2].group = std::vector<int>{9, 7, 0, 0};
    // Group A would reach 2^7 = 128, group B 0.25 * 2^9 = 128 and "GroupC" 250, so all three meet
    // the cap. "OtherBuild" stays at 1 because only the counters of build 2 were changed.
    saves->gameData.cardWeightDictionary->Set("GroupC", 250);
    ExpectWeightedDraws([] { return Deck::GetRandomCommon(false, true, true); }, names,
                        {100, 100, 100, 1, 0.5f});
}

TEST_F(CardOffersTest, AWeightlessCardIsNeverChosen) {
    AddCard({"Zero"});
    AddCard({"One"});
    // The weight is stored by card name; the card itself stays unblocked and in the pool.
    saves->gameData.cardWeightDictionary->Set("Zero", 0);
    for (int i = 0; i < 500; ++i)
        ASSERT_EQ(Deck::GetRandomCommon(false, true, false)->name, "One");
}

TEST_F(CardOffersTest, OffersDrawFromDrawCardOnlyWhileAFightIsRunning) {
    for (const char* name : {"A", "B", "C"})
        AddCard({name});
    const auto state = [this](RandomType s) { return streams->randomStateList[static_cast<size_t>(s)]; };

    engine::RandomState loot = state(RandomType::Loot);
    engine::RandomState draw = state(RandomType::DrawCard);
    Deck::GetRandomCommon(false, false, false);
    Deck::GetRandomCard({1, 1, 1}, false, false);
    EXPECT_NE(state(RandomType::Loot), loot);
    EXPECT_EQ(state(RandomType::DrawCard), draw);

    test::RunningFight();
    // Loot has to be read again because the draws before the fight moved it.
    loot = state(RandomType::Loot);
    Deck::GetRandomCommon(false, true, false);
    Deck::GetRandomAttack(false, false, false);
    EXPECT_EQ(state(RandomType::Loot), loot);
    EXPECT_NE(state(RandomType::DrawCard), draw);
}

}  // namespace
}  // namespace mb
