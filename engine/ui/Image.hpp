#pragma once
// A picture in an interface box: a sprite's file when it has one, otherwise a shape drawn by code
// in the image colour (by default the game's rounded panel). Fills from one side or as a circular
// sector for bars and timers. Owned by its GameObject.
#include "engine/render/Sprite.hpp"
#include "engine/ui/UiComponent.hpp"

namespace engine {

class Image : public UiComponent {
    ENGINE_COMPONENT(Image)
public:
    enum class Shape { RECT, ROUNDED, CIRCLE };
    // HORIZONTAL from the left, VERTICAL from the bottom, RADIAL clockwise from the top (drawn as
    // a sector of the inscribed circle, in the colour only).
    enum class FillMethod { HORIZONTAL, VERTICAL, RADIAL };

    Image() : UiComponent(UiKind::GRAPHIC) {}

    SpritePtr sprite;
    Color color = Color::White();
    Shape shape = Shape::ROUNDED;
    float cornerRadius = 12;  // reference units
    float outlineWidth = 0;   // reference units; 0: none
    Color outlineColor = Color::Hex(0x4b4559);
    FillMethod fillMethod = FillMethod::HORIZONTAL;
    float fillAmount = 1;
    bool preserveAspect = false;
    bool raycastTarget = true;
    // The multiplier a button's state (pressed, disabled) puts on the colours.
    Color stateTint = Color::White();

    // Sizes the box to the sprite's native size.
    void SetNativeSize();

    void Paint(Renderer& renderer, const UiFrame& frame, float alpha) override;
    bool IsRaycastTarget() const override { return raycastTarget; }

private:
    void PaintStandInName(Renderer& renderer, const Rect& screen, float unit, float alpha) const;
};

}  // namespace engine
