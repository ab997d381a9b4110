#pragma once
// Enemy: the combatant base of every opponent. It rolls its health (scaled by difficulty and
// act), chooses and shows its next intent, acts that intent when the effect queue reaches its
// turn record, adds the enemy side of the damage pipeline and dies with its events. Kinds
// subclass it and choose their intents. Owned by the fight's line-up scene (or by whoever
// summoned it); it lists itself in the board's enemyList while it fights.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "combat/Character.hpp"
#include "core/GlobalLock.hpp"
#include "enemies/EnemyAttack.hpp"
#include "engine/Routine.hpp"

namespace engine {
class CanvasGroup;
class Skeleton;
}  // namespace engine

namespace mb {

struct Card;

class Enemy : public Character {
    ENGINE_COMPONENT(Enemy)
public:
    using Factory = std::function<Enemy*(engine::GameObject& object)>;
    // One entry of a kind family's table: the kind's name in content and what adds it.
    struct Kind {
        std::string_view name;
        Factory add;
        template <class K>
        static Kind Of(std::string_view name) {
            return {name, [](engine::GameObject& o) -> Enemy* { return o.AddComponent<K>(); }};
        }
    };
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
    engine::Ref<engine::Skeleton> skeletalAnimation;
    // The resting position of the hit recoil; z -999 marks it as not taken yet.
    engine::Vec3 animationStartingPos{0, 0, -999};
    bool pingPong = false;
    bool previousIsGlowing = false;
    float relativeTime = 0;
    bool evangelized = false;
    // The kind's intents in content order, and by the field name its rules know them by.
    std::vector<std::shared_ptr<const EnemyAttack>> attacks;
    std::map<std::string, std::shared_ptr<const EnemyAttack>, std::less<>> namedAttacks;
    // The card definitions the kind puts into the player's piles, by field name.
    std::map<std::string, std::shared_ptr<Card>, std::less<>> cards;

    void Start() override;
    void Update() override;
    const engine::MethodTable& Methods() const override;

    void Initialize(bool decideNextIntention) override;
    int CalculateDamageTaken(int damage, Character* character, bool isDirect) override;
    void TakeDamage(int damage, Character* character, bool isDirect, bool damageCalculated) override;
    void Die(float damage) override;
    void UpdateIntention() override;
    float AdditionalDamage() const override { return CalculateAdditionalDamage(); }
    int NextAttackRepeatAmount() const override;
    bool HasNextAttack() const override { return nextAttack != nullptr; }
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
    void HandleAnimationEvent(const std::string& animation, const std::string& event);
    // A summoned enemy's body fades in from a quarter of its alpha.
    void StartFadeIn();

    // The intent record the kind's rules call `field`; null when the template has none.
    const std::shared_ptr<const EnemyAttack>& Intent(std::string_view field) const;
    const std::shared_ptr<Card>& CardOf(std::string_view field) const;
    // One draw from the enemies' stream, in [min, max).
    virtual int Roll(int min, int max);
    // The field names of the intents and cards the kind's rules use; its template gives each.
    virtual std::vector<std::string_view> IntentFields() const { return {}; }
    virtual std::vector<std::string_view> CardFields() const { return {}; }

    // Adds the component of a kind, by its name, to the object; null for a name no kind has.
    static Enemy* AddKind(engine::GameObject& object, std::string_view kind);
    // Every kind's name, family by family.
    static std::vector<std::string_view> RegisteredKinds();

    // The kinds' decisions: the next intent by field name, and whether the last acted intent was
    // that record (by identity).
    void Choose(std::string_view field) { nextAttack = Intent(field); }
    bool PreviousWas(std::string_view field) const {
        return previousAttack && previousAttack == Intent(field);
    }

protected:
    engine::Routine ActionRoutine();

private:
    // The global lock an action holds from Act until its closing pause ends; the enemy's end
    // gives it back too. A copy of an enemy holds nothing.
    struct ActionHold {
        std::unique_ptr<GlobalLock> lock;
        ActionHold() = default;
        ActionHold(const ActionHold&) {}
        ActionHold& operator=(const ActionHold&) { return *this; }
    };

    engine::Routine FadeOutRoutine();
    engine::Routine FadeInRoutine();
    engine::Routine RecoilRoutine();
    void UpdateGlow();
    std::vector<Character*> TargetsOf(const CardEffect& effect) const;
    void Listen(const std::string& key, const std::string& method);

    ActionHold actionHold_;
};

}  // namespace mb
