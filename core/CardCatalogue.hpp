#pragma once
// CardCatalogue: what the scene flow and the saves ask of the cards: building the catalogue, the
// run deck and a fight's draw pile, emptying the artwork cache, and the card lists a save merges
// or copies. The deck (cards/DeckCatalogue) installs it at boot; without it there are no cards
// and the saves leave the card records as they are.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/SaveRecords.hpp"
#include "core/Seam.hpp"
#include "core/TextTargets.hpp"

namespace mb {

// What the owned-card rules need of one card definition.
struct CardSummary {
    std::string name;
    bool isUnlocked = false;
    bool isStartingCard = false;
    bool isHandicap = false;
};

class CardCatalogue : public Seam<CardCatalogue> {
public:
    virtual ~CardCatalogue() = default;

    // Start-up: the catalogue, once.
    virtual void InitializeCatalogue();
    // After "PlayerScene" loads: the run deck from the run record.
    virtual void InitializeBaseLibrary();
    // After "BoardScene" loads: the draw pile.
    virtual void InitializeLibrary();
    // After the last of a series of unloads.
    virtual void UnloadArtwork();
    // The card definitions of "Cards" in load order.
    virtual std::vector<CardSummary> Definitions() const;
    // The catalogue (Deck.classCards) in order.
    virtual std::vector<CardSummary> Catalogue() const;
    // Deck.cardDataList; nullopt without a catalogue.
    virtual std::optional<std::vector<CardData>> OwnedCards() const;
    // The names of the run deck; nullopt without cards.
    virtual std::optional<std::vector<std::string>> BaseLibraryNames() const;
    // The cards the language writes their titles and descriptions into.
    virtual std::vector<NamedTextTarget> LocalisableCards() const;
};

}  // namespace mb
