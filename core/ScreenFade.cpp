/*
 * Counts the locks that fades still hold and returns them through MasterManager. Request adds one,
 * the animation's Unlock takes one off, and LateUpdate returns the remainder once the animator
 * rests.
 */
#include "core/ScreenFade.hpp"

#include "core/MasterManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/media/Animator.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace mb {

const engine::MethodTable& ScreenFade::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Component::Methods()).Add("Unlock", &ScreenFade::Unlock);
    return table;
}

void ScreenFade::Request(const std::string& trigger) {
    ++owed;
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}

void ScreenFade::Unlock() {
    // With nothing owed, a late end event must not release a lock someone else holds.
    if (owed > 0) Release();
}

void ScreenFade::Release() {
    --owed;
    MasterManager::Unlock();
}

void ScreenFade::LateUpdate() {
    auto* animator = GetComponent<engine::Animator>();
    // A trigger still set is a fade not yet begun, so its lock stays held.
    const bool resting =
        !animator || ((animator->IsInState("Covered") || animator->IsInState("Uncovered")) &&
                      !animator->IsTriggerSet("FadeIn") && !animator->IsTriggerSet("FadeOut"));
    // At rest no fade animation is left to end: whatever it still holds goes back.
    while (resting && owed > 0)
        Release();
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->blocksRaycasts = group->alpha > 0.001f;
}

}  // namespace mb
