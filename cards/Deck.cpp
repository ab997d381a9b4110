/*
 * Builds the card catalogue from the loaded class cards, joins it by card name to the owned-card
 * records, and from both serves the run deck, a fight's piles and random card offers. Initialize
 * has to run first, because the run deck, the filters and the chooser look names up in
 * cardsDictionary; InitializeBaseLibrary then fills the run deck and InitializeLibrary copies it
 * into the draw pile. An offer starts at GetOwnedCards, may be narrowed by a filter, and ends in
 * GetRandomCardFromList. AddCardToBaseLibrary changes the stored weights and build counters that
 * OfferWeight reads for later offers.
 */
#include "cards/Deck.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/FightView.hpp"
#include "core/SaveLoadManager.hpp"
#include "engine/Log.hpp"
#include "engine/Resources.hpp"

namespace mb {
namespace {

// This caps the weight before the rarity factor is applied, so a capped card with a rarity factor
// of 5 still counts 500 in the draw.
constexpr float MAX_BUILD_WEIGHT = 100;
// Length of a build entry's counter list. Card::buildGroup indexes that list, so its values must
// stay below this number.
constexpr int BUILD_GROUPS = 4;
// The first card of a build group sets its counter to this at once.
constexpr int FIRST_BUILD_COUNT = 3;

// Gives a reference into the save manager's record, so what AddCardToBaseLibrary writes through it
// becomes part of the run.
GameData& Run() {
    return SaveLoadManager::Get().gameData;
}

// Throws when no RandomManager exists. The callers test for an empty pile or list first, so those
// cases return nullptr without needing the manager.
RandomManager& Streams() {
    RandomManager* streams = RandomManager::instance.get();
    if (streams == nullptr) throw std::logic_error("Deck: random card choices need the RandomManager");
    return *streams;
}

// Joins an owned-card record to its definition by name. The pointer does not own the card:
// Initialize clears the dictionary, so do not keep it across a rebuild.
const Card* Catalogued(const CardData& data) {
    if (!data.cardName) return nullptr;
    const auto it = Deck::cardsDictionary.find(*data.cardName);
    return it == Deck::cardsDictionary.end() ? nullptr : it->second.get();
}

// Turns an unnamed or uncatalogued record into false, so the tests below can use the card without
// a null check.
template <class Test>
bool CatalogueTest(const CardData& data, Test test) {
    const Card* card = Catalogued(data);
    return card != nullptr && test(*card);
}

// The four counters of a build entry, missing ones read as 0.
int Counter(const CardBuildData& entry, size_t group) {
    return entry.group && group < entry.group->size() ? (*entry.group)[group] : 0;
}

// The stored weight (1 if there is none) is doubled once per point of the partner group's counter,
// capped, then multiplied by the rarity factor. For a group A card with stored weight 0.5, a group
// B counter of 3 and a rarity factor of 10, that is 0.5 * 8 = 4, then 40.
float OfferWeight(const Card& card, RarityChances chances, bool buildWeightsOn) {
    const GameData& run = Run();
    float weight = 1;
    if (run.cardWeightDictionary)
        if (const float* stored = run.cardWeightDictionary->Find(card.name)) weight = *stored;

    // The build's enumerator value is its index in buildCardDataList; AddCardToBaseLibrary fills
    // the list by the same rule. A build beyond the end has no counters yet and keeps its plain
    // weight.
    const auto build = static_cast<size_t>(card.build);
    if (buildWeightsOn && card.build != Card::Build::NONE && run.buildCardDataList &&
        build < run.buildCardDataList->size()) {
        const CardBuildData& entry = (*run.buildCardDataList)[build];
        // Group A grows with the counter of group B and group B with that of group A.
        switch (card.buildGroup) {
            case Card::BuildGroup::A:
                // ldexp multiplies by a power of two: weight 1 with counter 6 gives 64, with
                // counter 7 it gives 128 and is cut to 100.
                weight = std::min(std::ldexp(weight, Counter(entry, 1)), MAX_BUILD_WEIGHT);
                break;
            case Card::BuildGroup::B:
                weight = std::min(std::ldexp(weight, Counter(entry, 0)), MAX_BUILD_WEIGHT);
                break;
            // Other groups have no partner counter, so they only get the cap.
            default:
                weight = std::min(weight, MAX_BUILD_WEIGHT);
                break;
        }
    }

    switch (card.rarity) {
        case Card::Rarity::COMMON:
            return weight * static_cast<float>(chances.x);
        case Card::Rarity::RARE:
            return weight * static_cast<float>(chances.y);
        case Card::Rarity::EPIC:
            return weight * static_cast<float>(chances.z);
    }
    return weight;
}

using Filter = bool (*)(const CardData&);

// Filters apply on top of GetOwnedCards, so blocked cards, starting cards and cards of other
// classes are already gone.
std::vector<Deck::CardDataRef> Pool(Filter filter) {
    std::vector<Deck::CardDataRef> pool;
    for (const Deck::CardDataRef& data : Deck::GetOwnedCards())
        if (filter(*data)) pool.push_back(data);
    return pool;
}

// The default RarityChances are all 1, so within a filtered pool rarity does not change the
// weights.
Deck::CardRef Draw(Filter filter, bool useUpCard, bool isWeighted, bool buildWeightsOn) {
    return Deck::GetRandomCardFromList(Pool(filter), useUpCard, isWeighted, RarityChances{}, buildWeightsOn);
}

}  // namespace

// The returned callbacks share ownership of their card, so they stay usable after this list of
// loaded cards is gone. They write to the loaded definition and not to the catalogue copy, which
// is why new texts need ForceInitialize to reach the catalogue.
std::vector<NamedTextTarget> Deck::LocalisableCards() {
    std::vector<NamedTextTarget> targets;
    for (std::shared_ptr<Card> card : engine::Resources::LoadAll<Card>("Cards")) {
        // The name must be copied out before the card pointer is moved into the callback below.
        std::string key = card->name;
        targets.push_back(NamedTextTarget{
            std::move(key),
            [card = std::move(card)](const std::string& title, const std::string& description) {
                card->title = title;
                card->description = description;
            }});
    }
    return targets;
}

void Deck::Initialize() {
    if (isInitialized) return;
    SaveLoadManager* saves = &SaveLoadManager::Get();

    // The run deck and the fight piles are not touched here. After a rebuild they go on sharing
    // the earlier card objects until InitializeBaseLibrary and InitializeLibrary fill them again.
    cardsDictionary.clear();
    classCards.clear();
    loadedClassCards.clear();
    for (const std::shared_ptr<Card>& loaded : engine::Resources::LoadAll<Card>("Cards/Classes")) {
        // Two cards of one name would share one owned record and one language entry; the first
        // stays, the game goes on.
        if (cardsDictionary.contains(loaded->name)) {
            engine::Log::Error("Deck: a second card is named \"" + loaded->name + "\"; it is left out");
            continue;
        }
        // Keeps the source record alive as long as the catalogue, because the effects of the copy
        // point back at it.
        loadedClassCards.push_back(loaded);
        CardRef copy = loaded->Copy();
        // The dictionary and classCards share one copy, so an upgrade made through either is seen
        // in both.
        cardsDictionary[copy->name] = copy;
        classCards.push_back(std::move(copy));
    }

    cardDataList.clear();
    cardDataDictionary.clear();
    for (CardData& data : saves->LoadOwnedCardsData())
        cardDataList.push_back(std::make_shared<CardData>(std::move(data)));
    // List and dictionary share the record objects: a block set through the dictionary is seen by
    // GetOwnedCards, which walks the list.
    for (const CardDataRef& data : cardDataList) {
        if (!data->cardName) continue;
        if (!cardDataDictionary.try_emplace(*data->cardName, data).second)
            engine::Log::Warning("Deck: the owned cards hold \"" + *data->cardName +
                                 "\" twice; the first counts");
    }

    // Upgrades go onto the fresh copies and not the loaded records, so a rebuild starts from plain
    // cards and does not upgrade a card twice.
    for (const CardRef& card : classCards) {
        const auto it = cardDataDictionary.find(card->name);
        if (it != cardDataDictionary.end() && it->second->isUpgraded) card->Upgrade();
    }
    // Set last, so if an exception ends the build early, the next call starts it again.
    isInitialized = true;
}

void Deck::ForceInitialize() {
    isInitialized = false;
    Initialize();
}

// Needs a filled catalogue, otherwise each stored name would be reported and dropped. A name
// stored twice puts the same shared card into the deck twice. Without a stored list the deck is
// left empty.
void Deck::InitializeBaseLibrary() {
    baseLibrary.clear();
    const GameData& run = Run();
    if (!run.baseLibraryCardList) return;
    for (const std::string& name : *run.baseLibraryCardList) {
        const auto it = cardsDictionary.find(name);
        // A card that left the content since the run was saved: every pile and display would fail
        // on a missing card, so the run goes on without it and the next save drops the name.
        if (it == cardsDictionary.end()) {
            engine::Log::Error("Deck: the stored run deck names \"" + name +
                               "\", which is not in the card catalogue; it is left out");
            continue;
        }
        baseLibrary.push_back(it->second);
    }
}

// Copies the pointers and not the cards: drawing shrinks the library but leaves baseLibrary whole,
// while a change to a card object shows in both.
void Deck::InitializeLibrary() {
    library = baseLibrary;
    discardPile.clear();
}

// Besides joining the deck, the card becomes rarer in later weighted offers, while its build
// counter makes cards of the partner group more likely.
void Deck::AddCardToBaseLibrary(const CardRef& card) {
    if (!card) throw std::invalid_argument("Deck: no card to add to the run deck");
    baseLibrary.push_back(card);

    GameData& run = Run();
    CardWeightDictionary& weights =
        run.cardWeightDictionary ? *run.cardWeightDictionary : run.cardWeightDictionary.emplace();
    // A weight lowered by an earlier copy must survive, so 1 is set only for a new name. It also
    // guarantees the entry that is dereferenced at the end.
    if (!weights.Contains(card->name)) weights.Set(card->name, 1);

    std::vector<CardBuildData>& builds =
        run.buildCardDataList ? *run.buildCardDataList : run.buildCardDataList.emplace();
    // The list must reach this index before it is used: an empty list and build value 3 give four
    // entries.
    const auto build = static_cast<size_t>(card->build);
    while (builds.size() < build + 1)
        builds.push_back(CardBuildData().Initialize());

    if (card->build != Card::Build::NONE) {
        // The reference is taken after the list has stopped growing, since growth could move the
        // entries and leave it dangling.
        std::vector<int>& group = builds[build].group ? *builds[build].group : builds[build].group.emplace();
        if (group.size() < BUILD_GROUPS) group.resize(BUILD_GROUPS, 0);
        int& counter = group[static_cast<size_t>(card->buildGroup)];
        // The counter runs 0, 3, 4, 5, so the partner group's weight is multiplied by 8 after the
        // first card, then by 16 and 32.
        counter = counter == 0 ? FIRST_BUILD_COUNT : counter + 1;
    }

    // Each copy taken lowers the chance of seeing the card again: an attack goes 1, 0.5, 0.25, a
    // passive 1, 0.25, 0.0625.
    const float factor = card->type == Card::Type::PASSIVE ? 0.25f : 0.5f;
    weights.Set(card->name, *weights.Find(card->name) * factor);
}

// Takes a card from a random position, so the order of the pile does not matter. The card is then
// in neither pile until DiscardCard puts it back into circulation.
Deck::CardRef Deck::GetCardFromLibrary() {
    if (library.empty()) ShuffleDiscardToLibrary();
    if (library.empty()) return nullptr;
    const int count = static_cast<int>(library.size());
    // The result is used directly as an index, so the integer Range has to leave out its upper
    // bound.
    const int index = Streams().Range(0, count, CardStream());
    // The pointer is copied before erase, which removes this slot from the pile.
    CardRef card = library[static_cast<size_t>(index)];
    library.erase(library.begin() + index);
    return card;
}

// Only appends; the randomness comes from the random index in GetCardFromLibrary.
void Deck::ShuffleDiscardToLibrary() {
    library.insert(library.end(), discardPile.begin(), discardPile.end());
    discardPile.clear();
}

void Deck::DiscardCard(const CardRef& card) {
    discardPile.push_back(card);
}

// Counts the run deck and not the draw pile, so drawing does not change the result; each copy of a
// card counts.
int Deck::GetAbilityCardCount() {
    return static_cast<int>(std::count_if(baseLibrary.begin(), baseLibrary.end(), [](const CardRef& card) {
        return card->type == Card::Type::ABILITY;
    }));
}

RandomManager::RandomType Deck::CardStream() {
    return FightView::Current().IsRunning() ? RandomManager::RandomType::DrawCard
                                            : RandomManager::RandomType::Loot;
}

Deck::CardRef Deck::GetRandomCommon(bool useUpCard, bool isWeighted, bool buildWeightsOn) {
    return Draw(IsCommon, useUpCard, isWeighted, buildWeightsOn);
}

// Falls back to a common card when no rare one can be offered, for instance because all are
// blocked. The fallback ignores build weights, whatever the caller asked for.
Deck::CardRef Deck::GetRandomRare(bool useUpCard, bool isWeighted, bool buildWeightsOn) {
    const std::vector<CardDataRef> pool = Pool(IsRare);
    if (pool.empty()) return GetRandomCommon(useUpCard, isWeighted, false);
    return GetRandomCardFromList(pool, useUpCard, isWeighted, RarityChances{}, buildWeightsOn);
}

// Falls back through rare to common, with build weights off from the first step down; nullptr
// comes back only when the common pool is empty too.
Deck::CardRef Deck::GetRandomEpic(bool useUpCard, bool isWeighted, bool buildWeightsOn) {
    const std::vector<CardDataRef> pool = Pool(IsEpic);
    if (pool.empty()) return GetRandomRare(useUpCard, isWeighted, false);
    return GetRandomCardFromList(pool, useUpCard, isWeighted, RarityChances{}, buildWeightsOn);
}

Deck::CardRef Deck::GetRandomAttack(bool useUpCard, bool isWeighted, bool buildWeightsOn) {
    return Draw(IsAttack, useUpCard, isWeighted, buildWeightsOn);
}

Deck::CardRef Deck::GetRandomCalamityAttack(bool useUpCard, bool isWeighted, bool buildWeightsOn) {
    return Draw(IsCalamityAttack, useUpCard, isWeighted, buildWeightsOn);
}

Deck::CardRef Deck::GetRandomAbility(bool useUpCard, bool isWeighted, bool buildWeightsOn) {
    return Draw(IsAbility, useUpCard, isWeighted, buildWeightsOn);
}

Deck::CardRef Deck::GetRandomPassive(bool useUpCard, bool isWeighted, bool buildWeightsOn) {
    return Draw(IsPassive, useUpCard, isWeighted, buildWeightsOn);
}

Deck::CardRef Deck::GetRandomPain(bool useUpCard, bool isWeighted, bool buildWeightsOn) {
    return Draw(IsPain, useUpCard, isWeighted, buildWeightsOn);
}

Deck::CardRef Deck::GetRandomDeplete(bool useUpCard, bool isWeighted, bool buildWeightsOn) {
    return Draw(IsDeplete, useUpCard, isWeighted, buildWeightsOn);
}

// The chances scale each card and not the rarity as a whole. With chances 70, 25, 5 and equal
// stored weights, one common card counts 70, but ten epic cards together count 50.
Deck::CardRef Deck::GetRandomCard(RarityChances chances, bool useUpCard, bool buildWeightsOn) {
    return GetRandomCardFromList(GetOwnedCards(), useUpCard, true, chances, buildWeightsOn);
}

// A stored class value other than the three below gives an empty list, and so nullptr from the
// drawing methods.
std::vector<Deck::CardDataRef> Deck::GetOwnedCards() {
    const int playerClass = Run().playerClass;
    std::vector<CardDataRef> owned;
    for (const CardDataRef& data : cardDataList) {
        if (!IsOwned(*data)) continue;
        const bool ofClass = playerClass == Stored(PlayerClass::WARRIOR)   ? IsWarrior(*data)
                             : playerClass == Stored(PlayerClass::WARLOCK) ? IsWarlock(*data)
                             : playerClass == Stored(PlayerClass::PALADIN) ? IsPaladin(*data)
                                                                           : false;
        // The uniqueness test comes last because for unique cards it searches the run deck.
        if (ofClass && IsUnique(*data)) owned.push_back(data);
    }
    return owned;
}

// The weighted draw lays the weights end to end and picks the card whose stretch contains a random
// point. With weights 1, 2, 1 the sum is 4; a point at 2.5 passes the total 1 and is reached at 3,
// so the second card is chosen.
Deck::CardRef Deck::GetRandomCardFromList(const std::vector<CardDataRef>& list, bool useUpCard,
                                          bool isWeighted, RarityChances chances, bool buildWeightsOn) {
    if (list.empty()) return nullptr;
    const RandomManager::RandomType stream = CardStream();
    size_t chosen = 0;
    if (!isWeighted) {
        chosen = static_cast<size_t>(Streams().Range(0, static_cast<int>(list.size()), stream));
    } else {
        std::vector<float> weights;
        float sum = 0;
        for (const CardDataRef& data : list) {
            const Card* card = Catalogued(*data);
            // A record without a catalogue card gets weight 0 instead of being skipped, so weights
            // and list keep the same indices.
            weights.push_back(card != nullptr ? OfferWeight(*card, chances, buildWeightsOn) : 0);
            sum += weights.back();
        }
        const float r = Streams().Range(0.0f, sum, stream);
        float total = 0;
        for (size_t i = 0; i < weights.size(); ++i) {
            total += weights[i];
            if (total >= r) {
                chosen = i;
                break;
            }
        }
    }

    const CardData& record = *list[chosen];
    // The block makes GetOwnedCards skip the card, so several offers in a row do not repeat it,
    // until ResetCardBlockedData lifts it.
    if (useUpCard && record.cardName) {
        const auto it = cardDataDictionary.find(*record.cardName);
        if (it != cardDataDictionary.end()) it->second->isBlocked = true;
    }
    if (!record.cardName) return nullptr;
    const auto card = cardsDictionary.find(*record.cardName);
    return card == cardsDictionary.end() ? nullptr : card->second;
}

// One pass over the list is enough, because the dictionary holds the same records.
void Deck::ResetCardBlockedData() {
    for (const CardDataRef& data : cardDataList)
        data->isBlocked = false;
}

bool Deck::IsCommon(const CardData& data) {
    return CatalogueTest(data, [](const Card& c) { return c.rarity == Card::Rarity::COMMON; });
}
bool Deck::IsRare(const CardData& data) {
    return CatalogueTest(data, [](const Card& c) { return c.rarity == Card::Rarity::RARE; });
}
bool Deck::IsEpic(const CardData& data) {
    return CatalogueTest(data, [](const Card& c) { return c.rarity == Card::Rarity::EPIC; });
}
bool Deck::IsAttack(const CardData& data) {
    return CatalogueTest(data, [](const Card& c) { return c.type == Card::Type::ATTACK; });
}
bool Deck::IsCalamityAttack(const CardData& data) {
    return IsAttack(data);
}
bool Deck::IsAbility(const CardData& data) {
    return CatalogueTest(data, [](const Card& c) { return c.type == Card::Type::ABILITY; });
}
bool Deck::IsPassive(const CardData& data) {
    return CatalogueTest(data, [](const Card& c) { return c.type == Card::Type::PASSIVE; });
}
// Tests the build and not the type, so cards of several types can match.
bool Deck::IsPain(const CardData& data) {
    return CatalogueTest(data, [](const Card& c) { return c.build == Card::Build::MULTICAST_ARMOR_PAIN; });
}
bool Deck::IsDeplete(const CardData& data) {
    // The exception is bound to the card's name, so renaming that card would bring it into this
    // pool.
    return CatalogueTest(data, [](const Card& c) { return c.deplete && c.name != "Blood Ritual"; });
}
bool Deck::IsWarrior(const CardData& data) {
    return CatalogueTest(data, [](const Card& c) { return c.cardClass == Card::Class::WARRIOR; });
}
bool Deck::IsWarlock(const CardData& data) {
    return CatalogueTest(data, [](const Card& c) { return c.cardClass == Card::Class::WARLOCK; });
}
bool Deck::IsPaladin(const CardData& data) {
    return CatalogueTest(data, [](const Card& c) { return c.cardClass == Card::Class::PALADIN; });
}
// True means the card may be offered now: it is no starting card and is not blocked by an earlier
// draw.
bool Deck::IsOwned(const CardData& data) {
    return CatalogueTest(data, [&data](const Card& c) { return !c.isStartingCard && !data.isBlocked; });
}
// Cards not marked unique pass however many copies the deck holds; a unique card passes until the
// run deck contains one of its name.
bool Deck::IsUnique(const CardData& data) {
    return CatalogueTest(data, [](const Card& c) {
        return !c.isUnique || std::none_of(baseLibrary.begin(), baseLibrary.end(),
                                           [&c](const CardRef& card) { return card->name == c.name; });
    });
}

}  // namespace mb
