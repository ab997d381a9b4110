/*
 * Plays effect sounds on a few shared audio sources and moves the music between a looping menu
 * tune and randomly chosen fight tunes. An effect first checks the sound option, then sets its
 * source's pitch and plays, so a later effect on the same source replaces the earlier clip. Two
 * flags say which music is wanted: the Start methods and EndMusic set them before starting a fade,
 * and a fade-out reads them at its end to choose the next tune. Update follows one fight tune with
 * another.
 */
#include "core/SoundManager.hpp"

#include <algorithm>

#include "core/SaveLoadManager.hpp"
#include "engine/Math.hpp"
#include "engine/Random.hpp"
#include "engine/Time.hpp"

namespace mb {

void SoundManager::Awake() {
    instance = this;
}

void SoundManager::OnDestroy() {
    // An instance destroyed after another took its place must not clear the newer one.
    if (instance.get() == this) instance = nullptr;
}

// Effects are reachable by name here, so these strings must stay equal to the constants in Sound,
// such as DAMAGE.
const engine::MethodTable& SoundManager::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Component::Methods())
            .Add("PlaySound", &SoundManager::PlaySound)
            .Add("PlayDamageSound", &SoundManager::PlayDamageSound)
            .Add("PlayArmorDamageSound", &SoundManager::PlayArmorDamageSound)
            .Add("PlayArmorGainSound", &SoundManager::PlayArmorGainSound)
            .Add("PlayBuffSound", &SoundManager::PlayBuffSound)
            .Add("PlayDebuffSound", &SoundManager::PlayDebuffSound)
            .Add("PlayHealSound", &SoundManager::PlayHealSound)
            .Add("PlayProcSound", &SoundManager::PlayProcSound)
            .Add("PlayCoinSound", &SoundManager::PlayCoinSound)
            .Add("PlayTreasureSound", &SoundManager::PlayTreasureSound)
            .Add("DelayedTreasureSound", &SoundManager::DelayedTreasureSound)
            .Add("PlayOverhealGainSound", &SoundManager::PlayOverhealGainSound)
            .Add("PlayOverhealDamageSound", &SoundManager::PlayOverhealDamageSound)
            .Add("PlayTreasureLoop", &SoundManager::PlayTreasureLoop)
            .Add("UpdateMusicOnOff", &SoundManager::UpdateMusicOnOff)
            .Add("StartMenuMusic", &SoundManager::StartMenuMusic)
            .Add("StartFightMusic", &SoundManager::StartFightMusic)
            .Add("EndMusic", &SoundManager::EndMusic);
    return table;
}

// Option 1 means off; without a save manager, sound counts as on.
bool SoundManager::SoundOff() {
    return SaveLoadManager::instance && SaveLoadManager::instance->settingsSaveData.soundOption == 1;
}

float SoundManager::RandomPitch() {
    return engine::Random::Range(MIN_PITCH, MAX_PITCH);
}

void SoundManager::PlayClip(engine::AudioSource* source, const engine::AudioClipPtr& clip) {
    if (!source) return;
    source->SetClip(clip);
    source->Play();
}

void SoundManager::PlaySound(int option) {
    if (SoundOff()) return;
    // Every option draws its pitch, also those that play nothing.
    const float pitch = RandomPitch();
    // All four sources get the pitch, not only the one that plays. The music source is left out,
    // so effects never change the music's pitch.
    for (engine::AudioSource* source :
         {ambienceSource.get(), gameSource.get(), effectSource.get(), uiSource.get()})
        if (source) source->SetPitch(pitch);
    switch (option) {
        case 0:
            return PlayClip(uiSource.get(), buttonClick);
        case 3:
            return PlayClip(effectSource.get(), uiDeckShuffle);
        case 4:
            if (ambienceSource) ambienceSource->Play();
            return;
        case 5:
            if (ambienceSource) ambienceSource->Pause();
            return;
        case 6:
            return PlayClip(effectSource.get(), achievementCardReward);
        case 7:
            return PlayClip(uiSource.get(), tapToStart);
        case 8:
            return PlayClip(gameSource.get(), drawCard);
        default:
            return;
    }
}

