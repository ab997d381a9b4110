#pragma once
// PlayerView: the player as the scene flow, the saves, the advertisements and the value
// expressions see it: whether it exists, the run's set-up after "PlayerScene" loads, what a run
// save copies, the outcome of a revival advertisement and the counters cards read. PlayerManager
// answers (combat/LivePlayerView, installed at boot); without it there is no player: each counter
// reads 0 and each snapshot is absent, so that a save never wipes what it cannot see.
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "core/SaveRecords.hpp"
#include "core/Seam.hpp"

namespace mb {

enum class BuffDebuffType;

// The player's values that a run save copies into the run record.
struct LivePlayerStats {
    int baseMaxEnergy = 0;
    int baseMaxHealth = 0;
    int currentHealth = 0;
    int goldAmount = 0;
    int baseDrawCount = 0;
};

class PlayerView : public Seam<PlayerView> {
public:
    virtual ~PlayerView() = default;

    virtual bool Exists() const;
    virtual bool IsDead() const;
    // Loads the run into the player, once per load of its scene.
    virtual void Initialize();
    // The interface rule after each load, by MasterManager state.
    virtual void ApplyInterfaceRule(int state);
    // Forgets the single instance at once when its scene starts to unload.
    virtual void ClearInstance();
    // What a run save copies: the stats, the relics and curses in order (type, X).
    virtual std::optional<LivePlayerStats> Stats() const;
    virtual std::optional<std::vector<RelicData>> Relics() const;
    virtual std::optional<std::vector<CurseData>> Curses() const;
    // The live X of the relic at an index of Relics().
    virtual void SetRelicCounter(size_t index, int X);
    virtual void RefillHealth();
    // A revival advertisement ended without its reward; the revival panel stays up.
    virtual void AdEnded();
    // The revival advertisement was closed.
    virtual void RevivalAdClosed();
    // The revival advertisement was watched to its reward.
    virtual void RevivalAdRewarded();
    // The revival is declined: the player dies.
    virtual void DeclineRevival();
    // The counters of the value expressions: POWER stacks, armor, statuses flagged as debuffs, health,
    // maximum health, fully blocked attacks, the stacks of the first status of a type, all aura stacks and
    // the number of distinct auras.
    virtual int Power() const;
    virtual int Armor() const;
    virtual int DebuffCount() const;
    virtual int Health() const;
    virtual int MaxHealth() const;
    virtual int FullyBlockedAttackCount() const;
    virtual int StatusStacks(BuffDebuffType type) const;
    virtual int AuraStacks() const;
    virtual int UniqueAuraCount() const;
};

}  // namespace mb
