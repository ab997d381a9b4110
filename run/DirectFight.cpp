/*
 * Starts an encounter by lineup name, first ending a tutorial in progress when another lineup is
 * asked for.
 */
#include "run/DirectFight.hpp"

#include "core/MasterManager.hpp"
#include "core/SaveLoadManager.hpp"

namespace mb {

void StartFightDirectly(const std::string& lineupName, bool isBossScene) {
    SaveLoadManager* saves = SaveLoadManager::instance.get();
    // A state of 0 or the tutorial's own lineup skips the save.
    if (saves && saves->tutorialState > 0 && lineupName != kTutorialLineup) {
        saves->tutorialState = 0;
        saves->SaveTutorialState();
    }
    if (MasterManager* master = MasterManager::instance.get())
        master->StartEncounter(lineupName, isBossScene);
}

}  // namespace mb