void SoundManager::PlayDamageSound() {
    if (SoundOff() || !effectSource) return;
    effectSource->SetPitch(RandomPitch());
    PlayClip(effectSource.get(), damage);
}

// Layers the damage and armor clips on two sources, each with its own pitch, because one source
// would replace the first clip with the second. Lacking either source, neither clip plays.
void SoundManager::PlayArmorDamageSound() {
    if (SoundOff() || !effectSource || !effectSource2) return;
    effectSource2->SetLoop(false);
    const float first = RandomPitch();
    effectSource->SetPitch(first);
    const float second = RandomPitch();
    effectSource2->SetPitch(second);
    effectSource2->SetClip(armorGain);
    effectSource->SetClip(damage);
    effectSource->Play();
    effectSource2->Play();
}

void SoundManager::PlayArmorGainSound() {
    if (SoundOff() || !effectSource) return;
    effectSource->SetPitch(RandomPitch());
    PlayClip(effectSource.get(), armorGain);
}

void SoundManager::PlayBuffSound() {
    if (SoundOff() || !effectSource2) return;
    // This source is shared, so a loop flag left on by another sound would make the clip repeat.
    effectSource2->SetLoop(false);
    effectSource2->SetPitch(RandomPitch());
    PlayClip(effectSource2.get(), buff);
}

void SoundManager::PlayDebuffSound() {
    if (SoundOff() || !effectSource2) return;
    effectSource2->SetLoop(false);
    effectSource2->SetPitch(RandomPitch());
    PlayClip(effectSource2.get(), debuff);
}

void SoundManager::PlayHealSound() {
    if (SoundOff() || !effectSource2) return;
    effectSource2->SetLoop(false);
    effectSource2->SetPitch(RandomPitch());
    PlayClip(effectSource2.get(), heal);
}

void SoundManager::PlayProcSound() {
    if (SoundOff() || !effectSource3) return;
    effectSource3->SetPitch(RandomPitch());
    PlayClip(effectSource3.get(), proc);
}

void SoundManager::PlayCoinSound() {
    if (SoundOff() || !effectSource) return;
    // A fixed pitch still has to be set, as the source keeps the random one of the last effect.
    effectSource->SetPitch(0.8f);
    PlayClip(effectSource.get(), goldEarned);
}

void SoundManager::PlayTreasureSound() {
    if (SoundOff() || !effectSource2) return;
    effectSource2->SetLoop(false);
    effectSource2->SetPitch(1);
    PlayClip(effectSource2.get(), treasureOpened);
    // The second clip goes to the other source, so it can overlap the first. DelayedTreasureSound
    // checks the sound option again, since it may change during the delay.
    Invoke("DelayedTreasureSound", TREASURE_SECOND_SOUND_DELAY);
}

void SoundManager::DelayedTreasureSound() {
    if (SoundOff() || !effectSource) return;
    effectSource->SetPitch(1);
    PlayClip(effectSource.get(), treasureOpened2);
}

// Option 1 mutes the source but leaves flags, clip and fades alone, so turning music back on needs
// no restart.
void SoundManager::UpdateMusicOnOff() {
    const bool off =
        SaveLoadManager::instance && SaveLoadManager::instance->settingsSaveData.musicOption == 1;
    if (musicSource) musicSource->SetMute(off);
}

// Coming from fight music, this only fades out; FadeOutMusic then finds playingMenuMusic set and
// starts the menu tune. From silence the tune starts here directly. A repeated call changes
// nothing.
void SoundManager::StartMenuMusic() {
    if (playingMenuMusic) return;
    UpdateMusicOnOff();
    playingMenuMusic = true;
    if (playingFightMusic) {
        playingFightMusic = false;
        StartFade(false);
    } else {
        StartMenuTune();
        StartFade(true);
    }
}

