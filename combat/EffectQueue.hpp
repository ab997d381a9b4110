#pragma once
// EffectQueue: where combatants, statuses, relics and curses queue their records. The fight
// board answers, through a view over its queue installed at boot (app/GameBoot.cpp); until then,
// and outside fights, the queue is one that drops every record.
#include <memory>
#include <string>
#include <vector>

#include "cards/CardEffect.hpp"
#include "core/Seam.hpp"
#include "engine/Component.hpp"

namespace mb {

class Character;

class EffectQueue : public Seam<EffectQueue> {
public:
    virtual ~EffectQueue() = default;

    virtual void ResolveEffects(const std::vector<std::shared_ptr<CardEffect>>& effects,
                                Character* targetCharacter, engine::Component* cardObject, bool addFirst,
                                engine::Component* callbackObject, const std::string& callbackMethodName,
                                bool removeBuffDebuff, bool newGroup);
    virtual void ResolveCustomEffect(const std::string& customEffectString, engine::Component* callbackObject,
                                     const std::string& callbackMethodName, bool removeBuffDebuff);
};

}  // namespace mb
