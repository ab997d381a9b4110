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

void SimBot::Update() {
    SimReport& report = Report();
    report.frames = engine::Time::frameCount;
    MasterManager* master = MasterManager::instance.get();
    if (!master) return;
    if (master->currentState == MasterManager::State::MAINMENU && master->lockCount == 0)
        report.reachedMenu = true;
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
