#pragma once
// GameOverScreen: where the advertisements hand the outcome of the game-over screen's extra-
// experience advertisement. That screen answers, through a view installed at boot; until then the
// outcome goes nowhere.
#include <memory>

#include "core/Seam.hpp"

namespace mb {

class GameOverScreen : public Seam<GameOverScreen> {
public:
    virtual ~GameOverScreen() = default;

    // The advertisement ended without its reward (closed early or failed).
    virtual void AdClosed();
    virtual void ExtraXpRewarded();
};

}  // namespace mb
