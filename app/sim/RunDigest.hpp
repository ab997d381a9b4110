#pragma once
// The digest of a run: the 64-bit FNV-1a hash of the text of every run record saved, in order,
// as if the texts were written one after another. Test tooling.
#include <cstdint>
#include <string_view>

namespace mb::sim {

class RunDigest {
public:
    static constexpr std::uint64_t OFFSET = 0xcbf29ce484222325ULL;
    static constexpr std::uint64_t PRIME = 0x100000001b3ULL;

    void Add(std::string_view text) {
        for (const unsigned char c : text) {
            hash_ ^= c;
            hash_ *= PRIME;
        }
    }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = OFFSET;
};

}  // namespace mb::sim
