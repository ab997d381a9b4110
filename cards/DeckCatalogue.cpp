/*
 * Answers the CardCatalogue interface by forwarding the set-up calls to the static Deck and
 * turning its lists into plain copies. Callers therefore get summaries, records and names, and
 * cannot change Deck's own objects through them.
 */
#include "cards/DeckCatalogue.hpp"

#include "cards/Deck.hpp"
#include "cards/SpriteManager.hpp"
#include "engine/Resources.hpp"

namespace mb {
namespace {

CardSummary Summary(const Card& card) {
    return CardSummary{card.name, card.isUnlocked, card.isStartingCard, card.type == Card::Type::HANDICAP};
}

}  // namespace

void DeckCatalogue::InitializeCatalogue() {
    Deck::Initialize();
}

void DeckCatalogue::InitializeBaseLibrary() {
    Deck::InitializeBaseLibrary();
}

void DeckCatalogue::InitializeLibrary() {
    Deck::InitializeLibrary();
}

void DeckCatalogue::UnloadArtwork() {
    // Asks for the instance directly, because SpriteManager::Get would create a manager just to
    // empty it.
    if (SpriteManager* sprites = SpriteManager::instance.get()) sprites->UnloadAll();
}

// Reads the definitions afresh, so it works before the catalogue is built; Catalogue is empty
// until then.
std::vector<CardSummary> DeckCatalogue::Definitions() const {
    std::vector<CardSummary> cards;
    for (const auto& card : engine::Resources::LoadAll<Card>("Cards"))
        cards.push_back(Summary(*card));
    return cards;
}

std::vector<CardSummary> DeckCatalogue::Catalogue() const {
    std::vector<CardSummary> cards;
    for (const Deck::CardRef& card : Deck::classCards)
        cards.push_back(Summary(*card));
    return cards;
}

std::optional<std::vector<CardData>> DeckCatalogue::OwnedCards() const {
    // No value means the records were not loaded yet, which a caller can tell from an owned list
    // that is empty.
    if (!Deck::isInitialized) return std::nullopt;
    std::vector<CardData> owned;
    for (const Deck::CardDataRef& data : Deck::cardDataList)
        owned.push_back(*data);
    return owned;
}

// Keeps deck order and repeats a name for each copy, the form Deck::InitializeBaseLibrary reads
// back.
std::optional<std::vector<std::string>> DeckCatalogue::BaseLibraryNames() const {
    std::vector<std::string> names;
    for (const Deck::CardRef& card : Deck::baseLibrary)
        names.push_back(card->name);
    return names;
}

std::vector<NamedTextTarget> DeckCatalogue::LocalisableCards() const {
    return Deck::LocalisableCards();
}

}  // namespace mb
