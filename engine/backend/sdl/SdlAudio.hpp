#pragma once
// The audio output device of the SDL backend, which owns it: float stereo at 48 kHz, filled by
// the engine's mixer from SDL's audio thread.
#include <SDL2/SDL.h>

namespace engine {

class SdlAudio {
public:
    SdlAudio() = default;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() { Close(); }

    // Without a device the game runs silent: a warning, never a failure.
    void Open();
    void Close();
    bool isOpen() const { return device != 0; }
    int sampleRate() const { return rate; }

private:
    static void Fill(void* self, Uint8* stream, int bytes);

    SDL_AudioDeviceID device = 0;
    int rate = 0;
    bool subsystem = false;
};

}  // namespace engine
