#pragma once
// ParticleAttractor: half a second after it first runs, pulls the live particles of a particle
// system into an interface point (gold flying into the purse, say), ending each one that arrives
// within 100 units. Screen content.
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/media/ParticleSystem.hpp"
#include "engine/ui/RectTransform.hpp"

namespace mb {

class ParticleAttractor : public engine::Component {
    ENGINE_COMPONENT(ParticleAttractor)
public:
    static constexpr float PULL_DELAY = 0.5f;
    static constexpr float PULL_SPEED = 3000;
    static constexpr float ARRIVAL_DISTANCE = 100;

    engine::Ref<engine::ParticleSystem> particleSystems;
    std::vector<engine::Particle> particles;
    float moveSpeed = 0;
    engine::Ref<engine::RectTransform> suctionPoint;
    bool pulling = false;

    void Start() override;
    void LateUpdate() override;
    const engine::MethodTable& Methods() const override;

    void StartPull();
};

}  // namespace mb
