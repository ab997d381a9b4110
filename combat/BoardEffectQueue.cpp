/*
 * Passes effect requests on to the current BoardManager, so callers need to know neither the board
 * nor its card type. While no board exists, a request is dropped without an error and its callback
 * is not passed on, so a caller must not wait for it.
 */
#include "combat/BoardEffectQueue.hpp"

#include "combat/BoardManager.hpp"
#include "combat/CardObject.hpp"

namespace mb {

void BoardEffectQueue::ResolveEffects(const std::vector<std::shared_ptr<CardEffect>>& effects,
                                      Character* targetCharacter, engine::Component* cardObject,
                                      bool addFirst, engine::Component* callbackObject,
                                      const std::string& callbackMethodName, bool removeBuffDebuff,
                                      bool newGroup) {
    // The cast gives null for a missing component or one that is no CardObject; the effects are
    // still passed to the board, without a card.
    if (BoardManager* board = BoardManager::instance.get())
        board->ResolveEffects(effects, targetCharacter, dynamic_cast<CardObject*>(cardObject), addFirst,
                              callbackObject, callbackMethodName, removeBuffDebuff, newGroup);
}

void BoardEffectQueue::ResolveCustomEffect(const std::string& customEffectString,
                                           engine::Component* callbackObject,
                                           const std::string& callbackMethodName, bool removeBuffDebuff) {
    // Takes the effect as text and hands over no target or card.
    if (BoardManager* board = BoardManager::instance.get())
        board->ResolveCustomEffect(customEffectString, callbackObject, callbackMethodName, removeBuffDebuff);
}

}  // namespace mb
