#include "app/sim/SimBot.hpp"

#include "core/MasterManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "core/SaveRecords.hpp"
#include "engine/Json.hpp"
#include "engine/Prefs.hpp"
#include "engine/Time.hpp"

namespace mb::sim {

SimReport& SimBot::Report() {
    static SimReport report;
    return report;
}

namespace {
const char* StateName(MasterManager::State s) {
    static const char* names[] = {"EMPTY",    "MAINMENU", "ENCOUNTER", "EVENT",   "REST",
                                  "TREASURE", "SHOP",     "MAP",       "GAMEOVER"};
    return names[static_cast<int>(s)];
}
}  // namespace

// The run the bot plays, as far as the game's screens go today: set a run up for its class on the
// menu, go to the map, end the run, and come back to the menu.
void SimBot::Act() {
    MasterManager& master = *MasterManager::instance;
    SaveLoadManager& saves = *SaveLoadManager::instance;
    using State = MasterManager::State;
    switch (step_) {
        case 0:
            if (master.currentState != State::MAINMENU) return;
            saves.InitializeGameData();
            saves.gameData.playerClass = playerClass;
            saves.InitializeClass();
            saves.InitializeGameMode();
            saves.SavePlayerData();
            saves.SaveSettingsData();
            saves.SaveGameDataJson();
            master.startingTime = engine::Time::time;
            master.StartMap();
            break;
        case 1:
            if (master.currentState != State::MAP) return;
            master.StartGameOver();
            break;
        case 2:
            if (master.currentState != State::GAMEOVER) return;
            master.StartMainMenu();
            break;
        default:
            return;
    }
    ++step_;
}

void SimBot::Update() {
    SimReport& report = Report();
    report.frames = engine::Time::frameCount;
    MasterManager* master = MasterManager::instance.get();
    if (!master) return;
    const bool settled = master->lockCount == 0 && !master->isLoading && master->sceneLoadQueue.empty() &&
                         master->sceneUnloadQueue.empty();
    if (settled) {
        if (master->currentState == MasterManager::State::MAINMENU) report.reachedMenu = true;
        const std::string name = StateName(master->currentState);
        if (report.visited.empty() || report.visited.back() != name) report.visited.push_back(name);
        Act();
    }
    if (master->lockCount != 0) {
        if (lockedSince_ < 0) lockedSince_ = engine::Time::frameCount;
        if (engine::Time::frameCount - lockedSince_ == lockBudget)
            report.faults.push_back("soft-lock: the global lock has been held for " +
                                    std::to_string(lockBudget) + " frames (count " +
                                    std::to_string(master->lockCount) + ")");
    } else {
        lockedSince_ = -1;
    }
}

std::vector<std::string> CheckStoredRecords() {
    std::vector<std::string> faults;
    auto check = [&](std::string_view key, auto reader) {
        const std::string text = engine::Prefs::GetString(key);
        if (text.empty()) return;
        const auto json = engine::ParseJson(text);
        if (!json) {
            faults.push_back("stored '" + std::string(key) + "' is not JSON");
            return;
        }
        try {
            // Written again, a record must give back exactly what is stored.
            const std::string again = engine::WriteJson(reader(*json).ToJson());
            if (again != text)
                faults.push_back("stored '" + std::string(key) + "' does not read back as written");
        } catch (const std::exception& e) {
            faults.push_back("stored '" + std::string(key) + "' does not load: " + e.what());
        }
    };
    check(SaveLoadManager::settingsDataKey,
          [](const engine::Json& j) { return SettingsSaveData::FromJson(j); });
    check(SaveLoadManager::playerDataKey, [](const engine::Json& j) { return PlayerData::FromJson(j); });
    check(SaveLoadManager::gameDataKey, [](const engine::Json& j) { return GameData::FromJson(j); });
    return faults;
}

}  // namespace mb::sim
