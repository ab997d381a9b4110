#pragma once
// The mixer: every playing AudioSource's voice, mixed into the output the audio device pulls.
// The desktop backend's audio callback calls Mix from its own thread; headless nobody does.
namespace engine {

class AudioMixer {
public:
    // Fills `frames` interleaved stereo float frames at `sampleRate`, overwriting `out`.
    static void Mix(float* out, int frames, int sampleRate);
};

}  // namespace engine
