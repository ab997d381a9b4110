#pragma once
// The mixer: the voices of every playing AudioSource, mixed into the output the audio device
// pulls. The desktop backend's audio callback calls Mix from its own thread; headless nobody
// does. Sources publish their state here when it changes (play, pause, seek, stop, settings);
// the mixer's playheads only drive the output, and the game reads positions from the sources,
// which follow the engine clock. Voice state is guarded by one mutex.
#include <cstddef>
#include <cstdint>

#include "engine/media/AudioClip.hpp"

namespace engine {

struct VoiceSettings {
    float pitch = 1;  // 0 or less holds the voice still
    float volume = 1;
    bool loop = false;
    bool mute = false;  // a muted voice keeps its place in time
};

class AudioMixer {
public:
    // Fills `frames` interleaved stereo float frames at `sampleRate`, overwriting `out`.
    static void Mix(float* out, int frames, int sampleRate);

    static std::uint64_t NewVoiceId();
    // Starts (or restarts) a voice `seconds` into the clip.
    static void StartVoice(std::uint64_t id, AudioClipPtr clip, double seconds, const VoiceSettings& settings,
                           bool paused = false);
    static void SetVoiceSettings(std::uint64_t id, const VoiceSettings& settings);
    static void SetVoicePaused(std::uint64_t id, bool paused);
    static void StopVoice(std::uint64_t id);
    // Voices started and not yet stopped or run out.
    static size_t voiceCount();

    // Scales everything (the game's sound option).
    static float masterVolume();
    static void SetMasterVolume(float volume);
};

}  // namespace engine
