#pragma once
// EnemyFigure: moves and colours an enemy's figure, drawn from primitives, after what its
// skeleton plays: the idle bob, the attack lunge toward the player, the cast hop, the death sink,
// and a white flash whenever the enemy loses armor or health. Sits on the figure's object next to
// the skeleton; the parts are the figure's images.
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/media/Skeleton.hpp"
#include "engine/ui/Image.hpp"

namespace mb {

class Enemy;

class EnemyFigure : public engine::Component {
    ENGINE_COMPONENT(EnemyFigure)
public:
    static constexpr float BOB = 4;
    static constexpr float BOB_HZ = 0.5f;
    static constexpr float LUNGE = 60;
    static constexpr float HOP = 30;
    static constexpr float SINK = 140;
    static constexpr float FLASH = 0.1f;

    struct Part {
        engine::Ref<engine::Image> image;
        engine::Color color;
    };

    engine::Ref<engine::Skeleton> skeleton;
    engine::Ref<Enemy> enemy;
    engine::Ref<engine::GameObject> body;
    std::vector<Part> parts;

    void LateUpdate() override;

private:
    int lastHealth_ = -1;
    int lastArmor_ = -1;
    float flashLeft_ = 0;
    float sunk_ = 0;
};

}  // namespace mb
