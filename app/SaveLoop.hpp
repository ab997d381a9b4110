#pragma once
// SaveLoop: test tooling for the kill test, started by the game's --save-loop option. Once start-up
// has reached the main menu it saves a run in progress every frame until the process is killed,
// and every eighth save ends the run instead, as a game over does. Each save stamps its number
// into the run record (gold) and the player record (high score), so that a store left by a kill
// shows whether both came from the same save.
#include "engine/Component.hpp"

namespace mb {

class SaveLoop : public engine::Component {
    ENGINE_COMPONENT(SaveLoop)
public:
    // The line printed (and flushed) once the saves begin.
    static constexpr const char* STARTED_LINE = "save loop started";
    // Every this many saves the run ends.
    static constexpr int RUN_END_EVERY = 8;

    // Adds the loop to the base scene; call after the game booted.
    static void Install();
    void Update() override;

private:
    bool started = false;
    int saveNumber = 0;
};

}  // namespace mb
