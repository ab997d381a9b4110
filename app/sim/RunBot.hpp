#pragma once
// The simulator's player for a whole run. Between frames it looks at the screen the run is on and
// acts only through the engine's input routing, as a player would: it starts a run of the asked
// class, presses an available map node, plays fights with the fight bot, claims every reward
// slot and takes a card, leaves the sites, and leaves the game-over screen. Its choices come from
// its own generator, so the game's random streams never see it. Test tooling.
#include <cstdint>
#include <string>

#include "app/sim/BotRandom.hpp"
#include "app/sim/SimBot.hpp"

namespace engine {
class GameObject;
}

namespace mb::sim {

class RunBot {
public:
    struct Choices {
        int playerClass = 0;
        int difficulty = 0;
        bool fast = false;
        // Today's daily challenge instead of a classic run.
        bool daily = false;
    };

    RunBot(std::uint64_t seed, Choices choices);

    // Called before each frame: queues this frame's input, if any.
    void Step();

    // The run has ended and the game-over screen led back to the main menu.
    bool Finished() const { return finished_; }
    bool Died() const { return died_; }
    // Why the bot could not play as asked; empty while it can.
    const std::string& Fault() const { return fault_; }
    int Fights() const { return fights_; }
    int Nodes() const { return nodes_; }
    // The score the game-over screen showed.
    int Score() const { return score_; }
    // The act the run is in, from 1 (the last one seen before game over).
    int Act() const { return act_; }

private:
    // Frames between two presses outside fights, so fades and scene changes show first.
    static constexpr int PAUSE = 20;

    int Draw(int n) { return random_.Draw(n); }
    // Presses the object if a press there would reach it; then waits PAUSE frames.
    bool Press(engine::GameObject& object);
    bool Press(const char* name);
    void StartRun();
    void ActOnMap();
    void TakeRewards();
    void ActInSite();
    void ActInShop();
    void ActInTreasure();
    void ActInRest();
    void ActOnGameOver();
    void GiveUp();

    Choices choices_;
    BotRandom random_;
    SimBot fightBot_;
    int pause_ = 0;
    bool prepared_ = false;
    bool started_ = false;
    bool modeChecked_ = false;
    bool inFight_ = false;
    bool fightWon_ = false;
    bool finished_ = false;
    bool sawGameOver_ = false;
    bool died_ = false;
    int fights_ = 0;
    int nodes_ = 0;
    int act_ = 1;
    int score_ = 0;
    std::string fault_;
};

}  // namespace mb::sim
