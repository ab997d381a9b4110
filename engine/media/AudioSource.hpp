#pragma once
// AudioSource: plays one clip at a time on its object. Its position follows the engine's
// unscaled clock x pitch, so the game reads the same time headless and in the window; what is
// heard comes from the mixer, told of every change. Owned by its GameObject; disabling or
// destroying it stops the sound.
#include <cstdint>

#include "engine/Component.hpp"
#include "engine/media/AudioClip.hpp"
#include "engine/media/AudioMixer.hpp"

namespace engine {

class AudioSource : public Component {
    ENGINE_COMPONENT(AudioSource)
public:
    AudioSource();
    // A copy takes the settings and the clip, not the playback.
    AudioSource(const AudioSource& o);
    ~AudioSource() override;

    // Plays the clip whenever the source is enabled.
    bool playOnAwake = false;

    const AudioClipPtr& clip() const { return clip_; }
    // Stops what was playing.
    void SetClip(AudioClipPtr clip);
    float pitch() const { return settings_.pitch; }
    void SetPitch(float pitch);
    float volume() const { return settings_.volume; }
    void SetVolume(float volume);
    bool loop() const { return settings_.loop; }
    void SetLoop(bool loop);
    bool mute() const { return settings_.mute; }
    void SetMute(bool mute);

    // From the start, cutting off whatever it played.
    void Play();
    void Pause();
    void UnPause();
    void Stop();
    // False while paused and once a clip that does not loop has run out.
    bool isPlaying() const;
    // Seconds into the clip; back to 0 once a clip that does not loop has run out.
    float time() const;
    // Clamped to the clip; takes effect on what is heard at once when playing.
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    const MethodTable& Methods() const override;

private:
    // Seconds played since the anchor, without wrapping.
    double Elapsed() const;
    bool RanOut() const;
    // Moves the anchor to now, so that a change of pitch or looping applies from here on.
    void Rebase();
    void Publish() const;

    AudioClipPtr clip_;
    VoiceSettings settings_;
    std::uint64_t voice_;
    bool playing_ = false;  // started and not stopped (may be paused or run out)
    bool paused_ = false;
    double anchorPosition_ = 0;  // seconds into the clip at anchorClock_
    double anchorClock_ = 0;     // Time::unscaledTimeExact
};

}  // namespace engine
