#pragma once
// A whole game booted headless and taken straight into a fight: a run record with a chosen deck,
// the fight's scenes loaded through the scene flow, and a log of the turn and card events as the
// bus delivers them, with the frame each arrived in.
#include <gtest/gtest.h>

#include "TestGame.hpp"

#include <memory>
#include <string>
#include <vector>

#include "cards/Card.hpp"
#include "cards/Deck.hpp"
#include "combat/BoardManager.hpp"
#include "combat/CardObject.hpp"
#include "combat/GameManager.hpp"
#include "combat/PlayerManager.hpp"
#include "core/MasterManager.hpp"
#include "core/ObserverManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "enemies/Enemy.hpp"
#include "engine/Device.hpp"
#include "engine/GameObject.hpp"
#include "engine/Json.hpp"
#include "engine/Scene.hpp"
#include "engine/Time.hpp"
#include "run/DirectFight.hpp"
#include "run/LineupScenes.hpp"
#include "statuses/CharacterBuffDebuff.hpp"

namespace mb::test {

struct LoggedEvent {
    std::string key;
    long long frame;
};

// Writes the events of one key into a shared log; also answers "Proc" calls of queue records.
class FightRecorder : public engine::Component {
    ENGINE_COMPONENT(FightRecorder)
public:
    std::string key;
    std::shared_ptr<std::vector<LoggedEvent>> log;
    void Record() { log->push_back({key, engine::Time::frameCount}); }
    void Proc() { log->push_back({"Proc " + key, engine::Time::frameCount}); }
    const engine::MethodTable& Methods() const override {
        static const engine::MethodTable table = engine::MethodTable(engine::Component::Methods())
                                                     .Add("Record", &FightRecorder::Record)
                                                     .Add("Proc", &FightRecorder::Proc);
        return table;
    }
};

// One training enemy whose intents the fight tests count on.
inline const char* kTraining = R"({
  "encounterType": "NORMAL",
  "card1RarityChances": [70, 25, 5],
  "card2RarityChances": [70, 25, 5],
  "card3RarityChances": [60, 30, 10],
  "enemies": [
    {"kind": "Scarecrow", "creatureName": "Straw Warden", "isRandomHp": true, "hpFrom": 20, "hpTo": 24,
     "position": [460, 430], "color": "#8a7a4a",
     "intents": [
       {"name": "Scythe Sweep", "intentionType": "ATTACK",
        "effects": [{"targetType": "PICKEDTARGET", "effectType": "DAMAGE", "value": "6"}]},
       {"name": "Stuff the Gaps", "intentionType": "ARMOR",
        "effects": [{"targetType": "SELF", "effectType": "ARMOR", "value": "5"}]},
       {"name": "Rusty Jabs", "intentionType": "ATTACK",
        "effects": [{"targetType": "PICKEDTARGET", "effectType": "DAMAGE", "value": "3", "repeatAmount": 2}]}
     ]}
  ]
})";

// Two training enemies side by side.
inline const char* kTwoEnemies = R"({
  "encounterType": "NORMAL",
  "enemies": [
    {"kind": "Scarecrow", "creatureName": "Left", "hpFrom": 30, "position": [250, 430],
     "intents": [{"name": "Poke", "intentionType": "ATTACK",
                  "effects": [{"targetType": "PICKEDTARGET", "effectType": "DAMAGE", "value": "2"}]}]},
    {"kind": "Scarecrow", "creatureName": "Right", "hpFrom": 30, "position": [650, 430],
     "intents": [{"name": "Poke", "intentionType": "ATTACK",
                  "effects": [{"targetType": "PICKEDTARGET", "effectType": "DAMAGE", "value": "2"}]}]}
  ]
})";

class FightFixture : public ::testing::Test {
public:
    void SetUp() override {
        engine::Device::SetSystemLanguageOverride("english");
        game = std::make_unique<TestGame>();
        RegisterLineupScene("TwoEnemies", *engine::ParseJson(kTwoEnemies), "TwoEnemies");
        RegisterLineupScene("Training", *engine::ParseJson(kTraining), "Training");
        ASSERT_TRUE(game->RunUntil([] {
            return MasterManager::instance &&
                   MasterManager::instance->currentState == MasterManager::State::MAINMENU &&
                   !MasterManager::instance->isLoading && MasterManager::instance->lockCount == 0;
        }));
    }
    void TearDown() override {
        game.reset();
        engine::Device::SetSystemLanguageOverride(std::nullopt);
    }

