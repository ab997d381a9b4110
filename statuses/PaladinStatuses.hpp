#pragma once
// The paladin's statuses: Sacrifice and the blessing it unlocks, Pain and the kinds built on it,
// the six auras with the kinds that grant, count or reward them, and the Divine Intervention
// rescue. Each registers at its first run and acts through status records at the head of the
// effect queue ("Proc" as the callback, values fixed when queued); SELF in a record is always the
// player. HOLYPOWER, OVERHEAL, PRESERVATION and INNERSANCTUM have no behaviour of their own: the
// rules they change find them by type.
#include <memory>

#include "cards/CardEffect.hpp"
#include "core/RandomManager.hpp"
#include "statuses/CharacterBuffDebuff.hpp"

namespace mb {

// The paladin's resource. Each stacking at 50 or more grants the Archangel's Blessing and below 50
// takes it away, unless God's Will holds both still; it goes at 0 or below.
class Sacrifice final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Sacrifice)
public:
    static constexpr int BLESSING_THRESHOLD = 50;

    void Update() override;
    void AddAmount(int amount) override;
    void DecreaseAndRemoveIfZero() override;
};

// A 0-stack Vampiric for a player turn that starts at 30 health or less, taken away at its end.
class Blessed final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Blessed)
public:
    static constexpr int LOW_HEALTH = 30;

    void Start() override;
    void GainVampiric();
    void RemoveBuff();
    const engine::MethodTable& Methods() const override;
};

// At every player turn end the owner takes a third of the stacks (rounded up) and loses as many,
// except an enemy's Pain while the player holds the Crown of Thorns.
class Pain final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Pain)
public:
    void Start() override;
    void Trigger();
    const engine::MethodTable& Methods() const override;
};

// What the six auras share: each fires once per trigger, twice when the Prayer Beads roll a 0 out of
// four. Auras never count down.
class Aura : public CharacterBuffDebuff {
public:
    // The aura's action, once or twice by the Prayer Beads' roll.
    void Fire();

protected:
    // The stream the Prayer Beads' roll draws from.
    virtual RandomManager::RandomType Stream() const { return RandomManager::RandomType::Combat; }
    // One record's effect, built for each record.
    virtual std::shared_ptr<CardEffect> BuildEffect() const = 0;
    // Whether the records name the owner as their target.
    virtual bool TargetsOwner() const { return true; }
};

// The owner heals X at the player's turn end (2X with Inner Sanctum).
class HealAura final : public Aura {
    ENGINE_COMPONENT(HealAura)
public:
    void Start() override;
    void Heal() { Fire(); }
    const engine::MethodTable& Methods() const override;

protected:
    std::shared_ptr<CardEffect> BuildEffect() const override;
};

// X to every enemy at the player's turn end.
class AvengerAura final : public Aura {
    ENGINE_COMPONENT(AvengerAura)
public:
    void Start() override;
    void DealAoeDamage() { Fire(); }
    const engine::MethodTable& Methods() const override;

protected:
    std::shared_ptr<CardEffect> BuildEffect() const override;
};

// X cards at the player's turn start.
class WisdomAura final : public Aura {
    ENGINE_COMPONENT(WisdomAura)
public:
    void Start() override;
    void DrawCard() { Fire(); }
    const engine::MethodTable& Methods() const override;

protected:
    RandomManager::RandomType Stream() const override { return RandomManager::RandomType::DrawCard; }
    std::shared_ptr<CardEffect> BuildEffect() const override;
};

// X Power at the player's turn start.
class MightAura final : public Aura {
    ENGINE_COMPONENT(MightAura)
public:
    void Start() override;
    void GainPower() { Fire(); }
    const engine::MethodTable& Methods() const override;

protected:
    std::shared_ptr<CardEffect> BuildEffect() const override;
};

// X Holy Power at the player's turn start.
class HolyAura final : public Aura {
    ENGINE_COMPONENT(HolyAura)
public:
    void Start() override;
    void GainHolyPower() { Fire(); }
    const engine::MethodTable& Methods() const override;

protected:
    std::shared_ptr<CardEffect> BuildEffect() const override;
};

