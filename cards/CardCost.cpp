/*
 * Re-rolls a card's energy cost in place from the DrawCard stream, with a second draw only for
 * costs 1 to 3.
 */
#include "cards/CardCost.hpp"

#include <stdexcept>

#include "cards/Card.hpp"
#include "core/RandomManager.hpp"

namespace mb {

int RandomizeEnergyCost(Card& workingCopy) {
    RandomManager* streams = RandomManager::instance.get();
    if (streams == nullptr) throw std::logic_error("RandomizeEnergyCost needs the RandomManager");
    using Stream = RandomManager::RandomType;
    // The upper bound is excluded, so rolls run from 0 to 19: 16 to 18 give cost 4, and 19 keeps
    // the initial 5.
    const int roll = streams->Range(0, 20, Stream::DrawCard);
    int cost = 5;
    if (roll == 0) {
        cost = 0;
    } else if (roll <= 15) {
        cost = streams->Range(1, 4, Stream::DrawCard);
    } else if (roll <= 18) {
        cost = 4;
    }
    workingCopy.energyCost = cost;
    return cost;
}

}  // namespace mb
