#pragma once
// BoardEffectQueue: the effect queue behind the EffectQueue seam while a fight runs: it hands
// every record to the fight board of the moment, and drops it when there is no board.
#include "combat/EffectQueue.hpp"

namespace mb {

class BoardEffectQueue final : public EffectQueue {
public:
    void ResolveEffects(const std::vector<std::shared_ptr<CardEffect>>& effects, Character* targetCharacter,
                        engine::Component* cardObject, bool addFirst, engine::Component* callbackObject,
                        const std::string& callbackMethodName, bool removeBuffDebuff, bool newGroup) override;
    void ResolveCustomEffect(const std::string& customEffectString, engine::Component* callbackObject,
                             const std::string& callbackMethodName, bool removeBuffDebuff) override;
};

}  // namespace mb
