#pragma once
// The game booted to the main menu, with a game-over manager of its own that has not started, and
// the paths into the real game-over screen: a run set up for a class, taken onto the map and
// ended there.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Seams.hpp"
#include "TestGame.hpp"
#include "cards/Deck.hpp"
#include "core/AdManager.hpp"
#include "core/MasterManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "core/Sound.hpp"
#include "engine/Device.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "engine/Resources.hpp"
#include "engine/Scene.hpp"
#include "engine/media/Animator.hpp"
#include "engine/media/AnimatorController.hpp"
#include "engine/services/ScriptedAds.hpp"
#include "engine/services/Services.hpp"
#include "meta/GameOverManager.hpp"

namespace mb::test {

// Keeps the sounds asked of the sound manager: effect names and option numbers, in order.
class SoundLog final : public Sound {
public:
    std::vector<std::string> effects;
    std::vector<int> options;

    void Play(std::string_view soundMethod) override { effects.emplace_back(soundMethod); }
    void PlayOption(int option) override { options.push_back(option); }
    int Count(int option) const {
        return static_cast<int>(std::count(options.begin(), options.end(), option));
    }
};

// What a run had done when it ended.
struct RunRecord {
    PlayerClass playerClass = PlayerClass::WARRIOR;
    std::vector<int> normal{0, 0, 0};
    std::vector<int> events{0, 0, 0};
    std::vector<int> elites{0, 0, 0};
    int currentAct = 0;
    int difficulty = 0;
};

class GameOverFixture : public ::testing::Test {
protected:
    using State = MasterManager::State;

    void SetUp() override {
        engine::Device::SetSystemLanguageOverride("english");
        // An error logged anywhere (a routine step that threw, a scene that failed) fails the test.
        logHook = engine::Log::AddHook([this](const engine::LogMessage& message) {
            if (message.kind == engine::LogKind::ERROR || message.kind == engine::LogKind::EXCEPTION)
                loggedErrors.push_back(message.text);
        });
        // The catalogue and its owned-card records are built again from this test's own store.
        Deck::isInitialized = false;
        game.emplace();
        ASSERT_TRUE(game->RunUntil([] {
            const MasterManager* m = MasterManager::instance.get();
            return m && m->currentState == State::MAINMENU && !m->isLoading && m->lockCount == 0 &&
                   engine::SceneManager::GetSceneByName("MainMenuScene");
        }));
        sound = std::make_shared<SoundLog>();
        Sound::Install(sound);
    }

    void TearDown() override {
        game.reset();
        engine::Log::RemoveHook(logHook);
        EXPECT_EQ(loggedErrors, std::vector<std::string>{});
        loggedErrors.clear();
        engine::Services::Reset();
        engine::Device::SetSystemLanguageOverride(std::nullopt);
    }

    static SaveLoadManager& Saves() { return SaveLoadManager::Get(); }
    static MasterManager& Master() { return *MasterManager::instance; }

    // A manager on an object of its own, with the screen's animator; no frame has run it.
    static GameOverManager& NewManager() {
        engine::GameObject* object = engine::GameObject::Create("GameOver");
        auto* manager = object->AddComponent<GameOverManager>();
        manager->animator = engine::Ref<engine::Animator>(object->AddComponent<engine::Animator>(
            engine::Resources::Load<engine::AnimatorController>("Animations/GameOver")));
        return *manager;
    }

    // Rewarded ads that answer as scripted: one loaded at once, or none that ever loads.
    static engine::ScriptedAds& ScriptAds(bool ready) {
        auto& ads = engine::Services::InstallAds(std::make_unique<engine::ScriptedAds>());
        if (!ready) ads.SetLoadFailure(3);
        AdManager::instance->Initialize();
        ads.SetReady(AdManager::instance->rewardedAdUnitId, ready);
        return ads;
    }

    // Sets the run up for its class, takes it onto the map, writes what it did and ends it there;
    // returns once the game-over screen has started.
    void EndRun(const RunRecord& run, const std::function<void()>& beforeTheScreen = {}) {
        GameData& data = Saves().gameData;
        data.playerClass = Stored(run.playerClass);
        data.difficultyLocked = true;
        Saves().InitializeClass();
        Master().StartMap();
        ASSERT_TRUE(game->RunUntil([] {
            return Master().currentState == State::MAP && engine::SceneManager::GetSceneByName("MapScene") &&
                   !Master().isLoading && Master().lockCount == 0;
        }));
        data.normalEncountersCount = run.normal;
        data.eventEncountersCount = run.events;
        data.eliteEncountersCount = run.elites;
        data.currentAct = run.currentAct;
        data.difficultyLevel = run.difficulty;
        Master().StartGameOver();
        if (beforeTheScreen) beforeTheScreen();
        ASSERT_TRUE(game->RunUntil([] { return GameOverManager::instance != nullptr; }));
        game->RunFrames(1);  // the screen starts in the frame after its scene was built
    }

    static GameOverManager& Screen() { return *GameOverManager::instance; }

    // Runs the bar's replay until the screen offers the advertisement or shows the cards.
    bool RunToTheOffer() {
        return game->RunUntil([] {
            const engine::Animator& a = *Screen().animator;
            return a.IsInState("WatchAdShown") || a.IsInState("End");
        });
    }

    std::optional<TestGame> game;
    int logHook = 0;
    std::vector<std::string> loggedErrors;
    std::shared_ptr<SoundLog> sound;
};

// A won run at difficulty 0 with normal fights 4, 3, 2, events 2, 2, 1 and elite fights 0, 1, 1:
// experience 1430 in all.
inline RunRecord WonRun(PlayerClass playerClass) {
    RunRecord run;
    run.playerClass = playerClass;
    run.normal = {4, 3, 2};
    run.events = {2, 2, 1};
    run.elites = {0, 1, 1};
    run.currentAct = 3;
    return run;
}

}  // namespace mb::test
