/*
 * Drives the flow between screens: start-up loads the records and queues the main menu, and later
 * transitions set the new state, queue the scenes to drop and to load, and leave the work to
 * Update. Update starts one queued scene at a time while lockCount is not above zero; fades and
 * both scene routines hold that lock, so a scene change waits for the fade and for the scene
 * before it. OnSceneLoaded then does the set-up that belongs to the scene's name. isLoading marks
 * a transition under way, and currentState already names the screen being entered while its scenes
 * load.
 */
#include "core/MasterManager.hpp"

#include <array>

#include "core/AdManager.hpp"
#include "core/CameraManager.hpp"
#include "core/CardCatalogue.hpp"
#include "core/DailyChallenges.hpp"
#include "core/FightView.hpp"
#include "core/GlobalLock.hpp"
#include "core/LanguageManager.hpp"
#include "core/PlayerView.hpp"
#include "core/RelicCatalogue.hpp"
#include "core/RunEvents.hpp"
#include "core/RunMap.hpp"
#include "core/SaveLoadManager.hpp"
#include "core/ScreenFade.hpp"
#include "core/Sound.hpp"
#include "engine/Application.hpp"
#include "engine/Device.hpp"
#include "engine/Log.hpp"
#include "engine/Random.hpp"
#include "engine/Scene.hpp"
#include "engine/Screen.hpp"
#include "engine/media/Animator.hpp"
#include "engine/services/Services.hpp"

namespace mb {
namespace {
using State = MasterManager::State;

SaveLoadManager& Saves() {
    return SaveLoadManager::Get();
}
}  // namespace

// Starts from the base component's table so inherited entries stay reachable, and is built once,
// on the first call.
const engine::MethodTable& MasterManager::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(Component::Methods())
                                                 .Add(LOAD_ROUTINE, &MasterManager::LoadRoutine)
                                                 .Add(UNLOAD_ROUTINE, &MasterManager::UnloadRoutine);
    return table;
}

void MasterManager::Awake() {
    const engine::Vec2 screen{static_cast<float>(engine::Screen::width()),
                              static_cast<float>(engine::Screen::height())};
    // The width becomes 1280 and the height keeps the screen's proportions, its fraction cut off:
    // 2560 by 1440 gives 1280 / 2560 * 1440 = 720.
    engine::Screen::SetResolution(1280, static_cast<int>(1280.0f / screen.x * screen.y), true);
    if (fadeAnimator) fadeAnimator->speed = 2;
    instance = this;
    engine::Services::Ads().Initialize(engine::Services::AdsAppKey(), &AdManager::StartUp);
}

void MasterManager::Start() {
    // SaveStoreError alone is handled here; another exception, such as the ContentError of a
    // missing English file, passes on to the caller.
    try {
        StartUp();
    } catch (const SaveStoreError& e) {
        // Nothing can go on without the saves, and nothing may be written over them: stop here,
        // naming the store, before any screen opens.
        engine::Log::Error(e.what());
        engine::Application::Stop(e.what());
    }
}

// The order matters: the settings name the language, and the player record must be loaded before
// InitializeDailyChallengeIds compares its slot and saves it. StartMainMenu only queues its scene,
// so the menu opens from a later Update, once this sequence is through.
void MasterManager::StartUp() {
    SaveLoadManager& saves = Saves();
    saves.LoadSettingsData();
    auto& language = saves.settingsSaveData.languageString;
    // With no language stored, the device's one is chosen and saved, so later starts keep that
    // choice even if the device's setting changes.
    if (!language || language->empty()) {
        language = LanguageManager::FromDeviceLanguage(engine::Device::SystemLanguage());
        saves.SaveSettingsData();
    }
    if (LanguageManager* lm = LanguageManager::instance.get()) lm->InitializeLanguage(*language);
    saves.LoadPlayerData();
    saves.LoadGameData();
    saves.LoadTutorialState();
    saves.LoadAchievementData();
    CardCatalogue::Current().InitializeCatalogue();
    RelicCatalogue::Current().Initialize();
    RunEvents::Current().Initialize();
    InitializeDailyChallengeIds();
    StartMainMenu();
    engine::Services::Social().Initialize();
}

