/*
 * Keeps a table of voices by id and sums them into a stereo buffer on request. Game-side calls
 * add, change or remove entries; Mix advances each voice's position, adds its sound and erases the
 * voice when it runs out. An id can therefore outlive its voice, and the calls that change or stop
 * a voice ignore an id that is not in the table. Ids come from an atomic counter, outside the
 * mutex that guards the rest.
 */
#include "engine/media/AudioMixer.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <mutex>

namespace engine {

namespace {
struct Voice {
    AudioClipPtr clip;
    // Kept in double and with its fraction, because a voice rarely advances by whole frames and
    // the error would add up over a long clip.
    double position = 0;  // in the clip's frames
    VoiceSettings settings;
    bool paused = false;
};

struct Shared {
    std::mutex mutex;
    std::map<std::uint64_t, Voice> voices;  // by id: a fixed mixing order
    float masterVolume = 1;
    std::atomic<std::uint64_t> nextId{1};
};

// Never destroyed: sources torn down late at exit, and the audio thread, may still reach it.
Shared& State() {
    static Shared& s = *new Shared;
    return s;
}

// The clip's sample at a fractional frame, linearly interpolated; silence past the end unless
// it loops.
float SampleAt(const AudioClip& clip, int channel, double position, bool loop) {
    const auto& samples = clip.samples();
    const int frames = clip.frames();
    const int channels = clip.channels();
    const auto i0 = static_cast<long long>(position);
    const float frac = static_cast<float>(position - static_cast<double>(i0));
    // Wraps each index by itself, so the seam of a loop is smooth: in a looping clip of 100
    // frames, position 99.25 blends frame 99 with frame 0. Without looping, the frame after the
    // last counts as silence.
    auto at = [&](long long i) -> float {
        if (i >= frames) {
            if (!loop) return 0.0f;
            i %= frames;
        }
        return samples[static_cast<size_t>(i) * channels + channel];
    };
    const float a = at(i0);
    return frac == 0 ? a : a + (at(i0 + 1) - a) * frac;
}

// Mixes one voice into `out`; false once it has run out.
bool MixVoice(Voice& v, float* out, int frames, int sampleRate, float master) {
    const AudioClip& clip = *v.clip;
    const int clipFrames = clip.frames();
    if (clipFrames == 0) return false;
    // Clip frames per output frame: a 22050 Hz clip into 44100 Hz output at pitch 1 steps by 0.5,
    // at pitch 2 by 1. A negative pitch counts as 0.
    const double step = static_cast<double>(clip.frequency()) / sampleRate * std::max(0.0f, v.settings.pitch);
    if (v.paused || step <= 0) return true;
    const float gain = v.settings.volume * master;
    const bool audible = !v.settings.mute && gain > 0;
    if (!audible) {
        // An inaudible voice still moves by the whole buffer, so unmuting it resumes where it
        // would have been.
        v.position += step * frames;
    } else {
        const bool stereo = clip.channels() == 2;
        for (int f = 0; f < frames; ++f) {
            // Checked for each output frame because the end can fall inside a buffer. What was
            // mixed before it stays in the output.
            if (v.position >= clipFrames) {
                if (!v.settings.loop) return false;
                v.position = std::fmod(v.position, static_cast<double>(clipFrames));
            }
            const float left = SampleAt(clip, 0, v.position, v.settings.loop);
            const float right = stereo ? SampleAt(clip, 1, v.position, v.settings.loop) : left;
            out[2 * f] += left * gain;
            out[2 * f + 1] += right * gain;
            v.position += step;
        }
    }
    // Settles the position after the last step or the silent jump. fmod keeps the overshoot, which
    // may span several lengths of a short loop: 250 in a clip of 100 frames becomes 50.
    if (v.position < clipFrames) return true;
    if (!v.settings.loop) return false;
    v.position = std::fmod(v.position, static_cast<double>(clipFrames));
    return true;
}
}  // namespace

void AudioMixer::Mix(float* out, int frames, int sampleRate) {
    if (!out || frames <= 0) return;
    // Cleared before the rate is checked, so a rate that cannot be used gives silence and not
    // leftover data.
    std::fill(out, out + 2 * static_cast<size_t>(frames), 0.0f);
    if (sampleRate <= 0) return;
    Shared& s = State();
    const std::lock_guard lock(s.mutex);
    for (auto it = s.voices.begin(); it != s.voices.end();) {
        if (MixVoice(it->second, out, frames, sampleRate, s.masterVolume))
            ++it;
        else
            it = s.voices.erase(it);
    }
    // Clamped after all voices are summed, since the sum can leave the range though its parts do
    // not: 0.8 + 0.7 becomes 1.
    for (int i = 0; i < 2 * frames; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

std::uint64_t AudioMixer::NewVoiceId() {
    return State().nextId.fetch_add(1);
}

void AudioMixer::StartVoice(std::uint64_t id, AudioClipPtr clip, double seconds,
                            const VoiceSettings& settings, bool paused) {
    if (!clip) return StopVoice(id);
    Shared& s = State();
    // Seconds become clip frames: 0.5 s at 44100 Hz is frame 22050. This must come before the clip
    // is moved into the voice.
    const double position = std::max(0.0, seconds) * clip->frequency();
    const std::lock_guard lock(s.mutex);
    // An entry with the same id is replaced whole, which is how a restart or a seek works.
    s.voices[id] = Voice{std::move(clip), position, settings, paused};
}

void AudioMixer::SetVoiceSettings(std::uint64_t id, const VoiceSettings& settings) {
    Shared& s = State();
    const std::lock_guard lock(s.mutex);
    if (auto it = s.voices.find(id); it != s.voices.end()) it->second.settings = settings;
}

void AudioMixer::SetVoicePaused(std::uint64_t id, bool paused) {
    Shared& s = State();
    const std::lock_guard lock(s.mutex);
    if (auto it = s.voices.find(id); it != s.voices.end()) it->second.paused = paused;
}

void AudioMixer::StopVoice(std::uint64_t id) {
    Shared& s = State();
    const std::lock_guard lock(s.mutex);
    s.voices.erase(id);
}

size_t AudioMixer::voiceCount() {
    Shared& s = State();
    const std::lock_guard lock(s.mutex);
    return s.voices.size();
}

float AudioMixer::masterVolume() {
    Shared& s = State();
    const std::lock_guard lock(s.mutex);
    return s.masterVolume;
}

void AudioMixer::SetMasterVolume(float volume) {
    Shared& s = State();
    const std::lock_guard lock(s.mutex);
    s.masterVolume = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace engine
