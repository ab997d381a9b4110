#include "engine/ui/UiComponent.hpp"

#include "engine/media/AnimatedProperty.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace engine {
namespace {
// Animation clips fade interface objects through "alpha": a group if the object has one, else its
// picture, else its text.
void RegisterAnimatedAlpha() {
    static const bool registered = [] {
        AnimatedProperty::Register("alpha", [](GameObject& g, float v) {
            if (auto* group = g.GetComponent<CanvasGroup>()) {
                group->alpha = v;
            } else if (auto* image = g.GetComponent<Image>()) {
                image->color.a = v;
            } else if (auto* text = g.GetComponent<Text>()) {
                text->color.a = v;
            } else {
                return false;
            }
            return true;
        });
        return true;
    }();
    (void)registered;
}
}  // namespace

UiComponent::UiComponent(UiKind kind) : kind_(kind) {
    RegisterAnimatedAlpha();
}

UiComponent::UiComponent(const UiComponent& o) : Component(o), kind_(o.kind_) {}

}  // namespace engine
