#pragma once
// EnemyFigure: poses and colours an enemy's figure, drawn from primitives, after what its
// skeleton plays: the idle bob and blink, the attack lunge toward the player, the cast hop, the
// death sink, and a white flash and a shake whenever the enemy loses armor or health. It works as the figure
// is drawn, just before its parts, so a run that draws nothing pays nothing for it. Sits on the
// figure's object next to the skeleton; the parts are the figure's images.
#include <vector>

#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/media/Skeleton.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UiComponent.hpp"

namespace mb {

class Enemy;

class EnemyFigure : public engine::UiComponent {
    ENGINE_COMPONENT(EnemyFigure)
public:
    static constexpr float BOB = 4;
    static constexpr float BOB_HZ = 0.5f;
    static constexpr float LUNGE = 60;
    static constexpr float HOP = 30;
    static constexpr float SINK = 140;
    static constexpr float FLASH = 0.1f;
    // How far a hit shakes the figure from side to side while it flashes.
    static constexpr float SHAKE = 10;
    // The eyes shut for BLINK seconds once every BLINK_EVERY.
    static constexpr float BLINK = 0.12f;
    static constexpr float BLINK_EVERY = 4.5f;

    struct Part {
        engine::Ref<engine::Image> image;
        engine::Color color;
    };

    engine::Ref<engine::Skeleton> skeleton;
    engine::Ref<Enemy> enemy;
    engine::Ref<engine::GameObject> body;
    std::vector<Part> parts;
    // What closes in a blink: each eye with its socket and glint.
    std::vector<engine::Ref<engine::GameObject>> eyes;
    // Where in the blink cycle this figure starts, so that a line-up does not blink as one.
    float blinkPhase = 0;

    EnemyFigure() : UiComponent(engine::UiKind::GRAPHIC) {}

    void Paint(engine::Renderer& renderer, const engine::UiFrame& frame, float alpha) override;

private:
    int lastHealth_ = -1;
    int lastArmor_ = -1;
    float flashUntil_ = -1;
    float sunk_ = 0;
};

}  // namespace mb
