#pragma once
// A bare engine with the real status templates, one player and one enemy, a queue that keeps what
// the statuses ask of it (status records and custom records) and a stand-in fight, for tests of
// what a status answers to an event.
#include <gtest/gtest.h>

#include "FlashingPlayer.hpp"
#include "RecordingSound.hpp"
#include "Seams.hpp"
#include "StubFight.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BareEngine.hpp"
#include "combat/Character.hpp"
#include "combat/EffectQueue.hpp"
#include "core/FightView.hpp"
#include "core/ObserverManager.hpp"
#include "core/RandomManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "core/Sound.hpp"
#include "engine/Paths.hpp"
#include "engine/Resources.hpp"
#include "engine/Runtime.hpp"
#include "statuses/CharacterBuffDebuff.hpp"
#include "statuses/Power.hpp"
#include "statuses/StatusTemplates.hpp"
#include "statuses/Toughness.hpp"

namespace mb::test {

// Keeps every record in order; a custom record is kept as an effect-less record named by its text.
class KeepingQueue final : public EffectQueue {
public:
    struct Record {
        std::vector<std::shared_ptr<CardEffect>> effects;
        Character* target;
        bool addFirst;
        engine::Component* callbackObject;
        std::string callbackMethodName;
        bool removeBuffDebuff;
        bool newGroup;
        std::string custom;
    };
    std::vector<Record> records;

    void ResolveEffects(const std::vector<std::shared_ptr<CardEffect>>& effects, Character* target,
                        engine::Component*, bool addFirst, engine::Component* callbackObject,
                        const std::string& callbackMethodName, bool removeBuffDebuff,
                        bool newGroup) override {
        records.push_back(
            {effects, target, addFirst, callbackObject, callbackMethodName, removeBuffDebuff, newGroup, ""});
    }
    void ResolveCustomEffect(const std::string& customEffectString, engine::Component* callbackObject,
                             const std::string& callbackMethodName, bool removeBuffDebuff) override {
        records.push_back({{},
                           nullptr,
                           false,
                           callbackObject,
                           callbackMethodName,
                           removeBuffDebuff,
                           false,
                           customEffectString});
    }
};

class StatusReactions : public ::testing::Test {
public:
    using T = BuffDebuffType;
    using E = ObserverManager::EventType;

    void SetUp() override {
        StartBareEngine();
        engine::Resources::UnloadAll();
        engine::Paths::SetContentDir(MARROWBECK_CONTENT_DIR);
        StatusTemplates::Clear();
        ResetSeams();
        EffectQueue::Install(queue);
        Sound::Install(sound);
        FightView::Install(fight);
        engine::GameObject* managers = engine::GameObject::Create("Managers");
        managers->AddComponent<SaveLoadManager>();
        managers->AddComponent<RandomManager>();
        PlayerManager& made = MakeFlashingPlayer();
        // The player's Toughness counter, as the player's own template carries it.
        made.toughness =
            engine::GameObject::Create("Toughness", &made.gameObject())->AddComponent<Toughness>();
        made.toughness->character = &made;
        made.baseMaxHealth = made.currentHealth = 50;
        made.Initialize(false);
        player = &made;
        enemy = MakeEnemy("Enemy");
    }
    void TearDown() override {
        ResetSeams();
        StatusTemplates::Clear();
        StopBareEngine();
        engine::Resources::UnloadAll();
    }

    Character* MakeEnemy(const std::string& name) {
        auto* made = engine::GameObject::Create(name)->AddComponent<Character>();
        made->baseMaxHealth = made->currentHealth = 50;
        made->Initialize(false);
        return made;
    }
    // The status after its first run, so that it hears its events; what its first run queued is
    // dropped.
    CharacterBuffDebuff* Give(Character* owner, T type, int stacks) {
        owner->ApplyBuffDebuff(type, stacks);
        RunFrame();
        queue->records.clear();
        sound->played.clear();
        return Listed(owner, type);
    }
    // The status of that type in the owner's list, whether or not it takes effect now.
    static CharacterBuffDebuff* Listed(const Character* owner, T type) {
        for (const engine::Ref<CharacterBuffDebuff>& status : owner->buffDebuffs)
            if (status && status->type == type) return status.get();
        return nullptr;
    }
    static void Post(const std::string& key, const engine::Value& data = {}) {
        ObserverManager::GetInstance().PostMessage(key, data);
    }
    static void Post(E event, const engine::Value& data = {}) { Post(ObserverManager::Key(event), data); }
    static std::string Of(E event, const Character* c) { return ObserverManager::Key(event, c->id); }
    static void RunFrame() { engine::Runtime::Get().Frame(1.0f / 60); }

