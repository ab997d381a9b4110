/*
 * Plays a fight as a small state machine, one call of Act per frame. From idle, once the board has
 * settled, a play runs through pressed, dragging and released back to idle; an end-turn press or a
 * tutorial hold goes back through ending instead. framesInStep_ counts the calls since the last
 * change of step, so each change must set it to zero too. The waits for an input to take effect
 * end after kPatience frames, so one that did nothing cannot hold the bot in a step.
 */
#include "app/sim/SimBot.hpp"

#include "app/sim/BotUi.hpp"

#include <vector>

#include "cards/Card.hpp"
#include "combat/BoardManager.hpp"
#include "combat/CardObject.hpp"
#include "combat/CardRules.hpp"
#include "combat/GameManager.hpp"
#include "combat/PlayerManager.hpp"
#include "core/MasterManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "enemies/Enemy.hpp"
#include "engine/Input.hpp"
#include "engine/Screen.hpp"
#include "engine/ui/UiSystem.hpp"

namespace mb::sim {
namespace {
// Frames the card is held above the hand line before it is let go, so the board picks its target.
constexpr int kHoldFrames = 4;
// Frames the bot waits for a press or a play to show on the board before it gives up on it.
constexpr int kPatience = 30;
constexpr int kMaxMisses = 3;
constexpr int kMaxPlaysPerTurn = 40;

engine::Vec2 Centre(engine::GameObject& object) {
    return engine::UiSystem::ScreenCenterOf(object);
}
}  // namespace

SimBot::SimBot(std::uint64_t seed) : random_(seed) {}

// A missing manager counts as not settled, so the bot simply waits. StartPlay and
// StartTutorialHold use BoardManager::instance without a null check and rely on this having held
// in the same call of Act.
bool SimBot::BoardSettled() const {
    const BoardManager* board = BoardManager::instance.get();
    const GameManager* game = GameManager::instance.get();
    const MasterManager* master = MasterManager::instance.get();
    return board && game && master && game->currentState == GameState::PLAYERTURN && !game->turnEnded &&
           master->lockCount == 0 && board->effectQueue.empty() &&
           board->currentState == BoardManager::BoardState::WAITING && !board->selectedCard;
}

// Worked out afresh on each call, so a drag that queues it every frame follows a target that
// moves. With no target on a 1000 by 500 screen it gives (500, 300).
engine::Vec2 SimBot::TargetPoint() const {
    if (Character* target = target_.get()) return Centre(target->gameObject());
    // A card without a target is let go in the open above the hand.
    return {engine::Screen::width() * 0.5f, engine::Screen::height() * 0.6f};
}

void SimBot::Act() {
    // Counted before the switch, so the first call in a new step sees 1 and a limit of 4 is met on
    // the fourth call.
    ++framesInStep_;
    switch (step_) {
        case Step::IDLE:
            if (!BoardSettled()) return;
            // A waiting lesson goes first; a card is played only when there is none or its status
            // area was not found.
            if (!StartTutorialHold()) StartPlay();
            return;
        case Step::HOLDING:
            if (framesInStep_ < HOLD_FRAMES) return;
            engine::Input::QueueButton(0, false);
            // ENDING serves as a plain wait here: if the turn goes on, the bot is idle again after
            // kPatience frames.
            step_ = Step::ENDING;
            framesInStep_ = 0;
            return;
        case Step::PRESSED: {
            const BoardManager* board = BoardManager::instance.get();
            CardObject* selected = board ? board->selectedCard.get() : nullptr;
            // When no card gets selected in time, the button is let go so that it does not stay
            // down. held_ is still null then, which RELEASED counts as a miss.
            if (selected == nullptr) {
                if (framesInStep_ < kPatience) return;
                engine::Input::QueueButton(0, false);
                step_ = Step::RELEASED;
                framesInStep_ = 0;
                return;
            }
            // Whatever card the press reached is the one played, as for a player.
            held_ = selected;
            // Cleared first, so a card without a target is not dragged to the enemy of the play
            // before.
            target_ = nullptr;
            if (selected->copyOfCard->usage == Card::Usage::TARGETENEMY) {
                std::vector<Enemy*> living;
                for (const engine::Ref<Enemy>& enemy : board->enemyList)
                    if (enemy && !enemy->isDead) living.push_back(enemy.get());
                if (!living.empty())
                    target_ = living[static_cast<size_t>(Draw(static_cast<int>(living.size())))];
            }
            engine::Input::QueuePointerMove(TargetPoint());
            step_ = Step::DRAGGING;
            framesInStep_ = 0;
            return;
        }
        case Step::DRAGGING:
            engine::Input::QueuePointerMove(TargetPoint());
            if (framesInStep_ < kHoldFrames) return;
            engine::Input::QueueButton(0, false);
            step_ = Step::RELEASED;
            framesInStep_ = 0;
            return;
        case Step::RELEASED: {
            // Back to idle once the card has left the hand or come back to it.
            const CardObject* card = held_.get();
            const bool settled = card == nullptr || card->currentState != CardObject::State::SELECTED;
            if (settled || framesInStep_ >= kPatience) {
                // A null card is a miss only if held_ has no identity either, meaning nothing was
                // picked up; with an identity the card was held and is now gone, so it was played.
                // A card still there is a miss if it is back in the hand.
                const bool missed = card == nullptr ? held_.Identity() == nullptr
                                                    : card->currentState == CardObject::State::INHAND;
                misses_ = missed ? misses_ + 1 : 0;
                step_ = Step::IDLE;
                framesInStep_ = 0;
                held_ = nullptr;
            }
            return;
        }
        case Step::ENDING: {
            const GameManager* game = GameManager::instance.get();
            // Without the frame limit, an end-turn press that did not land would leave the bot
            // waiting for good; with it, the bot goes idle and decides again.
            if ((game && (game->turnEnded || game->currentState != GameState::PLAYERTURN)) ||
                framesInStep_ >= kPatience) {
                step_ = Step::IDLE;
                framesInStep_ = 0;
            }
            return;
        }
    }
}

void SimBot::StartPlay() {
    const BoardManager* board = BoardManager::instance.get();
    std::vector<CardObject*> playable;
    for (CardObject* card : board->GetCardsHeld()) {
        std::string argument;
        if (card->currentState == CardObject::State::INHAND &&
            CardRules::Refusal(*card, false, argument).empty())
            playable.push_back(card);
    }
    const GameManager* game = GameManager::instance.get();
    const int turn = game ? game->turnCount : 0;
    if (turn != playsTurn_) {
        playsTurn_ = turn;
        playsThisTurn_ = 0;
    }
    // A hand that keeps feeding itself (cards that draw and refund their cost) is left for the next
    // turn, as a player would, instead of being played for ever.
    if (playable.empty() || misses_ >= kMaxMisses || playsThisTurn_ >= kMaxPlaysPerTurn) {
        // Without this the count would stay at its limit and end each later turn before a card is
        // tried.
        misses_ = 0;
        PressEndTurn();
        return;
    }
    ++playsThisTurn_;
    CardObject* chosen = playable[static_cast<size_t>(Draw(static_cast<int>(playable.size())))];
    engine::Input::QueuePointerMove(Centre(chosen->gameObject()));
    engine::Input::QueueButton(0, true);
    step_ = Step::PRESSED;
    framesInStep_ = 0;
}

bool SimBot::StartTutorialHold() {
    const SaveLoadManager* saves = SaveLoadManager::instance.get();
    const int lesson = saves ? saves->tutorialState : 0;
    if (lesson != 4 && lesson != 5) return false;
    engine::GameObject* owner = nullptr;
    if (lesson == 4) {
        if (PlayerManager* player = PlayerManager::instance.get()) owner = &player->gameObject();
    } else {
        for (const engine::Ref<Enemy>& enemy : BoardManager::instance->enemyList)
            if (enemy && !enemy->isDead) {
                owner = &enemy->gameObject();
                break;
            }
    }
    engine::GameObject* area = owner ? FindBelow(*owner, "StatusArea") : nullptr;
    if (area == nullptr) return false;
    engine::Input::QueuePointerMove(Centre(*area));
    engine::Input::QueueButton(0, true);
    step_ = Step::HOLDING;
    framesInStep_ = 0;
    return true;
}

void SimBot::PressEndTurn() {
    engine::UiSystem::Press("EndTurnButton");
    step_ = Step::ENDING;
    framesInStep_ = 0;
}

}  // namespace mb::sim
