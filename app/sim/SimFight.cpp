#include "app/sim/SimFight.hpp"

#include <filesystem>
#include <memory>

#include "app/GameBoot.hpp"
#include "app/sim/SimBot.hpp"
#include "combat/GameManager.hpp"
#include "combat/PlayerManager.hpp"
#include "core/MasterManager.hpp"
#include "core/RandomManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "engine/Application.hpp"
#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "engine/Paths.hpp"
#include "engine/Prefs.hpp"
#include "engine/Random.hpp"
#include "engine/Resources.hpp"
#include "engine/Runtime.hpp"
#include "engine/Scene.hpp"
#include "engine/Time.hpp"
#include "run/DirectFight.hpp"

namespace mb::sim {
namespace {
constexpr float kStep = 1.0f / 60.0f;

bool MenuSettled() {
    const MasterManager* master = MasterManager::instance.get();
    return master && master->currentState == MasterManager::State::MAINMENU && !master->isLoading &&
           master->lockCount == 0 && master->sceneLoadQueue.empty() && master->sceneUnloadQueue.empty();
}

// A fresh run of the class, as run set-up writes one, then the line-up through the scene flow.
void EnterFight(const FightSetup& setup) {
    SaveLoadManager& saves = *SaveLoadManager::instance;
    saves.InitializeGameData();
    saves.gameData.playerClass = setup.playerClass;
    saves.gameData.difficultyLevel = setup.difficulty;
    saves.InitializeClass();
    saves.InitializeGameMode();
    saves.settingsSaveData.difficultyLevel = setup.difficulty;
    saves.settingsSaveData.fastMode = setup.fast;
    saves.SaveSettingsData();
    saves.SaveGameDataJson();
    if (RandomManager* streams = RandomManager::instance.get())
        streams->InitializeFromSeed(static_cast<int>(setup.seed));
    StartFightDirectly(setup.fight);
}

bool FightOver(FightOutcome& outcome) {
    const PlayerManager* player = PlayerManager::instance.get();
    const GameManager* game = GameManager::instance.get();
    const MasterManager* master = MasterManager::instance.get();
    const bool died =
        (player && player->isDead) || (master && master->currentState == MasterManager::State::GAMEOVER);
    const bool won = !died && game && game->currentState == GameState::ENDOFCOMBAT;
    if (!died && !won) return false;
    outcome.result = died ? "died" : "won";
    outcome.turns = game ? game->turnCount : 0;
    outcome.hp = player ? player->currentHealth : 0;
    outcome.maxHp = player ? player->GetMaxHealth() : 0;
    return true;
}
}  // namespace

FightOutcome SimFight::Run(const FightSetup& setup) {
    FightOutcome outcome;
    std::error_code ec;
    std::filesystem::create_directories(setup.dataDir, ec);
    std::filesystem::remove(std::filesystem::path(setup.dataDir) / "prefs.sqlite3", ec);
    std::string fault;
    const int hook = engine::Log::AddHook([&fault](const engine::LogMessage& m) {
        if (m.kind == engine::LogKind::EXCEPTION && fault.empty()) fault = "exception: " + m.text;
    });

    engine::Paths::SetContentDir(std::filesystem::absolute(setup.contentDir, ec).string());
    engine::Paths::SetDataDir(setup.dataDir);
    std::string error;
    std::unique_ptr<engine::Backend> backend = engine::CreateHeadlessBackend();
    if (!engine::Prefs::Open((std::filesystem::path(setup.dataDir) / "prefs.sqlite3").string(), &error) ||
        !backend->Open(engine::BackendConfig{}, error)) {
        engine::Log::RemoveHook(hook);
        outcome.result = "failed";
        outcome.fault = "cannot start: " + error;
        return outcome;
    }
    engine::Random::InitState(static_cast<int>(setup.seed));
    engine::Application::WireFrame(*backend);
    if (!BootGame(error)) fault = "boot: " + error;

    SimBot bot(static_cast<std::uint64_t>(setup.seed));
    engine::Runtime& runtime = engine::Runtime::Get();
    bool entered = false;
    long long lockedFor = 0;
    long long endedAt = -1;
    long long frame = 0;
    for (; fault.empty(); ++frame) {
        const MasterManager* master = MasterManager::instance.get();
        if (!entered && MenuSettled()) {
            EnterFight(setup);
            entered = true;
        } else if (entered && endedAt < 0) {
            if (FightOver(outcome)) {
                endedAt = frame;
                outcome.frames = frame;
            } else {
                bot.Act();
            }
        }
        if (endedAt >= 0 && frame - endedAt >= SETTLE_FRAMES) {
            if (master && master->lockCount != 0)
                fault = "the lock is still taken " + std::to_string(SETTLE_FRAMES) + " frames after the end";
            break;
        }
        if (endedAt < 0 && frame >= setup.maxFrames) {
            fault = "no end within " + std::to_string(setup.maxFrames) + " frames";
            break;
        }
        lockedFor = master && master->lockCount != 0 ? lockedFor + 1 : 0;
        if (lockedFor >= LOCK_BUDGET) {
            fault = "soft-lock: the lock held for " + std::to_string(LOCK_BUDGET) + " frames in a row";
            break;
        }
        runtime.Frame(kStep);
    }

    engine::Runtime::Reset();
    engine::Application::UnwireFrame();
    engine::SceneManager::ClearRegistry();
    engine::Resources::UnloadAll();
    engine::Prefs::Close();
    backend->Close();
    engine::Log::RemoveHook(hook);

    if (!fault.empty()) {
        if (outcome.frames == 0) outcome.frames = frame;
        outcome.result = "failed";
        outcome.fault = fault;
        return outcome;
    }
    outcome.passed = true;
    return outcome;
}

}  // namespace mb::sim
