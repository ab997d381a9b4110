/*
 * Forwards each sound request to the live SoundManager, looked up again on every call, so a
 * request made while there is none is dropped without a message. Named sounds go through its
 * method table, and a name it does not answer to is logged.
 */
#include "core/SoundManagerView.hpp"

#include <string>

#include "core/SoundManager.hpp"
#include "engine/Log.hpp"

namespace mb {

void SoundManagerView::Play(std::string_view soundMethod) {
    if (SoundManager* sound = SoundManager::instance.get())
        if (!sound->Call(soundMethod))
            engine::Log::Error("SoundManager has no sound '" + std::string(soundMethod) + "'");
}

void SoundManagerView::PlayOption(int option) {
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(option);
}

void SoundManagerView::StartMenuMusic() {
    if (SoundManager* sound = SoundManager::instance.get()) sound->StartMenuMusic();
}

void SoundManagerView::StartFightMusic() {
    if (SoundManager* sound = SoundManager::instance.get()) sound->StartFightMusic();
}

// Only the volume is set here; the manager's playing flags and its stored tune position are not
// touched.
void SoundManagerView::MuteMusic() {
    if (SoundManager* sound = SoundManager::instance.get())
        if (sound->musicSource) sound->musicSource->SetVolume(0);
}

}  // namespace mb