// X energy at the player's turn start.
class EnergyAura final : public Aura {
    ENGINE_COMPONENT(EnergyAura)
public:
    void Start() override;
    void GainEnergy() { Fire(); }
    const engine::MethodTable& Methods() const override;

protected:
    std::shared_ptr<CardEffect> BuildEffect() const override;
    bool TargetsOwner() const override { return false; }
};

// The player heals X whenever an aura is gained.
class Luminescence final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Luminescence)
public:
    void Start() override;
    void Heal();
    const engine::MethodTable& Methods() const override;
};

// X random auras at the player's turn end; Wisdom and Energy only while the owner lacks them.
class BestowFaith final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(BestowFaith)
public:
    void Start() override;
    void GainRandomAura();
    const engine::MethodTable& Methods() const override;
};

// The rescue at 0 health while all six auras are held: half the base maximum health back, the
// auras spent, Invincible in the enemies' turn; then it goes.
class DivineIntervention final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(DivineIntervention)
public:
    void Proc() override;
};

// At the player's turn end every enemy takes the stacks of all the owner's auras together.
class ArtOfWar final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(ArtOfWar)
public:
    void Start() override;
    void HitRandomEnemy();
    const engine::MethodTable& Methods() const override;
};

// X Sacrifice for every card drawn.
class Offering final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Offering)
public:
    void Start() override;
    void GainSacrifice();
    const engine::MethodTable& Methods() const override;
};

// At the player's turn end a random enemy takes the owner's Sacrifice.
class Zealotry final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Zealotry)
public:
    void Start() override;
    void DealDamageToRandomEnemey();
    const engine::MethodTable& Methods() const override;
};

// When the blessing is gained: half the base maximum health at once and 5 Power.
class Glorify final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Glorify)
public:
    static constexpr int POWER_GAIN = 5;

    void Start() override;
    void Buff();
    const engine::MethodTable& Methods() const override;
};

// The player heals X whenever Sacrifice is gained.
class Devotion final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Devotion)
public:
    void Start() override;
    void Heal();
    const engine::MethodTable& Methods() const override;
};

// X to every enemy whenever the owner is healed.
class Retaliate final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Retaliate)
public:
    void Start() override;
    void DealAoeDamage();
    const engine::MethodTable& Methods() const override;
};

// The player heals X whenever the player gains a buff.
class TruePath final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(TruePath)
public:
    void Start() override;
    void Heal();
    const engine::MethodTable& Methods() const override;
};

// Pain the player gains is mirrored as X Pain on every enemy. On an enemy it mirrors its Pain back
// onto the player instead, and only while the player holds no mirror of their own, so that two
// mirrors never answer each other.
class InnerMirror final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(InnerMirror)
public:
    void Start() override;
    void ApplyPainToAll();
    const engine::MethodTable& Methods() const override;
};

// The player heals X whenever the owner gains Pain.
class Revitalize final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Revitalize)
public:
    void Start() override;
    void Heal();
    const engine::MethodTable& Methods() const override;
};

// X cards at the player's turn start while the owner holds 10 Pain or more.
class NoPainNoGain final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(NoPainNoGain)
public:
    static constexpr int PAIN_NEEDED = 10;

    void Start() override;
    void Draw();
    const engine::MethodTable& Methods() const override;
};

// X Pain on every enemy when the player's turn ends, while the hand is still held.
class Remorse final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Remorse)
public:
    void Start() override;
    void ApplyPainToAll();
    const engine::MethodTable& Methods() const override;
};

// The blessing Sacrifice grants with 0 stacks; card values read it. Stacking changes nothing.
class ArchangelsBlessing final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(ArchangelsBlessing)
public:
    void AddAmount(int) override {}
};

// Until the next player turn start, direct damage to the player becomes Pain (the damage rule
// reads it).
class Endure final : public CharacterBuffDebuff {
    ENGINE_COMPONENT(Endure)
public:
    void Start() override;
    void LoseEndure();
    const engine::MethodTable& Methods() const override;
};

}  // namespace mb
