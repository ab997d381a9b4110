/*
 * Turns a case number into a group of enemies, passing each drawn template to one helper that
 * creates and initialises it. Draws and creations alternate, so reordering the calls changes which
 * enemies a given random sequence produces. A case number other than 0 or 1 builds nothing.
 */
#include "enemies/SpawnManager.hpp"

#include "combat/BoardManager.hpp"
#include "enemies/Enemy.hpp"
#include "enemies/EnemyTemplate.hpp"
#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"

namespace mb {

int SpawnManager::Roll() {
    return BoardManager::Range(0, 2, RandomManager::RandomType::Enemy);
}

void SpawnManager::Make(const std::shared_ptr<const EnemyTemplate>& kind, engine::GameObject* parent,
                        float xOffset) const {
    if (!kind)
        throw engine::ContentError("SpawnManager: case " + std::to_string(caseNumber) + " lacks a template");
    Enemy& enemy = kind->Create(parent, {position.x + xOffset * UNIT, position.y});
    enemy.Initialize(false);
}

void SpawnManager::Spawn(engine::GameObject* parent) {
    if (caseNumber == 0) {
        engine::GameObject* under = encounterParent ? encounterParent.get() : parent;
        for (const float x : {-3.0f, 0.0f, 3.0f}) {
            const int worm = Roll();
            Make(worm != 0 ? redWorm : greenWorm, under, x);
        }
    } else if (caseNumber == 1) {
        const int left = Roll();
        if (left != 0) {
            Make(kubiroh, parent, -2);
        } else {
            // Drawn only when the first draw was 0, so the left place uses one or two draws before
            // the right one.
            const int worm = Roll();
            Make(worm != 0 ? redWorm : greenWorm, parent, -2);
        }
        const int right = Roll();
        Make(right == 0 ? mugger : kuoToa, parent, 2);
    }
}

}  // namespace mb
