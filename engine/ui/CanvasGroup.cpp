/*
 * Combines the enabled groups on an object and its ancestors into one state, working from the top
 * down.
 */
#include "engine/ui/CanvasGroup.hpp"

namespace engine {

CanvasGroup::State CanvasGroup::Apply(const State& above) const {
    // With 0.5 above and an own alpha of 0.5 the result is 0.25, or 0.5 when parents are ignored.
    if (ignoreParentGroups) return {alpha, interactable, blocksRaycasts};
    return {above.alpha * alpha, above.interactable && interactable, above.blocksRaycasts && blocksRaycasts};
}

CanvasGroup::State CanvasGroup::StateAt(const GameObject& object) {
    bool ignoresParents = false;
    for (const auto& c : object.components())
        if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->enabled())
            ignoresParents |= g->ignoreParentGroups;
    State s;
    // A single ignoring group on the object ends the climb.
    if (!ignoresParents && object.parent()) s = StateAt(*object.parent());
    for (const auto& c : object.components())
        if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->enabled()) s = g->Apply(s);
    return s;
}

}  // namespace engine
