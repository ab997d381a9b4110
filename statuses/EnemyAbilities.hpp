#pragma once
// The enemies' abilities and the buffs whose turn is their owner's own: the player's turn for the
// player, the enemies' turn for an enemy. Each kind registers at its first run and acts through
// records at the head of the effect queue, calling back "Proc", with values fixed when queued.
// LIFELINK and RISEFROMASHES have no behaviour of their own: they stay markers.
// The shell and the stance call back into their enemy by method name, since enemy kinds sit below
// the statuses and cannot name them.
#include "engine/Object.hpp"
#include "statuses/CharacterBuffDebuff.hpp"

namespace mb {

// Armour X on the owner at the end of the player's turn, or at the start of an enemy's own.
class Caution final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Caution)
public:
    void Start() override;
    void GainArmor();
    const engine::MethodTable& Methods() const override;
};

// Power X on the owner at the start of the player's turn, or at the end of an enemy's own.
class Empower final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Empower)
public:
    void Start() override;
    void IncreasePower();
    const engine::MethodTable& Methods() const override;
};

// Power X for every direct hit on the owner, all of it taken back when the owner's turn ends.
class Enrage final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Enrage)
public:
    int powerGained = 0;

    void Start() override;
    void IncreasePower();
    void DecreasePower();
    const engine::MethodTable& Methods() const override;
};

// Power X whenever a direct hit takes the owner's health.
class Grudge final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Grudge)
public:
    void Start() override;
    void GainPower();
    const engine::MethodTable& Methods() const override;
};

// An enemy's shell: each direct hit that takes health spends a stack, the last one breaks it and
// interrupts the pangolin; every enemy turn end restores the stacks it started with. The damage
// rule that halves hits finds it by type. On the player it does nothing.
class HardShell final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(HardShell)
public:
    // What an enemy kind that curls in this shell answers when it breaks.
    static constexpr const char* GET_INTERRUPTED = "GetInterrupted";

    int maxX = 0;
    // The owner, when it is the kind that answers GET_INTERRUPTED.
    engine::Ref<Character> pangolin;

    void Start() override;
    void DirectDamageTaken();
    void EndOfEnemyTurn();
    const engine::MethodTable& Methods() const override;
};

// The player gains X Exposed when the enemy that carries it dies.
class Infect final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Infect)
public:
    void Start() override;
    void ApplyExposed();
    const engine::MethodTable& Methods() const override;
};

// Each direct hit the enemy lands steals up to X gold from the player, at once.
class Pickpocket final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Pickpocket)
public:
    void Start() override;
    void StealGold();
    const engine::MethodTable& Methods() const override;
};

// X Rejuvenation on the owner for every passive card the other side plays.
class Precaution final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Precaution)
public:
    void Start() override;
    void AddRejuv(Character* user);
    const engine::MethodTable& Methods() const override;
};

// Armour X once, at the start of the owner's next own turn; then it goes.
class Readiness final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Readiness)
public:
    void Start() override;
    void GainArmor();
    const engine::MethodTable& Methods() const override;
};

// Heals the owner by X at the end of its own turn.
class Rejuvenation final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Rejuvenation)
public:
    void Start() override;
    void Heal();
    const engine::MethodTable& Methods() const override;
};

// The dragon turtle's offence stance: X is the health it may still lose before it switches to
// defence. The turtle wears it down through DecreaseX.
class SwitchStance final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(SwitchStance)
public:
    static constexpr const char* DECREASE_X = "DecreaseX";
    // What the turtle answers when the stance runs out.
    static constexpr const char* SWITCH_DEFENSE_MODE = "SwitchDefenseMode";

    // The owner, when it is the kind that answers SWITCH_DEFENSE_MODE.
    engine::Ref<Character> dragonTurtle;

    void Start() override;
    void DecreaseX(int amount);
    const engine::MethodTable& Methods() const override;
};

// Heals the owner by the health each of its direct hits takes.
class Vampiric final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Vampiric)
public:
    void Start() override;
    void ApplyVampiric(int damage);
    const engine::MethodTable& Methods() const override;
};

// X Caution on the owner at the start of the player's turn, or at the end of an enemy's own.
class Vibranium final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Vibranium)
public:
    void Start() override;
    void GainArmor();
    const engine::MethodTable& Methods() const override;
};

// Counts enemy turn starts down; at the last one the player takes explodeDamage and the owner
// blows itself up before the enemies act.
class Explode final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Explode)
public:
    static constexpr int SELF_DESTRUCT_DAMAGE = 9999;
    static constexpr int explodeDamage = 100;

    void Start() override;
    void DecreaseCounter();
    const engine::MethodTable& Methods() const override;
};

// Ties a summoned enemy to its summoner: it dies, with damage 0, when the summoner dies.
class Minion final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Minion)
public:
    void Start() override;
    void Die();
    const engine::MethodTable& Methods() const override;
};

}  // namespace mb
