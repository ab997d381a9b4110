#pragma once
// StatusRecords: the effect records the warlock's and the paladin's statuses build when they act,
// and the one way they queue them: a status record at the head of the queue that calls its status
// back with "Proc". Values are fixed as decimal text when the record is built.
#include <memory>
#include <vector>

#include "cards/BuffDebuffType.hpp"
#include "cards/CardEffect.hpp"

namespace mb {

class Character;
class CharacterBuffDebuff;

class StatusRecords {
public:
    using Effects = std::vector<std::shared_ptr<CardEffect>>;

    static std::shared_ptr<CardEffect> Effect(CardEffect::TargetType target,
                                              CardEffect::EffectType effectType, int value);
    static std::shared_ptr<CardEffect> Status(CardEffect::TargetType target, BuffDebuffType type, int value);
    // The player draws `cards` cards, one per repeat, at no set cost.
    static std::shared_ptr<CardEffect> Draw(int cards);
    static void QueueFirst(CharacterBuffDebuff& status, Effects effects, Character* target,
                           bool removeBuffDebuff = false);
};

}  // namespace mb
