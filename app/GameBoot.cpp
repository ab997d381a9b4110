#include "app/GameBoot.hpp"

#include <exception>
#include <memory>

#include "cards/CardChoice.hpp"
#include "cards/DeckCatalogue.hpp"
#include "combat/BoardEffectQueue.hpp"
#include "combat/BoardFightView.hpp"
#include "combat/BoardScene.hpp"
#include "combat/Encounter.hpp"
#include "combat/FightBackgrounds.hpp"
#include "combat/LivePlayerView.hpp"
#include "combat/PlayerScene.hpp"
#include "core/BaseScene.hpp"
#include "core/IconArt.hpp"
#include "core/LanguageManager.hpp"
#include "core/SoundManagerView.hpp"
#include "core/StandInScreens.hpp"
#include "engine/Resources.hpp"
#include "engine/Scene.hpp"
#include "meta/GameOverScene.hpp"
#include "meta/LiveAchievements.hpp"
#include "meta/LiveCardGrid.hpp"
#include "meta/LiveDeckView.hpp"
#include "meta/LiveGameOverScreen.hpp"
#include "meta/MainMenuScene.hpp"
#include "meta/SettingsPanel.hpp"
#include "relics/LiveRelicCatalogue.hpp"
#include "run/EventScene.hpp"
#include "run/FightEncounter.hpp"
#include "run/IconSet.hpp"
#include "run/LineupScenes.hpp"
#include "run/LiveRunEvents.hpp"
#include "run/LiveRunMap.hpp"
#include "run/MapScreen.hpp"
#include "run/RestScene.hpp"
#include "run/RewardCardChoice.hpp"
#include "run/ShopScene.hpp"
#include "run/TreasureScene.hpp"
#include "statuses/LiveStatusCatalogue.hpp"

namespace mb {
namespace {
// The one place where the answers to the lower folders' seams are installed, before the base
// scene starts. Each is a view over its subsystem (its statics or its single instance) that
// answers as absent while that subsystem has nothing live; seams whose subsystem is not built yet
// keep their do-nothing default.
void InstallSubsystems() {
    CardCatalogue::Install(std::make_shared<DeckCatalogue>());
    RelicCatalogue::Install(std::make_shared<LiveRelicCatalogue>());
    PlayerView::Install(std::make_shared<LivePlayerView>());
    StatusCatalogue::Install(std::make_shared<LiveStatusCatalogue>());
    FightView::Install(std::make_shared<BoardFightView>());
    EffectQueue::Install(std::make_shared<BoardEffectQueue>());
    Encounter::Install(std::make_shared<FightEncounter>());
    RunMap::Install(std::make_shared<LiveRunMap>());
    GameOverScreen::Install(std::make_shared<LiveGameOverScreen>());
    Sound::Install(std::make_shared<SoundManagerView>());
    RunEvents::Install(std::make_shared<LiveRunEvents>());
    CardChoice::Install(std::make_shared<RewardCardChoice>());
    CardGrid::Install(std::make_shared<LiveCardGrid>());
    const auto deckView = std::make_shared<LiveDeckView>();
    DeckView::Install(deckView);
    CardRemoval::Install(deckView);
    Achievements::Install(std::make_shared<LiveAchievements>());
    SettingsScreen::Install(std::make_shared<SettingsPanel>());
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
    RegisterMapScene();
    RegisterMainMenuScene();
    RegisterEventScene();
    RegisterShopScene();
    RegisterTreasureScene();
    RegisterRestScene();
    RegisterPlayerScene();
    RegisterBoardScene();
    RegisterFightBackgrounds();
    RegisterGameOverScene();
    RegisterBaseScene();
    InstallSubsystems();
    try {
        CheckEnglish();
        IconArt::LogMissing(IconSet::All());
        RegisterLineupScenes();
        engine::SceneManager::LoadBaseScene(kBaseSceneName);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return true;
}

}  // namespace mb
