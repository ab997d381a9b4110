#pragma once
// AudioClip: a sound as float samples in memory, read from a WAV file in the content (16-bit
// PCM or 32-bit float, mono or stereo, any rate) or made from samples by code, so sounds can be
// synthesised. Shared and read-only once made: the audio thread reads it while it plays.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Resources.hpp"

namespace engine {

class AudioClip {
public:
    static constexpr std::string_view kExtension = ".wav";
    // Throws ContentError naming the file and what is wrong with it.
    static std::shared_ptr<AudioClip> LoadAsset(const AssetFile& file);
    // Null with a reason when the bytes are not a WAV we read.
    static std::shared_ptr<AudioClip> ParseWav(std::string name, const std::vector<std::uint8_t>& bytes,
                                               std::string& error);
    // Interleaved samples in [-1, 1]; channels is 1 or 2.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> samples, int channels,
                                                  int sampleRate);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return sampleRate_; }
    int frames() const { return static_cast<int>(samples_.size() / channels_); }
    // Seconds.
    float length() const { return length_; }
    const std::vector<float>& samples() const { return samples_; }

private:
    AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate);

    std::string name_;
    std::vector<float> samples_;
    int channels_ = 1;
    int sampleRate_ = 44100;
    float length_ = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
