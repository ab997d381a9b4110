#pragma once
// A bare engine with the real status content, a player, an enemy, a stand-in fight listing the
// enemies, a bare board for its flags, the random streams, and a queue that only records: for
// tables of what the warlock's and the paladin's statuses answer and queue.
#include <gtest/gtest.h>

#include "FlashingPlayer.hpp"
#include "RecordingQueue.hpp"
#include "RecordingSound.hpp"
#include "Seams.hpp"
#include "StubFight.hpp"

#include <memory>
#include <string>
#include <vector>

#include "BareEngine.hpp"
#include "combat/BoardManager.hpp"
#include "combat/Character.hpp"
#include "combat/EffectQueue.hpp"
#include "combat/PlayerManager.hpp"
#include "core/FightView.hpp"
#include "core/ObserverManager.hpp"
#include "core/RandomManager.hpp"
#include "core/Sound.hpp"
#include "engine/Paths.hpp"
#include "engine/Resources.hpp"
#include "engine/Runtime.hpp"
#include "relics/Relic.hpp"
#include "statuses/CharacterBuffDebuff.hpp"
#include "statuses/StatusTemplates.hpp"

namespace mb::test {

class WarlockAndPaladinFixture : public ::testing::Test {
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
        streams = managers->AddComponent<RandomManager>();
        RandomManager::instance = engine::Ref<RandomManager>(streams);
        board = managers->AddComponent<BoardManager>();
        BoardManager::instance = engine::Ref<BoardManager>(board);
        PlayerManager& made = MakeFlashingPlayer();
        made.baseMaxHealth = made.currentHealth = 50;
        made.Initialize(false);
        playerManager = &made;
        player = &made;
        enemy = MakeEnemy("Enemy");
    }
    void TearDown() override {
        BoardManager::instance = nullptr;
        ResetSeams();
        Relic::relicDictionary.clear();
        StatusTemplates::Clear();
        StopBareEngine();
        engine::Resources::UnloadAll();
    }

    // A new enemy, listed in the fight.
    Character* MakeEnemy(const std::string& name) {
        auto* made = engine::GameObject::Create(name)->AddComponent<Character>();
        made->baseMaxHealth = made->currentHealth = 50;
        made->Initialize(false);
        fight->enemies.emplace_back(made);
        return made;
    }
    // The status after its first run, so that it hears its events; the queue and sounds emptied.
    CharacterBuffDebuff* Give(Character* owner, T type, int stacks) {
        owner->ApplyBuffDebuff(type, stacks);
        RunFrame();
        queue->records.clear();
        sound->played.clear();
        return owner->GetBuffDebuffFromType(type);
    }
    void GiveRelic(RelicType type) {
        if (Relic::relicDictionary.empty()) Relic::InitializeDictionary();
        playerManager->GainRelic(type, -1);
        RunFrame();
        queue->records.clear();
    }
    // The stream's next Range(0, 4) without spending it.
    int PeekQuarter(RandomManager::RandomType stream) {
        const std::vector<engine::RandomState> saved = streams->randomStateList;
        const int roll = streams->Range(0, 4, stream);
        streams->randomStateList = saved;
        return roll;
    }
    // Spends draws until the stream's next Range(0, 4) is (or is not) 0.
    void RollQuarterNext(RandomManager::RandomType stream, bool zero) {
        while ((PeekQuarter(stream) == 0) != zero)
            streams->Range(0, 4, stream);
    }
    static void Post(const std::string& key, const engine::Value& data = {}) {
        ObserverManager::GetInstance().PostMessage(key, data);
    }
    static std::string Plain(E event) { return ObserverManager::Key(event); }
    static std::string Of(E event, const Character* c) { return ObserverManager::Key(event, c->id); }
    static void RunFrame() { engine::Runtime::Get().Frame(1.0f / 60); }

