/*
 * Turns WAV bytes into validated float samples. ParseWav walks the chunks, notes the format and
 * where the samples lie, and converts them only after the walk, so the two chunks may come in
 * either order. It hands the result to FromSamples, the one place that constructs a clip. ParseWav
 * reports bad bytes through its error text and a null result; LoadAsset turns that into a
 * ContentError with the file's path in front.
 */
#include "engine/media/AudioClip.hpp"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace engine {

namespace {
constexpr int kFormatPcm = 1;
constexpr int kFormatFloat = 3;
constexpr int kFormatExtensible = 0xFFFE;

// Assembled byte by byte, so the result depends neither on the machine's byte order nor on the
// alignment of p. The caller must have checked that four bytes are there.
std::uint32_t Le32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}
std::uint16_t Le16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
}  // namespace

// Divides in double and narrows once at the end. FromSamples has already ruled out a zero channel
// count or rate, either of which would break the divisions here and in frames().
AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), channels_(channels), sampleRate_(sampleRate) {
    length_ = static_cast<float>(static_cast<double>(frames()) / sampleRate_);
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples, int channels,
                                                  int sampleRate) {
    if (channels != 1 && channels != 2) throw std::invalid_argument("AudioClip: channels must be 1 or 2");
    if (sampleRate <= 0) throw std::invalid_argument("AudioClip: the sample rate must be positive");
    // Drops a trailing partial frame, so that frames() times channels equals the sample count: 5
    // stereo samples become 4, or 2 frames.
    samples.resize(samples.size() - samples.size() % channels);
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), std::move(samples), channels, sampleRate));
}

std::shared_ptr<AudioClip> AudioClip::ParseWav(std::string name, const std::vector<std::uint8_t>& bytes,
                                               std::string& error) {
    const size_t size = bytes.size();
    const std::uint8_t* b = bytes.data();
    // The size test comes first so that the comparisons never read past a short buffer.
    if (size < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0) {
        error = "not a RIFF WAVE file";
        return nullptr;
    }
    int format = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0;
    const std::uint8_t* data = nullptr;
    size_t dataSize = 0;
    size_t at = 12;
    while (at + 8 <= size) {
        const std::uint8_t* chunk = b + at;
        const size_t chunkSize = Le32(chunk + 4);
        // The size a chunk declares may exceed what the file holds, so reads are bounded by what
        // is left after its 8-byte header.
        const size_t available = std::min(chunkSize, size - at - 8);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (available < 16) {
                error = "the format chunk is too short";
                return nullptr;
            }
            format = Le16(chunk + 8);
            channels = Le16(chunk + 10);
            rate = Le32(chunk + 12);
            bits = Le16(chunk + 22);
            // The extensible form keeps the real format in the first two bytes of its sub-format.
            if (format == kFormatExtensible && available >= 26) format = Le16(chunk + 32);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            dataSize = available;  // a truncated file keeps what it has
        }
        // Advances by the declared size, not the available one, so a truncated chunk ends the
        // loop. A chunk of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + chunkSize + (chunkSize & 1);  // chunks are padded to even sizes
    }
    if (!format) {
        error = "no format chunk";
        return nullptr;
    }
    if (!data) {
        error = "no data chunk";
        return nullptr;
    }
    if (channels != 1 && channels != 2) {
        error = std::to_string(channels) + " channels (only mono and stereo are read)";
        return nullptr;
    }
    if (rate == 0 || rate > 384000) {
        error = "sample rate " + std::to_string(rate);
        return nullptr;
    }
    std::vector<float> samples;
    if (format == kFormatPcm && bits == 16) {
        // Whole samples only; a stray last byte is ignored. Dividing by 32768 maps -32768 to -1
        // and 32767 to just under 1.
        samples.resize(dataSize / 2);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<float>(static_cast<std::int16_t>(Le16(data + 2 * i))) / 32768.0f;
    } else if (format == kFormatFloat && bits == 32) {
        samples.resize(dataSize / 4);
        for (size_t i = 0; i < samples.size(); ++i) {
            const std::uint32_t word = Le32(data + 4 * i);
            float v;
            // Copies the bit pattern, since a cast would convert the integer's value instead.
            std::memcpy(&v, &word, sizeof v);
            samples[i] = v;
        }
    } else {
        error = "format " + std::to_string(format) + " with " + std::to_string(bits) +
                " bits (16-bit PCM and 32-bit float are read)";
        return nullptr;
    }
    return FromSamples(std::move(name), std::move(samples), channels, static_cast<int>(rate));
}

std::shared_ptr<AudioClip> AudioClip::LoadAsset(const AssetFile& file) {
    std::ifstream in(file.filePath, std::ios::binary);
    if (!in) throw ContentError(file.filePath + ": cannot be read");
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    std::string error;
    auto clip = ParseWav(file.name, bytes, error);
    if (!clip) throw ContentError(file.filePath + ": " + error);
    return clip;
}

}  // namespace engine