// The scene pump: at most one scene routine starts per frame, unloads before loads.
void MasterManager::Update() {
    // A fade or a running scene routine keeps the count above zero, which holds both queues back
    // until the last holder lets go.
    if (lockCount > 0) return;
    if (!sceneUnloadQueue.empty()) {
        // The name is moved out before the pop destroys the queue's entry; the routine then owns
        // it by value, as it runs on after this call returns.
        std::string name = std::move(sceneUnloadQueue.front());
        sceneUnloadQueue.pop_front();
        StartRoutine(UnloadRoutine(std::move(name)), UNLOAD_ROUTINE);
    } else if (!sceneLoadQueue.empty()) {
        std::string name = std::move(sceneLoadQueue.front());
        sceneLoadQueue.pop_front();
        StartRoutine(LoadRoutine(std::move(name)), LOAD_ROUTINE);
    }
}

// Without an instance, Lock and Unlock do nothing. The calls must pair up: a missing Unlock leaves
// the count above zero and stops the scene pump.
void MasterManager::Lock() {
    if (instance) instance->lockCount += 1;
}

void MasterManager::Unlock() {
    if (instance) instance->lockCount -= 1;
}

// Used when a screen is left; FadeOut is its counterpart, called once the last scene of the new
// screen is in.
void MasterManager::FadeIn() {
    Fade("FadeIn");
}
void MasterManager::FadeOut() {
    Fade("FadeOut");
}

void MasterManager::Fade(const std::string& trigger) {
    ScreenFade* fade = fadeAnimator ? fadeAnimator->GetComponent<ScreenFade>() : nullptr;
    if (!fade) {
        // Without the fade's lock keeper the lock would never come back: do not take it.
        engine::Log::Error("MasterManager has no screen fade: " + trigger + " skipped");
        return;
    }
    // Taken here and given back on the fade's side, so scenes queued in the same call stay
    // untouched until the fade releases it.
    lockCount += 1;
    fade->Request(trigger);
}

// Both routines hold the lock in their frame: a scene set-up that throws still gives it back, so
// the scene flow and the fight are never stopped for good.
engine::Routine MasterManager::LoadRoutine(std::string sceneName) {
    const GlobalLock lock;
    auto op = engine::SceneManager::LoadSceneAsync(sceneName);
    co_await engine::Until([op] { return op->isDone; });
    // Runs with the lock still held, so no further queued scene starts during the set-up. A
    // FadeOut requested in it adds its own count before this routine's is dropped, leaving no gap
    // for Update.
    OnSceneLoaded(sceneName);
}

engine::Routine MasterManager::UnloadRoutine(std::string sceneName) {
    const GlobalLock lock;
    isUnloading = true;
    auto op = engine::SceneManager::UnloadSceneAsync(sceneName);
    // Done as soon as the unload is requested, not when it finishes, so code running in the frames
    // between no longer finds the leaving scene's objects through these references.
    ClearInstancesOf(sceneName);
    co_await engine::Until([op] { return op->isDone; });
    // This scene's name left the queue before the routine began, so an empty queue means the last
    // unload of the batch. Leaving a fight for the map queues three scenes, and the artwork goes
    // only after the third.
    if (sceneUnloadQueue.empty()) CardCatalogue::Current().UnloadArtwork();
    isUnloading = false;
}

// The single-instance references a scene's unload clears at once, through the subsystem that
// keeps them.
void MasterManager::ClearInstancesOf(const std::string& sceneName) {
    if (sceneName == "PlayerScene") PlayerView::Current().ClearInstance();
    if (sceneName == "BoardScene") FightView::Current().ClearInstances();
    CameraManager::ClearIfIn(sceneName);
}

bool MasterManager::TransitionRefused() const {
    if (isLoading) return true;
    const PlayerView& player = PlayerView::Current();
    // On the main menu there may be no player at all, so existence is tested before death.
    return player.Exists() && player.IsDead();
}

// The save happens at once, while the scenes being left are still loaded; their unloads are only
// queued and wait for Update.
void MasterManager::Leave(bool fade, bool save, const std::vector<std::string>& unloads) {
    if (fade) FadeIn();
    if (save) Saves().SaveGameData();
    for (const std::string& s : unloads)
        UnloadScene(s);
}

void MasterManager::StartMainMenu() {
    // Checks isLoading alone instead of TransitionRefused, so a dead player does not block the way
    // to the menu.
    if (isLoading) return;
    isLoading = true;
    switch (currentState) {
        case State::MAINMENU:
            Leave(true, false, {"MainMenuScene"});
            break;
        case State::MAP:
            // PlayerScene stays loaded from screen to screen within a run, so going back to the
            // menu has to drop it along with the map.
            Leave(true, false, {"MapScene", "PlayerScene"});
            break;
        case State::GAMEOVER:
            Leave(true, false, {"GameOverScene"});
            break;
        default:
            break;
    }
    currentState = State::MAINMENU;
    LoadScene("MainMenuScene");
}

