#pragma once
// LivePlayerView: the scene flow's, the saves', the advertisements' and the value expressions'
// view of the player, answered by PlayerManager::instance while it exists. Installed at boot.
#include "core/PlayerView.hpp"

namespace mb {

class LivePlayerView final : public PlayerView {
public:
    bool Exists() const override;
    bool IsDead() const override;
    void Initialize() override;
    void ApplyInterfaceRule(int state) override;
    void ClearInstance() override;
    std::optional<LivePlayerStats> Stats() const override;
    std::optional<std::vector<RelicData>> Relics() const override;
    std::optional<std::vector<CurseData>> Curses() const override;
    void SetRelicCounter(size_t index, int X) override;
    void RefillHealth() override;
    void AdEnded() override;
    void RevivalAdClosed() override;
    void RevivalAdRewarded() override;
    void DeclineRevival() override;
    int Power() const override;
    int Armor() const override;
    int DebuffCount() const override;
    int Health() const override;
    int MaxHealth() const override;
    int FullyBlockedAttackCount() const override;
    int StatusStacks(BuffDebuffType type) const override;
    int AuraStacks() const override;
    int UniqueAuraCount() const override;
};

}  // namespace mb
