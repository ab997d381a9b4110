#pragma once
// The fight backgrounds "EncounterBg1" to "EncounterBg3": a crypt floor under a dark vault, each
// lit a little differently; and "BossBg", the boss's hall, which events and the shop stand in too.
// Drawn below every other screen.
namespace mb {

void RegisterFightBackgrounds();

}  // namespace mb
