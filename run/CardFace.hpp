#pragma once
// CardFace: the card's look drawn by code for a card widget outside the fight (reward offers, the
// shop's shelf, the card grid): type frames, art window with artwork and emblem, title band,
// description, cost orb, rarity gem and shine, and on request the badge with the number of copies.
#include "engine/Math.hpp"

namespace engine {
class GameObject;
}

namespace mb {

class CardPicker;

class CardFace {
public:
    static constexpr engine::Vec2 SIZE{300, 420};

    // Draws the look into `card`, a box of SIZE, and wires its parts into `picker`.
    static void Draw(CardPicker& picker, engine::GameObject* card, bool withCount);
};

}  // namespace mb
