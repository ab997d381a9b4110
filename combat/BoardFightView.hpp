/*
 * Declares the board-backed FightView, which adds no data members of its own. Its queries and
 * commands can be called at any time, since each one looks up the live singletons when it runs
 * instead of keeping a pointer to them.
 */
#pragma once
// BoardFightView: the fight as the rest of the game sees it, answered by BoardManager::instance
// and GameManager::instance while they exist. Installed at boot.
#include "core/FightView.hpp"

namespace mb {

// Characters and statuses come in by reference, so callers must have a live object in hand; the
// board itself may be absent, and the call then has no effect. After ClearInstances the same view
// object stays usable and picks up the next board once that one sets its instance.
class BoardFightView final : public FightView {
public:
    bool Exists() const override;
    bool IsRunning() const override;
    bool IsPlayerTurn() const override;
    bool IsEnemyTurn() const override;
    std::vector<engine::Ref<Character>> Enemies() const override;
    bool IsBalanced() const override;
    int HandSize() const override;
    int LivingArmorUsage() const override;
    int DepleteCount() const override;
    int EnemyCount() const override;
    int TotalUniqueDebuffs() const override;
    int NumberOfMulticasts() const override;
    int TurnCount() const override;
    std::optional<int> EncounterAct() const override;
    void PlayTakeDamageAnimation() override;
    void PlayTakeShieldDamageAnimation() override;
    void AddTotalArmorUsed(int amount) override;
    void HoverCharacter(Character& character) override;
    void ShowBuffDebuffZoomPanel(Character& owner, CharacterBuffDebuff& status) override;
    void ShowPowerZoomPanel(Character& owner, CharacterBuffDebuff& status) override;
    void ShowToughnessZoomPanel(Character& owner, CharacterBuffDebuff& status) override;
    void HideStatusZoomPanel() override;
    void SetHandVisible(bool visible) override;
    void UpdateEnergyEffect(int energy) override;
    void InitializeBoard() override;
    void InitializeGame() override;
    void ClearInstances() override;
};

}  // namespace mb
