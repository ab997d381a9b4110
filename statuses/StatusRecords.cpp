/*
 * Builds effect records for statuses and hands them to the effect queue together with the status
 * that sent them. Status and Draw both start from Effect and then fill in the fields their kind of
 * record needs. QueueFirst passes the finished batch on with the PROC name for the call back.
 */
#include "statuses/StatusRecords.hpp"

#include <string>
#include <utility>

#include "combat/EffectQueue.hpp"
#include "statuses/CharacterBuffDebuff.hpp"

namespace mb {

std::shared_ptr<CardEffect> StatusRecords::Effect(CardEffect::TargetType target,
                                                  CardEffect::EffectType effectType, int value) {
    auto effect = std::make_shared<CardEffect>();
    effect->targetType = target;
    effect->effectType = effectType;
    effect->value = std::to_string(value);
    return effect;
}

std::shared_ptr<CardEffect> StatusRecords::Status(CardEffect::TargetType target, BuffDebuffType type,
                                                  int value) {
    auto effect = Effect(target, CardEffect::EffectType::BUFFDEBUFF, value);
    effect->buffDebuffType = type;
    return effect;
}

// The count goes into repeatAmount while the value stays 1, so Draw(3) is one record of value "1"
// repeated three times.
std::shared_ptr<CardEffect> StatusRecords::Draw(int cards) {
    auto effect = Effect(CardEffect::TargetType::SELF, CardEffect::EffectType::DRAWCARD, 1);
    effect->repeatAmount = cards;
    effect->cardDrawEnergyCost = -1;
    return effect;
}

void StatusRecords::QueueFirst(CharacterBuffDebuff& status, Effects effects, Character* target,
                               bool removeBuffDebuff) {
    EffectQueue::Current().ResolveEffects(effects, target, nullptr, true, &status, CharacterBuffDebuff::PROC,
                                          removeBuffDebuff, false);
}

}  // namespace mb
