#pragma once
// SpawnManager: a line-up object that builds a random mixed group of enemies when it is made,
// for fights whose enemies are not fixed in the scene. Each enemy is initialised as soon as it
// exists, so its own draws fall between the spawner's. Owned by the line-up scene.
#include <memory>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"

namespace mb {

struct EnemyTemplate;

class SpawnManager : public engine::Component {
    ENGINE_COMPONENT(SpawnManager)
public:
    // Interface pixels per unit of the spawn offsets.
    static constexpr float UNIT = 120;

    int caseNumber = 0;
    std::shared_ptr<const EnemyTemplate> greenWorm;
    std::shared_ptr<const EnemyTemplate> redWorm;
    std::shared_ptr<const EnemyTemplate> kubiroh;
    std::shared_ptr<const EnemyTemplate> mugger;
    std::shared_ptr<const EnemyTemplate> kuoToa;
    // Where the group stands and what the case-0 worms are made under.
    engine::Vec2 position;
    engine::Ref<engine::GameObject> encounterParent;

    // Builds the case's group under `parent`; case 0 puts its worms under `encounterParent`.
    void Spawn(engine::GameObject* parent);

private:
    void Make(const std::shared_ptr<const EnemyTemplate>& kind, engine::GameObject* parent,
              float xOffset) const;
    static int Roll();
};

}  // namespace mb
