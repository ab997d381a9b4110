#pragma once
// CardObject: one card on the fight board, made only by the board from its card template. It
// holds the deck card (a shallow clone, what goes back to a pile) and the working copy whose cost,
// keywords and values change during the fight; it enters the hand (with the hand limit), is
// handed to the effect queue when played, and leaves the hand by being discarded, depleted or
// removed. Owned by the board scene; every path ends with the object destroyed.
#include <memory>
#include <string>

#include "cards/Card.hpp"
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/Value.hpp"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace mb {

class Character;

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
    engine::Ref<engine::Text> energyText;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Image> frameImage;
    // The art window's stand-in: the class colour in a shape of the card's type.
    engine::Ref<engine::Image> emblemImage;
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
    void PlayCard(Character* targetCharacter);
    void Discard();
    void Deplete();
    void DiscardPassive();
    void MultiCastLogic();

    // The effect's value as the card deals it against `target`.
    int GetEffectValue(int index, Character* target) const;
    // Whether the cost can be paid now: energy, or a soul shard for a multicast copy.
    bool CheckCastCost() const;
    void UpdateCardEffectParameter();
    void UpdateCardDescription();

    engine::Routine ShuffleToDiscard(engine::Value target);
    engine::Routine ShuffleToLibrary(engine::Value target);
    // Fades out and goes, with no event and no pile: a refused duplicate cast.
    void Drop();

private:
    engine::Routine DepleteFadeOut();
    engine::Routine PassiveFadeOut();
    void StepMotion(float dt);
    void ApproachPileAndShrink(float dt, bool destroyOnArrival);
    float Alpha() const;
    void SetAlpha(float alpha);
    void BuildDescription(bool depleteFirst);
    void ShowType();
};

}  // namespace mb
