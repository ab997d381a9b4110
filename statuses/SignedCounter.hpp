#pragma once
// The counters every combatant keeps outside its status list (Power, Toughness). Each lives on
// its own object under the combatant, hidden while X is 0, its number coloured by the sign of X.
#include "engine/Math.hpp"
#include "statuses/CharacterBuffDebuff.hpp"

namespace mb {

class SignedCounter : public CharacterBuffDebuff {
public:
    engine::Color positiveColor = engine::Color::White();
    engine::Color negativeColor = engine::Color::White();

    // Shows the counter only while X is not 0, coloured by the sign of X.
    void UpdateText();
};

}  // namespace mb
