#include "core/GameOverScreen.hpp"

namespace mb {

void GameOverScreen::AdClosed() {}

void GameOverScreen::ExtraXpRewarded() {}

GameOverScreen& GameOverScreen::Current() {
    static GameOverScreen absent;
    return current ? *current : absent;
}

void GameOverScreen::Install(std::shared_ptr<GameOverScreen> gameOverScreen) {
    current = std::move(gameOverScreen);
}

}  // namespace mb
