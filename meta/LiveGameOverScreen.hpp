#pragma once
// LiveGameOverScreen: the advertisements' view of the game-over screen, answered by
// GameOverManager::instance while that screen is up (nothing otherwise). Installed at boot.
#include "core/GameOverScreen.hpp"

namespace mb {

class LiveGameOverScreen final : public GameOverScreen {
public:
    void AdClosed() override;
    void ExtraXpRewarded() override;
};

}  // namespace mb
