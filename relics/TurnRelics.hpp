#pragma once
// The relics that answer the fixed points of a fight: its start and end, the player's turn start
// and end and the enemies' turn start. Each kind registers its handlers at its first run and
// queues its effects at the head of the effect queue, flashing before they apply; values are fixed
// when the event fires. Counters live in X and are saved with the run; flags are not.
#include "relics/Relic.hpp"

namespace mb {

// After a won fight, heals 5.
class Bandaid final : public Relic {
    ENGINE_COMPONENT(Bandaid)
public:
    void Start() override;
    void Heal();
    const engine::MethodTable& Methods() const override;
};

// 12 armour at every fight start.
class Buckler final : public Relic {
    ENGINE_COMPONENT(Buckler)
public:
    void Start() override;
    void GainArmor();
    const engine::MethodTable& Methods() const override;
};

// From the second turn of a fight, +1 energy at each turn start unless an ability card was
// played in the turn before; it blinks while no ability card has been played this turn.
class Capacitor final : public Relic {
    ENGINE_COMPONENT(Capacitor)
public:
    bool isFirstTurn = false;
    bool isAbilityCardPlayed = false;

    void Start() override;
    void FirstTurn();
    void StartOfPlayerTurn();
    void AbilityCardPlayed();
    const engine::MethodTable& Methods() const override;
};

// 1 Feeble on every enemy at the fight start.
class Mandrake final : public Relic {
    ENGINE_COMPONENT(Mandrake)
public:
    void Start() override;
    void ApplyFeebleToAllEnemies();
    const engine::MethodTable& Methods() const override;
};

// Three more cards at the fight start.
class TrickstersSleeve final : public Relic {
    ENGINE_COMPONENT(TrickstersSleeve)
public:
    void Start() override;
    void DrawCards();
    const engine::MethodTable& Methods() const override;
};

// 3 Thorn at the fight start.
class SpikedShield final : public Relic {
    ENGINE_COMPONENT(SpikedShield)
public:
    void Start() override;
    void GainThorn();
    const engine::MethodTable& Methods() const override;
};

// Every third enemy turn over the run it arms: the cards made for the next player turn cost 1
// until the first card is played or the next enemy turn starts. Its count is X.
class Spring final : public Relic {
    ENGINE_COMPONENT(Spring)
public:
    bool isProcced = false;

    // A counter of 3 given at the gain arms it at once.
    void Initialize() override;

    void Start() override;
    void IncrementX();
    void CheckCosts();
    const engine::MethodTable& Methods() const override;

private:
    void Arm();
};

// 1 Toughness at the fight start.
class PocketWatch final : public Relic {
    ENGINE_COMPONENT(PocketWatch)
public:
    void Start() override;
    void GainToughness();
    const engine::MethodTable& Methods() const override;
};

// 5 armour at the end of a player turn in which no armour ability was played; it blinks until
// one is.
class Moss final : public Relic {
    ENGINE_COMPONENT(Moss)
public:
    bool isArmorCardPlayed = false;

