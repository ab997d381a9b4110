/*
 * Passes two advertisement results on to the current game-over manager and drops them when there
 * is none.
 */
#include "meta/LiveGameOverScreen.hpp"

#include "meta/GameOverManager.hpp"

namespace mb {

void LiveGameOverScreen::AdClosed() {
    if (GameOverManager* screen = GameOverManager::instance.get()) screen->AdClosed();
}

void LiveGameOverScreen::ExtraXpRewarded() {
    if (GameOverManager* screen = GameOverManager::instance.get()) screen->RewardedAdCompleteXPReward();
}

}  // namespace mb
