#pragma once
// Sound: what the game asks of the sound manager: an effect by the name of the sound manager's
// method, a sound of the settings panel by its option, and the music. The sound manager answers,
// through a view over its instance installed at boot; until then nothing plays.
#include <memory>
#include <string_view>

#include "core/Seam.hpp"

namespace mb {

class Sound : public Seam<Sound> {
public:
    // The effect sounds, by the sound manager's method names.
    static constexpr std::string_view DAMAGE = "PlayDamageSound";
    static constexpr std::string_view HEAL = "PlayHealSound";
    static constexpr std::string_view ARMOR_GAIN = "PlayArmorGainSound";
    static constexpr std::string_view ARMOR_DAMAGE = "PlayArmorDamageSound";
    static constexpr std::string_view OVERHEAL_GAIN = "PlayOverhealGainSound";
    static constexpr std::string_view OVERHEAL_DAMAGE = "PlayOverhealDamageSound";
    static constexpr std::string_view BUFF = "PlayBuffSound";
    static constexpr std::string_view DEBUFF = "PlayDebuffSound";
    static constexpr std::string_view PROC = "PlayProcSound";
    static constexpr std::string_view COIN = "PlayCoinSound";
    static constexpr std::string_view TREASURE = "PlayTreasureSound";
    static constexpr std::string_view TREASURE_LOOP = "PlayTreasureLoop";

    virtual ~Sound() = default;

    virtual void Play(std::string_view soundMethod);
    // A sound of the settings panel (SoundManager.PlaySound(option)).
    virtual void PlayOption(int option);
    virtual void StartMenuMusic();
    virtual void StartFightMusic();
    // The music option "off" at start-up: the music source at volume 0.
    virtual void MuteMusic();
};

}  // namespace mb
