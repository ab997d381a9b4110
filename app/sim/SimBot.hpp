#pragma once
// The simulator's player: between frames it looks at the fight board as a player sees it and acts
// only through the engine's input routing: it presses a card, drags it above the hand line onto
// an enemy (or into the open for a card without a target), lets go, and presses the end-turn
// button when nothing it holds can be played. Its choices come from its own generator, so the
// game's random streams never see it. Owned by the fight it plays.
#include <cstdint>

#include "app/sim/BotRandom.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"

namespace mb {
class CardObject;
class Character;
}  // namespace mb

namespace mb::sim {

class SimBot {
public:
    explicit SimBot(std::uint64_t seed);

    // Called before each frame: queues this frame's pointer input, if any.
    void Act();

private:
    enum class Step { IDLE, PRESSED, DRAGGING, RELEASED, ENDING, HOLDING };
    // A press-and-hold the first fight's lessons ask for, long enough to count.
    static constexpr int HOLD_FRAMES = 30;

    int Draw(int n) { return random_.Draw(n); }
    bool BoardSettled() const;
    void StartPlay();
    void PressEndTurn();
    // The lesson that waits for a hold on the player's (stored step 4) or an enemy's (5) status
    // area; false when none waits.
    bool StartTutorialHold();
    engine::Vec2 TargetPoint() const;

    BotRandom random_;
    Step step_ = Step::IDLE;
    int framesInStep_ = 0;
    // Plays in a row that came back to the hand: after a few, the bot ends its turn.
    int misses_ = 0;
    // Cards started this turn, and the turn they count for.
    int playsThisTurn_ = 0;
    int playsTurn_ = -1;
    engine::Ref<CardObject> held_;
    engine::Ref<Character> target_;
};

}  // namespace mb::sim