void MasterManager::StartMap() {
    if (TransitionRefused()) return;
    isLoading = true;
    // Kept because currentState is overwritten before the choice of scenes to load, which depends
    // on the screen being left.
    const State left = currentState;
    switch (left) {
        case State::MAINMENU:
            Leave(true, false, {"MainMenuScene"});
            break;
        case State::ENCOUNTER:
            // Screens that return to the map from a node save the run; coming from the main menu
            // does not. Both stored names still belong to the fight being left.
            Leave(true, true, {"BoardScene", encounterSceneName, backgroundSceneName});
            break;
        case State::EVENT:
            Leave(true, true, {"EventScene", "BossBg"});
            break;
        case State::REST:
            Leave(true, true, {"RestScene"});
            break;
        case State::TREASURE:
            Leave(true, true, {"TreasureScene"});
            break;
        case State::SHOP:
            Leave(true, true, {"ShopScene", "BossBg"});
            break;
        default:
            break;
    }
    currentState = State::MAP;
    // Only the main menu has no PlayerScene behind it. It is queued ahead of MapScene, so the
    // player view is initialised before the map is generated.
    if (left == State::MAINMENU) LoadScene("PlayerScene");
    LoadScene("MapScene");
}

void MasterManager::StartEncounter(const std::string& encounterName, bool isBossScene) {
    if (TransitionRefused()) return;
    isLoading = true;
    // The background is drawn first; the fight being left still unloads its own scenes.
    std::string background =
        isBossScene ? "BossBg" : "EncounterBg" + std::to_string(engine::Random::Range(1, 4));
    const State left = currentState;
    switch (left) {
        case State::EMPTY:
            Leave(true, false, {});
            break;
        case State::MAINMENU:
            Leave(true, false, {"MainMenuScene"});
            break;
        case State::ENCOUNTER:
            // One fight may follow another directly. The old names must be queued here, before the
            // assignments below replace them.
            Leave(true, false, {encounterSceneName, backgroundSceneName, "BoardScene"});
            break;
        case State::EVENT:
            Leave(true, false, {"BossBg", "EventScene"});
            break;
        case State::MAP:
            Leave(true, false, {"MapScene"});
            break;
        default:
            Leave(true, false, {});
            break;
    }
    backgroundSceneName = std::move(background);
    encounterSceneName = encounterName;
    currentState = State::ENCOUNTER;
    // The encounter scene must come last: its set-up initialises the board and the game and fades
    // out, and relies on the player, the board and the card library being ready.
    if (left == State::EMPTY || left == State::MAINMENU) LoadScene("PlayerScene");
    LoadScene("BoardScene");
    LoadScene(backgroundSceneName);
    LoadScene(encounterSceneName);
}

void MasterManager::StartEvent() {
    if (TransitionRefused()) return;
    isLoading = true;
    // Coming from a state other than MAP, nothing is faded or unloaded; the new scenes are just
    // queued.
    if (currentState == State::MAP) Leave(true, false, {"MapScene"});
    currentState = State::EVENT;
    // The background goes first because EventScene's set-up starts the fade out, which should show
    // both.
    LoadScene("BossBg");
    LoadScene("EventScene");
}

void MasterManager::StartShop() {
    if (TransitionRefused()) return;
    isLoading = true;
    if (currentState == State::MAP) Leave(true, false, {"MapScene"});
    currentState = State::SHOP;
    LoadScene("BossBg");
    LoadScene("ShopScene");
}

void MasterManager::StartRest() {
    if (TransitionRefused()) return;
    isLoading = true;
    if (currentState == State::MAP) Leave(true, false, {"MapScene"});
    currentState = State::REST;
    LoadScene("RestScene");
}

void MasterManager::StartTreasure() {
    if (TransitionRefused()) return;
    isLoading = true;
    if (currentState == State::MAP) Leave(true, false, {"MapScene"});
    // Treasure can also follow an event directly, so that screen's two scenes are dropped here.
    // currentState has not changed since the test above, so at most one of the two branches runs.
    if (currentState == State::EVENT) Leave(true, false, {"EventScene", "BossBg"});
    currentState = State::TREASURE;
    LoadScene("TreasureScene");
}

