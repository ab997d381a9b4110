#pragma once
// SoundManagerView: the game's sound requests answered by SoundManager::instance while it exists;
// without it nothing plays. Installed at boot.
#include "core/Sound.hpp"

namespace mb {

class SoundManagerView final : public Sound {
public:
    void Play(std::string_view soundMethod) override;
    void PlayOption(int option) override;
    void StartMenuMusic() override;
    void StartFightMusic() override;
    void MuteMusic() override;
};

}  // namespace mb
