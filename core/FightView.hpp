#pragma once
// FightView: the fight as everything outside the board sees it: whether a board exists and a
// fight runs, whose turn it is, the enemies, the counters the value expressions read, and the
// board's animations and panels that the combatants and statuses ask for, plus its set-up once
// the encounter scene has loaded. The fight board answers: a view over BoardManager::instance and
// GameManager::instance, installed at boot like LivePlayerView. Without a board there is no
// fight: every query is false, empty or 0 and every request does nothing.
#include <memory>
#include <optional>
#include <vector>

#include "core/Seam.hpp"
#include "engine/Object.hpp"

namespace mb {

class Character;
class CharacterBuffDebuff;

class FightView : public Seam<FightView> {
public:
    virtual ~FightView() = default;

    // A board exists.
    virtual bool Exists() const;
    // A fight is running: the turn state machine exists and has not reached ENDOFCOMBAT.
    virtual bool IsRunning() const;
    // GameState PLAYERTURN and ENEMYTURN.
    virtual bool IsPlayerTurn() const;
    virtual bool IsEnemyTurn() const;
    virtual std::vector<engine::Ref<Character>> Enemies() const;
    virtual bool IsBalanced() const;
    // The counters of the value expressions: GetCurrentHandSize, livingArmorUsage, depleteCount, the enemy
    // count, GetTotalUniqueDebuffs, numberOfMulticasts and GameManager.turnCount.
    virtual int HandSize() const;
    virtual int LivingArmorUsage() const;
    virtual int DepleteCount() const;
    virtual int EnemyCount() const;
    virtual int TotalUniqueDebuffs() const;
    virtual int NumberOfMulticasts() const;
    virtual int TurnCount() const;
    // EncounterManager.currentAct; nullopt without an encounter.
    virtual std::optional<int> EncounterAct() const;
    virtual void PlayTakeDamageAnimation();
    virtual void PlayTakeShieldDamageAnimation();
    virtual void AddTotalArmorUsed(int amount);
    // Resets the previous target when it is another combatant, then hovers this one.
    virtual void HoverCharacter(Character& character);
    virtual void ShowBuffDebuffZoomPanel(Character& owner, CharacterBuffDebuff& status);
    virtual void ShowPowerZoomPanel(Character& owner, CharacterBuffDebuff& status);
    virtual void ShowToughnessZoomPanel(Character& owner, CharacterBuffDebuff& status);
    virtual void HideStatusZoomPanel();
    virtual void SetHandVisible(bool visible);
    virtual void UpdateEnergyEffect(int energy);
    // The set-up after the encounter scene has loaded, in this order.
    virtual void InitializeBoard();
    virtual void InitializeGame();
    // Forgets the board's single instances at once when its scene starts to unload.
    virtual void ClearInstances();
};

}  // namespace mb
