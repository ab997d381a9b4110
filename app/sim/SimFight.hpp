#pragma once
// One simulated fight: the game booted headless on a fresh store, a fresh run record of one class,
// the line-up entered through the scene flow, and the bot playing until the fight is won, the
// player dies, or a fault shows. Test tooling, not part of the game.
#include <string>

namespace mb::sim {

struct FightSetup {
    int playerClass = 0;
    long long seed = 1;
    std::string fight;
    int difficulty = 0;
    bool fast = false;
    std::string dataDir;  // the store's folder; its old store is removed first
    std::string contentDir = "content";
    long long maxFrames = 200000;
    // Relics drawn by the simulator's own generator and written into the fresh run record, so the
    // player restores them as on a continued run.
    int relics = 0;
};

struct FightOutcome {
    bool passed = false;
    std::string result;  // "won", "died" or "failed"
    std::string fault;   // why it failed
    int turns = 0;
    int hp = 0;
    int maxHp = 0;
    long long frames = 0;
};

class SimFight {
public:
    static FightOutcome Run(const FightSetup& setup);
    // The fight in the scenes is over: won (ENDOFCOMBAT) or lost (the player dead, or game over).
    static bool Over(bool& died);
};

}  // namespace mb::sim
