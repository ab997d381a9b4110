#pragma once
// "BoardScene": the fight screen. The board and the turn state machine, the energy orb, the draw
// and discard piles, the end-turn button, the fanned hand and the card-target description. The
// player's figure comes from "PlayerScene", the enemies from the fight's line-up scene.
#include <string_view>

namespace mb {

inline constexpr std::string_view kBoardSceneName = "BoardScene";

void RegisterBoardScene();

}  // namespace mb
