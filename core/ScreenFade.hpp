#pragma once
// The full-screen fade of the base scene. Each fade holds the global lock until its animation
// ends; a fade cut short by the next one still gives its lock back, so no lock is ever left taken.
// Sits on the fade's own object, beside its Animator.
#include <string>

#include "engine/Component.hpp"

namespace mb {

class ScreenFade : public engine::Component {
    ENGINE_COMPONENT(ScreenFade)
public:
    // Locks taken by fades whose animation has not ended yet.
    int owed = 0;

    // Starts a fade ("FadeIn" or "FadeOut") whose lock the caller has just taken.
    void Request(const std::string& trigger);
    // Called by the animation at a fade's end.
    void Unlock();
    void LateUpdate() override;
    const engine::MethodTable& Methods() const override;

private:
    void Release();
};

}  // namespace mb
