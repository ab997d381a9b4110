#pragma once
// Character: the combatant base of the player and of every enemy. It owns health, armor,
// overheal, gold, the statuses (the list plus `power` and `toughness`, kept outside it) and the
// whole damage, heal and armor pipeline, announcing each outcome on the event bus. Its object
// belongs to the fight's scenes (the player's to the run); it owns its status objects.
#include <string>
#include <string_view>
#include <vector>

#include "cards/BuffDebuffType.hpp"
#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Math.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace mb {

class CharacterBuffDebuff;
class Power;
class Toughness;

class Character : public engine::Component {
    ENGINE_COMPONENT(Character)
public:
    static inline int idCounter = 0;
    static constexpr int MAX_ARMOR = 999;
    // The handler of the enemies' turn end, registered on the bus by name.
    static constexpr const char* END_OF_OPPONENT_TURN = "EndOfOpponentTurn";

    int baseMaxHealth = 0;
    int combatMaxHealthModifier = 0;
    int currentHealth = 0;
    int currentArmor = 0;
    int currentOverheal = 0;
    int id = 0;
    int goldAmount = 0;
    bool isPlayer = false;
    std::vector<engine::Ref<CharacterBuffDebuff>> buffDebuffs;
    engine::Ref<Power> power;
    engine::Ref<Toughness> toughness;
    engine::Vec2 effectOffset;
    engine::Vec2 floatingTextOffset;
    int summonerId = 0;
    bool isDead = false;
    float effectSizeMultiplier = 1;
    engine::Ref<engine::GameObject> buffDebuffContainer;
    engine::Ref<engine::Image> healthBarFill;
    engine::Ref<engine::Text> healthBarText;
    engine::Ref<engine::Image> armorImage;
    engine::Ref<engine::Text> armorText;
    engine::Ref<engine::Image> overhealImage;
    bool isGlowing = false;
    int fullyBlockedAttackCount = 0;
    engine::Ref<engine::Text> nameText;
    std::string creatureName;

    // Links the Power and Toughness objects to this owner; a combatant whose object carries no
    // Power gets one, since every combatant has one.
    void Awake() override;
    void Update() override;
    virtual void Initialize(bool decideNextIntention);
    virtual int GetMaxHealth() const;
    virtual int CalculateDamageTaken(int damage, Character* character, bool isDirect);
    virtual void TakeDamage(int damage, Character* character, bool isDirect, bool damageCalculated);
    virtual void LoseHealth(int damage, Character* character, bool isDirect, bool isLifeLink);
    virtual void LoseMaxHealth() {}
    virtual void Die(float /*damage*/) {}
    virtual void UpdateIntention() {}
    // An attacking enemy's part in the damage pipeline: its difficulty bonus, the repeat count of
    // the first effect of its next attack (1 without one), whether it has a next attack.
    virtual float AdditionalDamage() const { return 0; }
    virtual int NextAttackRepeatAmount() const { return 1; }
    virtual bool HasNextAttack() const { return false; }
    // The player's once-per-run revival offer at 0 health; a combatant without one dies.
    virtual void OfferRevival(float damage) { Die(damage); }

    const engine::MethodTable& Methods() const override;

    int GetCurrentHealth() const { return currentHealth; }
    void RefillHealth() { currentHealth = GetMaxHealth(); }
    void LoseMaxHealth(int amount) { combatMaxHealthModifier -= amount; }
    void Heal(int healAmount);

    void GainArmor(int amount);
    int LoseArmor(int amount);
    void GainOverheal(int amount);
    int LoseOverheal(int amount);
    void ResetArmor();
    void ResetOverheal();
    void HardResetArmor();
    void HardResetOverheal();
    void EndOfOpponentTurn();

    void GainGold(int amount) { goldAmount += amount; }
    int LoseGold(int amount);

    int GetUniqueDebuffCount() const;
    int GetTotalDebuffCount() const;
    void OnHover(bool showOutline);

    // Status application.
    void ApplyBuffDebuff(BuffDebuffType buffDebuffType, int amount);
    CharacterBuffDebuff* AddNewBuffDebuff(BuffDebuffType buffDebuffType, int amount,
                                          CharacterBuffDebuff* barrier);
    CharacterBuffDebuff* GetBuffDebuffFromType(BuffDebuffType buffDebuffType) const;
    // The stacks of a status (POWER: of `power`), 0 when it is absent; for the kinds above the
    // statuses, which only see them through their owner.
    int StatusStacks(BuffDebuffType buffDebuffType) const;
    // One stack of a held status spent, its effect shown (a barrier taking a blow).
    void SpendStatusStack(BuffDebuffType buffDebuffType);
    // Calls a held status's method by name (an enemy wearing its stance down).
    void SendToStatus(BuffDebuffType buffDebuffType, std::string_view method, const engine::Value& arg);
    void RemoveBuffDebuff(CharacterBuffDebuff* buffDebuff);
    void RemoveAllBuffDebuff();
    void RemoveAllDebuffs();
    void ApplyExposeEffect() { ApplyBuffDebuff(BuffDebuffType::EXPOSED, 1); }

    void UpdateHealthBar();
    void UpdateHealthText();
    void UpdateArmor(int amount);
    void UpdateOverheal(int amount);

private:
    bool Holds(BuffDebuffType type) const { return GetBuffDebuffFromType(type) != nullptr; }
    void SaveFromDeath(float damage);
    void PostUpdateEvents(const CharacterBuffDebuff& status);
    void RefreshEnemyIntentions() const;
};

}  // namespace mb
