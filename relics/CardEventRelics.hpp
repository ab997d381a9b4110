#pragma once
// The relics that answer what happens inside a turn: cards played, depleted or discarded,
// multicast copies, direct hits and lost health, enemy deaths and a few status gains. Each kind
// registers its handlers at its first run and acts through a record at the head of the effect
// queue that flashes the icon first ("Proc"); the counters live in X and are saved with the run.
#include "relics/Relic.hpp"

namespace mb {

class Character;

// Every tenth attack card over the run is cast once more; blinks while the next one is.
class Mirror final : public Relic {
    ENGINE_COMPONENT(Mirror)
public:
    void Start() override;
    void Initialize() override;
    void IncrementX();
    const engine::MethodTable& Methods() const override;
};

// Every enemy death: 1 energy, a card and 1 health.
class Bloodstone final : public Relic {
    ENGINE_COMPONENT(Bloodstone)
public:
    void Start() override;
    void GainMana();
    const engine::MethodTable& Methods() const override;
};

// The fourth ability card of a player turn: 1 Toughness.
class Kama final : public Relic {
    ENGINE_COMPONENT(Kama)
public:
    void Start() override;
    void IncrementX();
    void ResetX();
    const engine::MethodTable& Methods() const override;
};

// Every passive card makes a random hand card cost 0, at once.
class InfinityGauntlet final : public Relic {
    ENGINE_COMPONENT(InfinityGauntlet)
public:
    void Start() override;
    void MakeRandomCard0Cost();
    const engine::MethodTable& Methods() const override;
};

// The player's third direct hit after a turn's draw: 3 armour.
class Rapier final : public Relic {
    ENGINE_COMPONENT(Rapier)
public:
    void Start() override;
    void IncrementX();
    void ResetX();
    const engine::MethodTable& Methods() const override;
};

// Every attack card: 2 Readiness.
class Cogwheel final : public Relic {
    ENGINE_COMPONENT(Cogwheel)
public:
    void Start() override;
    void GainCaution();
    const engine::MethodTable& Methods() const override;
};

// The fourth attack card of a player turn: 1 Power.
class Katana final : public Relic {
    ENGINE_COMPONENT(Katana)
public:
    void Start() override;
    void IncrementX();
    void ResetX();
    const engine::MethodTable& Methods() const override;
};

// Every depleted card: 3 damage to a random enemy.
class Shredder final : public Relic {
    ENGINE_COMPONENT(Shredder)
public:
    void Start() override;
    void DealDamage();
    const engine::MethodTable& Methods() const override;
};

// Every depleted card: a random ability card of the class into the hand.
class Coal final : public Relic {
    ENGINE_COMPONENT(Coal)
public:
    void Start() override;
    void DrawRandomAblityCard();
    const engine::MethodTable& Methods() const override;
};

// Every fifth attack card over the run: 1 energy.
class Sansetsukon final : public Relic {
    ENGINE_COMPONENT(Sansetsukon)
public:
    void Start() override;
    void IncrementX();
    const engine::MethodTable& Methods() const override;
};

// Playing the last card in the hand draws 2.
class FidgetSpinner final : public Relic {
    ENGINE_COMPONENT(FidgetSpinner)
public:
    void Start() override;
    void CheckHand();
    const engine::MethodTable& Methods() const override;
};

// Once a turn, after a passive, an ability and an attack card: the player's debuffs go.
class Vitamins final : public Relic {
    ENGINE_COMPONENT(Vitamins)
public:
    bool isAttackCardPlayed = false;
    bool isAbilityCardPlayed = false;
    bool isPassiveCardPlayed = false;
    bool isProcced = false;

    void Start() override;
    void Reset();
    void PassiveCardUsed();
    void AbilityCardUsed();
    void AttackCardUsed();
    const engine::MethodTable& Methods() const override;

private:
    void ProcIfAllPlayed();
};

// Health lost in a fight draws a card.
class TinfoilHat final : public Relic {
    ENGINE_COMPONENT(TinfoilHat)
public:
    void Start() override;
    void DrawCard();
    const engine::MethodTable& Methods() const override;
};

// The first passive card of a fight's first turn takes effect once more, once a fight.
class Necronomicon final : public Relic {
    ENGINE_COMPONENT(Necronomicon)
public:
    int turnCounter = 0;
    bool isProccedThisCombat = false;

