#pragma once
// The base of the interface toolkit's components. The interface pass finds what each object
// carries with one cast per component and then asks these virtuals, so drawing and pointer
// routing stay cheap on deep hierarchies.
#include <cstdint>

#include "engine/Component.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/UiFrame.hpp"

namespace engine {

enum class UiKind : uint8_t {
    CANVAS,
    RECT_TRANSFORM,
    CANVAS_GROUP,
    RECT_MASK,
    GRID_LAYOUT,
    GRAPHIC,
    SELECTABLE,
    POINTER_HANDLER
};

enum class PointerEvent { DOWN, UP, CLICK };

class UiComponent : public Component {
public:
    explicit UiComponent(UiKind kind);
    UiComponent(const UiComponent& o);

    UiKind uiKind() const { return kind_; }

    // Draws this element in its frame; `alpha` is what the canvas groups above leave.
    virtual void Paint(Renderer& renderer, const UiFrame& frame, float alpha) {
        (void)renderer;
        (void)frame;
        (void)alpha;
    }
    // Whether the pointer stops at this element.
    virtual bool IsRaycastTarget() const { return false; }
    // Whether pointer events bubbling up stop at this element's object.
    virtual bool ReceivesPointer() const { return false; }
    virtual void OnPointer(PointerEvent event) { (void)event; }
    // Whether a press here would do something now (test presses refuse the rest).
    virtual bool AcceptsPress() const { return ReceivesPointer(); }

private:
    UiKind kind_;
};

}  // namespace engine
