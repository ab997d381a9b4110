/*
 * Runs a fight as a cycle of turn states. ChangeState only hands a request to the board;
 * UpdateGameState is where a state is entered, its events sent and the next state requested. The
 * player's turn ends by the button, the enemies' turn leads back to the player's, and ENDOFCOMBAT
 * is final. Alongside this, a daily run's active challenges subscribe in Awake and hand out their
 * statuses at the start of combat and when an enemy spawns.
 */
#include "combat/GameManager.hpp"

#include <algorithm>
#include <vector>

#include "combat/BoardManager.hpp"
#include "combat/Encounter.hpp"
#include "combat/PlayerManager.hpp"
#include "core/CrashLogManager.hpp"
#include "core/ObserverManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "enemies/Enemy.hpp"
#include "engine/GameObject.hpp"

namespace mb {
namespace {
using Event = ObserverManager::EventType;
using Id = GameManager::DailyChallengeId;

// Goes straight to the observers, whereas Defer lines an event up in the board's queue.
void Post(Event event) {
    ObserverManager::GetInstance().PostMessage(ObserverManager::Key(event));
}

// The run's daily-challenge ids while the run is a daily one; none otherwise.
std::vector<int> ActiveDailyIds() {
    // No save manager, a mode other than 1 and an unset id list all give an empty list, which
    // callers read as no challenge.
    const SaveLoadManager* saves = SaveLoadManager::instance.get();
    if (saves == nullptr || saves->gameData.gameMode != 1 || !saves->gameData.activeDailyChallengeIds)
        return {};
    return *saves->gameData.activeDailyChallengeIds;
}

bool Has(const std::vector<int>& ids, Id id) {
    return std::find(ids.begin(), ids.end(), static_cast<int>(id)) != ids.end();
}
}  // namespace

// The two challenge names must match the strings given to AddObserver in Awake, because observers
// are called by name.
const engine::MethodTable& GameManager::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Component::Methods())
            .Add("OnEndTurnButtonPressed", &GameManager::OnEndTurnButtonPressed)
            .Add("ChallengeStartOfCombatCheck", &GameManager::ChallengeStartOfCombatCheck)
            .Add("ChallengeEnemySpawnCheck", &GameManager::ChallengeEnemySpawnCheck);
    return table;
}

void GameManager::Awake() {
    instance = this;
    const std::vector<int> ids = ActiveDailyIds();
    ObserverManager& bus = ObserverManager::GetInstance();
    // Subscribes only if an active id has work to do at that event. POWER appears in both tests
    // because it strengthens the player at the start of combat and each enemy as it spawns.
    if (Has(ids, Id::CONFUSE) || Has(ids, Id::RUSH) || Has(ids, Id::POWER) || Has(ids, Id::CHAOS))
        bus.AddObserver(ObserverManager::Key(Event::STARTOFCOMBAT), "ChallengeStartOfCombatCheck",
                        &gameObject());
    if (Has(ids, Id::POWER) || Has(ids, Id::HERITAGE))
        bus.AddObserver(ObserverManager::Key(Event::ONENEMYSPAWN), "ChallengeEnemySpawnCheck", &gameObject());
}

void GameManager::OnDestroy() {
    // Clears the reference only if it still points here, so a manager destroyed late does not wipe
    // out its successor's.
    if (instance.get() == this) instance = nullptr;
}

void GameManager::Initialize() {
    // The first turn is number 1; ENDOFENEMYTURN raises the count, so the player's second turn is
    // number 2.
    turnCount = 1;
    ChangeState(GameState::STARTOFCOMBAT);
}

// Without a board the request is dropped and the state stays as it is.
void GameManager::ChangeState(GameState newState) {
    if (BoardManager* board = BoardManager::instance.get()) board->ResolveGameState(newState);
}

// The event's name travels as the effect's text and is sent when its place in the queue comes up,
// after effects queued earlier.
void GameManager::Defer(const char* eventName) {
    if (BoardManager* board = BoardManager::instance.get())
        board->ResolveCustomEffect("ObserverMessage", nullptr, eventName, false);
}

