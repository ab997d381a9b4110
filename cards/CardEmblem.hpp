#pragma once
// CardEmblem: the picture in a card's art window when the card has no artwork of its own, composed
// from its parts so that a new card needs no new art: a motif for its type in its class accent (a
// blade for attacks, a shield for abilities, a sun for passives, a crack for handicaps) under the
// icon of its main effect (the status it applies, else damage, armor, draw, energy, heal or
// deplete; a crack for a handicap). A card whose effects are all its own rules shows the motif.
#include "cards/Card.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Image.hpp"

namespace mb {

class CardEmblem {
public:
    // The icon of the card's main effect; null when none of its effects has one.
    static engine::SpritePtr EffectIcon(const Card& card);
    // Shapes `emblem` as the card's motif and puts the effect icon over it (in a sibling made on
    // the first call); both are hidden when the card shows artwork instead.
    static void Show(engine::Image& emblem, const Card& card, bool shown);
    // The fading of a card in hand shows on both parts.
    static void SetAlpha(engine::Image& emblem, float alpha);
};

}  // namespace mb
