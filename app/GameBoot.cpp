#include "app/GameBoot.hpp"

#include <exception>

#include "cards/Deck.hpp"
#include "combat/PlayerManager.hpp"
#include "combat/PlayerScene.hpp"
#include "core/BaseScene.hpp"
#include "core/LanguageManager.hpp"
#include "core/MasterManager.hpp"
#include "core/StandInScreens.hpp"
#include "engine/Resources.hpp"
#include "engine/Scene.hpp"
#include "relics/Curse.hpp"
#include "relics/Relic.hpp"
#include "statuses/StatusTemplates.hpp"

namespace mb {
namespace {
// Each subsystem plugs into the scene flow and the saves before the base scene starts them.
void InstallSubsystems() {
    Deck::InstallHooks();
    MasterManager::hooks.initializeDeck = &Deck::Initialize;
    MasterManager::hooks.initializeBaseLibrary = &Deck::InitializeBaseLibrary;
    MasterManager::hooks.initializeLibrary = &Deck::InitializeLibrary;
    StatusTemplates::RegisterLocalisation();
    Relic::InstallHooks();
    Curse::InstallHooks();
    PlayerManager::InstallHooks();
}

// English is every other language's fallback: without it no screen can show a word, so a broken
// file stops start-up here with its name rather than later with a blank screen.
void CheckEnglish() {
    const auto file = engine::Resources::Find("Languages/english", ".json");
    if (!file) throw engine::ContentError("the language file content/Languages/english.json is missing");
    LanguageData::Parse(file->ReadText(), file->filePath);
}
}  // namespace

bool BootGame(std::string& error) {
    RegisterStandInScreens();
    RegisterPlayerScene();
    RegisterBaseScene();
    InstallSubsystems();
    try {
        CheckEnglish();
        engine::SceneManager::LoadBaseScene(kBaseSceneName);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return true;
}

}  // namespace mb