void SoundManager::StartFightMusic() {
    playingFightMusic = true;
    UpdateMusicOnOff();
    if (playingMenuMusic) {
        // Remembers the position before the clip is replaced, so that StartMenuTune can resume
        // from there.
        if (musicSource) musicTime = musicSource->time();
        playingMenuMusic = false;
        StartFade(false);
    } else {
        StartFightTune(RandomFightClip(nullptr));
        StartFade(true);
    }
}

void SoundManager::EndMusic() {
    if (playingMenuMusic && musicSource) musicTime = musicSource->time();
    // With both flags cleared, the fade-out ends in silence instead of starting another tune.
    playingMenuMusic = playingFightMusic = false;
    StartFade(false);
}

void SoundManager::StartMenuTune() {
    if (!musicSource) return;
    // Silent before Play, so that the fade-in starts from nothing.
    musicSource->SetVolume(0);
    musicSource->SetLoop(true);
    musicSource->SetClip(menuClip);
    musicSource->Play();
    // The position is set after the clip, since it refers to the menu tune and not to the clip
    // before it.
    musicSource->SetTime(musicTime);
}

void SoundManager::StartFightTune(const engine::AudioClipPtr& clip) {
    if (!musicSource) return;
    musicSource->SetVolume(0);
    // Without looping the tune reaches its end, which is what lets Update move on to another.
    musicSource->SetLoop(false);
    PlayClip(musicSource.get(), clip);
}

// Picks evenly among the fight clips other than the given one. With three clips and the second
// excluded, two choices remain and the index is 0 or 1. If nothing else is left, the given clip
// comes back, so a single tune repeats.
engine::AudioClipPtr SoundManager::RandomFightClip(const engine::AudioClipPtr& besides) const {
    std::vector<engine::AudioClipPtr> choices;
    for (const auto& clip : fightClips)
        if (clip != besides) choices.push_back(clip);
    if (choices.empty()) return besides;
    return choices[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(choices.size())))];
}

void SoundManager::Update() {
    if (!playingFightMusic || !musicSource || !musicSource->clip()) return;
    // A tune that ended (a finished clip reads as stopped at 0) gives way to another one at once.
    const float position = musicSource->time();
    if (position < musicSource->clip()->length() && musicSource->isPlaying()) return;
    const engine::AudioClipPtr current = musicSource->clip();
    musicSource->Stop();
    // Uses PlayClip and not StartFightTune, which would set the volume to 0 with no fade-in to
    // raise it.
    PlayClip(musicSource.get(), RandomFightClip(current));
}

void SoundManager::StartFade(bool in) {
    // At most one fade runs: a new one takes over from the volume the last one left.
    StopRoutine("FadeInMusic");
    StopRoutine("FadeOutMusic");
    if (in)
        StartRoutine(FadeInMusic(), "FadeInMusic");
    else
        StartRoutine(FadeOutMusic(), "FadeOutMusic");
}

engine::Routine SoundManager::FadeInMusic() {
    // The target is fixed when the fade starts. Volume rises by 2 per second, so 0 to 1 takes half
    // a second; FadeOutMusic moves at half that speed.
    const float target = playingMenuMusic || playingFightMusic ? menuMusicMaxVolume : 1.0f;
    while (musicSource && musicSource->volume() < target) {
        musicSource->SetVolume(
            engine::mathf::MoveTowards(musicSource->volume(), target, 2 * engine::Time::deltaTime));
        co_await engine::NextFrame();
    }
}

engine::Routine SoundManager::FadeOutMusic() {
    while (musicSource && musicSource->volume() > 0) {
        musicSource->SetVolume(engine::mathf::MoveTowards(musicSource->volume(), 0, engine::Time::deltaTime));
        co_await engine::NextFrame();
    }
    // The flags are read only now, so a request made during the fade decides what follows.
    if (playingFightMusic) {
        StartFightTune(RandomFightClip(nullptr));
    } else if (playingMenuMusic) {
        StartMenuTune();
    } else {
        co_return;
    }
    // Keep this last: StartFade stops the routine named FadeOutMusic, which is this one.
    StartFade(true);
}

}  // namespace mb
