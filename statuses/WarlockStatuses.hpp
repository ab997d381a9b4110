#pragma once
// The warlock's statuses: the Demonic resource, Disease and the kinds that spread or feed on it,
// Crippled and the kinds built on it, and the buffs that answer multicast copies and debuffs.
// Each registers at its first run and acts through status records at the head of the effect queue
// ("Proc" as the callback, values fixed when queued); SELF in a record is always the player.
// RESTLESS has no behaviour of its own: Crippled reads it. SOULSHARD lives in its own file.
#include "statuses/CharacterBuffDebuff.hpp"

namespace mb {

// Converts every full 10 stacks into 1 energy as it stacks; the counter shows what is left, 0 to 9.
class Demonic final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Demonic)
public:
    void Update() override;
    // Adds without the clamp, then turns each 10 into an energy record and an ONDEMONICPROC.
    void AddAmount(int amount) override;
};

// At the player's turn end the player heals X and the enemy carrying it takes 2X.
class SiphonLife final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(SiphonLife)
public:
    void Start() override;
    void Siphon();
    const engine::MethodTable& Methods() const override;
};

// The owner takes X at every player turn end until it is removed; never counts down.
class Disease final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Disease)
public:
    static constexpr float CLOUD_INTERVAL = 0.4f;

    // -1 until the first cloud, so a stacking before the first run still shows one.
    float lastEffectInstTime = -1;

    void Start() override;
    void AddAmount(int amount) override;
    void TakeDamage();
    // The poison cloud over the owner, at most once per CLOUD_INTERVAL.
    void ShowDiseaseEffect();
    const engine::MethodTable& Methods() const override;
};

// Spreads X Disease to every enemy at the next player turn start or when its owner dies, then goes.
class Pestilence final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Pestilence)
public:
    void Start() override;
    void AoeDisease();
    const engine::MethodTable& Methods() const override;
};

// At the player's turn start the player heals by the Demonic stacks.
class DarkPact final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(DarkPact)
public:
    void Start() override;
    void Heal();
    const engine::MethodTable& Methods() const override;
};

// The attacker deals X less (the damage pipeline reads it). Gone at the player's turn start, or
// halved instead while the player holds Restless.
class Crippled final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Crippled)
public:
    void Start() override;
    void Remove();
    const engine::MethodTable& Methods() const override;
};

// X Disease to every enemy at the player's turn end.
class RapidDecay final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(RapidDecay)
public:
    void Start() override;
    void ApplyDisease();
    const engine::MethodTable& Methods() const override;
};

// The player heals X whenever Disease is applied.
class NoxiousSalvage final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(NoxiousSalvage)
public:
    void Start() override;
    void Heal();
    const engine::MethodTable& Methods() const override;
};

// An enemy that takes a direct hit gets X Disease.
class DeadlyCoating final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(DeadlyCoating)
public:
    void Start() override;
    void ApplyDisease(Character* target);
    const engine::MethodTable& Methods() const override;
};

// An enemy that gets a debuff other than Disease gets X Disease too.
class Contaminate final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Contaminate)
public:
    void Start() override;
    void ApplyDisease(Character* target);
    const engine::MethodTable& Methods() const override;
};

// An enemy that gets a debuff takes X.
class ShadowForm final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(ShadowForm)
public:
    void Start() override;
    void DealDamage(Character* target);
    const engine::MethodTable& Methods() const override;
};

// A counter of Disease applications for one turn: each one that takes it from 1 to 2 draws a card
// and starts it again at 0.
class DarkInquiry final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(DarkInquiry)
public:
    void Start() override;
    void IncrementCounter();
    void Draw();
    void Remove();
    const engine::MethodTable& Methods() const override;
};

// The player heals X whenever an enemy gets a debuff.
class EssenceDrain final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(EssenceDrain)
public:
    void Start() override;
    void Heal(Character* target);
    const engine::MethodTable& Methods() const override;
};

// At the player's turn start, X cards when some enemy carries three or more debuffs.
class MindSalvage final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(MindSalvage)
public:
    static constexpr int DEBUFFS_NEEDED = 3;

    void Start() override;
    void Draw();
    const engine::MethodTable& Methods() const override;
};

// At the player's turn end, X Crippled on the enemy that threatens the most damage.
class ShadowShield final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(ShadowShield)
public:
    void Start() override;
    void ApplyCrippled();
    const engine::MethodTable& Methods() const override;
};

// Whoever gets Crippled takes X.
class ChaosOrb final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(ChaosOrb)
public:
    void Start() override;
    void Damage(Character* enemy);
    const engine::MethodTable& Methods() const override;
};

// After a player turn without an attack card, every crippled enemy takes its Crippled stacks. The
// icon blinks while no attack has been played this turn.
class WailingDeath final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(WailingDeath)
public:
    bool isAttackPlayed = false;

    void Start() override;
    void Damage();
    void AttackPlayed();
    const engine::MethodTable& Methods() const override;
};

// For the rest of the player's turn, debuffs on enemies get one more stack (status application
// reads it). Stacking it again changes nothing.
class Catalyst final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Catalyst)
public:
    void Start() override;
    void AddAmount(int) override {}
    void RemoveSelf();
    const engine::MethodTable& Methods() const override;
};

// The next attack or ability card this turn gains multicast 2 (the card play reads and removes it).
// Stacking it again changes nothing.
class Accelerate final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Accelerate)
public:
    void Start() override;
    void AddAmount(int) override {}
    void RemoveSelf();
    const engine::MethodTable& Methods() const override;
};

// Soul Shards at the player's turn start: 4 when the player has none, else 2.
class Recharge final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Recharge)
public:
    static constexpr int EMPTY_GAIN = 4;
    static constexpr int GAIN = 2;

    void Start() override;
    void GainSoulShard();
    const engine::MethodTable& Methods() const override;
};

// X to a random enemy at the player's turn end.
class Soulflame final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Soulflame)
public:
    void Start() override;
    void DealDamage();
    const engine::MethodTable& Methods() const override;
};

// The player heals X for every multicast copy played.
class DemonicVigor final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(DemonicVigor)
public:
    void Start() override;
    void Heal();
    const engine::MethodTable& Methods() const override;
};

// X Crippled on every enemy for every multicast copy played.
class Spellbind final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Spellbind)
public:
    void Start() override;
    void ApplyCrippleToAllEnemies();
    const engine::MethodTable& Methods() const override;
};

// X Soulflame for every multicast copy played.
class Aftershock final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Aftershock)
public:
    void Start() override;
    void GainSoulFlame();
    const engine::MethodTable& Methods() const override;
};

}  // namespace mb
