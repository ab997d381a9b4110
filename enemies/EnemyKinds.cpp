/*
 * Gathers the kind tables of the enemy families into one registry, so that an enemy component can
 * be added by its kind's name and the valid names can be listed. Both functions walk the same
 * tables in the same order.
 */
#include <string_view>
#include <vector>

#include "enemies/Enemy.hpp"
#include "enemies/EscapeEnemies.hpp"
#include "enemies/FixedCycleEnemies.hpp"
#include "enemies/RandomPatternEnemies.hpp"
#include "enemies/Scarecrow.hpp"
#include "enemies/SplittingEnemies.hpp"
#include "enemies/StanceEnemies.hpp"
#include "enemies/SummonerEnemies.hpp"

namespace mb {
namespace {
const std::vector<Enemy::Kind>& TrainingKinds() {
    static const std::vector<Enemy::Kind> kinds = {Enemy::Kind::Of<Scarecrow>("Scarecrow")};
    return kinds;
}

// The list is built on the first call and holds the address of each family's table, so those
// tables must live as long as it does.
const std::vector<const std::vector<Enemy::Kind>*>& Families() {
    static const std::vector<const std::vector<Enemy::Kind>*> families = {
        &TrainingKinds(), &RandomPatternKinds(), &FixedCycleKinds(), &StanceKinds(),
        &EscapeKinds(),   &SummonerKinds(),      &SplittingKinds()};
    return families;
}
}  // namespace

Enemy* Enemy::AddKind(engine::GameObject& object, std::string_view kind) {
    for (const std::vector<Kind>* family : Families())
        for (const Kind& entry : *family)
            if (entry.name == kind) return entry.add(object);
    return nullptr;
}

std::vector<std::string_view> Enemy::RegisteredKinds() {
    std::vector<std::string_view> names;
    for (const std::vector<Kind>* family : Families())
        for (const Kind& entry : *family)
            names.push_back(entry.name);
    return names;
}

}  // namespace mb
