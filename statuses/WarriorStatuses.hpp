#pragma once
// The statuses of the warrior's cards: buffs the player holds for a fight or a turn, triggered by
// turn boundaries, card use, depletion, armour gains and health loss, and the BloodBound debuff the
// player lays on enemies. Each kind registers at its first run and acts through records at the head
// of the effect queue, calling back "Proc", with values fixed when queued. HOARDER and DIAMONDBODY
// have no behaviour of their own: they stay markers.
#include "statuses/CharacterBuffDebuff.hpp"

namespace mb {

// At the player's turn end every enemy takes X per attack card played that turn.
class LastDab final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(LastDab)
public:
    void Start() override;
    void DealDamage();
    const engine::MethodTable& Methods() const override;
};

// X cards drawn for every depleted card.
class Recycle final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Recycle)
public:
    void Start() override;
    void DrawNewCard();
    const engine::MethodTable& Methods() const override;
};

// At the player's turn start: 1 health lost X times, then X cards drawn.
class OverThinker final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(OverThinker)
public:
    void Start() override;
    void LoseHpDrawNewCard();
    const engine::MethodTable& Methods() const override;
};

// At the player's turn end: the player loses 2X health, then every enemy takes 6X.
class PayWithBlood final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(PayWithBlood)
public:
    void Start() override;
    void LoseHpDealDamage();
    const engine::MethodTable& Methods() const override;
};

// Armour X for every depleted card.
class Scrapper final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Scrapper)
public:
    void Start() override;
    void GainBlock();
    const engine::MethodTable& Methods() const override;
};

// A random enemy takes X whenever the player gains armour.
class TurtleStance final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(TurtleStance)
public:
    void Start() override;
    void DealDamage(int armorChangeAmount);
    const engine::MethodTable& Methods() const override;
};

// Heals the living player by X, at once, whenever the player loses health.
class TrollBlood final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(TrollBlood)
public:
    void Start() override;
    void Heal();
    const engine::MethodTable& Methods() const override;
};

// X energy at every player turn start.
class Recklessness final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Recklessness)
public:
    void Start() override;
    void GainEnergy();
    const engine::MethodTable& Methods() const override;
};

// X Power whenever the player loses health.
class BerserkerRage final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(BerserkerRage)
public:
    void Start() override;
    void GainPower();
    const engine::MethodTable& Methods() const override;
};

// Armour X for every attack card this turn; gone at the player's turn end.
class Tactics final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Tactics)
public:
    void Start() override;
    void GainArmor();
    void LoseTactics();
    const engine::MethodTable& Methods() const override;
};

// Stores 1.5 times the health the player takes from its own effects and heals it back at the
// turn's last end step and after a won fight.
class Recuperate final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Recuperate)
public:
    float totalLostHp = 0;

    void Start() override;
    void CalculateTotalLostHp(int damage);
    void Heal();
    const engine::MethodTable& Methods() const override;
};

// The enemy carrying it takes X whenever the player loses health. On the player it answers
// nothing: its damage would be the player's own health loss and answer itself without end.
class BloodBound final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(BloodBound)
public:
    void Start() override;
    void Damage();
    const engine::MethodTable& Methods() const override;
};

// Heals X for every depleted card.
class Filter final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Filter)
public:
    void Start() override;
    void Heal();
    const engine::MethodTable& Methods() const override;
};

// A turn without an attack card hits a random enemy for half the player's armour; the icon blinks
// while no attack has been played.
class Pacifism final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Pacifism)
public:
    bool isAttackPlayed = false;

    void Start() override;
    void Damage();
    void AttackPlayed();
    const engine::MethodTable& Methods() const override;
};

// Every fifth armour gain of a turn gives the applied stacks as Toughness. X shows the turn's
// count; the stacks themselves wait in hiddenX.
class Pileup final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Pileup)
public:
    int armorGainCount = 0;
    int hiddenX = 0;

    void Start() override;
    void AddAmount(int amount) override;
    int PanelAmount() const override { return hiddenX; }
    void Increment();
    void ResetArmorGain();
    const engine::MethodTable& Methods() const override;
};

// X random deplete cards into the hand for every depleted card.
class Quantum final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Quantum)
public:
    void Start() override;
    void DrawRandomDepleteCard();
    const engine::MethodTable& Methods() const override;
};

// X Toughness for every armour gain this turn; gone after the turn's last end step.
class Safeguard final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Safeguard)
public:
    void Start() override;
    void GainToughness();
    void Remove();
    const engine::MethodTable& Methods() const override;
};

}  // namespace mb
