#pragma once
// Deck: the static registry of every card list. It holds the card catalogue (deep copies of the
// class cards with the permanent upgrades), the owned-card records, the run deck and, during a
// fight, the draw and discard piles; it keeps the offer weights and build counters of the run
// record and hands out every random card through one chooser. No instance: all static, used on
// the main thread only. The run record it reads and writes is SaveLoadManager::instance->gameData.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cards/Card.hpp"
#include "core/RandomManager.hpp"
#include "core/SaveRecords.hpp"
#include "core/TextTargets.hpp"

namespace mb {

// A rarity weighting: the factors of COMMON, RARE and EPIC cards in a weighted draw.
struct RarityChances {
    int x = 1;
    int y = 1;
    int z = 1;
};

class Deck {
public:
    using CardRef = std::shared_ptr<Card>;
    using CardDataRef = std::shared_ptr<CardData>;
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    static inline bool isInitialized = false;
    static inline ByName<CardRef> cardsDictionary;
    static inline std::vector<CardDataRef> cardDataList;
    // The same record objects as cardDataList.
    static inline ByName<CardDataRef> cardDataDictionary;
    static inline std::vector<CardRef> baseLibrary;
    static inline std::vector<CardRef> library;
    static inline std::vector<CardRef> discardPile;
    static inline std::vector<CardRef> classCards;

    // Every card definition, for the language to write its title and description into.
    static std::vector<NamedTextTarget> LocalisableCards();

    // Builds the catalogue once; later calls do nothing. Needs the SaveLoadManager, whose
    // LoadOwnedCardsData gives the owned-card records.
    static void Initialize();
    // Builds it again, with the texts of a newly loaded language.
    static void ForceInitialize();
    // The run deck from the run record's stored names.
    static void InitializeBaseLibrary();
    // A fight's draw pile (the run deck in order) and an empty discard pile.
    static void InitializeLibrary();
    static void AddCardToBaseLibrary(const CardRef& card);
    // A card taken from the draw pile, or nullptr when both piles are empty.
    static CardRef GetCardFromLibrary();
    static void ShuffleDiscardToLibrary();
    static void DiscardCard(const CardRef& card);
    static int GetAbilityCardCount();

    // The stream of every random card choice: DrawCard while a fight is running (FightView), else
    // Loot.
    static RandomManager::RandomType CardStream();

    // Each returns the shared catalogue card, or nullptr for an empty pool.
    static CardRef GetRandomCommon(bool useUpCard, bool isWeighted, bool buildWeightsOn);
    static CardRef GetRandomRare(bool useUpCard, bool isWeighted, bool buildWeightsOn);
    static CardRef GetRandomEpic(bool useUpCard, bool isWeighted, bool buildWeightsOn);
    static CardRef GetRandomAttack(bool useUpCard, bool isWeighted, bool buildWeightsOn);
    static CardRef GetRandomCalamityAttack(bool useUpCard, bool isWeighted, bool buildWeightsOn);
    static CardRef GetRandomAbility(bool useUpCard, bool isWeighted, bool buildWeightsOn);
    static CardRef GetRandomPassive(bool useUpCard, bool isWeighted, bool buildWeightsOn);
    static CardRef GetRandomPain(bool useUpCard, bool isWeighted, bool buildWeightsOn);
    static CardRef GetRandomDeplete(bool useUpCard, bool isWeighted, bool buildWeightsOn);
    static CardRef GetRandomCard(RarityChances chances, bool useUpCard, bool buildWeightsOn);

    // The offerable records, in cardDataList order.
    static std::vector<CardDataRef> GetOwnedCards();
    static CardRef GetRandomCardFromList(const std::vector<CardDataRef>& list, bool useUpCard,
                                         bool isWeighted, RarityChances chances, bool buildWeightsOn);
    static void ResetCardBlockedData();

    // Each is false for a record whose name is not in the catalogue.
    static bool IsCommon(const CardData& data);
    static bool IsRare(const CardData& data);
    static bool IsEpic(const CardData& data);
    static bool IsAttack(const CardData& data);
    static bool IsCalamityAttack(const CardData& data);
    static bool IsAbility(const CardData& data);
    static bool IsPassive(const CardData& data);
    static bool IsPain(const CardData& data);
    static bool IsDeplete(const CardData& data);
    static bool IsWarrior(const CardData& data);
    static bool IsWarlock(const CardData& data);
    static bool IsPaladin(const CardData& data);
    static bool IsOwned(const CardData& data);
    static bool IsUnique(const CardData& data);

private:
    // The loaded records the catalogue was copied from; the effects' `card` points at them.
    static inline std::vector<std::shared_ptr<const Card>> loadedClassCards;
};

}  // namespace mb
