#pragma once
// NamedCardEffects: the named custom effects that cards, relics and statuses queue as records
// without effects ("Rack", "Hell Blade", "Vitamins", ...): each puts cards into the hand or acts
// on the player. "Remember" is paced card by card, so the resolution routine walks its list and
// calls RememberCard for each name. Stateless.
#include <string>
#include <string_view>

namespace mb {

class BoardManager;

class NamedCardEffects {
public:
    // The effects that relics and statuses queue; the cards' own carry their card's name.
    static constexpr std::string_view MAGIC_LAMB = "MagicLamb";
    static constexpr std::string_view COAL = "Coal";
    static constexpr std::string_view QUANTUM = "Quantum";
    static constexpr std::string_view CHAOS = "Chaos";
    static constexpr std::string_view VITAMINS = "Vitamins";

    // Runs the effect of that name; false for a name with no effect (nothing happens).
    static bool Run(BoardManager& board, const std::string& name);
    // One card of the board's depleted list back: made in the hand at its own cost and discarded
    // at once. A name the catalogue lacks is passed over.
    static void RememberCard(BoardManager& board, const std::string& cardName);
};

}  // namespace mb