    // Each queued effect as "<target> <effect> [<status>] <value>[ x<repeats>]", marked when the
    // record removes its status, and when it is not a status record at the head calling `status`
    // back. The target is SELF, the record's target's name, or "none".
    std::vector<std::string> Queued(const CharacterBuffDebuff* status) const {
        std::vector<std::string> out;
        for (const RecordingQueue::Record& r : queue->records)
            for (const auto& e : r.effects) {
                std::string line = e->targetType == CardEffect::TargetType::SELF ? "SELF"
                                   : r.target != nullptr                         ? r.target->gameObject().name
                                                                                 : "none";
                if (e->targetType == CardEffect::TargetType::AOE) line += " AOE";
                if (e->targetType == CardEffect::TargetType::RANDOM) line += " RANDOM";
                line += " " + std::string(CardEffect::effectTypeNames.MemberName(e->effectType));
                if (e->effectType == CardEffect::EffectType::BUFFDEBUFF)
                    line += " " + std::string(buffDebuffTypeNames.MemberName(e->buffDebuffType));
                line += " " + e->value;
                if (e->repeatAmount != 1) line += " x" + std::to_string(e->repeatAmount);
                if (e->effectType == CardEffect::EffectType::DRAWCARD && e->cardDrawEnergyCost != -1)
                    line += " (draw cost set)";
                if (r.removeBuffDebuff) line += " +remove";
                if (!r.addFirst || r.callbackObject != status || r.callbackMethodName != "Proc" || r.newGroup)
                    line += " (not a status record)";
                out.push_back(line);
            }
        return out;
    }

    std::shared_ptr<RecordingQueue> queue = std::make_shared<RecordingQueue>();
    std::shared_ptr<RecordingSound> sound = std::make_shared<RecordingSound>();
    std::shared_ptr<StubFight> fight = std::make_shared<StubFight>();
    RandomManager* streams = nullptr;
    BoardManager* board = nullptr;
    PlayerManager* playerManager = nullptr;
    Character* player = nullptr;
    Character* enemy = nullptr;
};

// One row of a kind table: the status, its owner and stacks, the trigger, the stacks after it
// (-1000: the status is gone) and what it queued.
struct KindCase {
    const char* what;
    BuffDebuffType type;
    bool onPlayer;
    int stacks;
    std::function<void(WarlockAndPaladinFixture&, Character&)> trigger;
    int stacksAfter;
    std::vector<std::string> queued;
};

constexpr int GONE = -1000;

inline std::function<void(WarlockAndPaladinFixture&, Character&)> On(ObserverManager::EventType event,
                                                                     engine::Value data = {}) {
    return [event, data](WarlockAndPaladinFixture&, Character&) {
        WarlockAndPaladinFixture::Post(ObserverManager::Key(event), data);
    };
}
inline std::function<void(WarlockAndPaladinFixture&, Character&)> OnOwners(ObserverManager::EventType event,
                                                                           engine::Value data = {}) {
    return [event, data](WarlockAndPaladinFixture&, Character& owner) {
        WarlockAndPaladinFixture::Post(ObserverManager::Key(event, owner.id), data);
    };
}

// Runs every row on a fresh enemy (or the player), removing the status afterwards.
inline void RunKindTable(WarlockAndPaladinFixture& f, const std::vector<KindCase>& cases) {
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.what);
        Character* owner = c.onPlayer ? f.player : f.MakeEnemy("Enemy");
        CharacterBuffDebuff* status = f.Give(owner, c.type, c.stacks);
        ASSERT_NE(status, nullptr);
        ASSERT_EQ(status->X, c.stacks);
        c.trigger(f, *owner);
        const bool listed = owner->GetBuffDebuffFromType(c.type) == status;
        EXPECT_EQ(listed ? status->X : GONE, c.stacksAfter);
        EXPECT_EQ(f.Queued(status), c.queued);
        if (listed) owner->RemoveBuffDebuff(status);
        WarlockAndPaladinFixture::RunFrame();
        f.queue->records.clear();
        if (!c.onPlayer) {
            std::erase_if(f.fight->enemies,
                          [owner](const engine::Ref<Character>& e) { return e.get() == owner; });
            engine::Destroy(&owner->gameObject());
            WarlockAndPaladinFixture::RunFrame();
        }
    }
}

}  // namespace mb::test
