#pragma once
// EffectResolver: one record of the fight board's effect queue. A plain record made by one of six
// constructors (effect list, card exit, enemy action, state change, pause, named effect); the
// queue holds it until the pump takes it, and the board's resolution routine keeps it while it
// runs. Only card plays, enemy actions and state changes open a new effect group.
#include <memory>
#include <string>
#include <vector>

#include "cards/CardEffect.hpp"
#include "combat/GameState.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace mb {

class Character;
class CardObject;
class Enemy;

class EffectResolver {
public:
    std::vector<std::shared_ptr<CardEffect>> effects;
    engine::Ref<Character> targetCharacter;
    engine::Ref<CardObject> cardObject;
    engine::Ref<engine::Component> callbackObject;
    // The method called on callbackObject; in a deferred-event record, the event key.
    std::string callbackMethodName;
    bool removeBuffDebuff = false;
    engine::Ref<Enemy> enemy;
    std::string customEffectString;
    GameState gameState = GameState::WAITING;
    bool changeGameState = false;
    float waitTime = 0;
    bool newGroup = false;

    // Effect-list record; with no effects and a card object it is a card play.
    static EffectResolver EffectList(std::vector<std::shared_ptr<CardEffect>> effects,
                                     Character* targetCharacter, CardObject* cardObject,
                                     engine::Component* callbackObject, std::string callbackMethodName,
                                     bool removeBuffDebuff);
    // "Discard", "Deplete" or "DiscardPassive" of a card leaving the hand.
    static EffectResolver CardExit(CardObject* cardObject, std::string customEffectString);
    static EffectResolver EnemyAction(Enemy* enemy);
    static EffectResolver StateChange(GameState gameState);
    static EffectResolver Pause(float waitTime);
    // "DealCards", "ObserverMessage" (event key in callbackMethodName) or a named custom effect.
    static EffectResolver NamedEffect(std::string customEffectString, engine::Component* callbackObject,
                                      std::string callbackMethodName, bool removeBuffDebuff);

    bool IsCardPlay() const;
    bool IsPause() const { return waitTime > 0; }

private:
    EffectResolver() = default;
};

}  // namespace mb
