#pragma once
// The bots' own generator (splitmix64): small, the same on every platform, and apart from the
// game's streams, so what a bot chooses never changes what the game draws. Test tooling.
#include <cstdint>

namespace mb::sim {

class BotRandom {
public:
    explicit BotRandom(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ULL + 0x2545F4914F6CDD1DULL) {}

    // A whole number in [0, n), n > 0.
    int Draw(int n) {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        return static_cast<int>(z % static_cast<std::uint64_t>(n));
    }

private:
    std::uint64_t state_;
};

}  // namespace mb::sim
