/*
 * Drops both advertisement outcomes unless a derived view overrides these bodies.
 */
#include "core/GameOverScreen.hpp"

namespace mb {

void GameOverScreen::AdClosed() {}

void GameOverScreen::ExtraXpRewarded() {}

}  // namespace mb
