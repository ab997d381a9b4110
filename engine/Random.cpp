#include "engine/Random.hpp"

namespace engine {

namespace {

// The low 23 bits of a draw, spread over [0, 1] so that both ends occur.
constexpr std::uint32_t FRACTION_MASK = 0x7FFFFF;

}  // namespace

void RandomGenerator::InitState(int seed) {
    // Each word follows from the one before, so nearby seeds still give unrelated states.
    constexpr std::uint32_t MULTIPLIER = 1812433253u;
    state_.s0 = static_cast<std::uint32_t>(seed);
    state_.s1 = state_.s0 * MULTIPLIER + 1;
    state_.s2 = state_.s1 * MULTIPLIER + 1;
    state_.s3 = state_.s2 * MULTIPLIER + 1;
}

std::uint32_t RandomGenerator::Next() {
    std::uint32_t t = state_.s0;
    t ^= t << 11;
    t ^= t >> 8;
    state_.s0 = state_.s1;
    state_.s1 = state_.s2;
    state_.s2 = state_.s3;
    state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ t;
    return state_.s3;
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    // The span of the full int range is 2^32 - 1, which still fits in 32 unsigned bits.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + Next() % span);
}

float RandomGenerator::Range(float min, float max) {
    const float t = static_cast<float>(Next() & FRACTION_MASK) / static_cast<float>(FRACTION_MASK);
    const float value = min + (max - min) * t;
    // Rounding can carry min + (max - min) just past max; keep the promised bounds.
    if (min <= max) return value < min ? min : (value > max ? max : value);
    return value;
}

float RandomGenerator::Value() {
    return Range(0.0f, 1.0f);
}

RandomGenerator& Random::Shared() {
    static RandomGenerator generator;
    return generator;
}

void Random::InitState(int seed) {
    Shared().InitState(seed);
}
RandomState Random::GetState() {
    return Shared().GetState();
}
void Random::SetState(RandomState state) {
    Shared().SetState(state);
}
std::uint32_t Random::Next() {
    return Shared().Next();
}
int Random::Range(int min, int max) {
    return Shared().Range(min, max);
}
float Random::Range(float min, float max) {
    return Shared().Range(min, max);
}
float Random::Value() {
    return Shared().Value();
}

}  // namespace engine
