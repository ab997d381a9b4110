#pragma once
// The turn states of a fight (GameManager.GameState), in a header of their own so that the effect
// queue's records can name them without the turn state machine.
#include "core/EnumNames.hpp"

namespace mb {

enum class GameState {
    WAITING = 0,
    STARTOFCOMBAT = 1,
    STARTOFPLAYERTURN = 2,
    PLAYERTURN = 3,
    ENDOFPLAYERTURN = 4,
    STARTOFENEMYTURN = 5,
    ENEMYTURN = 6,
    ENDOFENEMYTURN = 7,
    ENDOFCOMBAT = 8,
    PLAYERTURNPROCS = 9
};

inline constexpr EnumNames<GameState, 10> gameStateNames{
    "game state",
    {"WAITING", "STARTOFCOMBAT", "STARTOFPLAYERTURN", "PLAYERTURN", "ENDOFPLAYERTURN", "STARTOFENEMYTURN",
     "ENEMYTURN", "ENDOFENEMYTURN", "ENDOFCOMBAT", "PLAYERTURNPROCS"}};

}  // namespace mb
