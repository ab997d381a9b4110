#pragma once
// GameOverScreen: where the advertisements hand the outcome of the game-over screen's extra-
// experience advertisement. That screen answers, through a view installed at boot; until then the
// outcome goes nowhere.
#include <memory>

namespace mb {

class GameOverScreen {
public:
    virtual ~GameOverScreen() = default;

    // The advertisement ended without its reward (closed early or failed).
    virtual void AdClosed();
    virtual void ExtraXpRewarded();

    static GameOverScreen& Current();
    // Null puts the absent screen back.
    static void Install(std::shared_ptr<GameOverScreen> gameOverScreen);

private:
    static inline std::shared_ptr<GameOverScreen> current;
};

}  // namespace mb
