#include "run/MapNode.hpp"

#include "engine/Random.hpp"
#include "run/MapRow.hpp"

namespace mb {

void MapNode::Initialize(const MapRow& owner, int nodeId, bool isBoss, float width, float height) {
    row = &owner;
    id = nodeId;
    name = std::to_string(owner.rowId) + ": " + std::to_string(nodeId);
    const int n = owner.nodeCount;
    x = 0;
    if (n != 1) {
        const float stretch = engine::Random::Range(0.9f, 1.4f);
        x = stretch * (static_cast<float>(nodeId) - static_cast<float>(n - 1) * 0.5f) * width /
            static_cast<float>(n - 1);
    }
    // The first row sits a little higher so that it never dips below the screen's edge.
    const int jitter = owner.rowId == 0 ? engine::Random::Range(0, 20) : engine::Random::Range(-10, 10);
    y = height * static_cast<float>(owner.rowId) + static_cast<float>(jitter);
    if (isBoss) {
        x -= 100;
        y += 25;
    }
    if (owner.rowId == 0 && nodeId == n - 1 && n > 1) y -= 20;
}

}  // namespace mb
