#include "app/GameBoot.hpp"

#include <exception>

#include "core/BaseScene.hpp"
#include "core/LanguageManager.hpp"
#include "core/StandInScreens.hpp"
#include "engine/Resources.hpp"
#include "engine/Scene.hpp"

namespace mb {
namespace {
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
    RegisterBaseScene();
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
