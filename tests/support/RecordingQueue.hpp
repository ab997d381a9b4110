#pragma once
// An effect queue that only keeps what is queued on it, in order, for tests of what a combatant,
// status, relic or curse asks the queue to do.
#include <memory>
#include <string>
#include <vector>

#include "combat/EffectQueue.hpp"

namespace mb::test {

class RecordingQueue final : public EffectQueue {
public:
    struct Record {
        std::vector<std::shared_ptr<CardEffect>> effects;
        Character* target;
        bool addFirst;
        engine::Component* callbackObject;
        std::string callbackMethodName;
        bool removeBuffDebuff;
        bool newGroup;
    };
    std::vector<Record> records;

    void ResolveEffects(const std::vector<std::shared_ptr<CardEffect>>& effects, Character* target,
                        engine::Component*, bool addFirst, engine::Component* callbackObject,
                        const std::string& callbackMethodName, bool removeBuffDebuff,
                        bool newGroup) override {
        records.push_back(
            {effects, target, addFirst, callbackObject, callbackMethodName, removeBuffDebuff, newGroup});
    }
};

}  // namespace mb::test
