#pragma once
// Random numbers for everything that must replay the same way from a seed: xorshift128 with
// its whole state saved and restored by value, and draws defined in plain integer and float
// arithmetic so that every platform produces the same sequence.
#include <cstdint>

namespace engine {

// The four xorshift128 words. A state of all zeros is degenerate (every draw is 0).
struct RandomState {
    std::uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    bool operator==(const RandomState&) const = default;
};

// A generator with its own state, for streams kept apart from the shared one (cosmetic effects
// must not shift the gameplay sequence).
class RandomGenerator {
public:
    RandomGenerator() : RandomGenerator(0) {}
    explicit RandomGenerator(int seed) { InitState(seed); }
    explicit RandomGenerator(RandomState state) : state_(state) {}

    void InitState(int seed);
    RandomState GetState() const { return state_; }
    void SetState(RandomState state) { state_ = state; }

    // The next raw 32-bit word.
    std::uint32_t Next();
    // In [min, max); min, without drawing, when max <= min.
    int Range(int min, int max);
    // In [min, max], both ends reachable.
    float Range(float min, float max);
    // In [0, 1].
    float Value();

private:
    RandomState state_;
};

// The one shared generator the game draws from.
class Random {
public:
    static void InitState(int seed);
    static RandomState GetState();
    static void SetState(RandomState state);

    static std::uint32_t Next();
    static int Range(int min, int max);
    static float Range(float min, float max);
    static float Value();

private:
    static RandomGenerator& Shared();
};

}  // namespace engine
