#pragma once
// The random energy cost a card in the hand can be given (the "Disorient" status re-rolls every
// cost in the hand). A free function for the card object, which plays its cost animation after.
namespace mb {

struct Card;

// Sets `workingCopy.energyCost` from the DrawCard stream and returns it: 0 with chance 1/20, 1 to
// 3 with 15/20 spread evenly, 4 with 3/20, 5 with 1/20.
int RandomizeEnergyCost(Card& workingCopy);

}  // namespace mb
