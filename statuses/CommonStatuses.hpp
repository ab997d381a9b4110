#pragma once
// The statuses no player class owns: the timed and lasting debuffs that enemies, curses and relics
// lay on combatants, the two handicap cards' statuses, the shared barrier and invincibility, and
// the daily challenges' Rush, Heritage and Chaos. Each kind registers at its first run and acts
// through records at the head of the effect queue, calling back "Proc", with values fixed when
// queued. THORN has no behaviour of its own: it stays a marker.
#include "statuses/CharacterBuffDebuff.hpp"

namespace mb {

// Blocks the next debuffs laid on its owner, a stack each (status application counts it down).
// It spends a stack from the first block on, also on the player.
class Barrier final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Barrier)
public:
    void Start() override;
};

// Every card the player plays re-rolls the costs of the cards in hand.
class Disorient final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Disorient)
public:
    void Start() override;
    void RandomizeCardCostsAtHand();
    const engine::MethodTable& Methods() const override;
};

// Direct damage to the owner ×1.5 while active. On the player it waits for the end of the next
// enemy turn, so it never raises the hits of the enemy turn it was laid before.
class Exposed final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Exposed)
public:
    bool isActive = false;

    void Start() override;
    void Activate();
    bool IsActive() const override { return isActive; }
    const engine::MethodTable& Methods() const override;
};

// Takes X Power from the player per attack card and gives it all back at the owner's turn end or
// when the status leaves.
class Fear final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Fear)
public:
    int lostPower = 0;

    void Start() override;
    void OnAttackCardUse(Character* sender);
    void EndOfTurn();
    void RemoveBuffDebuff() override;
    void ReturnWhatWasTaken() override;
    const engine::MethodTable& Methods() const override;
};

// The owner deals a quarter less damage; counts down at the owner's own turn boundary.
class Feeble final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Feeble)
public:
    void Start() override;
};

// The player's card armour ×0.75; counts down at every player turn start.
class Fragile final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Fragile)
public:
    void Start() override;
};

// The player takes X whenever the owner plays a passive card.
class Jinx final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Jinx)
public:
    void Start() override;
    void JinxDamage(Character* user);
    const engine::MethodTable& Methods() const override;
};

// At the player's turn end, X damage to the player per card still in hand.
class Overload final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Overload)
public:
    void Start() override;
    void DealDamage();
    const engine::MethodTable& Methods() const override;
};

// Counts the owner's cards; every sixth lays a random debuff on the owner.
class SoulHarvest final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(SoulHarvest)
public:
    void Start() override;
    void CardUsed(Character* user);
    void AddRandomDebuff();
    const engine::MethodTable& Methods() const override;
};

// The "Pebbles" card's weight: a Power per card drawn, all of it back at the player's turn end.
class Pebbles final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Pebbles)
public:
    void Start() override;
    void AddAmount(int amount) override;
    void GainPower(int value);
    void IncreasePower();
    void ReturnWhatWasTaken() override;
    const engine::MethodTable& Methods() const override;
};

// The "Dead Weight" card's weight: a Toughness per card drawn, all of it back at the player's
// turn end.
class DeadWeight final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(DeadWeight)
public:
    void Start() override;
    void AddAmount(int amount) override;
    void IncreaseToughness();
    void ReturnWhatWasTaken() override;
    const engine::MethodTable& Methods() const override;
};

// The owner takes no damage; one stack goes at every player turn start, with no first-turn grace.
class Invincible final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Invincible)
public:
    void Start() override;
    void DecreaseX();
    const engine::MethodTable& Methods() const override;
};

// The daily rush: the player loses 6 health at every turn end and is healed to full after a won
// fight.
class Rush final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Rush)
public:
    static constexpr int HEALTH_PER_TURN = 6;

    void Start() override;
    void LoseHp();
    void Heal();
    const engine::MethodTable& Methods() const override;
};

// The daily heritage: a dying enemy passes its statuses and Power to one of the others.
class Heritage final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Heritage)
public:
    void Start() override;
    void TransferBuffDebuffs();
    const engine::MethodTable& Methods() const override;
};

// The daily chaos: every depleted card brings a random card into the hand.
class Chaos final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Chaos)
public:
    void Start() override;
    void DrawRandomCard();
    const engine::MethodTable& Methods() const override;
};

}  // namespace mb