    void Start() override;
    void StartOfPlayerTurn();
    void ArmorCardPlayed();
    void GainBlock();
    const engine::MethodTable& Methods() const override;
};

// 1 Power at the fight start.
class Arrowhead final : public Relic {
    ENGINE_COMPONENT(Arrowhead)
public:
    void Start() override;
    void GainPower();
    const engine::MethodTable& Methods() const override;
};

// One more card at every player turn start.
class ExchangeToken final : public Relic {
    ENGINE_COMPONENT(ExchangeToken)
public:
    void Start() override;
    void DrawCard();
    const engine::MethodTable& Methods() const override;
};

// Heals 15 at a fight's end when the player is at 40% of the base maximum or below.
class RedPotion final : public Relic {
    ENGINE_COMPONENT(RedPotion)
public:
    void Start() override;
    void Heal();
    const engine::MethodTable& Methods() const override;
};

// Heals a quarter of the base maximum at the start of a boss fight.
class Kiwi final : public Relic {
    ENGINE_COMPONENT(Kiwi)
public:
    void Start() override;
    void Heal();
    const engine::MethodTable& Methods() const override;
};

// 1 Exposed on each enemy at a third of its base maximum or below, at every player turn start.
class SpikedMace final : public Relic {
    ENGINE_COMPONENT(SpikedMace)
public:
    void Start() override;
    void ApplyExposed();
    const engine::MethodTable& Methods() const override;
};

// 1 Power at a player turn start while health is at least the base maximum (and below twice it).
class RunicCube final : public Relic {
    ENGINE_COMPONENT(RunicCube)
public:
    void Start() override;
    void GainPower();
    const engine::MethodTable& Methods() const override;
};

// 1 Invincible every fifth player turn over the run; its count is X.
class ValyrianShield final : public Relic {
    ENGINE_COMPONENT(ValyrianShield)
public:
    void Start() override;
    void IncrementX();
    const engine::MethodTable& Methods() const override;
};

// Depletes a random hand card after each turn's draw (its extra energy is the player's rule).
class Gasoline final : public Relic {
    ENGINE_COMPONENT(Gasoline)
public:
    void Start() override;
    void PlayerTurn();
    const engine::MethodTable& Methods() const override;
};

// 1 Barrier on every enemy at the fight start (its extra energy is the player's rule).
class BrokenWand final : public Relic {
    ENGINE_COMPONENT(BrokenWand)
public:
    void Start() override;
    void GiveBarrierToAllEnemies();
    const engine::MethodTable& Methods() const override;
};

// 2 Power at a player turn end at 25% of the base maximum or below.
class PhantomRing final : public Relic {
    ENGINE_COMPONENT(PhantomRing)
public:
    void Start() override;
    void ChekcHealth();
    const engine::MethodTable& Methods() const override;
};

// Disorients the player at the fight start, joining the current group without a flash (its
// extra energy is the player's rule).
class PurplePill final : public Relic {
    ENGINE_COMPONENT(PurplePill)
public:
    void Start() override;
    void ApplyConfuseToPlayer();
    const engine::MethodTable& Methods() const override;
};

// 1 Power and 2 damage to the player at every player turn start.
class CursedRing final : public Relic {
    ENGINE_COMPONENT(CursedRing)
public:
    void Start() override;
    void GainPower();
    const engine::MethodTable& Methods() const override;
};

// A random passive card of the class into the hand at every player turn start.
class MagicLamb final : public Relic {
    ENGINE_COMPONENT(MagicLamb)
public:
    void Start() override;
    void DrawRandomPassive();
    const engine::MethodTable& Methods() const override;
};

// 4 Power for the first player turn of every fight.
class Steroid final : public Relic {
    ENGINE_COMPONENT(Steroid)
public:
    bool isPowerReduced = false;

    void Start() override;
    void GainPower();
    void LosePower();
    const engine::MethodTable& Methods() const override;
};

// Every enemy loses 1 Power at the fight start.
class LionAmulet final : public Relic {
    ENGINE_COMPONENT(LionAmulet)
public:
    void Start() override;
    void ReducePowerOfAllEnemies();
    const engine::MethodTable& Methods() const override;
};

// Power by the curse stacks at the fight start.
class HexBag final : public Relic {
    ENGINE_COMPONENT(HexBag)
public:
    void Start() override;
    void GainPower();
    const engine::MethodTable& Methods() const override;
};

// Toughness by the curse stacks at the fight start.
class AlhazredsRing final : public Relic {
    ENGINE_COMPONENT(AlhazredsRing)
public:
    void Start() override;
    void GainPower();
    const engine::MethodTable& Methods() const override;
};

// 5 soul shards at the fight start.
class SoulJar final : public Relic {
    ENGINE_COMPONENT(SoulJar)
public:
    void Start() override;
    void GainShoulShard();
    const engine::MethodTable& Methods() const override;
};

// 9 Pain on every enemy at the fight start.
class TableLeg final : public Relic {
    ENGINE_COMPONENT(TableLeg)
public:
    void Start() override;
    void ApplyPainToAllEnemies();
    const engine::MethodTable& Methods() const override;
};

// 1 Feeble on each enemy with more than 9 Pain at every player turn start.
class BarbedWire final : public Relic {
    ENGINE_COMPONENT(BarbedWire)
public:
    void Start() override;
    void ApplyVulnerable();
    const engine::MethodTable& Methods() const override;
};

// 10 Sacrifice at the fight start.
class AngelStatue final : public Relic {
    ENGINE_COMPONENT(AngelStatue)
public:
    void Start() override;
    void GainInvincible();
    const engine::MethodTable& Methods() const override;
};

// One stack each of two different random auras at the fight start.
class SacredBone final : public Relic {
    ENGINE_COMPONENT(SacredBone)
public:
    void Start() override;
    void GainRandomAura();
    const engine::MethodTable& Methods() const override;
};

}  // namespace mb
