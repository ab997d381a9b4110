/*
 * Checks, inside a running game, which clip each request starts on which source, at what pitch,
 * and how the music fades, mutes and changes. Each SoundManagerTest starts from a freshly built
 * game resting in the main menu. For random pitches, a test saves the global random state, makes
 * the call and repeats the expected draws on a generator of its own, so the result can be checked
 * exactly. The state must be saved directly before the call, because a draw in between would shift
 * the sequence. The last test goes through a real fight instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "../combat/FightFixture.hpp"
#include "TestGame.hpp"
#include "core/MasterManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "core/Sound.hpp"
#include "core/SoundManager.hpp"
#include "engine/Device.hpp"
#include "engine/Random.hpp"
#include "engine/Scene.hpp"
#include "engine/media/AudioSource.hpp"

using engine::AudioClip;
using engine::AudioClipPtr;
using engine::AudioSource;
using mb::SoundManager;

namespace {
class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Device::SetSystemLanguageOverride("english");
        game = std::make_unique<mb::test::TestGame>();
        // The menu is up, its tune has faded in and every start-up sound is over.
        ASSERT_TRUE(game->RunUntil([] {
            return mb::MasterManager::instance && engine::SceneManager::GetSceneByName("MainMenuScene") &&
                   mb::MasterManager::instance->lockCount == 0;
        }));
        game->RunSeconds(1);
    }
    void TearDown() override {
        // The game goes first, so it still runs under the English override while it shuts down.
        game.reset();
        engine::Device::SetSystemLanguageOverride(std::nullopt);
    }

    static SoundManager& Sound() { return *SoundManager::instance; }
    static AudioSource& Music() { return *Sound().musicSource; }
    static mb::SettingsSaveData& Settings() { return mb::SaveLoadManager::instance->settingsSaveData; }
    static std::vector<AudioSource*> Sources() {
        SoundManager& s = Sound();
        return {s.uiSource.get(),       s.effectSource.get(),  s.musicSource.get(),  s.gameSource.get(),
                s.ambienceSource.get(), s.effectSource2.get(), s.effectSource3.get()};
    }
    // The music source is left out because the menu tune would otherwise show up in the results.
    // The order follows Sources, so a result can be compared with an expected list.
    static std::vector<AudioSource*> Playing() {
        std::vector<AudioSource*> out;
        for (AudioSource* s : Sources())
            if (s != Sound().musicSource.get() && s->isPlaying()) out.push_back(s);
        return out;
    }
    // Frames until the music source's volume reaches `volume`.
    int FramesUntilVolume(float volume) {
        int frames = 0;
        // Compares floats exactly, which relies on the fade ending on the target value itself and
        // not near it. After 600 frames it gives up, so a fade that misses the target returns 600
        // and fails the caller's comparison instead of hanging.
        while (Music().volume() != volume && frames < 600) {
            game->RunFrames(1);
            ++frames;
        }
        return frames;
    }

    std::unique_ptr<mb::test::TestGame> game;
};

AudioClipPtr Tone(const std::string& name, float seconds) {
    // At 1000 samples a second, 0.3 s becomes 300 samples on one channel.
    return AudioClip::FromSamples(name, std::vector<float>(static_cast<size_t>(seconds * 1000), 0.1f), 1,
                                  1000);
}
}  // namespace

TEST_F(SoundManagerTest, EachOptionPlaysItsClipOnItsSourceAfterOnePitchForFourSources) {
    SoundManager& s = Sound();
    struct Case {
        int option;
        AudioSource* source;  // null: nothing plays
        AudioClipPtr clip;
    };
    // Options 1, 2 and 9 start nothing but still change the pitch. Option 4 is expected to start
    // whatever clip the ambience source already holds. Option 5 starts no sound, so it has no row.
    const std::vector<Case> cases = {
        {0, s.uiSource.get(), s.buttonClick},
        {1, nullptr, nullptr},
        {2, nullptr, nullptr},
        {3, s.effectSource.get(), s.uiDeckShuffle},
        {4, s.ambienceSource.get(), s.ambienceSource->clip()},
        {6, s.effectSource.get(), s.achievementCardReward},
        {7, s.uiSource.get(), s.tapToStart},
        {8, s.gameSource.get(), s.drawCard},
        {9, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("option " + std::to_string(c.option));
        for (AudioSource* source : Sources())
            source->Stop();
        const engine::RandomState before = engine::Random::GetState();
        s.PlaySound(c.option);
        engine::RandomGenerator replay(before);
        const float pitch = replay.Range(0.8f, 1.2f);
        // Equal states prove that the call drew exactly once, also for the options that play
        // nothing.
        EXPECT_EQ(engine::Random::GetState(), replay.GetState()) << "one draw";
        for (AudioSource* source :
             {s.ambienceSource.get(), s.gameSource.get(), s.effectSource.get(), s.uiSource.get()})
            EXPECT_EQ(source->pitch(), pitch);
        if (!c.source) {
            EXPECT_TRUE(Playing().empty());
            continue;
        }
        // A list with one entry checks two things: the right source plays, and no other effect
        // source does.
        ASSERT_EQ(Playing(), std::vector<AudioSource*>{c.source});
        EXPECT_EQ(c.source->clip(), c.clip);
        EXPECT_EQ(c.source->time(), 0);
    }
    s.PlaySound(5);
    EXPECT_FALSE(s.ambienceSource->isPlaying()) << "5 pauses the ambience";
}

TEST_F(SoundManagerTest, GameSoundsUseTheirSourceClipAndPitchRule) {
    SoundManager& s = Sound();
    struct Case {
        std::string_view method;
        AudioSource* source;
        AudioClipPtr clip;
        float fixedPitch;  // 0: a random one in [0.8, 1.2]
    };
    const std::vector<Case> cases = {
        {mb::Sound::DAMAGE, s.effectSource.get(), s.damage, 0},
        {mb::Sound::ARMOR_GAIN, s.effectSource.get(), s.armorGain, 0},
        {mb::Sound::BUFF, s.effectSource2.get(), s.buff, 0},
        {mb::Sound::DEBUFF, s.effectSource2.get(), s.debuff, 0},
        {mb::Sound::HEAL, s.effectSource2.get(), s.heal, 0},
        {mb::Sound::PROC, s.effectSource3.get(), s.proc, 0},
        {mb::Sound::COIN, s.effectSource.get(), s.goldEarned, 0.8f},
        {mb::Sound::TREASURE, s.effectSource2.get(), s.treasureOpened, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method));
        for (AudioSource* source : Sources())
            source->Stop();
        // 0.5 lies outside [0.8, 1.2] and matches neither fixed pitch, so a pitch left untouched
        // by the call cannot pass.
        c.source->SetPitch(0.5f);
        const engine::RandomState before = engine::Random::GetState();
        mb::Sound::Current().Play(c.method);
        ASSERT_EQ(Playing(), std::vector<AudioSource*>{c.source});
        EXPECT_EQ(c.source->clip(), c.clip);
        if (c.fixedPitch > 0) {
            EXPECT_EQ(c.source->pitch(), c.fixedPitch);
            EXPECT_EQ(engine::Random::GetState(), before) << "a fixed pitch draws nothing";
        } else {
            engine::RandomGenerator replay(before);
            EXPECT_EQ(c.source->pitch(), replay.Range(0.8f, 1.2f));
        }
    }
    for (AudioSource* source : Sources())
        source->Stop();
    // An armor hit: the thud and the ring together, each with its own pitch, the ring never looping.
    s.effectSource2->SetLoop(true);
    const engine::RandomState before = engine::Random::GetState();
    s.PlayArmorDamageSound();
    engine::RandomGenerator replay(before);
    // The order of the draws is part of the check: the first belongs to the thud on effectSource,
    // the second to the ring on effectSource2.
    const float first = replay.Range(0.8f, 1.2f);
    EXPECT_EQ(s.effectSource->pitch(), first);
    EXPECT_EQ(s.effectSource2->pitch(), replay.Range(0.8f, 1.2f));
    EXPECT_EQ(s.effectSource->clip(), s.damage);
    EXPECT_EQ(s.effectSource2->clip(), s.armorGain);
    EXPECT_FALSE(s.effectSource2->loop());
    EXPECT_EQ(Playing().size(), 2u);
}

TEST_F(SoundManagerTest, TheSecondTreasureSoundFollowsAfterSixTenthsUnlessSoundWasTurnedOff) {
    SoundManager& s = Sound();
    s.PlayTreasureSound();
    // 0.55 s is just short of the 0.6 s delay, and the next 0.1 s reaches 0.65 s, just past it.
    game->RunSeconds(0.55f);
    EXPECT_NE(s.effectSource->clip(), s.treasureOpened2);
    game->RunSeconds(0.1f);
    EXPECT_EQ(s.effectSource->clip(), s.treasureOpened2);
    EXPECT_TRUE(s.effectSource->isPlaying());

    s.effectSource->Stop();
    s.PlayTreasureSound();
    // Sound goes off while the second clip is still waiting, so the setting has to be looked at
    // when the delay ends and not just when the call is made.
    Settings().soundOption = 1;
    game->RunSeconds(1);
    EXPECT_FALSE(s.effectSource->isPlaying());
}

TEST_F(SoundManagerTest, SoundOffSilencesEveryEffectWithoutDrawsAndLeavesTheMusic) {
    SoundManager& s = Sound();
    for (AudioSource* source : Sources())
        if (source != s.musicSource.get()) source->Stop();
    Settings().soundOption = 1;
    const engine::RandomState before = engine::Random::GetState();
    for (int option = 0; option <= 9; ++option)
        s.PlaySound(option);
    for (std::string_view method :
         {mb::Sound::DAMAGE, mb::Sound::ARMOR_GAIN, mb::Sound::ARMOR_DAMAGE, mb::Sound::BUFF,
          mb::Sound::DEBUFF, mb::Sound::HEAL, mb::Sound::PROC, mb::Sound::COIN})
        mb::Sound::Current().Play(method);
    s.PlayTreasureSound();
    // Runs past the 0.6 s delay so that a late second treasure sound would be caught. The random
    // state compared below also covers this second, so nothing in the idle menu may draw either.
    game->RunSeconds(1);
    EXPECT_TRUE(Playing().empty());
    EXPECT_EQ(engine::Random::GetState(), before);
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_FALSE(Music().mute());
}

TEST_F(SoundManagerTest, MusicOffMutesTheTuneWhichKeepsRunningAndSwitching) {
    Settings().musicOption = 1;
    Sound().UpdateMusicOnOff();
    EXPECT_TRUE(Music().mute());
    const float before = Music().time();
    game->RunSeconds(0.5f);
    // The position moves on by the time that passed, which tells muting from pausing. The
    // tolerance of 0.02 s is a little more than one frame of 1/60 s.
    EXPECT_NEAR(Music().time(), before + 0.5f, 0.02f);
    Sound().StartFightMusic();
    game->RunSeconds(1);
    EXPECT_TRUE(Music().mute());
    EXPECT_NE(Music().clip(), Sound().menuClip);
    EXPECT_TRUE(Music().isPlaying());
    Settings().musicOption = 0;
    Sound().UpdateMusicOnOff();
    EXPECT_FALSE(Music().mute());
}

TEST_F(SoundManagerTest, MenuTuneResumesWhereTheFightCutItOff) {
    ASSERT_EQ(Music().clip(), Sound().menuClip);
    EXPECT_TRUE(Music().loop());
    game->RunSeconds(2);
    const float left = Music().time();
    mb::Sound::Current().StartFightMusic();
    // The position is kept at the moment of the call. The tune plays on while it fades out, but
    // that extra time is not part of where it resumes.
    EXPECT_EQ(Sound().musicTime, left);
    ASSERT_TRUE(game->RunUntil([] { return Music().clip() != Sound().menuClip; }));
    EXPECT_FALSE(Music().loop());
    game->RunSeconds(3);
    mb::Sound::Current().StartMenuMusic();
    ASSERT_TRUE(game->RunUntil([] { return Music().clip() == Sound().menuClip; }));
    EXPECT_NEAR(Music().time(), left, 0.02f);
    EXPECT_TRUE(Music().loop());
}

TEST_F(SoundManagerTest, FadesMoveTheMusicVolumeAtTheirRatePerFrame) {
    ASSERT_EQ(Music().volume(), SoundManager::menuMusicMaxVolume);
    Sound().StartFightMusic();
    // Out at 1 x frame time: 24 steps (0.4 s), the first one with the call; then the fight tune
    // in at 2 x frame time: 12 steps (0.2 s), the first one in the frame of the switch.
    EXPECT_EQ(FramesUntilVolume(0), 23);
    EXPECT_EQ(Music().clip(), Sound().menuClip) << "the menu tune fades out before the switch";
    game->RunFrames(1);
    EXPECT_NE(Music().clip(), Sound().menuClip);
    // One fade-in step: 2 x 1/60, about 0.033. Twelve of them make 0.4, so eleven remain.
    EXPECT_EQ(Music().volume(), 2 * mb::test::TestGame::kStep);
    EXPECT_EQ(FramesUntilVolume(SoundManager::fightMusicMaxVolume), 11);
    // Asking for the menu twice fades once.
    Sound().StartMenuMusic();
    // If the second request started a fade of its own, the volume would drop two steps a frame and
    // reach zero in about half the frames.
    Sound().StartMenuMusic();
    EXPECT_EQ(FramesUntilVolume(0), 23);
}

TEST_F(SoundManagerTest, FightPlaylistNeverPlaysTheSameTuneTwiceInARow) {
    Sound().fightClips = {Tone("a", 0.3f), Tone("b", 0.3f), Tone("c", 0.3f)};
    Sound().StartFightMusic();
    ASSERT_TRUE(game->RunUntil([] { return Music().clip() != Sound().menuClip; }));
    // Every start of a tune, also a restart of the same one.
    std::vector<AudioClipPtr> starts = {Music().clip()};
    float lastTime = Music().time();
    // 12 s of tunes lasting 0.3 s give about 40 starts, which leaves a margin over the 30 required
    // below.
    for (int frame = 0; frame < 60 * 12; ++frame) {
        game->RunFrames(1);
        // A restart of the same tune leaves the clip unchanged and shows only as a playing
        // position that jumps back.
        if (Music().clip() != starts.back() || Music().time() < lastTime) starts.push_back(Music().clip());
        lastTime = Music().time();
        ASSERT_TRUE(Music().isPlaying());
    }
    ASSERT_GE(starts.size(), 30u);
    for (size_t i = 1; i < starts.size(); ++i)
        EXPECT_NE(starts[i], starts[i - 1]) << "start " << i;
    // Two tunes taking turns would also pass the loop above, so this makes sure that all three
    // come up.
    EXPECT_EQ(std::set<AudioClipPtr>(starts.begin(), starts.end()).size(), 3u);
}

TEST_F(SoundManagerTest, EverySoundTheGameAsksForByNameIsASoundManagerMethod) {
    using S = mb::Sound;
    // Sounds are requested by these names at run time, so a name without a method would not be
    // caught by the compiler.
    for (std::string_view name :
         {S::DAMAGE, S::HEAL, S::ARMOR_GAIN, S::ARMOR_DAMAGE, S::OVERHEAL_GAIN, S::OVERHEAL_DAMAGE, S::BUFF,
          S::DEBUFF, S::PROC, S::COIN, S::TREASURE, S::TREASURE_LOOP})
        EXPECT_TRUE(Sound().HasMethod(name)) << name;
}

// The scene flow asks for the music: a fight's line-up brings in a fight tune, the map the menu tune.
class SoundInAFight : public mb::test::FightFixture {};

TEST_F(SoundInAFight, AFightSwitchesToAFightTuneAndCardsAndHitsSound) {
    SoundManager& s = *SoundManager::instance;
    ASSERT_EQ(s.musicSource->clip(), s.menuClip);
    SetUpRun(std::vector<std::string>(10, "Slash"));
    StartFight();
    EXPECT_TRUE(s.playingFightMusic);
    ASSERT_TRUE(game->RunUntil([&] { return s.musicSource->volume() == SoundManager::fightMusicMaxVolume; }));
    const auto& tunes = s.fightClips;
    EXPECT_NE(std::find(tunes.begin(), tunes.end(), s.musicSource->clip()), tunes.end());
    EXPECT_EQ(s.gameSource->clip(), s.drawCard) << "the dealt hand";
    mb::PlayerManager::instance->TakeDamage(5, nullptr, true, true);
    EXPECT_EQ(s.effectSource->clip(), s.damage);
    EXPECT_TRUE(s.effectSource->isPlaying());
}
