/*
 * Answers questions about the fight by reading the BoardManager and GameManager singletons afresh
 * on each call, and forwards commands to them. The view stores no fight data, so when a singleton
 * is absent a query falls back to false, zero or an empty list and a command does nothing.
 * EncounterAct is the exception: it asks the current Encounter and needs neither singleton.
 */
#include "combat/BoardFightView.hpp"

#include "combat/BoardManager.hpp"
#include "combat/Encounter.hpp"
#include "combat/GameManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "enemies/Enemy.hpp"
#include "engine/Time.hpp"

namespace mb {
namespace {
BoardManager* Board() {
    return BoardManager::instance.get();
}

GameManager* Game() {
    return GameManager::instance.get();
}

// Without a GameManager the state reads as WAITING, so both turn tests come out false with no null
// check of their own.
GameState State() {
    return Game() ? Game()->currentState : GameState::WAITING;
}

// A press on one of the player's own icons: no enemy glows meanwhile, and the tutorial's step
// that teaches the status area counts the tap.
BoardManager* BoardForPlayerPanel() {
    BoardManager* board = Board();
    // The early return comes before both side effects, so a press without a board leaves the
    // tutorial alone.
    if (board == nullptr) return nullptr;
    board->previousHoveredCharacter = nullptr;
    const SaveLoadManager* saves = SaveLoadManager::instance.get();
    // State 4 is the one the third tutorial hand leaves behind once dealt; in other states the tap
    // time is not touched.
    if (saves && saves->tutorialState == 4) board->tutorialTapStartTime = engine::Time::timeExact;
    return board;
}
}  // namespace

bool BoardFightView::Exists() const {
    return Board() != nullptr;
}

bool BoardFightView::IsRunning() const {
    // The null test is needed as well: State() would give WAITING without a game, and that differs
    // from ENDOFCOMBAT, so a missing fight would count as running.
    return Game() != nullptr && State() != GameState::ENDOFCOMBAT;
}

bool BoardFightView::IsPlayerTurn() const {
    return State() == GameState::PLAYERTURN;
}

bool BoardFightView::IsEnemyTurn() const {
    return State() == GameState::ENEMYTURN;
}

// Returns one entry per slot of the board's list, dead enemies included. A slot whose enemy object
// is gone yields an empty reference, so test each entry before using it.
std::vector<engine::Ref<Character>> BoardFightView::Enemies() const {
    std::vector<engine::Ref<Character>> list;
    if (const BoardManager* board = Board())
        for (const engine::Ref<Enemy>& enemy : board->enemyList)
            list.emplace_back(enemy.get());
    return list;
}

bool BoardFightView::IsBalanced() const {
    return Board() && Board()->isBalanced;
}

int BoardFightView::HandSize() const {
    return Board() ? Board()->GetCurrentHandSize() : 0;
}

int BoardFightView::LivingArmorUsage() const {
    return Board() ? Board()->livingArmorUsage : 0;
}

int BoardFightView::DepleteCount() const {
    return Board() ? Board()->depleteCount : 0;
}

int BoardFightView::EnemyCount() const {
    return Board() ? static_cast<int>(Board()->enemyList.size()) : 0;
}

int BoardFightView::TotalUniqueDebuffs() const {
    return Board() ? Board()->GetTotalUniqueDebuffs() : 0;
}

int BoardFightView::NumberOfMulticasts() const {
    return Board() ? Board()->numberOfMulticasts : 0;
}

int BoardFightView::TurnCount() const {
    return Game() ? Game()->turnCount : 0;
}

// Empty when the current encounter reports no act, so callers must handle the missing value rather
// than assume a number.
std::optional<int> BoardFightView::EncounterAct() const {
    return Encounter::Current().CurrentAct();
}

void BoardFightView::PlayTakeDamageAnimation() {
    if (BoardManager* board = Board()) board->PlayTakeDamageAnimation();
}

void BoardFightView::PlayTakeShieldDamageAnimation() {
    if (BoardManager* board = Board()) board->PlayTakeShieldDamageAnimation();
}

void BoardFightView::AddTotalArmorUsed(int amount) {
    if (BoardManager* board = Board()) board->totalAmorUsed += amount;
}

void BoardFightView::HoverCharacter(Character& character) {
    BoardManager* board = Board();
    if (board == nullptr) return;
    // The old target is reset only when it is another character, which turns its glow off before
    // the pointer moves on. Hovering the same character again skips the reset and so avoids
    // dropping its glow.
    if (board->hoveredCharacter && board->hoveredCharacter.get() != &character) board->ResetTarget();
    board->hoveredCharacter = &character;
}

void BoardFightView::ShowBuffDebuffZoomPanel(Character& owner, CharacterBuffDebuff& status) {
    if (BoardManager* board = BoardForPlayerPanel()) board->ShowBuffDebuffZoomPanel(&owner, &status);
}

void BoardFightView::ShowPowerZoomPanel(Character& owner, CharacterBuffDebuff& status) {
    if (BoardManager* board = BoardForPlayerPanel())
        board->OnPlayerPowerShowBuffDebuffZoomPanel(&owner, &status);
}

void BoardFightView::ShowToughnessZoomPanel(Character& owner, CharacterBuffDebuff& status) {
    if (BoardManager* board = BoardForPlayerPanel())
        board->OnPlayerToughnessShowBuffDebuffZoomPanel(&owner, &status);
}

void BoardFightView::HideStatusZoomPanel() {
    if (BoardManager* board = Board()) board->HideBuffDebuffZoomPanel();
}

void BoardFightView::SetHandVisible(bool visible) {
    if (BoardManager* board = Board()) board->SetHandVisible(visible);
}

void BoardFightView::UpdateEnergyEffect(int energy) {
    if (BoardManager* board = Board()) board->UpdateEnergyEffect(energy);
}

void BoardFightView::InitializeBoard() {
    if (BoardManager* board = Board()) board->Initialize();
}

void BoardFightView::InitializeGame() {
    if (GameManager* game = Game()) game->Initialize();
}

// Only lets go of the two references; nothing is destroyed here. From then on the queries above
// give their no-fight answers.
void BoardFightView::ClearInstances() {
    BoardManager::instance = nullptr;
    GameManager::instance = nullptr;
}

}  // namespace mb