void MasterManager::StartGameOver() {
    // Must come before ResetGameData below, since the score is worked out from the stored run.
    ComputeScore();
    if (isLoading) return;
    isLoading = true;
    RunEvents::Current().RunEnded();
    Saves().ResetGameData();
    // The run is over, so every branch drops PlayerScene. The map and the default case leave
    // without a fade.
    switch (currentState) {
        case State::MAP:
            Leave(false, false, {"PlayerScene", "MapScene"});
            break;
        case State::ENCOUNTER:
            Leave(true, false, {"PlayerScene", "BoardScene", encounterSceneName, backgroundSceneName});
            break;
        case State::EVENT:
            Leave(true, false, {"PlayerScene", "EventScene", "BossBg"});
            break;
        case State::REST:
            Leave(true, false, {"PlayerScene", "RestScene"});
            break;
        case State::TREASURE:
            Leave(true, false, {"PlayerScene", "TreasureScene"});
            break;
        case State::SHOP:
            Leave(true, false, {"PlayerScene", "ShopScene", "BossBg"});
            break;
        default:
            Leave(false, false, {"PlayerScene"});
            break;
    }
    currentState = State::GAMEOVER;
    LoadScene("GameOverScene");
}

void MasterManager::ComputeScore() {
    score = 0;
    SaveLoadManager& saves = Saves();
    const GameData& run = saves.gameData;
    // The terms come from the stored run: made in 64 bits and kept in the int range.
    const std::int64_t act = run.currentAct;
    // A run without map data, or without a node list, counts as zero nodes.
    const std::int64_t nodes = run.mapStateData && run.mapStateData->nodeIds
                                   ? static_cast<std::int64_t>(run.mapStateData->nodeIds->size())
                                   : 0;
    const std::int64_t base = SaturatedInt(12000 * act + 1000 * nodes);
    // Each difficulty level adds a tenth of the base, with the fraction cut off. Act 1 with 5
    // nodes gives 12000 + 5000 = 17000; at difficulty 3 the bonus is 5100 and the score 22100.
    const auto bonus = static_cast<std::int64_t>(static_cast<float>(base * run.difficultyLevel) * 0.1f);
    score = SaturatedInt(base + bonus);
    // Equalling the old record does not count as a new one.
    if (score > saves.playerData.highScore) {
        highScoreAchieved = true;
        saves.playerData.highScore = score;
        auto& games = engine::Services::Games();
        // The record is already updated in memory, so being signed out or a failed report does not
        // change it; the reported result is ignored.
        if (games.IsSignedIn()) games.ReportScore(leaderboardId, saves.playerData.highScore, [](bool) {});
    }
}

void MasterManager::InitializeDailyChallengeIds() {
    const int slot = DailyChallenges::SlotOfDay(DailyChallenges::DaysSinceBase(engine::Device::UtcNow()));
    currentDailyChallengeDay = slot;
    PlayerData& player = Saves().playerData;
    // Writes the player record only when the slot differs, so another start on the same day saves
    // nothing.
    if (player.currentDailyChallengeDay != slot) {
        player.currentDailyChallengeDay = slot;
        Saves().SavePlayerData();
    }
    const std::array<int, 2> ids = DailyChallenges::IdsOfSlot(slot);
    activeDailyChallengeIds = {ids[0], ids[1]};
}

// The fade out belongs to the last scene of each transition. PlayerScene and BoardScene do their
// set-up without it because more scenes follow, and a background matches no branch.
void MasterManager::OnSceneLoaded(const std::string& sceneName) {
    isLoading = false;
    auto activate = [&] { engine::SceneManager::SetActiveScene(sceneName); };
    if (sceneName == "PlayerScene") {
        PlayerView::Current().Initialize();
        CardCatalogue::Current().InitializeBaseLibrary();
    } else if (sceneName == "BoardScene") {
        activate();
        CardCatalogue::Current().InitializeLibrary();
    } else if (sceneName == "MapScene") {
        Sound::Current().StartMenuMusic();
        activate();
        RunMap::Current().StartGeneration();
        FadeOut();
    } else if (sceneName == "EventScene" || sceneName == "TreasureScene" || sceneName == "GameOverScene" ||
               sceneName == "MainMenuScene" || sceneName == "ShopScene" || sceneName == "RestScene") {
        Sound::Current().StartMenuMusic();
        activate();
        FadeOut();
    } else if (sceneName == encounterSceneName) {
        Sound::Current().StartFightMusic();
        FightView::Current().InitializeBoard();
        FightView::Current().InitializeGame();
        FadeOut();
    }
    // Applied after each load, whichever scene it was. currentState was set when the transition
    // began, so the rule is the one for the new screen.
    if (PlayerView::Current().Exists())
        PlayerView::Current().ApplyInterfaceRule(static_cast<int>(currentState));
}

}  // namespace mb
