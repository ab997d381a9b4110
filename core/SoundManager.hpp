#pragma once
// SoundManager: every sound effect and the music of the game. Effects obey the sound setting,
// music the music setting (1 is off for both); the menu tune loops and resumes where a fight cut
// it off, and the fight tunes follow each other at random, never the same twice in a row. The
// base scene's single instance, reached through `instance`; its sources and clips are set there.
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/media/AudioClip.hpp"
#include "engine/media/AudioSource.hpp"

namespace mb {

class SoundManager : public engine::Component {
    ENGINE_COMPONENT(SoundManager)
public:
    static inline engine::Ref<SoundManager> instance;

    static constexpr float menuMusicMaxVolume = 0.4f;
    static constexpr float fightMusicMaxVolume = 0.4f;
    static constexpr float MIN_PITCH = 0.8f;
    static constexpr float MAX_PITCH = 1.2f;
    static constexpr float TREASURE_SECOND_SOUND_DELAY = 0.6f;

    engine::Ref<engine::AudioSource> uiSource, effectSource, musicSource, gameSource, ambienceSource,
        effectSource2, effectSource3;

    engine::AudioClipPtr buttonClick, tapToStart, uiDeckShuffle, achievementCardReward, drawCard;
    engine::AudioClipPtr damage, armorGain, buff, debuff, heal, proc, goldEarned, treasureOpened,
        treasureOpened2;
    // Part of the set, never played.
    engine::AudioClipPtr energyGain, treasureLoop;

    std::vector<engine::AudioClipPtr> fightClips;
    engine::AudioClipPtr menuClip;

    bool playingFightMusic = false;
    bool playingMenuMusic = false;
    // Where the menu tune was left, in seconds.
    float musicTime = 0;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    const engine::MethodTable& Methods() const override;

    // The interface sounds by option: 0 button, 3 deck shuffle, 4 ambience on, 5 ambience off,
    // 6 reward, 7 tap to start, 8 card; every option first re-rolls the pitch of four sources.
    void PlaySound(int option);
    void PlayDamageSound();
    void PlayArmorDamageSound();
    void PlayArmorGainSound();
    void PlayBuffSound();
    void PlayDebuffSound();
    void PlayHealSound();
    void PlayProcSound();
    void PlayCoinSound();
    void PlayTreasureSound();
    void DelayedTreasureSound();
    void PlayOverhealGainSound() {}
    void PlayOverhealDamageSound() {}
    void PlayTreasureLoop() {}

    void UpdateMusicOnOff();
    void StartMenuMusic();
    void StartFightMusic();
    void EndMusic();

private:
    static bool SoundOff();
    static float RandomPitch();
    static void PlayClip(engine::AudioSource* source, const engine::AudioClipPtr& clip);
    void StartFightTune(const engine::AudioClipPtr& clip);
    void StartMenuTune();
    engine::AudioClipPtr RandomFightClip(const engine::AudioClipPtr& besides) const;
    void StartFade(bool in);
    engine::Routine FadeInMusic();
    engine::Routine FadeOutMusic();
};

}  // namespace mb
