#pragma once
// CardObject: one card on the fight board, made only by the board from its card template. It
// holds the deck card (a shallow clone, what goes back to a pile) and the working copy whose cost,
// keywords and values change during the fight; it enters the hand (with the hand limit), is
// handed to the effect queue when played, and leaves the hand by being discarded, depleted or
// removed. Owned by the board scene; every path ends with the object destroyed.
#include <memory>
#include <optional>
#include <string>

#include "cards/Card.hpp"
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/Value.hpp"

namespace engine {
class Animator;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace mb {

class Character;
class Enemy;

class CardObject : public engine::Component {
    ENGINE_COMPONENT(CardObject)
public:
    enum class State {
        WAITING = 0,
        INDECK = 1,
        INHAND = 2,
        SELECTED = 3,
        INDISCARDPILE = 4,
        INQUEUE = 5,
        INQUEUEPLAYED = 6
    };
    static constexpr float cardSelectedOffset = 285;

    std::shared_ptr<Card> card;
    int animationSpeed = 5;
    engine::Vec3 targetSelectedPos;
    std::shared_ptr<Card> copyOfCard;
    engine::Vec3 initialRotation;
    engine::Ref<Character> hoveredCharacter;
    bool isDuplicate = false;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    bool isBeingDepleted = false;
    bool isBeingDestroyed = false;
    bool isAOE = false;
    bool isPlayed = false;
    // Plays the cost change on the trigger "EnergyUpdated".
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Text> energyText;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> descriptionText;
    // The artwork of the card's name from the artwork cache, when there is one.
    engine::Ref<engine::Image> cardImage;
    // The art window's stand-in without artwork: the class colour in a shape of the card's type.
    engine::Ref<engine::Image> emblemImage;
    engine::Ref<engine::Image> rarityImage;
    // One frame per card type, each drawn in its type's colour; all hidden in the template.
    engine::Ref<engine::Image> attackBg;
    engine::Ref<engine::Image> abilityBg;
    engine::Ref<engine::Image> passiveBg;
    engine::Ref<engine::Image> handicapBg;
    // The rarity shine around a raised card.
    engine::Ref<engine::Image> rarityParticles;
    State currentState = State::WAITING;

    void Update() override;
    const engine::MethodTable& Methods() const override;

    void Initialize(const std::shared_ptr<Card>& card, int customEnergyCost, bool customDeplete,
                    bool customFading, int multicastAmount, bool isMulticast);
    void Initialize(int customEnergyCost, bool customDeplete, bool customFading, int multicastAmount,
                    bool isMulticast);
    // A duplicate cast of `played`: its own records with the values as they read now, cost 0.
    void InitializeDuplicate(const CardObject& played);

    void ChangeState(State newState);
    void SendToHand();
    // The card's press: selects it when the turn, the board and the tutorial allow.
    void PressedOn();
    void PlayCard(Character* targetCharacter);
    void Discard();
    void Deplete();
    void DiscardPassive();
    void MultiCastLogic();

    // The play conditions; a failing one shows its reason in red in the board's panel.
    bool CanBePlayed();
    // The effect's value as the card deals it against `target`.
    int GetEffectValue(int index, Character* target) const;
    // Whether the cost can be paid now: energy, or a soul shard for a multicast copy.
    bool CheckCastCost() const;
    void UpdateCardEffectParameter();
    void DelayedUpdateCardEffectParameter();
    void UpdateCardDescription();
    // Alpha, cost and title, every frame.
    void UpdateCardVisual();
    // Shows `str` (keywords coloured) in the board's card description panel.
    void ShowCardDescription(const std::string& str, std::optional<engine::Color> color = std::nullopt);
    void SetEnergyCost(int cost);
    void RevertEnergyCostToOriginal();
    void PlayEnergyAnimation();
    void StartShineEffect();

    // Bus handlers of the card-name rules.
    void OnHPDamageTaken();
    void OnMulticast();
    void OnAttackCardUsed();
    void OnDebuffInflicted();
    void OnDemonicUpdated();
    void OnArmorGained(int amount);
    void OnAuraGained();
    void OnOverhealed();
    void OnHpDamageGiven(int damage);
    void OnEnemyDeath(Enemy* enemy);

    engine::Routine ShuffleToDiscard(engine::Value target);
    engine::Routine ShuffleToLibrary(engine::Value target);
    // Fades out and goes, with no event and no pile: a refused duplicate cast.
    void Drop();

private:
    // One frame of the fade-out; false once the card is invisible (or has no group to fade).
    bool FadeStep();
    // One frame of a shuffled card's flight into view, growing; false once it is there.
    bool ShowStep(const engine::Vec3& goal);
    engine::Routine DelayedUpdateCardEffectParameterCoroutine();
    engine::Routine DepleteFadeOut();
    engine::Routine PassiveFadeOut();
    void StepMotion(float dt);
    void StepSelected(float dt);
    void ShowShine(bool shown);
    void ApproachPileAndShrink(float dt, bool destroyOnArrival);
    float Alpha() const;
    void SetAlpha(float alpha);
    void BuildDescription(bool depleteFirst);
    void ShowType();
    void ShowArtwork();
};

}  // namespace mb
