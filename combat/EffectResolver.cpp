/*
 * Builds queue records through named factories, each starting from the header's defaults and
 * filling just the fields its kind needs. A record has no kind tag: it is recognised by which
 * fields are set, so filling one more field can change what it is taken for.
 */
#include "combat/EffectResolver.hpp"

#include "combat/CardObject.hpp"
#include "combat/Character.hpp"
#include "enemies/Enemy.hpp"

namespace mb {

EffectResolver EffectResolver::EffectList(std::vector<std::shared_ptr<CardEffect>> effects,
                                          Character* targetCharacter, CardObject* cardObject,
                                          engine::Component* callbackObject, std::string callbackMethodName,
                                          bool removeBuffDebuff) {
    EffectResolver r;
    r.effects = std::move(effects);
    r.targetCharacter = targetCharacter;
    r.cardObject = cardObject;
    r.callbackObject = callbackObject;
    r.callbackMethodName = std::move(callbackMethodName);
    r.removeBuffDebuff = removeBuffDebuff;
    return r;
}

EffectResolver EffectResolver::CardExit(CardObject* cardObject, std::string customEffectString) {
    EffectResolver r;
    r.cardObject = cardObject;
    r.customEffectString = std::move(customEffectString);
    return r;
}

EffectResolver EffectResolver::EnemyAction(Enemy* enemy) {
    EffectResolver r;
    r.enemy = enemy;
    return r;
}

EffectResolver EffectResolver::StateChange(GameState gameState) {
    EffectResolver r;
    r.gameState = gameState;
    // The flag is needed because gameState defaults to WAITING, so the state alone could not tell
    // a change to WAITING from no change.
    r.changeGameState = true;
    return r;
}

EffectResolver EffectResolver::Pause(float waitTime) {
    EffectResolver r;
    // Must be above 0, or IsPause does not recognise the record.
    r.waitTime = waitTime;
    return r;
}

EffectResolver EffectResolver::NamedEffect(std::string customEffectString, engine::Component* callbackObject,
                                           std::string callbackMethodName, bool removeBuffDebuff) {
    EffectResolver r;
    r.customEffectString = std::move(customEffectString);
    r.callbackObject = callbackObject;
    r.callbackMethodName = std::move(callbackMethodName);
    r.removeBuffDebuff = removeBuffDebuff;
    return r;
}

bool EffectResolver::IsCardPlay() const {
    // EffectList with no effects and a card passes; CardExit with "Discard" names a card too, but
    // its string rules it out.
    return cardObject.Identity() != nullptr && effects.empty() && customEffectString.empty();
}

}  // namespace mb
