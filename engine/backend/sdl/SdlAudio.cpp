/*
 * Opens an SDL playback device and fills its buffers from AudioMixer. Open leaves the object
 * closed on failure, and Close can be called repeatedly because it checks what is still held. Fill
 * runs on SDL's audio thread between the unpause in Open and the closing of the device.
 */
#include "engine/backend/sdl/SdlAudio.hpp"

#include <cstring>
#include <string>

#include "engine/Log.hpp"
#include "engine/media/AudioMixer.hpp"

namespace engine {

void SdlAudio::Open() {
    if (device) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("no audio (") + SDL_GetError() + "); playing silent");
        return;
    }
    subsystem = true;
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudio::Fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    // SDL converts the format and channels for us; the mixer resamples to whatever rate we get.
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!device) {
        Log::Warning(std::string("cannot open the audio device (") + SDL_GetError() + "); playing silent");
        Close();
        return;
    }
    // The device starts paused, so rate is stored before the first Fill reads it.
    rate = have.freq;
    SDL_PauseAudioDevice(device, 0);
}

void SdlAudio::Close() {
    if (device) SDL_CloseAudioDevice(device);
    device = 0;
    if (subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem = false;
}

void SdlAudio::Fill(void* self, Uint8* stream, int bytes) {
    // Each frame is two 4-byte floats, so 8192 bytes make 1024 frames.
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    const int rate = static_cast<const SdlAudio*>(self)->rate;
    // SDL expects the callback to fill the whole buffer, so silence is written when mixing fails.
    if (!Guarded("audio mixer", [&] { AudioMixer::Mix(reinterpret_cast<float*>(stream), frames, rate); }))
        std::memset(stream, 0, static_cast<size_t>(bytes));
}

}  // namespace engine
