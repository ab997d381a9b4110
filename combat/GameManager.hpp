#pragma once
// GameManager: the turn state machine of one fight. Every change of state goes through the
// board's effect queue as a state-change record, so it happens only after everything queued
// before it; it also owns the end-turn button and applies the daily challenge's fight
// modifiers. One per fight, in "BoardScene", reached through `instance`.
#include "combat/GameState.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace mb {

class Enemy;

class GameManager : public engine::Component {
    ENGINE_COMPONENT(GameManager)
public:
    using GameState = mb::GameState;
    // The daily challenge's rule changes (GameData.activeDailyChallengeIds).
    enum class DailyChallengeId {
        CONFUSE = 1,
        ELITE = 2,
        CURSE = 3,
        RUSH = 4,
        POWER = 5,
        CHAOS = 6,
        HERITAGE = 7
    };

    static inline engine::Ref<GameManager> instance;
    static constexpr float ENEMY_TURN_PAUSE = 0.3f;

    int turnCount = 0;
    bool turnEnded = false;
    GameState currentState = GameState::WAITING;
    // The end-turn button's object, shown in PLAYERTURN.
    engine::Ref<engine::GameObject> endTurnButton;

    void Awake() override;
    void OnDestroy() override;
    const engine::MethodTable& Methods() const override;

    void Initialize();
    void ChangeState(GameState newState);
    void UpdateGameState(GameState newState);
    void OnEndTurnButtonPressed();

    void ChallengeStartOfCombatCheck();
    void ChallengeEnemySpawnCheck(Enemy* enemy);

private:
    void Defer(const char* eventName);
    void SetEndTurnButtonVisible(bool visible);
};

}  // namespace mb
