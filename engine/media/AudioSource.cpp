/*
 * Works out the playback position from an anchor, a position paired with the clock reading at
 * which it held, so nothing is added up per frame. Changes of pitch or looping first move the
 * anchor to the present and then publish the settings to the mixer. The playing and paused flags
 * decide whether the clock counts. Update notices when the clip has run out and stops the source.
 */
#include "engine/media/AudioSource.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Time.hpp"
#include "engine/media/AudioMixer.hpp"

namespace engine {

namespace {
// Seconds of slack in RanOut, so a position that rounding leaves just short of the length still
// counts as the end.
constexpr double kTolerance = 1e-6;
}

AudioSource::AudioSource() : voice_(AudioMixer::NewVoiceId()) {}

// The copy needs a voice id of its own; sharing one would let either source stop or replace the
// other's sound.
AudioSource::AudioSource(const AudioSource& o)
    : Component(o),
      playOnAwake(o.playOnAwake),
      clip_(o.clip_),
      settings_(o.settings_),
      voice_(AudioMixer::NewVoiceId()) {}

AudioSource::~AudioSource() {
    AudioMixer::StopVoice(voice_);
}

void AudioSource::SetClip(AudioClipPtr clip) {
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetPitch(float pitch) {
    // Must come before the new pitch is stored, because Elapsed applies the current pitch to all
    // the time since the anchor. After 2 s at pitch 1, a switch to 2 would otherwise jump to 4 s.
    Rebase();
    settings_.pitch = pitch;
    Publish();
}

void AudioSource::SetVolume(float volume) {
    settings_.volume = std::clamp(volume, 0.0f, 1.0f);
    Publish();
}

void AudioSource::SetLoop(bool loop) {
    // Folds the laps already played into one. A 3 s clip looping for 7 s is at 1 s; without this,
    // turning the loop off would make it count as run out.
    Rebase();
    settings_.loop = loop;
    Publish();
}

void AudioSource::SetMute(bool mute) {
    settings_.mute = mute;
    Publish();
}

void AudioSource::Play() {
    if (!clip_) return;
    playing_ = true;
    paused_ = false;
    anchorPosition_ = 0;
    anchorClock_ = Time::unscaledTimeExact;
    AudioMixer::StartVoice(voice_, clip_, 0, settings_);
}

void AudioSource::Pause() {
    if (!isPlaying()) return;
    // Before the flag is set, since Rebase leaves a paused source alone and the position reached
    // would be lost.
    Rebase();
    paused_ = true;
    AudioMixer::SetVoicePaused(voice_, true);
}

void AudioSource::UnPause() {
    if (!playing_ || !paused_) return;
    paused_ = false;
    // Restarts the clock from now, so the time spent paused is not counted.
    anchorClock_ = Time::unscaledTimeExact;
    AudioMixer::SetVoicePaused(voice_, false);
}

void AudioSource::Stop() {
    const bool wasPlaying = playing_;
    playing_ = paused_ = false;
    anchorPosition_ = 0;
    if (wasPlaying) AudioMixer::StopVoice(voice_);
}

double AudioSource::Elapsed() const {
    if (!playing_ || paused_) return anchorPosition_;
    return anchorPosition_ + (Time::unscaledTimeExact - anchorClock_) * std::max(0.0f, settings_.pitch);
}

bool AudioSource::RanOut() const {
    return playing_ && clip_ && !settings_.loop && Elapsed() >= clip_->length() - kTolerance;
}

bool AudioSource::isPlaying() const {
    return playing_ && !paused_ && !RanOut();
}

float AudioSource::time() const {
    if (!clip_ || RanOut()) return playing_ ? 0.0f : static_cast<float>(anchorPosition_);
    const double e = Elapsed();
    const double length = clip_->length();
    return static_cast<float>(settings_.loop && length > 0 ? std::fmod(e, length) : std::min(e, length));
}

void AudioSource::SetTime(float seconds) {
    const double length = clip_ ? clip_->length() : 0;
    anchorPosition_ = std::clamp(static_cast<double>(seconds), 0.0, length);
    anchorClock_ = Time::unscaledTimeExact;
    // Seeking restarts the voice at the new position and passes the paused flag on, so a paused
    // source stays silent.
    if (playing_ && !RanOut()) AudioMixer::StartVoice(voice_, clip_, anchorPosition_, settings_, paused_);
}

void AudioSource::Rebase() {
    // A clip that has already ended is stopped, so that a new pitch or loop setting cannot revive
    // it.
    if (RanOut()) return Stop();
    if (!playing_ || paused_) return;
    anchorPosition_ = time();
    anchorClock_ = Time::unscaledTimeExact;
}

void AudioSource::Publish() const {
    // When stopped there is no voice to tell; Play passes the current settings when it starts one.
    if (playing_) AudioMixer::SetVoiceSettings(voice_, settings_);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Update() {
    if (RanOut()) Stop();
}

const MethodTable& AudioSource::Methods() const {
    // Built once, on the first call, from a copy of the base table, so the inherited methods stay
    // callable by name.
    static const MethodTable table = MethodTable(Component::Methods())
                                         .Add("Play", &AudioSource::Play)
                                         .Add("Pause", &AudioSource::Pause)
                                         .Add("UnPause", &AudioSource::UnPause)
                                         .Add("Stop", &AudioSource::Stop);
    return table;
}

}  // namespace engine
