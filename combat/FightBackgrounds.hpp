#pragma once
// The fight backgrounds "EncounterBg1" to "EncounterBg3": a crypt floor under a dark vault, each
// lit a little differently. Drawn below every other screen of the fight.
namespace mb {

void RegisterFightBackgrounds();

}  // namespace mb
