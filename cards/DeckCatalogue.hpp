#pragma once
// DeckCatalogue: the scene flow's and the saves' view of the cards, answered by the static Deck
// and the card definitions. Installed at boot.
#include "core/CardCatalogue.hpp"

namespace mb {

class DeckCatalogue final : public CardCatalogue {
public:
    void InitializeCatalogue() override;
    void InitializeBaseLibrary() override;
    void InitializeLibrary() override;
    void UnloadArtwork() override;
    std::vector<CardSummary> Definitions() const override;
    std::vector<CardSummary> Catalogue() const override;
    std::optional<std::vector<CardData>> OwnedCards() const override;
    std::optional<std::vector<std::string>> BaseLibraryNames() const override;
    std::vector<NamedTextTarget> LocalisableCards() const override;
};

}  // namespace mb
