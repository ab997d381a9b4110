#pragma once
// A sound manager that only keeps the names of the effect sounds asked of it, in order.
#include <string>
#include <vector>

#include "core/Sound.hpp"

namespace mb::test {

class RecordingSound final : public Sound {
public:
    std::vector<std::string> played;
    int musicMutes = 0;

    void Play(std::string_view soundMethod) override { played.emplace_back(soundMethod); }
    void MuteMusic() override { ++musicMutes; }
};

}  // namespace mb::test