    // A warrior run with this deck (drawn in a fixed order only when every card is the same).
    void SetUpRun(const std::vector<std::string>& deck, int drawCount = 5, int energy = 3) {
        GameData& run = SaveLoadManager::Get().gameData;
        run.playerClass = 0;
        run.maxEnergy = energy;
        run.maxHp = 70;
        run.currentHp = 70;
        run.gold = 99;
        run.drawCount = drawCount;
        run.relicDataList.emplace();
        run.curseDataList.emplace();
        run.baseLibraryCardList = deck;
    }

    // Enters the line-up and runs until the player's first turn waits for input.
    void StartFight(const std::string& lineup = "Training") {
        StartFightDirectly(lineup);
        ASSERT_TRUE(game->RunUntil([this] { return Idle(GameState::PLAYERTURN); }));
    }

    // The state is reached and nothing is queued, held or being dealt.
    bool Idle(GameState state) const {
        const GameManager* gm = GameManager::instance.get();
        const BoardManager* board = BoardManager::instance.get();
        return gm && board && gm->currentState == state && board->effectQueue.empty() &&
               MasterManager::instance->lockCount == 0 &&
               board->currentState == BoardManager::BoardState::WAITING;
    }

    void Listen(const std::vector<ObserverManager::EventType>& events) {
        for (ObserverManager::EventType e : events)
            ListenKey(ObserverManager::Key(e));
    }
    FightRecorder* ListenKey(const std::string& key) {
        auto* object = engine::GameObject::Create("Recorder " + key);
        engine::SceneManager::DontDestroyOnLoad(object);
        auto* recorder = object->AddComponent<FightRecorder>();
        recorder->key = key;
        recorder->log = log;
        ObserverManager::GetInstance().AddObserver(key, "Record", object);
        return recorder;
    }
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const LoggedEvent& e : *log)
            keys.push_back(e.key);
        return keys;
    }
    long long FrameOf(const std::string& key, int occurrence = 0) const {
        for (const LoggedEvent& e : *log)
            if (e.key == key && occurrence-- == 0) return e.frame;
        return -1;
    }

    static BoardManager& Board() { return *BoardManager::instance; }
    static GameManager& Game() { return *GameManager::instance; }
    static PlayerManager& Player() { return *PlayerManager::instance; }
    static Enemy* EnemyAt(size_t i) { return Board().enemyList.at(i).get(); }
    static CardObject* HandAt(size_t i) { return Board().hand.at(i).get(); }
    static int Lock() { return MasterManager::instance->lockCount; }

    // A card made for a test, into the hand.
    static CardObject* GiveCard(std::shared_ptr<Card> card) {
        return Board().DrawCardFromMainDeck(card, -1, false, false);
    }
    static std::shared_ptr<Card> MakeCard(std::vector<std::shared_ptr<CardEffect>> effects, int cost = 0,
                                          Card::Type type = Card::Type::ATTACK) {
        auto card = std::make_shared<Card>();
        card->name = "Test Card";
        card->type = type;
        card->usage = Card::Usage::TARGETENEMY;
        card->energyCost = cost;
        card->effects = std::move(effects);
        return card;
    }
    static std::shared_ptr<CardEffect> MakeEffect(CardEffect::EffectType type, CardEffect::TargetType target,
                                                  std::string value, int repeat = 1) {
        auto effect = std::make_shared<CardEffect>();
        effect->effectType = type;
        effect->targetType = target;
        effect->value = std::move(value);
        effect->repeatAmount = repeat;
        effect->cardDrawEnergyCost = -1;
        return effect;
    }

    // Runs until the queue is empty and the lock free; the number of frames that took.
    int RunUntilSettled(int limit = 600) {
        int frames = 0;
        while (frames < limit && !(Board().effectQueue.empty() && Lock() == 0)) {
            game->RunFrames(1);
            ++frames;
        }
        return frames;
    }

    std::unique_ptr<TestGame> game;
    std::shared_ptr<std::vector<LoggedEvent>> log = std::make_shared<std::vector<LoggedEvent>>();
};

}  // namespace mb::test