    void Start() override;
    void IncrementCounter();
    void CheckProc();
    void ResetProc();
    const engine::MethodTable& Methods() const override;
};

// While the player is cursed, every depleted card costs 1 health and draws 1.
class RitualCandle final : public Relic {
    ENGINE_COMPONENT(RitualCandle)
public:
    void Start() override;
    void CheckCurse();
    const engine::MethodTable& Methods() const override;
};

// Every death of an enemy that is not a minion: +1 maximum health and 1 health, at once.
class Soulstone final : public Relic {
    ENGINE_COMPONENT(Soulstone)
public:
    void Start() override;
    void GainMaxHp();
    const engine::MethodTable& Methods() const override;
};

// Every Demonic proc lays one random debuff on every enemy.
class DarkOrb final : public Relic {
    ENGINE_COMPONENT(DarkOrb)
public:
    void Start() override;
    void InflictRandomDebuff();
    const engine::MethodTable& Methods() const override;
};

// Every Demonic proc: 3 Disease on a random enemy.
class GoatHorn final : public Relic {
    ENGINE_COMPONENT(GoatHorn)
public:
    void Start() override;
    void InflictDisease();
    const engine::MethodTable& Methods() const override;
};

// A diseased enemy's death passes its Disease on to a random enemy.
class Patogen final : public Relic {
    ENGINE_COMPONENT(Patogen)
public:
    void Start() override;
    void TransferDiseases(Character* dyingEnemy);
    const engine::MethodTable& Methods() const override;
};

// Every direct hit on a combatant other than the player cripples it.
class ChainWhip final : public Relic {
    ENGINE_COMPONENT(ChainWhip)
public:
    void Start() override;
    void InflictCrippled(Character* target);
    const engine::MethodTable& Methods() const override;
};

// Every second card over the run: 1 Demonic.
class BlackCat final : public Relic {
    ENGINE_COMPONENT(BlackCat)
public:
    void Start() override;
    void IncrementCounter();
    const engine::MethodTable& Methods() const override;
};

// Two multicast copies arm it; the next multicast card is cast once more with a Soul Shard to pay.
class VoodooDoll final : public Relic {
    ENGINE_COMPONENT(VoodooDoll)
public:
    void Start() override;
    void Initialize() override;
    void IncrementX();
    const engine::MethodTable& Methods() const override;
};

// Cards discarded outside the player's turn (the turn end's discards): 2 Sacrifice, no flash.
class BookOfPrayers final : public Relic {
    ENGINE_COMPONENT(BookOfPrayers)
public:
    void Start() override;
    void GainSacrifice();
    void Empty() {}
    const engine::MethodTable& Methods() const override;
};

// A direct hit that leaves the player at half health or less: 1 Holy Power.
class Cross final : public Relic {
    ENGINE_COMPONENT(Cross)
public:
    void Start() override;
    void GainHolyPower();
    const engine::MethodTable& Methods() const override;
};

// Every Holy Power gain heals as much as the player's Holy Power.
class HolyWater final : public Relic {
    ENGINE_COMPONENT(HolyWater)
public:
    void Start() override;
    void Heal();
    const engine::MethodTable& Methods() const override;
};

// Every Archangel's Blessing gain: 1 Invincible.
class GabrielsPendant final : public Relic {
    ENGINE_COMPONENT(GabrielsPendant)
public:
    void Start() override;
    void GainInvincible();
    const engine::MethodTable& Methods() const override;
};

// A heal while blessed by the archangel: 1 energy.
class BookOfCreation final : public Relic {
    ENGINE_COMPONENT(BookOfCreation)
public:
    void Start() override;
    void GainEnergy();
    const engine::MethodTable& Methods() const override;
};

}  // namespace mb
