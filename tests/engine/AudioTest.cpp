/*
 * Checks how WAV bytes become float samples, how the position of an AudioSource moves, and what
 * AudioMixer writes into an output buffer. Wav, Pcm16 and Float32 build files in memory, while
 * Flat makes clips straight from samples. Playback is driven in two ways: RunFrames moves the
 * clock that time() follows, and Mix moves the voices by the frames it is asked for. The mixer
 * tests can therefore give exact sample values without running the frame loop.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "EngineFixture.hpp"
#include "engine/GameObject.hpp"
#include "engine/Paths.hpp"
#include "engine/media/AudioClip.hpp"
#include "engine/media/AudioMixer.hpp"
#include "engine/media/AudioSource.hpp"

using namespace engine;

namespace {

// A WAV file as bytes: a format chunk, an unrelated chunk of odd size (padded), then the data.
std::vector<std::uint8_t> Wav(int format, int channels, int rate, int bits,
                              const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> out;
    auto put = [&](const void* p, size_t n) {
        const auto* b = static_cast<const std::uint8_t*>(p);
        out.insert(out.end(), b, b + n);
    };
    // Writes the low byte first, as WAV requires, whatever the byte order of the host: 8000 is
    // 0x1F40 and comes out as 40 1F 00 00.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    put("RIFF", 4);
    u32(0);  // fixed below
    put("WAVE", 4);
    put("fmt ", 4);
    u32(16);
    u16(static_cast<std::uint16_t>(format));
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(rate));
    // Bytes per second, then bytes per frame: 16-bit stereo at 8000 Hz gives 32000 and 4.
    u32(static_cast<std::uint32_t>(rate * channels * bits / 8));
    u16(static_cast<std::uint16_t>(channels * bits / 8));
    u16(static_cast<std::uint16_t>(bits));
    put("LIST", 4);
    // The size says 3 though four bytes follow, because RIFF does not count the padding byte. A
    // reader that skipped only 3 would look for the next chunk one byte too early.
    u32(3);
    put("abc\0", 4);
    put("data", 4);
    u32(static_cast<std::uint32_t>(data.size()));
    put(data.data(), data.size());
    // The RIFF size leaves out the first 8 bytes, the tag and the size itself, and is known only
    // now that the rest is written.
    const auto riff = static_cast<std::uint32_t>(out.size() - 8);
    std::memcpy(&out[4], &riff, 4);
    return out;
}

std::vector<std::uint8_t> Pcm16(const std::vector<std::int16_t>& samples) {
    std::vector<std::uint8_t> out;
    // Low byte first: -32768 becomes 00 80.
    for (const std::int16_t s : samples) {
        out.push_back(static_cast<std::uint8_t>(s & 0xff));
        out.push_back(static_cast<std::uint8_t>((s >> 8) & 0xff));
    }
    return out;
}

std::vector<std::uint8_t> Float32(const std::vector<float>& samples) {
    std::vector<std::uint8_t> out(samples.size() * 4);
    std::memcpy(out.data(), samples.data(), out.size());
    return out;
}

// A clip of `seconds` at 100 frames per second holding one value, so mixed output is easy to read.
AudioClipPtr Flat(float seconds, float value = 0.5f, int channels = 1) {
    // The cast cuts to whole frames before multiplying by channels, so the sample count is always
    // a multiple of channels.
    return AudioClip::FromSamples(
        "flat", std::vector<float>(static_cast<size_t>(seconds * 100) * channels, value), channels, 100);
}

// Output is interleaved left and right, hence two values per frame. out may be longer than what is
// checked, but not shorter.
void ExpectSamples(const std::vector<float>& out, int frames, const std::vector<float>& expected) {
    ASSERT_EQ(expected.size(), static_cast<size_t>(2 * frames));
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(out[i], expected[i], 1e-6) << "sample " << i;
}

class AudioTest : public EngineTest {
protected:
    AudioSource* Make(AudioClipPtr clip) {
        auto* s = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        s->SetClip(std::move(clip));
        return s;
    }
};

TEST(AudioClipTest, ReadsPcmAndFloatWav) {
    std::string error;
    const auto stereo =
        AudioClip::ParseWav("beep", Wav(1, 2, 8000, 16, Pcm16({0, 16384, -32768, 32767, 100, -100})), error);
    ASSERT_TRUE(stereo) << error;
    EXPECT_EQ(stereo->name(), "beep");
    EXPECT_EQ(stereo->channels(), 2);
    EXPECT_EQ(stereo->frequency(), 8000);
    EXPECT_EQ(stereo->frames(), 3);
    EXPECT_FLOAT_EQ(stereo->length(), 3 / 8000.0f);
    EXPECT_EQ(stereo->samples(),
              (std::vector<float>{0, 0.5f, -1, 32767 / 32768.0f, 100 / 32768.0f, -100 / 32768.0f}));

    // Format 3 holds floats, which come through unchanged.
    const auto mono = AudioClip::ParseWav("hum", Wav(3, 1, 22050, 32, Float32({0.25f, -0.75f})), error);
    ASSERT_TRUE(mono) << error;
    EXPECT_EQ(mono->channels(), 1);
    EXPECT_EQ(mono->samples(), (std::vector<float>{0.25f, -0.75f}));
}

TEST(AudioClipTest, RejectsWhatItCannotRead) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    std::vector<std::uint8_t> noData = Wav(1, 1, 8000, 16, {});
    // With no samples the file ends in the chunk's 4-byte name and 4-byte size, so the name starts
    // 8 bytes from the end.
    noData[noData.size() - 8] = 'x';  // rename the data chunk
    const Case cases[] = {
        {{'R', 'I', 'F', 'F'}, "not a RIFF WAVE"},
        {Wav(1, 1, 8000, 8, {1, 2}), "format 1 with 8 bits"},
        {Wav(1, 6, 8000, 16, Pcm16({1, 2, 3, 4, 5, 6})), "6 channels"},
        {Wav(1, 1, 0, 16, Pcm16({1})), "sample rate 0"},
        {noData, "no data chunk"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(AudioClip::ParseWav("bad", c.bytes, error), nullptr);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST_F(AudioTest, ClipLoadsFromContentAndABrokenFileNamesItself) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / "audio_content";
    std::filesystem::create_directories(dir / "Sounds");
    // 4000 samples at 8000 Hz make the 0.5 s checked below.
    const auto bytes = Wav(1, 1, 8000, 16, Pcm16(std::vector<std::int16_t>(4000, 1000)));
    std::ofstream(dir / "Sounds" / "Click.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    std::ofstream(dir / "Sounds" / "Junk.wav") << "not audio";
    const std::string saved = Paths::ContentDir();
    Paths::SetContentDir(dir.string());
    const auto click = Resources::Load<AudioClip>("Sounds/Click");
    std::string error;
    // Catching the error here lets the content directory be restored below. If nothing is thrown,
    // error stays empty and the last check fails.
    try {
        Resources::Load<AudioClip>("Sounds/Junk");
    } catch (const ContentError& e) {
        error = e.what();
    }
    Paths::SetContentDir(saved);
    Resources::UnloadAll();
    std::filesystem::remove_all(dir);

    ASSERT_TRUE(click);
    EXPECT_EQ(click->name(), "Click");
    EXPECT_FLOAT_EQ(click->length(), 0.5f);
    EXPECT_NE(error.find("Junk.wav: not a RIFF WAVE"), std::string::npos) << error;
}

TEST_F(AudioTest, PositionFollowsTheUnscaledClockWhilePlaying) {
    // At 2 s the clip is long enough not to end before the seek to 99.
    AudioSource* s = Make(Flat(2));
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    RunFrames(30);
    EXPECT_NEAR(s->time(), 0.5f, 1e-5);
    Time::timeScale = 0;  // a paused game still hears its music
    RunFrames(30);
    EXPECT_NEAR(s->time(), 1.0f, 1e-5);
    Time::timeScale = 1;

    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    RunFrames(30);
    EXPECT_NEAR(s->time(), 1.0f, 1e-5);
    s->UnPause();
    // At pitch 2, 15 frames or 0.25 s of clock time move the position by 0.5 s.
    s->SetPitch(2);
    RunFrames(15);
    EXPECT_NEAR(s->time(), 1.5f, 1e-5);

    s->SetTime(0.25f);
    EXPECT_NEAR(s->time(), 0.25f, 1e-6);
    s->SetTime(99);
    EXPECT_FLOAT_EQ(s->time(), 0);  // clamped to the end, which a clip that does not loop leaves at once
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, EndOfAClipResetsOrWraps) {
    AudioSource* once = Make(Flat(0.5f));
    AudioSource* looped = Make(Flat(0.5f));
    looped->SetLoop(true);
    once->Play();
    looped->Play();
    // 0.5 s is 30 frames, so both sources are one frame short of the end here. On the next one the
    // first stops and goes back to 0, while the other wraps.
    RunFrames(29);
    EXPECT_TRUE(once->isPlaying());
    RunFrames(1);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_EQ(once->time(), 0);
    RunFrames(10);
    EXPECT_TRUE(looped->isPlaying());
    // 40 frames have passed in all, 30 of them in the first cycle.
    EXPECT_NEAR(looped->time(), 10 / 60.0f, 1e-5);
    EXPECT_EQ(once->time(), 0);

    // Play again starts over, cutting off the old run.
    looped->Play();
    RunFrames(3);
    EXPECT_NEAR(looped->time(), 3 / 60.0f, 1e-5);
    looped->Stop();
    EXPECT_FALSE(looped->isPlaying());
    EXPECT_EQ(looped->time(), 0);
}

TEST_F(AudioTest, MixerPlaysVoicesWithVolumePitchAndMute) {
    AudioSource* a = Make(Flat(0.1f, 0.5f));  // 10 frames at 100 Hz
    AudioSource* b = Make(AudioClip::FromSamples("lr", {0.2f, -0.2f, 0.2f, -0.2f}, 2, 100));  // 2 frames
    a->SetVolume(0.5f);
    a->Play();
    b->Play();
    EXPECT_EQ(AudioMixer::voiceCount(), 2u);

    // Half a source frame per output frame; b's last half frame fades towards the silence after it.
    std::vector<float> out(2 * 8);
    AudioMixer::Mix(out.data(), 4, 200);
    // The mono source gives 0.5 * 0.5 = 0.25 on both sides, and b adds 0.2 left and -0.2 right:
    // 0.45 and 0.05. In the last frame b stands at 1.5, halfway into silence, and adds only 0.1
    // and -0.1.
    ExpectSamples(out, 4, {0.45f, 0.05f, 0.45f, 0.05f, 0.45f, 0.05f, 0.35f, 0.15f});
    EXPECT_EQ(AudioMixer::voiceCount(), 1u);  // b has run out

    a->SetMute(true);  // muted, a still moves on to its frame 4
    AudioMixer::Mix(out.data(), 4, 200);
    ExpectSamples(out, 4, std::vector<float>(8, 0.0f));
    a->SetMute(false);
    a->SetPitch(2);  // a whole source frame per output frame: frames 4 to 9, then silence
    // Eight frames fill the whole buffer. Six of them use up the clip, and the voice is dropped
    // once it has run out.
    AudioMixer::Mix(out.data(), 8, 200);
    ExpectSamples(
        out, 8,
        {0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0, 0, 0, 0});
    EXPECT_EQ(AudioMixer::voiceCount(), 0u);

    // Play starts the finished clip again from its beginning. While paused it adds nothing to the
    // mix, and it goes on after UnPause.
    a->Play();
    a->Pause();
    AudioMixer::Mix(out.data(), 2, 100);
    ExpectSamples(out, 2, {0, 0, 0, 0});
    a->UnPause();
    AudioMixer::Mix(out.data(), 2, 100);
    ExpectSamples(out, 2, {0.25f, 0.25f, 0.25f, 0.25f});
    // Only 4 of the 10 source frames are used up at this point, so the voice goes because of the
    // disabling and not because the clip ended.
    a->gameObject().SetActive(false);  // disabling stops it
    EXPECT_EQ(AudioMixer::voiceCount(), 0u);
}

TEST_F(AudioTest, MixerFollowsASeek) {
    // Sample i has the value i / 100, so an output value tells which frame was read: 0.5 s at 100
    // Hz is frame 50, value 0.5.
    std::vector<float> ramp(100);
    for (int i = 0; i < 100; ++i)
        ramp[i] = i / 100.0f;
    AudioSource* s = Make(AudioClip::FromSamples("ramp", ramp, 1, 100));
    s->Play();
    s->SetTime(0.5f);
    std::vector<float> out(2);
    AudioMixer::Mix(out.data(), 1, 100);
    EXPECT_FLOAT_EQ(out[0], 0.5f);
    Destroy(&s->gameObject());
    // One frame runs before the check. The ramp has nearly half a second left, so the voice can
    // only be gone because its object was destroyed.
    RunFrames(1);
    EXPECT_EQ(AudioMixer::voiceCount(), 0u);
}

}  // namespace
