/*
 * Default answers of the seam: every request for sound is ignored.
 */
#include "core/Sound.hpp"

namespace mb {

void Sound::Play(std::string_view) {}

void Sound::PlayOption(int) {}

void Sound::StartMenuMusic() {}

void Sound::StartFightMusic() {}

void Sound::MuteMusic() {}

}  // namespace mb
