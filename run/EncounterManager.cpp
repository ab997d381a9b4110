#include "run/EncounterManager.hpp"

#include "core/SaveLoadManager.hpp"

namespace mb {

void EncounterManager::Awake() {
    instance = this;
}

void EncounterManager::Start() {
    if (const SaveLoadManager* saves = SaveLoadManager::instance.get())
        currentAct = saves->gameData.currentAct;
}

void EncounterManager::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

}  // namespace mb
