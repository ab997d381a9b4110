/*
 * Runs separate random sequences over one shared generator by swapping saved states in and out.
 * Each Range loads its stream's state, draws, and stores the advanced state; Awake or
 * InitializeFromSeed must have filled the list before that.
 */
#include "core/RandomManager.hpp"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace mb {

void RandomManager::Awake() {
    instance = this;
    randomStateList.clear();
    // Nothing is drawn between the copies, so all streams start identical and give matching
    // sequences until InitializeFromSeed separates them.
    for (int i = 0; i < RANDOM_TYPE_COUNT; ++i)
        randomStateList.push_back(engine::Random::GetState());
}

void RandomManager::InitializeFromSeed(int seed) {
    std::vector<engine::RandomState> states;
    states.reserve(RANDOM_TYPE_COUNT);
    // With seed 100, DrawCard starts from 100 and Loot from 102.
    for (int i = 0; i < RANDOM_TYPE_COUNT; ++i) {
        // Wraps around past the int limit, where plain addition would overflow.
        const auto streamSeed =
            static_cast<int>(static_cast<std::uint32_t>(seed) + static_cast<std::uint32_t>(i));
        engine::Random::InitState(streamSeed);
        states.push_back(engine::Random::GetState());
    }
    randomStateList = std::move(states);
}

int RandomManager::Range(int min, int max, RandomType type) {
    engine::RandomState& state = StateOf(type);
    engine::Random::SetState(state);
    const int value = engine::Random::Range(min, max);
    // Without storing the state back, the stream would repeat the same number at every draw.
    state = engine::Random::GetState();
    return value;
}

float RandomManager::Range(float min, float max, RandomType type) {
    engine::RandomState& state = StateOf(type);
    engine::Random::SetState(state);
    const float value = engine::Random::Range(min, max);
    state = engine::Random::GetState();
    return value;
}

// The reference points into randomStateList, so it must not be kept across a reseed, which
// replaces the list.
engine::RandomState& RandomManager::StateOf(RandomType type) {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= RANDOM_TYPE_COUNT)
        throw std::out_of_range("RandomManager: unknown stream " + std::to_string(index));
    if (static_cast<size_t>(index) >= randomStateList.size())
        throw std::logic_error("RandomManager: the streams were never set up");
    return randomStateList[static_cast<size_t>(index)];
}

}  // namespace mb
