#pragma once
// The "TreasureScene" screen drawn by code: a chest right of the player's figure whose lid lifts
// and glows when it opens (the chest's animation drives the property "lidOpen", 0 closed to 1
// open), and the reward popups above it.
namespace mb {

inline constexpr const char* kTreasureSceneName = "TreasureScene";

void RegisterTreasureScene();

}  // namespace mb
