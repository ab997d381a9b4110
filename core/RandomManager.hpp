#pragma once
// RandomManager: the seven named random streams of a site. Each kind of decision (card draws,
// enemy choices, loot, fight targets, the map roll, enemy targets, events) draws from its own
// stream, so one kind never shifts another's numbers, and all of them follow from the seed given
// at a map-node press. A single instance of the base scene, reached through `instance`.
#include <vector>

#include "engine/Component.hpp"
#include "engine/Random.hpp"

namespace mb {

class RandomManager : public engine::Component {
    ENGINE_COMPONENT(RandomManager)
public:
    enum class RandomType {
        DrawCard = 0,
        Enemy = 1,
        Loot = 2,
        Combat = 3,
        Map = 4,
        EnemyCombat = 5,
        Event = 6
    };
    static constexpr int RANDOM_TYPE_COUNT = 7;

    static inline engine::Ref<RandomManager> instance;

    // One generator state per stream, indexed by the stream's value. Never saved: a site is
    // rebuilt from its seed at the next node press.
    std::vector<engine::RandomState> randomStateList;

    // Every stream starts from the shared generator's current state.
    void Awake() override;

    // Stream i becomes the shared generator's sequence for seed + i; the shared generator is left
    // at stream 6's start.
    void InitializeFromSeed(int seed);

    // In [min, max). The shared generator is left in the stream's advanced state, so direct
    // draws from it go on from there.
    int Range(int min, int max, RandomType type);
    // In [min, max], both ends included.
    float Range(float min, float max, RandomType type);

private:
    engine::RandomState& StateOf(RandomType type);
};

}  // namespace mb
