/*
 * Supplies the behaviour used when no deck is installed: the steps do nothing and the lists come
 * back empty.
 */
#include "core/CardCatalogue.hpp"

namespace mb {

void CardCatalogue::InitializeCatalogue() {}

void CardCatalogue::InitializeBaseLibrary() {}

void CardCatalogue::InitializeLibrary() {}

void CardCatalogue::UnloadArtwork() {}

std::vector<CardSummary> CardCatalogue::Definitions() const {
    return {};
}

std::vector<CardSummary> CardCatalogue::Catalogue() const {
    return {};
}

// Returns nullopt and not an empty list, so callers can tell missing card data from a player who
// owns no cards.
std::optional<std::vector<CardData>> CardCatalogue::OwnedCards() const {
    return std::nullopt;
}

std::optional<std::vector<std::string>> CardCatalogue::BaseLibraryNames() const {
    return std::nullopt;
}

std::vector<NamedTextTarget> CardCatalogue::LocalisableCards() const {
    return {};
}

}  // namespace mb
