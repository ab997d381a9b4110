/*
 * Gives popups a shared open and close with a fade, and moves the game on when the last reward
 * popup closes. SetActive flips isActivated, and Update then moves the alpha towards that state
 * frame by frame. Closing also runs CheckSceneEnd at once, without waiting for the fade.
 */
#include "run/PopupManager.hpp"

#include <algorithm>

#include "combat/GameManager.hpp"
#include "core/MasterManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "run/EncounterManager.hpp"
#include "run/LootManager.hpp"
#include "run/PickCardManager.hpp"

namespace mb {
namespace {
// Below this alpha a closing popup lets presses through to what lies under it.
constexpr float kReleaseInputAlpha = 0.8f;

// The clamp keeps a long frame from carrying the value past its target.
float Lerp(float from, float to, float t) {
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}
}  // namespace

const engine::MethodTable& PopupManager::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Component::Methods()).Add("SetActive", &PopupManager::SetActive);
    return table;
}

void PopupManager::DeactivateCompleted() {
    gameObject().SetActive(false);
}

void PopupManager::SetActive(bool isActive) {
    if (isActive == isActivated) return;
    // Must change before CheckSceneEnd, which reads this flag on the loot and card popups.
    isActivated = isActive;
    if (isActive) {
        if (engine::CanvasGroup* group = canvasGroup.get()) {
            group->blocksRaycasts = true;
            group->interactable = true;
        }
        isInitialized = true;
        gameObject().SetActive(true);
    } else {
        CheckSceneEnd();
    }
}

// The targets lie beyond 0 and 1, so each fade reaches its end in a finite number of frames.
void PopupManager::Update() {
    engine::CanvasGroup* group = canvasGroup.get();
    if (!group) return;
    const float step = FADE_SPEED * engine::Time::deltaTime;
    if (isActivated) {
        if (group->alpha < 1)
            group->alpha = Lerp(group->alpha, 1.1f, step);
        else if (group->alpha > 1)
            group->alpha = 1;
    } else if (group->alpha > 0) {
        group->alpha = Lerp(group->alpha, -0.1f, step);
        // Testing blocksRaycasts makes this happen once per close; SetActive turns both flags on
        // again.
        if (group->alpha < kReleaseInputAlpha && group->blocksRaycasts) {
            group->blocksRaycasts = false;
            group->interactable = false;
        }
    } else {
        DeactivateCompleted();
        group->alpha = 0;
    }
}

void PopupManager::CheckSceneEnd() {
    const LootManager* loot = LootManager::instance.get();
    // A loot popup that was never opened does not end the site. Closing order is free: if the card
    // popup closes first, the loot popup's own close passes these checks later.
    if (!loot || !loot->isInitialized || loot->isActivated) return;
    if (const PickCardManager* pick = PickCardManager::instance.get(); pick && pick->isActivated) return;
    MasterManager* master = MasterManager::instance.get();
    if (!master) return;
    switch (master->currentState) {
        case MasterManager::State::TREASURE:
            master->StartMap();
            break;
        case MasterManager::State::EVENT:
            if (loot->changeSceneWhenClosed) master->StartMap();
            break;
        case MasterManager::State::ENCOUNTER:
            if (GameManager* game = GameManager::instance.get()) game->currentState = GameState::WAITING;
            if (EncounterManager* encounter = EncounterManager::instance.get()) encounter->EndEncounter();
            break;
        default:
            break;
    }
}

}  // namespace mb
