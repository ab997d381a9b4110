#pragma once
// The player's scene in a bare engine with the real content, the run record, the random streams,
// the ad wrapper over scripted ads, the sounds played, and a scene flow that does not run whose
// game-over requests can be counted.
#include <gtest/gtest.h>

#include "RecordingSound.hpp"
#include "Seams.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BareEngine.hpp"
#include "combat/LivePlayerView.hpp"
#include "combat/PlayerManager.hpp"
#include "combat/PlayerScene.hpp"
#include "core/AdManager.hpp"
#include "core/MasterManager.hpp"
#include "core/ObserverManager.hpp"
#include "core/RandomManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "core/Sound.hpp"
#include "engine/Input.hpp"
#include "engine/Paths.hpp"
#include "engine/Prefs.hpp"
#include "engine/Resources.hpp"
#include "engine/Runtime.hpp"
#include "engine/Scene.hpp"
#include "engine/Time.hpp"
#include "engine/services/ScriptedAds.hpp"
#include "engine/services/Services.hpp"
#include "relics/Curse.hpp"
#include "relics/Relic.hpp"
#include "statuses/CharacterBuffDebuff.hpp"
#include "statuses/Power.hpp"
#include "statuses/StatusTemplates.hpp"
#include "statuses/Toughness.hpp"

namespace mb::test {

// Counts the events of one key.
class DeathRecorder : public engine::Component {
    ENGINE_COMPONENT(DeathRecorder)
public:
    std::vector<float> damages;
    void Record(float damage) { damages.push_back(damage); }
    const engine::MethodTable& Methods() const override {
        static const engine::MethodTable table =
            engine::MethodTable(engine::Component::Methods()).Add("Record", &DeathRecorder::Record);
        return table;
    }
};

class PlayerFixture : public ::testing::Test {
public:
    void SetUp() override {
        engine::Paths::SetContentDir(MARROWBECK_CONTENT_DIR);
        engine::Resources::UnloadAll();
        ASSERT_TRUE(engine::Prefs::Open(":memory:"));
        StartBareEngine();
        engine::Input::Reset();
        engine::Services::Reset();
        ads = &engine::Services::InstallAds(std::make_unique<engine::ScriptedAds>());
        engine::GameObject* managers = engine::GameObject::Create("Managers");
        saves = managers->AddComponent<SaveLoadManager>();
        managers->AddComponent<RandomManager>();
        managers->AddComponent<AdManager>();
        Relic::InitializeDictionary();
        PlayerView::Install(std::make_shared<LivePlayerView>());
        Sound::Install(sound);
        // Never activated: it starts nothing and pumps no scenes, it only takes the requests.
        engine::GameObject* flow = engine::GameObject::Create("SceneFlow");
        flow->SetActive(false);
        master = flow->AddComponent<MasterManager>();
        MasterManager::instance = master;

        GameData& run = saves->gameData;
        run.maxEnergy = 3;
        run.maxHp = 70;
        run.currentHp = 70;
        run.gold = 99;
        run.drawCount = 5;
        run.playerClass = 0;
        run.relicDataList.emplace();
        run.curseDataList.emplace();
        saves->playerData.timeCapsuleRelicType = Stored(RelicType::NONE);
    }

    void TearDown() override {
        engine::Time::timeScale = 1;
        mb::test::ResetSeams();
        MasterManager::instance = nullptr;
        Relic::relicDictionary.clear();
        Relic::availableRelics.clear();
        StatusTemplates::Clear();
        StopBareEngine();
        engine::Input::Reset();
        engine::Services::Reset();
        engine::Prefs::Close();
        engine::Resources::UnloadAll();
    }

    // Loads the scene and runs the player's Initialize as the scene flow does.
    PlayerManager& LoadPlayer() {
        RegisterPlayerScene();
        engine::SceneManager::LoadSceneAsync(kPlayerSceneName);
        for (int i = 0; i < 5 && !PlayerManager::instance; ++i)
            Frame();
        PlayerManager* player = PlayerManager::instance.get();
        if (player == nullptr) throw std::runtime_error("PlayerScene did not load");
        player->Initialize();
        Frame();
        return *player;
    }

    DeathRecorder& ListenForDeath(const PlayerManager& player) {
        auto* object = engine::GameObject::Create("DeathListener");
        auto* recorder = object->AddComponent<DeathRecorder>();
        ObserverManager::GetInstance().AddObserver(
            ObserverManager::Key(ObserverManager::EventType::ONPLAYERDEATH, player.id), "Record", object);
        return *recorder;
    }

    // A frame as the application runs it: the services' events first.
    void Frame() {
        engine::Input::BeginFrame();
        engine::Services::PumpCallbacks();
        engine::Runtime::Get().Frame(1.0f / 60);
    }

    void MakeAdReady() {
        AdManager::instance->Initialize();
        Frame();
        ASSERT_TRUE(AdManager::instance->IsRewardedReady());
    }

    // The game overs asked of the scene flow: each leaves "PlayerScene".
    int GameOvers() const {
        return static_cast<int>(std::count(master->sceneUnloadQueue.begin(), master->sceneUnloadQueue.end(),
                                           std::string(kPlayerSceneName)));
    }

    engine::ScriptedAds* ads = nullptr;
    SaveLoadManager* saves = nullptr;
    MasterManager* master = nullptr;
    std::shared_ptr<RecordingSound> sound = std::make_shared<RecordingSound>();
    std::vector<std::string>& sounds = sound->played;
};

}  // namespace mb::test
