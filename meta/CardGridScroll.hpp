#pragma once
// CardGridScroll: drags the card grid's content up and down inside its viewport, as far as the
// places shown reach. A release that ends a drag presses no card. Sits on the viewport; owned by
// the card grid screen.
#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace engine {
class GameObject;
}

namespace mb {

class CardGridScroll : public engine::Component {
    ENGINE_COMPONENT(CardGridScroll)
public:
    engine::Ref<engine::GameObject> content;

    void OnEnable() override;
    void Update() override;

    bool IsDragging() const { return dragging_; }
    float Scroll() const { return scroll_; }
    float MaxScroll() const;
    void SetScroll(float scroll);

private:
    float scroll_ = 0;
    float pressY_ = 0;
    float pressScroll_ = 0;
    bool pointerHeld_ = false;
    bool dragging_ = false;
};

}  // namespace mb
