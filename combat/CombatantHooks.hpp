#pragma once
// CombatantHooks: what the combatants and their statuses ask of the player's relics and curses,
// the fight board, the enemies, sound and achievements. Those subsystems fill their entries when
// they are built; an empty entry reads as "absent" (no relic held, no board, no sound). Owned by
// Character as one static set.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/render/Sprite.hpp"

namespace mb {

class Character;
class CharacterBuffDebuff;

struct CombatantHooks {
    // PlayerManager.instance.
    std::function<Character*()> player;
    // PlayerManager.GetRelicFromType / GetCurseFromType by member name: the X of the held
    // relic or curse, nullopt when it is not held; Proc flashes its icon.
    std::function<std::optional<int>(std::string_view relic)> relicX;
    std::function<void(std::string_view relic)> procRelic;
    std::function<std::optional<int>(std::string_view curse)> curseX;
    std::function<void(std::string_view curse)> procCurse;
    // The once-per-run revival: GameData.isResurrected, AdManager.IsRewardedReady and
    // PlayerManager.OpenDeathPopup.
    std::function<bool()> isResurrected;
    std::function<bool()> rewardedAdReady;
    std::function<void(float damage)> openDeathPopup;
    // PlayerManager.StartProcEffect: the animation object, or null.
    std::function<engine::GameObject*(const engine::SpritePtr& sprite, engine::Vec3 position,
                                      engine::GameObject* parent)>
        startProcEffect;
    // PlayerManager.ShowFloatingStatusText at a world position.
    std::function<void(const std::string& text, bool isPositive, engine::Vec3 position)>
        showFloatingStatusText;
    // The floating heal number and healing effect over an enemy.
    std::function<void(Character& enemy, int healAmount)> showHealEffect;

    // BoardManager and GameManager.
    std::function<bool()> boardExists;
    std::function<std::vector<engine::Ref<Character>>()> enemyList;
    std::function<bool()> isBalanced;
    std::function<bool()> isPlayerTurn;  // GameState PLAYERTURN
    std::function<bool()> isEnemyTurn;   // GameState ENEMYTURN
    std::function<void()> playTakeDamageAnimation;
    std::function<void()> playTakeShieldDamageAnimation;
    std::function<void(int amount)> addTotalArmorUsed;
    // OnHover: resets the previous target when it is another combatant, then hovers this one.
    std::function<void(Character& character)> hoverCharacter;
    std::function<void(Character& owner, CharacterBuffDebuff& status)> showBuffDebuffZoomPanel;
    std::function<void(Character& owner, CharacterBuffDebuff& status)> showPowerZoomPanel;
    std::function<void(Character& owner, CharacterBuffDebuff& status)> showToughnessZoomPanel;

    // Enemy: the difficulty bonus of an attacker, the repeat count of the first effect of its
    // next attack (1 without one), whether it has a next attack.
    std::function<float(Character& enemy)> additionalDamage;
    std::function<int(Character& enemy)> nextAttackRepeatAmount;
    std::function<bool(Character& enemy)> hasNextAttack;

    // SoundManager by method name ("PlayHealSound"); AchievementManager.
    std::function<void(std::string_view method)> playSound;
    std::function<void(std::string_view event, int amount)> reportAchievementProgress;
    std::function<void(std::string_view event, int amount)> checkAchievementProgress;

    // Convenience readers that treat an empty entry as absent.
    Character* Player() const { return player ? player() : nullptr; }
    std::optional<int> RelicX(std::string_view relic) const { return relicX ? relicX(relic) : std::nullopt; }
    bool HasRelic(std::string_view relic) const { return RelicX(relic).has_value(); }
    void ProcRelic(std::string_view relic) const {
        if (procRelic) procRelic(relic);
    }
    bool HasCurse(std::string_view curse) const { return curseX && curseX(curse).has_value(); }
    void ProcCurse(std::string_view curse) const {
        if (procCurse) procCurse(curse);
    }
    bool BoardExists() const { return boardExists && boardExists(); }
    std::vector<engine::Ref<Character>> Enemies() const {
        return enemyList ? enemyList() : std::vector<engine::Ref<Character>>{};
    }
    bool IsPlayerTurn() const { return isPlayerTurn && isPlayerTurn(); }
    bool IsEnemyTurn() const { return isEnemyTurn && isEnemyTurn(); }
    void PlaySound(std::string_view method) const {
        if (playSound) playSound(method);
    }
    void ReportAchievement(std::string_view event, int amount) const {
        if (reportAchievementProgress) reportAchievementProgress(event, amount);
    }
    void CheckAchievement(std::string_view event, int amount) const {
        if (checkAchievementProgress) checkAchievementProgress(event, amount);
    }
};

}  // namespace mb
