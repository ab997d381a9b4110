#pragma once
// MasterManager: the root object of the base scene. It starts the application core in a fixed
// order, owns the global lock, the screen fades, the scene load and unload queues and the flow
// between screens, and computes the score when a run ends. Reached through `instance`.
#include <deque>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"

namespace engine {
class Animator;
}

namespace mb {

enum class GameMode { CLASSIC = 0, DAILY_CHALLENGE = 1 };

class MasterManager : public engine::Component {
    ENGINE_COMPONENT(MasterManager)
public:
    enum class State {
        EMPTY = 0,
        MAINMENU = 1,
        ENCOUNTER = 2,
        EVENT = 3,
        REST = 4,
        TREASURE = 5,
        SHOP = 6,
        MAP = 7,
        GAMEOVER = 8
    };

    static inline engine::Ref<MasterManager> instance;
    // The scene routines, started and found by these names.
    static constexpr const char* LOAD_ROUTINE = "LoadRoutine";
    static constexpr const char* UNLOAD_ROUTINE = "UnloadRoutine";

    std::deque<std::string> sceneLoadQueue;
    std::deque<std::string> sceneUnloadQueue;
    int lockCount = 0;
    bool isLoading = false;
    engine::Ref<engine::Animator> fadeAnimator;
    std::string encounterSceneName;
    std::string backgroundSceneName;
    std::vector<engine::Color> rarityColors;
    bool isUnloading = false;
    float startingTime = 0;
    bool unlockedNewDifficulty = false;
    int score = 0;
    bool highScoreAchieved = false;
    int gameMode = 0;
    std::vector<int> activeDailyChallengeIds;
    int currentDailyChallengeDay = 0;
    State currentState = State::EMPTY;
    // The leaderboard the high score goes to (a setting of the base scene).
    std::string leaderboardId;

    void Awake() override;
    void Start() override;
    void Update() override;
    const engine::MethodTable& Methods() const override;

    // The global lock: every holder adds 1 and later takes 1 away.
    static void Lock();
    static void Unlock();
    void FadeIn();
    void FadeOut();

    void LoadScene(const std::string& sceneName) { sceneLoadQueue.push_back(sceneName); }
    void UnloadScene(const std::string& sceneName) { sceneUnloadQueue.push_back(sceneName); }

    void StartMainMenu();
    void StartMap();
    void StartEncounter(const std::string& encounterName, bool isBossScene);
    void StartEvent();
    void StartShop();
    void StartRest();
    void StartTreasure();
    void StartGameOver();

    void OnSceneLoaded(const std::string& sceneName);
    // Today's slot of the daily-challenge cycle and its two ids, from the UTC clock; the player
    // record keeps the slot and is saved when it moved.
    void InitializeDailyChallengeIds();

private:
    // The start-up sequence: settings, language, records, then the first menu.
    void StartUp();
    engine::Routine LoadRoutine(std::string sceneName);
    engine::Routine UnloadRoutine(std::string sceneName);
    // A transition other than to the main menu or game over is refused while one is under way
    // or once the player is dead.
    bool TransitionRefused() const;
    // Fades (and saves) as the transition table says, then queues the unloads.
    void Leave(bool fade, bool save, const std::vector<std::string>& unloads);
    void ComputeScore();
    void Fade(const std::string& trigger);
    void ClearInstancesOf(const std::string& sceneName);
};

}  // namespace mb
