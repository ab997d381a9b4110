#include "app/SaveLoop.hpp"

#include <cstdio>

#include "core/MasterManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/Prefs.hpp"

namespace mb {

void SaveLoop::Install() {
    engine::GameObject::Create("SaveLoop")->AddComponent<SaveLoop>();
}

void SaveLoop::Update() {
    const MasterManager* master = MasterManager::instance.get();
    SaveLoadManager* saves = SaveLoadManager::instance.get();
    if (!master || !saves || master->currentState != MasterManager::State::MAINMENU || master->isLoading)
        return;
    if (!started) {
        started = true;
        // Numbers go on from the last save a kill left, so a lost save shows as a number going back.
        saveNumber = saves->playerData.highScore;
        std::puts(STARTED_LINE);
        std::fflush(stdout);
    }

    ++saveNumber;
    GameData& run = saves->gameData;
    saves->playerData.highScore = saveNumber;
    if (saveNumber % RUN_END_EVERY == 0) {
        saves->ResetGameData();
        run.difficultyLocked = false;
        return;
    }
    // A new run's first save is one whole with the run's set-up.
    engine::Prefs::Transaction transaction;
    if (!run.difficultyLocked) {
        saves->InitializeGameData();
        run.playerClass = saveNumber % 3;
        saves->InitializeClass();
        run.difficultyLocked = true;
    }
    run.gold = saveNumber;
    saves->SaveGameData();
    transaction.Commit();
}

}  // namespace mb
