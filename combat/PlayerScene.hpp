#pragma once
// The "PlayerScene": the player's side of every screen of a run, built from code. It holds the
// PlayerManager with its health bar, statuses, relic and curse bars, gold, deck and settings
// buttons, the zoom panel and the revival panel. The scene manager owns what it builds.
#include <string_view>

namespace mb {

inline constexpr std::string_view kPlayerSceneName = "PlayerScene";

// Registers the builder under "PlayerScene", replacing any stand-in of that name.
void RegisterPlayerScene();

}  // namespace mb
