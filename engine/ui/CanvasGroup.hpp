#pragma once
// Fades and locks a whole subtree of the interface: alpha multiplies everything under it;
// interactable false makes buttons and dropdowns under it ignore presses (they still catch the
// pointer); blocksRaycasts false lets the pointer through to whatever lies below. Nested groups
// multiply alpha and AND the flags, unless a group ignores its parents. Owned by its GameObject.
#include "engine/ui/UiComponent.hpp"

namespace engine {

class CanvasGroup : public UiComponent {
    ENGINE_COMPONENT(CanvasGroup)
public:
    CanvasGroup() : UiComponent(UiKind::CANVAS_GROUP) {}

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // What the groups above and on an object leave.
    struct State {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    State Apply(const State& above) const;
    static State StateAt(const GameObject& object);
};

}  // namespace engine
