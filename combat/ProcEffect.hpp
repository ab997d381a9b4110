#pragma once
// ProcEffect: the flash that shows the icon of whatever just fired (a relic, a curse, a status,
// an armor gain): the icon swells and fades, and the object goes 1.5 s after its first run. Made
// from the player's flash template; owned by its copy.
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {
class Image;
}

namespace mb {

class ProcEffect : public engine::Component {
    ENGINE_COMPONENT(ProcEffect)
public:
    static constexpr float FLASH_SECONDS = 0.6f;
    static constexpr float LIFETIME = 1.5f;

    // The burst: its own picture, so each copy shows the icon it was started with.
    engine::Ref<engine::Image> image;

    void Start() override;
    void Update() override;
    const engine::MethodTable& Methods() const override;

    void StartEffect(const engine::SpritePtr& sprite);
    void DestroyEffect();

private:
    float age_ = 0;
};

}  // namespace mb
