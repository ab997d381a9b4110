#pragma once
// Enemy: the combatant base of every opponent. It rolls its health (scaled by difficulty and
// act), chooses and shows its next intent, acts that intent when the effect queue reaches its
// turn record, adds the enemy side of the damage pipeline and dies with its events. Kinds
// subclass it and choose their intents. Owned by the fight's line-up scene (or by whoever
// summoned it); it lists itself in the board's enemyList while it fights.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "combat/Character.hpp"
#include "enemies/EnemyAttack.hpp"
#include "engine/Routine.hpp"

namespace engine {
class CanvasGroup;
}

namespace mb {

class Enemy : public Character {
    ENGINE_COMPONENT(Enemy)
public:
    using Factory = std::function<Enemy*(engine::GameObject& object)>;
    static constexpr float ACTION_STEP = 0.15f;

    std::shared_ptr<const EnemyAttack> nextAttack;
    std::shared_ptr<const EnemyAttack> previousAttack;
    engine::Ref<engine::Text> intentionText;
    bool isRandomHp = false;
    int hpFrom = 0;
    int hpTo = 0;
    engine::Ref<engine::Image> intentionImage;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::GameObject> uiCollider;
    bool evangelized = false;
    // The kind's intents, from content.
    std::vector<std::shared_ptr<const EnemyAttack>> attacks;

    void Start() override;
    void Update() override;
    const engine::MethodTable& Methods() const override;

    void Initialize(bool decideNextIntention) override;
    int CalculateDamageTaken(int damage, Character* character, bool isDirect) override;
    void TakeDamage(int damage, Character* character, bool isDirect, bool damageCalculated) override;
    void Die(float damage) override;
    void UpdateIntention() override;
    virtual void StartAnimation();
    virtual std::string GetIdleAnimString() const { return "Idle"; }
    virtual void DecideNextIntention() {}
    virtual void PlayAdditionalEffects() {}

    // The queue reached this enemy's turn record.
    void Act();
    void RemoveIntention();
    int PreCalculateDamage() const;
    int CalculateDamage() const;
    float CalculateAdditionalDamage() const;
    void Evangelize();

    // Adds the component of a kind, by its name, to the object; null for a name no kind has.
    static Enemy* AddKind(engine::GameObject& object, std::string_view kind);

protected:
    engine::Routine ActionRoutine();

private:
    engine::Routine FadeOutRoutine();
    std::vector<Character*> TargetsOf(const CardEffect& effect) const;
    void Listen(const std::string& key, const std::string& method);
};

}  // namespace mb
