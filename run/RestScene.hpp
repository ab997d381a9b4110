#pragma once
// The "RestScene" screen drawn by code: a campfire under the site's title, the two rests (the heal
// with its number and the raise of maximum health) and the way to the run deck, where cards are
// removed; the card grid with removal on above it.
namespace mb {

void RegisterRestScene();

}  // namespace mb