void GameManager::UpdateGameState(GameState newState) {
    // Entering the current state again does nothing, so its events are not sent twice. Nothing
    // leaves ENDOFCOMBAT, so a state change that arrives after the win has no effect.
    if (newState == currentState || currentState == GameState::ENDOFCOMBAT) return;
    currentState = newState;
    BoardManager* board = BoardManager::instance.get();
    PlayerManager* player = PlayerManager::instance.get();
    switch (newState) {
        case GameState::STARTOFCOMBAT:
            // The event goes out before the next state is requested, so effects that observers
            // queue in reply come ahead of the player's turn. The other states that post and then
            // request keep the same order.
            Post(Event::STARTOFCOMBAT);
            ChangeState(GameState::STARTOFPLAYERTURN);
            break;
        case GameState::STARTOFPLAYERTURN:
            // Energy is refilled before the event, so an observer that changes energy works on the
            // full amount instead of being overwritten.
            if (player) player->RefillEnergy();
            Post(Event::STARTOFPLAYERTURN);
            Defer("STARTOFPLAYERTURN2");
            // Dealing is queued behind STARTOFPLAYERTURN2, so that event's observers are called
            // before the cards are dealt.
            if (board) board->ResolveCustomEffect("DealCards", nullptr, "", false);
            break;
        case GameState::PLAYERTURNPROCS:
            Post(Event::PLAYERTURNPROCS);
            Defer("PLAYERTURNPROCS2");
            break;
        case GameState::PLAYERTURN:
            turnEnded = false;
            SetEndTurnButtonVisible(true);
            break;
        case GameState::ENDOFPLAYERTURN:
            Post(Event::ENDOFPLAYERTURN0);
            Defer("ENDOFPLAYERTURN");
            Defer("ENDOFPLAYERTURN2");
            // This is the board's own state, not a turn state; the discard is started after both
            // deferred end-of-turn events have been queued.
            if (board) board->ChangeState(BoardManager::BoardState::DISCARDINGCARDS);
            break;
        case GameState::STARTOFENEMYTURN:
            Post(Event::STARTOFENEMYTURN);
            ChangeState(GameState::ENEMYTURN);
            break;
        case GameState::ENEMYTURN:
            if (board) {
                // A snapshot: an enemy that joins during this turn acts from the next one.
                const std::vector<engine::Ref<Enemy>> enemies = board->enemyList;
                for (const engine::Ref<Enemy>& enemy : enemies)
                    if (enemy) board->ResolveEnemyAttack(enemy.get());
                board->ResolveWait(ENEMY_TURN_PAUSE);
            }
            ChangeState(GameState::ENDOFENEMYTURN);
            break;
        case GameState::ENDOFENEMYTURN:
            // Counted before the event is sent, so observers of the first ENDOFENEMYTURN already
            // read 2.
            turnCount += 1;
            Post(Event::ENDOFENEMYTURN);
            ChangeState(GameState::STARTOFPLAYERTURN);
            break;
        case GameState::ENDOFCOMBAT:
            // Statuses go first, so observers of ENDOFCOMBAT find the player without them.
            if (player) player->RemoveAllBuffDebuff();
            // Drops whatever the fight left queued. It must come before the Defer below, which
            // would otherwise lose ENDOFCOMBAT2.
            if (board) board->effectQueue.clear();
            Post(Event::ENDOFCOMBAT);
            Defer("ENDOFCOMBAT2");
            Encounter::Current().EncounterWon();
            break;
        case GameState::WAITING:
            break;
    }
}

void GameManager::OnEndTurnButtonPressed() {
    // A press in any other state is ignored, for instance while the hand is still being dealt.
    if (currentState != GameState::PLAYERTURN) return;
    const SaveLoadManager* saves = SaveLoadManager::instance.get();
    const BoardManager* board = BoardManager::instance.get();
    // The tutorial keeps the turn until its hand is played out, as far as the energy pays for it.
    if (saves && saves->tutorialState != 0 && board && board->HandHoldsPayableCard()) return;
    CrashLogManager::Log("[TE]");
    turnEnded = true;
    // The state remains PLAYERTURN until the queued change is carried out, so the button is hidden
    // at once to keep a second press from asking again.
    SetEndTurnButtonVisible(false);
    ChangeState(GameState::ENDOFPLAYERTURN);
}

void GameManager::SetEndTurnButtonVisible(bool visible) {
    if (endTurnButton) endTurnButton->SetActive(visible);
}

// Reads the ids afresh instead of keeping those seen in Awake. Several challenges can be active
// together, so each is tested on its own.
void GameManager::ChallengeStartOfCombatCheck() {
    const std::vector<int> ids = ActiveDailyIds();
    PlayerManager* player = PlayerManager::instance.get();
    if (ids.empty() || player == nullptr) return;
    if (Has(ids, Id::CONFUSE)) player->ApplyBuffDebuff(BuffDebuffType::DISORIENT, 0);
    if (Has(ids, Id::RUSH)) player->ApplyBuffDebuff(BuffDebuffType::RUSH, 0);
    if (Has(ids, Id::POWER)) player->ApplyBuffDebuff(BuffDebuffType::EMPOWER, 1);
    if (Has(ids, Id::CHAOS)) player->ApplyBuffDebuff(BuffDebuffType::CHAOS, 0);
}

// Called for one spawned enemy at a time; a null enemy or a run without active challenges changes
// nothing.
void GameManager::ChallengeEnemySpawnCheck(Enemy* enemy) {
    const std::vector<int> ids = ActiveDailyIds();
    if (ids.empty() || enemy == nullptr) return;
    if (Has(ids, Id::POWER)) enemy->ApplyBuffDebuff(BuffDebuffType::EMPOWER, 1);
    if (Has(ids, Id::HERITAGE)) enemy->ApplyBuffDebuff(BuffDebuffType::HERITAGE, 0);
}

}  // namespace mb
