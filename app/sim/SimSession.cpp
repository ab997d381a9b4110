/*
 * Boots the game without a window, advances it one fixed step at a time and keeps the first thing
 * that goes wrong as a fault text. The constructor sets up process-wide engine state before
 * booting, and the destructor resets it, so two sessions must not overlap in one process. Once a
 * fault is kept, further frames no longer advance the game.
 */
#include "app/sim/SimSession.hpp"

#include <filesystem>

#include "app/GameBoot.hpp"
#include "core/MasterManager.hpp"
#include "engine/Application.hpp"
#include "engine/Backend.hpp"
#include "engine/Device.hpp"
#include "engine/Log.hpp"
#include "engine/Paths.hpp"
#include "engine/Prefs.hpp"
#include "engine/Random.hpp"
#include "engine/Resources.hpp"
#include "engine/Runtime.hpp"
#include "engine/Scene.hpp"

namespace mb::sim {

SimSession::SimSession(const SessionSetup& setup) {
    std::error_code ec;
    std::filesystem::create_directories(setup.dataDir, ec);
    std::filesystem::remove(std::filesystem::path(setup.dataDir) / "prefs.sqlite3", ec);
    // The hook captures this, so it must not outlive the session. The destructor removes it last,
    // which keeps exceptions logged during the teardown covered too.
    logHook_ = engine::Log::AddHook([this](const engine::LogMessage& m) {
        if (m.kind == engine::LogKind::EXCEPTION) Fail("exception: " + m.text);
    });
    engine::Device::SetUtcNowOverride(setup.utcNow);
    engine::Paths::SetContentDir(std::filesystem::absolute(setup.contentDir, ec).string());
    engine::Paths::SetDataDir(setup.dataDir);
    std::string error;
    backend_ = engine::CreateHeadlessBackend();
    if (!engine::Prefs::Open((std::filesystem::path(setup.dataDir) / "prefs.sqlite3").string(), &error) ||
        !backend_->Open(engine::BackendConfig{}, error)) {
        Fail("cannot start: " + error);
        return;
    }
    engine::Random::InitState(static_cast<int>(setup.seed));
    engine::Application::WireFrame(*backend_);
    // Stays false when the start returned early above, so the destructor does not unwire what was
    // never wired.
    wired_ = true;
    if (!BootGame(error)) Fail("boot: " + error);
}

SimSession::~SimSession() {
    engine::Runtime::Reset();
    if (wired_) engine::Application::UnwireFrame();
    engine::SceneManager::ClearRegistry();
    engine::Resources::UnloadAll();
    engine::Prefs::SetWriteHook(nullptr);
    engine::Prefs::Close();
    if (backend_) backend_->Close();
    engine::Device::SetUtcNowOverride(std::nullopt);
    engine::Log::RemoveHook(logHook_);
}

void SimSession::Frame() {
    const MasterManager* master = MasterManager::instance.get();
    // One free frame puts the count back to 0. With a budget of 1800, the 1800th locked frame in a
    // row sets the fault and is itself not run.
    lockedFor_ = master && master->lockCount != 0 ? lockedFor_ + 1 : 0;
    if (lockedFor_ >= LOCK_BUDGET)
        Fail("soft-lock: the lock held for " + std::to_string(LOCK_BUDGET) + " frames in a row");
    if (fault_.empty()) engine::Runtime::Get().Frame(STEP);
}

bool SimSession::MenuSettled() {
    const MasterManager* master = MasterManager::instance.get();
    return master && master->currentState == MasterManager::State::MAINMENU && !master->isLoading &&
           master->lockCount == 0 && master->sceneLoadQueue.empty() && master->sceneUnloadQueue.empty();
}

}  // namespace mb::sim