    // Each queued effect as "<target> <effect> [<status>] <value>[ xN]", marked when the record
    // removes its status and when it is not a status record at the head calling `status` back; a
    // custom record as "custom <text>".
    std::vector<std::string> Queued(const CharacterBuffDebuff* status) const {
        std::vector<std::string> out;
        for (const KeepingQueue::Record& r : queue->records) {
            const bool callsBack = r.callbackObject == status && r.callbackMethodName == "Proc";
            if (!r.custom.empty()) {
                out.push_back("custom " + r.custom + (callsBack ? "" : " (no callback)"));
                continue;
            }
            const bool statusRecord = r.addFirst && callsBack && !r.newGroup;
            if (r.effects.empty())
                out.push_back(std::string("empty") + (r.removeBuffDebuff ? " +remove" : ""));
            for (const auto& e : r.effects) {
                std::string line = e->targetType == CardEffect::TargetType::SELF ? "SELF"
                                   : r.target != nullptr
                                       ? r.target->gameObject().name
                                       : std::string(CardEffect::targetTypeNames.MemberName(e->targetType));
                line += " " + std::string(CardEffect::effectTypeNames.MemberName(e->effectType));
                if (e->effectType == CardEffect::EffectType::BUFFDEBUFF)
                    line += " " + std::string(buffDebuffTypeNames.MemberName(e->buffDebuffType));
                line += " " + e->value;
                if (e->repeatAmount != 1) line += " x" + std::to_string(e->repeatAmount);
                if (r.removeBuffDebuff) line += " +remove";
                if (!statusRecord) line += " (not a status record)";
                out.push_back(line);
            }
        }
        return out;
    }

    std::shared_ptr<KeepingQueue> queue = std::make_shared<KeepingQueue>();
    std::shared_ptr<RecordingSound> sound = std::make_shared<RecordingSound>();
    std::shared_ptr<StubFight> fight = std::make_shared<StubFight>();
    Character* player = nullptr;
    Character* enemy = nullptr;
};

// One row of a kind's table: the owner, the stacks it was given, the trigger, and what followed.
struct ReactionCase {
    const char* what;
    BuffDebuffType type;
    bool onPlayer;
    int stacks;
    std::function<void(StatusReactions&, Character&)> trigger;
    int stacksAfter;
    std::vector<std::string> queued;
    // Whether the status is still listed afterwards.
    bool stays = true;
};

inline std::function<void(StatusReactions&, Character&)> On(ObserverManager::EventType event,
                                                            engine::Value data = {}) {
    return [event, data](StatusReactions&, Character&) { StatusReactions::Post(event, data); };
}
inline std::function<void(StatusReactions&, Character&)> OnOwners(ObserverManager::EventType event,
                                                                  engine::Value data = {}) {
    return [event, data](StatusReactions&, Character& owner) {
        StatusReactions::Post(StatusReactions::Of(event, &owner), data);
    };
}
inline std::function<void(StatusReactions&, Character&)> OnPlayers(ObserverManager::EventType event,
                                                                   engine::Value data = {}) {
    return [event, data](StatusReactions& f, Character&) {
        StatusReactions::Post(StatusReactions::Of(event, f.player), data);
    };
}
// A card event carrying the combatant that played it.
inline std::function<void(StatusReactions&, Character&)> PlayedBy(ObserverManager::EventType event,
                                                                  bool byOwner) {
    return [event, byOwner](StatusReactions& f, Character& owner) {
        StatusReactions::Post(event, byOwner ? &owner : (owner.isPlayer ? f.enemy : f.player));
    };
}

inline void RunTable(StatusReactions& f, const std::vector<ReactionCase>& cases) {
    for (const ReactionCase& c : cases) {
        SCOPED_TRACE(c.what);
        Character* owner = c.onPlayer ? f.player : f.MakeEnemy("Enemy");
        CharacterBuffDebuff* status = f.Give(owner, c.type, c.stacks);
        ASSERT_NE(status, nullptr);
        c.trigger(f, *owner);
        EXPECT_EQ(status->X, c.stacksAfter);
        EXPECT_EQ(f.Queued(status), c.queued);
        EXPECT_EQ(StatusReactions::Listed(owner, c.type) != nullptr, c.stays);
        f.queue->records.clear();
        if (StatusReactions::Listed(owner, c.type) == status) owner->RemoveBuffDebuff(status);
        f.RunFrame();
        f.queue->records.clear();
    }
}

}  // namespace mb::test
