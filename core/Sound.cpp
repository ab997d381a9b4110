#include "core/Sound.hpp"

namespace mb {

void Sound::Play(std::string_view) {}

void Sound::PlayOption(int) {}

void Sound::StartMenuMusic() {}

void Sound::StartFightMusic() {}

void Sound::MuteMusic() {}

Sound& Sound::Current() {
    static Sound absent;
    return current ? *current : absent;
}

void Sound::Install(std::shared_ptr<Sound> sound) {
    current = std::move(sound);
}

}  // namespace mb
