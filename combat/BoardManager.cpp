/*
 * Runs the table of a fight: the hand and its fan of pivots, the queue of effects, targeting and
 * the play counters. Initialize must come first, since Update and LateUpdate do nothing until it
 * has run; it also subscribes the event handlers by name. The Resolve methods put records in
 * effectQueue, and Update starts at most one per frame while the lock count is zero. ChangeState
 * launches the deal or discard routine, which passes control on to GameManager when it finishes.
 * The hand list may still contain selected or queued cards, while pivots exist only for the cards
 * GetCardsHeld returns.
 */
#include "combat/BoardManager.hpp"

#include <algorithm>
#include <set>

#include "cards/CardCost.hpp"
#include "cards/Deck.hpp"
#include "combat/CardObject.hpp"
#include "combat/GameManager.hpp"
#include "combat/PlayerManager.hpp"
#include "core/CameraManager.hpp"
#include "core/GlobalLock.hpp"
#include "core/MasterManager.hpp"
#include "core/ObserverManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "enemies/Enemy.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/Random.hpp"
#include "engine/Screen.hpp"
#include "engine/Time.hpp"
#include "engine/media/Animator.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"
#include "relics/Relic.hpp"
#include "statuses/CharacterBuffDebuff.hpp"
#include "statuses/Power.hpp"
#include "statuses/StatusTemplates.hpp"

namespace mb {
namespace {
using Event = ObserverManager::EventType;

PlayerManager* Player() {
    return PlayerManager::instance.get();
}

// Reads as WAITING when there is no GameManager, so tests for the player's turn fail instead of
// dereferencing null.
GameState FightState() {
    const GameManager* game = GameManager::instance.get();
    return game ? game->currentState : GameState::WAITING;
}

// The tutorial's first three hands, by the stored tutorial state they are dealt in.
struct TutorialHand {
    // The hand is dealt when the stored tutorial state equals state; next is what gets stored once
    // all its cards are out.
    int state;
    std::vector<const char*> cards;
    int next;
};
// Built once on first use. The entries form a chain: state 1 deals four Guards and leads to 2,
// then 3, then 4. State 4 matches no entry, so the deal after that is an ordinary draw.
const std::vector<TutorialHand>& TutorialHands() {
    static const std::vector<TutorialHand> hands = {
        {1, {"Guard", "Guard", "Guard", "Guard"}, 2},
        {2, {"Slash", "Slash", "Slash", "Slash"}, 3},
        {3, {"Slash", "Slash", "Slash", "Slug"}, 4},
    };
    return hands;
}
}  // namespace

// Maps names to handlers for callers that know only a string, such as the observer bus. A name
// passed to AddObserver in Initialize has to match an entry here exactly, so rename both together.
// The table starts from a copy of the Component entries, which keeps the inherited ones reachable.
const engine::MethodTable& BoardManager::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Component::Methods())
            .Add("OnCardUse", &BoardManager::OnCardUse)
            .Add("OnAttackCardUsed", &BoardManager::OnAttackCardUsed)
            .Add("OnMulticast", &BoardManager::OnMulticast)
            .Add("OnDebuffInflicted", &BoardManager::OnDebuffInflicted)
            .Add("IncreaseLostHPCounter", &BoardManager::IncreaseLostHPCounter)
            .Add("OnStartOfPlayerTurn", &BoardManager::OnStartOfPlayerTurn)
            .Add("OnEndOfPlayerTurn", &BoardManager::OnEndOfPlayerTurn)
            .Add("OnStartOfCombat", &BoardManager::OnStartOfCombat)
            .Add("OnAuraGained", &BoardManager::OnAuraGained)
            .Add("PlaySound", &BoardManager::PlaySound);
    return table;
}

bool BoardManager::FastMode() {
    const SaveLoadManager* saves = SaveLoadManager::instance.get();
    return saves != nullptr && saves->settingsSaveData.fastMode;
}

// Draws from the stream of the given type when a RandomManager exists, else from the engine's
// general generator. Callers here pass a list's size as max and index with the result, so they
// rely on max being exclusive.
int BoardManager::Range(int min, int max, RandomManager::RandomType type) {
    if (RandomManager* streams = RandomManager::instance.get()) return streams->Range(min, max, type);
    return engine::Random::Range(min, max);
}

// Takes over as the current board and empties the lists that belong to a fight. Update stays idle
// after this until Initialize sets isInitialized.
void BoardManager::Awake() {
    instance = this;
    enemyList.clear();
    effectQueue.clear();
    depletedCards.clear();
}

void BoardManager::OnDestroy() {
    // The check matters when another board has already awoken and taken the slot: destroying the
    // older one must not unhook the newer.
    if (instance.get() == this) instance = nullptr;
}

void BoardManager::Initialize() {
    PlayerManager* player = Player();
    if (player && player->playerClass == Card::Class::WARLOCK) {
        // Applied with amount 0, so the call asks for the status on a warlock without adding any
        // stacks.
        player->ApplyBuffDebuff(BuffDebuffType::SOULSHARD, 0);
        player->ApplyBuffDebuff(BuffDebuffType::DEMONIC, 0);
    }
    // The pool follows the folder's listing, which is by file name.
    std::vector<std::pair<std::string_view, BuffDebuffType>> pool;
    for (const engine::GameObject* tmpl : StatusTemplates::LoadAll())
        if (const CharacterBuffDebuff* status = tmpl->GetComponent<CharacterBuffDebuff>();
            status && status->canBeRandomed)
            pool.emplace_back(buffDebuffTypeNames.MemberName(status->type), status->type);
    // Sorting by type name fixes the order of debuffTypeList. GetRandomDebuff picks by index, so a
    // different order would turn the same random number into a different debuff.
    std::sort(pool.begin(), pool.end());
    debuffTypeList.clear();
    for (const auto& entry : pool)
        debuffTypeList.push_back(entry.second);

    isInitialized = true;
    hand.clear();
    // One pivot per card of the base draw is made in advance, so a normal opening hand needs no
    // new objects. LayOutHand makes more when the pool runs dry.
    const int pivots = player ? player->baseDrawCount : 0;
    for (int i = 0; i < pivots; ++i)
        cardPlaceholderPool.emplace_back(NewPivot());
    cardPlaceholderPivotList.clear();
    numberOfMulticasts = numberOfAttackCardsUsed = totalNumberOfAttackCardsUsed =
        totalNumberOfDebuffsInflicted = 0;

    // Each subscription pairs an event key with a method name that must be in Methods(). Delivery
    // goes to this board's game object.
    ObserverManager& bus = ObserverManager::GetInstance();
    engine::GameObject* self = &gameObject();
    bus.AddObserver(ObserverManager::Key(Event::ONCARDUSE), "OnCardUse", self);
    bus.AddObserver(ObserverManager::Key(Event::ONATTACKCARDUSE), "OnAttackCardUsed", self);
    bus.AddObserver(ObserverManager::Key(Event::ONMULTICAST), "OnMulticast", self);
    bus.AddObserver(ObserverManager::Key(Event::ONDEBUFFAPPLIED), "OnDebuffInflicted", self);
    // Keyed by the player's id, so damage to other characters does not reach this counter. Without
    // a player there is no id to listen for, and the subscription is skipped.
    if (player)
        bus.AddObserver(ObserverManager::Key(Event::HPDAMAGETAKEN, player->id), "IncreaseLostHPCounter",
                        self);
    bus.AddObserver(ObserverManager::Key(Event::STARTOFPLAYERTURN), "OnStartOfPlayerTurn", self);
    bus.AddObserver(ObserverManager::Key(Event::ENDOFPLAYERTURN), "OnEndOfPlayerTurn", self);
    bus.AddObserver(ObserverManager::Key(Event::STARTOFCOMBAT), "OnStartOfCombat", self);
    bus.AddObserver(ObserverManager::Key(Event::ONAURAGAINED), "OnAuraGained", self);
}

void BoardManager::Update() {
    if (!isInitialized) return;
    if (cardTargetDescriptionObject) {
        engine::CanvasGroup& group = *cardTargetDescriptionObject;
        // While the description is shown its alpha climbs by 2 per second, so it is fully visible
        // after half a second; a frame of 0.1 s adds 0.2. Hidden, it is set to 0, which makes the
        // next showing fade in from the start.
        if (group.gameObject().activeSelf())
            group.alpha = std::min(1.0f, group.alpha + 2 * engine::Time::deltaTime);
        else
            group.alpha = 0;
    }
    // Pivots are matched to the hand before the queue is pumped, so an effect started this frame
    // finds a slot for the cards held at that point.
    LayOutHand();
    PumpQueue();
    UpdateEnergyText();
    UpdateZoomPanel();
    if (TargetingHeld()) UpdateTarget(true);
    UpdateEndTurnGlow();
}

void BoardManager::LateUpdate() {
    if (!isInitialized) return;
    // Runs after Update has had its chance to pick a target. Once the drag ends or drops back
    // below the hand line, the enemy's glow goes out in the same frame.
    if (!TargetingHeld()) ResetTarget();
    UpdateZoomPanelGlow();
}

// Starts at most one record, and only while the lock count is zero; a missing MasterManager counts
// as unlocked.
void BoardManager::PumpQueue() {
    const MasterManager* master = MasterManager::instance.get();
    if ((master && master->lockCount != 0) || effectQueue.empty()) return;
    // The record is moved out and popped before its routine starts, so effects that routine queues
    // see a list without it.
    EffectResolver record = std::move(effectQueue.front());
    effectQueue.pop_front();
    StartRoutine(ProcessEffect(std::move(record)), "ProcessEffect");
}

// Puts a record at the end of the group now running, that is, just before the first record that
// opens another group. With a, b, G, c queued and G an opener, a new x gives a, b, x, G, c. With
// no opener waiting, it goes to the end.
void BoardManager::InsertInGroup(EffectResolver record) {
    // Cleared so that a joining record can never be taken for an opener, which would split the
    // group for later inserts.
    record.newGroup = false;
    const auto opener = std::find_if(effectQueue.begin(), effectQueue.end(),
                                     [](const EffectResolver& r) { return r.newGroup; });
    effectQueue.insert(opener, std::move(record));
}

// Queues a list of effects in one of three places. addFirst is tested first and wins over
// newGroup: the record goes to the very front. newGroup starts a group at the back, and with
// neither flag the record joins the current group.
void BoardManager::ResolveEffects(std::vector<std::shared_ptr<CardEffect>> effects,
                                  Character* targetCharacter, CardObject* cardObject, bool addFirst,
                                  engine::Component* callbackObject, const std::string& callbackMethodName,
                                  bool removeBuffDebuff, bool newGroup) {
    EffectResolver record = EffectResolver::EffectList(std::move(effects), targetCharacter, cardObject,
                                                       callbackObject, callbackMethodName, removeBuffDebuff);
    if (addFirst) {
        effectQueue.push_front(std::move(record));
        return;
    }
    if (newGroup) {
        // When the last record waiting is a change of game state, a new group would resolve after
        // that change. The play is refused instead: the card goes back to the hand and its effects
        // are dropped.
        if (!effectQueue.empty() && effectQueue.back().changeGameState) {
            RefusePlay(cardObject);
            return;
        }
        record.newGroup = true;
        effectQueue.push_back(std::move(record));
        return;
    }
    InsertInGroup(std::move(record));
}

// Queued as its own group at the back, so the state changes after everything already waiting.
// While it is the last record, ResolveEffects turns new groups away.
void BoardManager::ResolveGameState(GameState gameState) {
    EffectResolver record = EffectResolver::StateChange(gameState);
    record.newGroup = true;
    effectQueue.push_back(std::move(record));
}

// Opens a group per attack, so the effects that one attack queues through InsertInGroup come
// before the next enemy's turn to act.
void BoardManager::ResolveEnemyAttack(Enemy* enemy) {
    EffectResolver record = EffectResolver::EnemyAction(enemy);
    record.newGroup = true;
    effectQueue.push_back(std::move(record));
}

// The pause joins the current group and so delays what follows within it, not only the groups
// behind.
void BoardManager::ResolveWait(float waitTime) {
    InsertInGroup(EffectResolver::Pause(waitTime));
}

void BoardManager::ResolveCustomEffect(const std::string& customEffectString,
                                       engine::Component* callbackObject,
                                       const std::string& callbackMethodName, bool removeBuffDebuff) {
    InsertInGroup(EffectResolver::NamedEffect(customEffectString, callbackObject, callbackMethodName,
                                              removeBuffDebuff));
}

void BoardManager::ResolveCustomCardEffect(CardObject* cardObject, const std::string& customEffectString) {
    InsertInGroup(EffectResolver::CardExit(cardObject, customEffectString));
}

// Undoes a play that could not be queued. A null card, as with effects that no card caused, needs
// no undoing.
void BoardManager::RefusePlay(CardObject* cardObject) {
    if (cardObject == nullptr) return;
    // A duplicate cast was never in the hand: a refused one goes, rather than becoming a card the
    // player never owned.
    if (cardObject->isDuplicate) {
        cardObject->Drop();
        return;
    }
    // The card may or may not have left the list by now; the test keeps it from being listed
    // twice.
    if (!IsInHand(cardObject)) hand.emplace_back(cardObject);
    cardObject->ChangeState(CardObject::State::INHAND);
}

void BoardManager::ChangeState(BoardState newState) {
    // Asking for the current state again is ignored, which keeps a second deal or discard routine
    // from starting beside the first.
    if (newState == currentState) return;
    currentState = newState;
    switch (newState) {
        case BoardState::DISCARDINGCARDS: {
            if (PlayerManager* player = Player()) {
                CharacterBuffDebuff* blessing =
                    player->GetBuffDebuffFromType(BuffDebuffType::ARCHANGELSBLESSING);
                const CharacterBuffDebuff* sacrifice =
                    player->GetBuffDebuffFromType(BuffDebuffType::SACRIFICE);
                // The blessing goes at the end of the turn unless a sacrifice of at least 50
                // protects it: X of 50 keeps it, while 49 or no sacrifice at all removes it.
                if (blessing && !(sacrifice && sacrifice->X >= 50)) player->RemoveBuffDebuff(blessing);
            }
            doubleUpUsed = false;
            godsWill = false;
            StartRoutine(DiscardRoutine(), "DiscardRoutine");
            break;
        }
        case BoardState::DEALINGCARDS:
            StartRoutine(DrawRoutine(), "DrawRoutine");
            break;
        case BoardState::WAITING:
            break;
    }
}

engine::Routine BoardManager::DrawRoutine() {
    // The lock lives in the routine's own frame, so it is held across each wait and let go when
    // the routine ends.
    GlobalLock lock;
    SaveLoadManager* saves = SaveLoadManager::instance.get();
    const int tutorial = saves ? saves->tutorialState : 0;
    const auto tutorialHand = std::find_if(TutorialHands().begin(), TutorialHands().end(),
                                           [tutorial](const TutorialHand& h) { return h.state == tutorial; });
    // A scripted hand replaces the random draw entirely. A card name missing from the dictionary
    // is passed over, so the hand is then one card short.
    if (tutorialHand != TutorialHands().end()) {
        for (size_t i = 0; i < tutorialHand->cards.size(); ++i) {
            if (i > 0) co_await engine::Seconds(DRAW_INTERVAL);
            if (const auto it = Deck::cardsDictionary.find(tutorialHand->cards[i]);
                it != Deck::cardsDictionary.end())
                DrawNewCard(it->second);
        }
        if (saves) {
            // The state moves on only after the last card is dealt, so a hand cut short is dealt
            // again from the same stored state.
            saves->tutorialState = tutorialHand->next;
            saves->SaveTutorialState();
        }
    } else {
        const PlayerManager* player = Player();
        const int available = static_cast<int>(Deck::library.size() + Deck::discardPile.size());
        // Never asks for more cards than the two piles hold together. With a base draw of 5, a
        // library of 2 and a discard pile of 1, n is 3.
        const int n = std::min(player ? player->baseDrawCount : 0, available);
        for (int i = 0; i < n; ++i) {
            if (i > 0) co_await engine::Seconds(DRAW_INTERVAL);
            DrawNewCard(-1, false, false);
        }
    }
    // The board returns to WAITING before the game moves on. ChangeState ignores a repeated state,
    // so a board left in DEALINGCARDS would not react to a later request to deal.
    ChangeState(BoardState::WAITING);
    if (GameManager* game = GameManager::instance.get()) {
        game->ChangeState(GameState::PLAYERTURNPROCS);
        game->ChangeState(GameState::PLAYERTURN);
    }
    // Comes last so that the figures on the cards are worked out after both game state changes
    // above.
    UpdateHandParameters();
}

// Empties the hand from the front, one card per frame, and starts the enemy's turn when none is
// left. Fading cards are depleted instead of discarded.
engine::Routine BoardManager::DiscardRoutine() {
    GlobalLock lock;
    for (;;) {
        if (hand.empty()) {
            ChangeState(BoardState::WAITING);
            if (GameManager* game = GameManager::instance.get())
                game->ChangeState(GameState::STARTOFENEMYTURN);
            co_return;
        }
        // Kept as a reference rather than a pointer, so it can still be compared with the front of
        // the hand after the card's exit.
        const engine::Ref<CardObject> first = hand.front();
        if (CardObject* card = first.get()) {
            if (card->copyOfCard->fading)
                card->Deplete();
            else
                card->Discard();
        }
        // Whatever the exit did, the card is out of the hand now.
        if (!hand.empty() && hand.front() == first) hand.erase(hand.begin());
        co_await engine::NextFrame();
    }
}

// A pivot is a chain of three objects: the pivot, an arm that carries the rotation, and a slot for
// the card. LayOutHand and GetCardPlaceholderTransform reach the lower two as first children, so
// the prefab needs the same shape.
engine::GameObject* BoardManager::NewPivot() {
    engine::GameObject* parent = placeholderTransform ? placeholderTransform.get() : &gameObject();
    if (cardPlaceholderPivotPrefab) return engine::Instantiate(*cardPlaceholderPivotPrefab, parent);
    engine::GameObject* pivot = engine::GameObject::Create("CardPivot", parent);
    engine::GameObject* arm = engine::GameObject::Create("Arm", pivot);
    engine::GameObject::Create("Slot", arm);
    return pivot;
}

// Brings the number of pivots in line with the cards held and fans them out. The angles depend on
// the count alone, so an unchanged count needs no work.
void BoardManager::LayOutHand() {
    const int n = static_cast<int>(GetCardsHeld().size());
    if (n == static_cast<int>(cardPlaceholderPivotList.size())) return;
    while (static_cast<int>(cardPlaceholderPivotList.size()) > n) {
        engine::Ref<engine::GameObject> pivot = cardPlaceholderPivotList.front();
        cardPlaceholderPivotList.erase(cardPlaceholderPivotList.begin());
        if (pivot) {
            // A pivot going back to the pool loses its sideways and depth offset and its arm's
            // tilt, so its next use does not begin with the old pose.
            pivot->transform.localPosition.x = 0;
            pivot->transform.localPosition.z = 0;
            if (engine::GameObject* arm = pivot->GetChild(0)) arm->transform.localRotation = {};
            cardPlaceholderPool.push_back(pivot);
        }
    }
    while (static_cast<int>(cardPlaceholderPivotList.size()) < n) {
        engine::Ref<engine::GameObject> pivot;
        if (!cardPlaceholderPool.empty()) {
            pivot = cardPlaceholderPool.front();
            cardPlaceholderPool.erase(cardPlaceholderPool.begin());
        }
        // Covers both an empty pool and a pooled pivot whose object has since been destroyed.
        if (!pivot) pivot = NewPivot();
        cardPlaceholderPivotList.push_back(pivot);
    }
    // Cards sit 4 degrees apart until the whole fan would exceed 21 degrees, then closer. Five
    // cards get 8, 4, 0, -4, -8; eight cards get a step of 21 / 7 = 3 and run from 10.5 to -10.5.
    // A single card has step 0 and stands upright, which also avoids dividing by zero.
    const float s = n > 1 ? std::min(4.0f, 21.0f / static_cast<float>(n - 1)) : 0.0f;
    for (int i = 0; i < n; ++i) {
        engine::GameObject* pivot = cardPlaceholderPivotList[static_cast<size_t>(i)].get();
        if (engine::GameObject* arm = pivot ? pivot->GetChild(0) : nullptr) {
            const float angle = static_cast<float>(n - 1) * 0.5f * s - s * static_cast<float>(i);
            arm->transform.localRotation = engine::Quaternion::Euler(0, 0, angle);
        }
    }
}

// Lists the cards that take up a place in the fan. Selected and queued ones are left out even
// though they may still be in hand, so the others close the gap.
std::vector<CardObject*> BoardManager::GetCardsHeld() const {
    std::vector<CardObject*> held;
    for (const engine::Ref<CardObject>& ref : hand) {
        CardObject* card = ref.get();
        if (card == nullptr) continue;
        const CardObject::State s = card->currentState;
        if (s != CardObject::State::SELECTED && s != CardObject::State::INQUEUE &&
            s != CardObject::State::INQUEUEPLAYED)
            held.push_back(card);
    }
    return held;
}

// Position among the cards held, not in the raw hand list, because the pivots are numbered that
// way. Gives -1 for a card that is selected, queued or not in the hand.
int BoardManager::GetCardIndex(const CardObject* card) const {
    const std::vector<CardObject*> held = GetCardsHeld();
    const auto it = std::find(held.begin(), held.end(), card);
    return it == held.end() ? -1 : static_cast<int>(it - held.begin());
}

engine::GameObject* BoardManager::GetCardPlaceholderTransform(const CardObject* card) const {
    const int index = GetCardIndex(card);
    // The hand can grow before LayOutHand next runs, so an index may lie past the last pivot. The
    // card then gets null for this frame, and callers must allow for that.
    if (index < 0 || index >= static_cast<int>(cardPlaceholderPivotList.size())) return nullptr;
    engine::GameObject* pivot = cardPlaceholderPivotList[static_cast<size_t>(index)].get();
    engine::GameObject* arm = pivot ? pivot->GetChild(0) : nullptr;
    return arm ? arm->GetChild(0) : nullptr;
}

// Searches the whole list, so a selected or queued card that has not been removed still counts,
// unlike in GetCardIndex.
bool BoardManager::IsInHand(const CardObject* card) const {
    return std::any_of(hand.begin(), hand.end(),
                       [card](const engine::Ref<CardObject>& c) { return c.get() == card; });
}

void BoardManager::RemoveCardFromHand(const CardObject* card) {
    const auto it = std::find_if(hand.begin(), hand.end(),
                                 [card](const engine::Ref<CardObject>& c) { return c.get() == card; });
    if (it != hand.end()) hand.erase(it);
}

// Makes card the selected one; null just clears the selection. The previous card returns to the
// hand unless its state shows that it is already on its way elsewhere or still being held.
void BoardManager::UpdateSelectedCard(CardObject* card) {
    if (card == selectedCard.get()) return;
    if (CardObject* previous = selectedCard.get()) {
        const CardObject::State s = previous->currentState;
        if (s != CardObject::State::SELECTED && s != CardObject::State::INDISCARDPILE &&
            s != CardObject::State::INQUEUE && s != CardObject::State::INQUEUEPLAYED)
            previous->ChangeState(CardObject::State::INHAND);
    }
    selectedCard = card;
}

void BoardManager::UpdateHandParameters() {
    for (const engine::Ref<CardObject>& card : hand)
        if (card) card->UpdateCardEffectParameter();
}

// Chooses among cards resting in the hand, leaving out multicasts and those selected or queued. A
// card that already costs 0 can be picked, in which case its cost does not change.
void BoardManager::SetEnergyCosts0RandomCardAtHand() {
    std::vector<CardObject*> candidates;
    for (const engine::Ref<CardObject>& card : hand)
        if (card && card->currentState == CardObject::State::INHAND && !card->copyOfCard->isMulticast)
            candidates.push_back(card.get());
    if (candidates.empty()) return;
    CardObject* chosen = candidates[static_cast<size_t>(
        Range(0, static_cast<int>(candidates.size()), RandomManager::RandomType::DrawCard))];
    chosen->copyOfCard->energyCost = 0;
    chosen->UpdateCardDescription();
}

void BoardManager::RandomizeCardCostsAtHand() {
    for (const engine::Ref<CardObject>& card : hand) {
        if (!card) continue;
        card->SetEnergyCost(RandomizeEnergyCost(*card->copyOfCard));
        card->UpdateCardDescription();
    }
}

void BoardManager::RevertEnergyCostsAtHand() {
    for (const engine::Ref<CardObject>& card : hand) {
        if (!card) continue;
        card->RevertEnergyCostToOriginal();
        card->UpdateCardDescription();
    }
}

// Spares the card passed as except, typically the one whose effect is running; null spares none.
// With no other card left nothing happens, and no random number is drawn.
void BoardManager::DepleteRandomCardFromHand(const CardObject* except) {
    std::vector<CardObject*> candidates;
    for (const engine::Ref<CardObject>& card : hand)
        if (card && card.get() != except) candidates.push_back(card.get());
    if (candidates.empty()) return;
    candidates[static_cast<size_t>(
                   Range(0, static_cast<int>(candidates.size()), RandomManager::RandomType::DrawCard))]
        ->Deplete();
}

void BoardManager::DepleteAllCardsInHand(const CardObject* except) {
    // Works on a copy, since Deplete may take cards out of hand and so upset a loop over the list
    // itself. The copied references are tested again at each step in case an earlier exit
    // destroyed a later card.
    const std::vector<engine::Ref<CardObject>> cards = hand;
    for (const engine::Ref<CardObject>& card : cards)
        if (card && card.get() != except) card->Deplete();
}

int BoardManager::DepleteAllNonAbilityCardsInHand(const CardObject* except) {
    const std::vector<engine::Ref<CardObject>> cards = hand;
    int count = 0;
    for (const engine::Ref<CardObject>& card : cards)
        if (card && card.get() != except && card->copyOfCard->type != Card::Type::ABILITY) {
            card->Deplete();
            ++count;
        }
    // Counts only the cards depleted by this call, so abilities and the spared card do not add to
    // it.
    return count;
}

// Builds a card object under the hand's transform without listing it in hand or changing its
// state. Returns null when there is no prefab or the prefab has no CardObject.
CardObject* BoardManager::NewCardObject(const std::shared_ptr<Card>& card, int customEnergyCost,
                                        bool customDeplete, bool customFading, int multicastAmount,
                                        bool isMulticast) {
    if (!cardPrefab) return nullptr;
    engine::GameObject* parent = handTransform ? handTransform.get() : &gameObject();
    CardObject* object = engine::Instantiate(*cardPrefab, parent)->GetComponent<CardObject>();
    if (object)
        object->Initialize(card, customEnergyCost, customDeplete, customFading, multicastAmount, isMulticast);
    return object;
}

// The common path for cards that enter the hand: post the draw message, create the object, list
// it, fill it in, then send it from the deck to the hand. A null card or missing prefab stops it
// before the message goes out.
CardObject* BoardManager::IntoHand(const std::shared_ptr<Card>& card, int customEnergyCost,
                                   bool customDeplete, bool customFading, int multicastAmount,
                                   bool isMulticast) {
    if (!card || !cardPrefab) return nullptr;
    ObserverManager::GetInstance().PostMessage(ObserverManager::Key(Event::ONCARDDRAW), Player());
    engine::GameObject* parent = handTransform ? handTransform.get() : &gameObject();
    CardObject* object = engine::Instantiate(*cardPrefab, parent)->GetComponent<CardObject>();
    if (object == nullptr) return nullptr;
    // Listed before Initialize and SendToHand, so code they reach can already find the card in the
    // hand.
    hand.emplace_back(object);
    object->Initialize(card, customEnergyCost, customDeplete, customFading, multicastAmount, isMulticast);
    object->ChangeState(CardObject::State::INDECK);
    object->SendToHand();
    return object;
}

void BoardManager::DrawNewCard(int customEnergyCost, bool customDeplete, bool customFading) {
    // No card from the library means no draw and no message.
    if (const std::shared_ptr<Card> card = Deck::GetCardFromLibrary())
        IntoHand(card, customEnergyCost, customDeplete, customFading, 0, false);
}

void BoardManager::DrawNewCard(const std::shared_ptr<Card>& card) {
    IntoHand(card, -1, false, false, 0, false);
}

CardObject* BoardManager::DrawCardFromMainDeck(const std::shared_ptr<Card>& card, int customEnergyCost,
                                               bool customDeplete, bool customFading) {
    return IntoHand(card, customEnergyCost, customDeplete, customFading, 0, false);
}

// Puts a multicast of the named card in the hand at cost 0. An unknown name is ignored, and a
// negative amount is raised to 0, so -2 arrives as 0.
void BoardManager::DrawMulticast(const std::string& cardName, int multicastAmount) {
    const auto it = Deck::cardsDictionary.find(cardName);
    if (it == Deck::cardsDictionary.end()) return;
    IntoHand(it->second, 0, false, false, std::max(0, multicastAmount), true);
}

CardObject* BoardManager::CreateNewCard(const std::shared_ptr<Card>& card) {
    PlaySound(8);
    CardObject* object = NewCardObject(card, -1, false, false, 0, false);
    if (object) {
        // Begins in the middle of its parent at a tenth of full size, ready for the routine that
        // shuffles it away.
        object->transform().localPosition = {};
        object->transform().localScale = {0.1f, 0.1f, 1};
    }
    return object;
}

void BoardManager::ShuffleNewCard(const std::shared_ptr<Card>& card, int count, int index,
                                  const char* routine) {
    CardObject* object = CreateNewCard(card);
    if (object == nullptr) return;
    // Spreads count cards 300 units apart around the middle. One card lands at 0, two at -150 and
    // 150, three at -300, 0 and 300.
    const float x = 150.0f - 150.0f * static_cast<float>(count) + 300.0f * static_cast<float>(index);
    // The target travels as text in the form x,y,z, because the routine is started by name with a
    // string argument.
    object->StartRoutine(routine, std::to_string(x) + ",325,0");
}

void BoardManager::CreateNewCardAndShuffleToDiscard(const std::shared_ptr<Card>& card, int count, int index) {
    ShuffleNewCard(card, count, index, "ShuffleToDiscard");
}

void BoardManager::CreateNewCardAndShuffleToLibrary(const std::shared_ptr<Card>& card, int count, int index) {
    ShuffleNewCard(card, count, index, "ShuffleToLibrary");
}

// Makes a second cast of a played card. It never enters the hand list: it appears where the
// original is and starts out as played and queued, so it takes no pivot.
CardObject* BoardManager::CreateDuplicate(const CardObject& played) {
    if (!cardPrefab) return nullptr;
    engine::GameObject* parent = handTransform ? handTransform.get() : &gameObject();
    CardObject* object = engine::Instantiate(*cardPrefab, parent)->GetComponent<CardObject>();
    if (object == nullptr) return nullptr;
    object->InitializeDuplicate(played);
    object->transform().SetPosition(played.transform().position());
    object->isPlayed = true;
    object->ChangeState(CardObject::State::INQUEUEPLAYED);
    return object;
}

BuffDebuffType BoardManager::GetRandomDebuff() const {
    // Before Initialize, or when no status may be randomized, the list is empty and FEEBLE is the
    // answer; indexing it would be out of range.
    if (debuffTypeList.empty()) return BuffDebuffType::FEEBLE;
    return debuffTypeList[static_cast<size_t>(
        Range(0, static_cast<int>(debuffTypeList.size()), RandomManager::RandomType::Combat))];
}

// Counts kinds of debuff across all enemies, not stacks or bearers. If one enemy has FEEBLE and a
// lowered power and another has FEEBLE too, the result is 2. Power is kept outside buffDebuffs, so
// it is checked separately.
int BoardManager::GetTotalUniqueDebuffs() const {
    std::set<int> types;
    for (const engine::Ref<Enemy>& enemy : enemyList) {
        if (!enemy) continue;
        for (const engine::Ref<CharacterBuffDebuff>& status : enemy->buffDebuffs)
            if (status && status->IsDebuff()) types.insert(static_cast<int>(status->type));
        if (enemy->power && enemy->power->IsDebuff()) types.insert(static_cast<int>(BuffDebuffType::POWER));
    }
    return static_cast<int>(types.size());
}

// True while the player drags an enemy-targeting card past the hand line with the button down.
// Both Update and LateUpdate ask this, so setting and clearing a target follow the same rule.
bool BoardManager::TargetingHeld() const {
    const CardObject* card = selectedCard.get();
    return FightState() == GameState::PLAYERTURN && card &&
           card->copyOfCard->usage == Card::Usage::TARGETENEMY && engine::Input::GetMouseButton(0) &&
           engine::Input::mousePosition().y > HAND_LINE * static_cast<float>(engine::Screen::height());
}

// Aims at the living enemy nearest the pointer, measured sideways only. With the pointer at 500
// and enemies at 300 and 650, the distances are 200 and 150, so the second is chosen. On a tie the
// earlier in the list stays.
void BoardManager::UpdateTarget(bool showOutline) {
    if (enemyList.empty()) return;
    const float pointer = engine::Input::mousePosition().x;
    Enemy* best = nullptr;
    float bestDistance = 0;
    for (const engine::Ref<Enemy>& ref : enemyList) {
        Enemy* enemy = ref.get();
        if (enemy == nullptr || enemy->isDead) continue;
        const float d = std::abs(engine::UiSystem::ScreenCenterOf(enemy->gameObject()).x - pointer);
        if (best == nullptr || d < bestDistance) {
            best = enemy;
            bestDistance = d;
        }
    }
    // When no living enemy is left, the first slot is used, and its reference may be empty, hence
    // the next test.
    if (best == nullptr) best = enemyList.front().get();
    // OnHover is called only when the target changes, not on each frame of the drag.
    if (best && hoveredCharacter.get() != best) best->OnHover(showOutline);
}

void BoardManager::ResetTarget() {
    if (Character* hovered = hoveredCharacter.get()) hovered->isGlowing = false;
    hoveredCharacter = nullptr;
}

// Runs each frame but writes to a label only when its text differs from what was last shown, so
// unchanged labels are not touched.
void BoardManager::UpdateEnergyText() {
    if (const PlayerManager* player = Player(); player && energyText) {
        const std::string text =
            std::to_string(player->GetCurrentEnergy()) + "/" + std::to_string(player->GetMaxEnergy());
        if (text != shownEnergy_) energyText->text = shownEnergy_ = text;
    }
    if (drawPileText) {
        const std::string text = std::to_string(Deck::library.size());
        if (text != shownDrawPile_) drawPileText->text = shownDrawPile_ = text;
    }
    if (discardPileText) {
        const std::string text = std::to_string(Deck::discardPile.size());
        if (text != shownDiscardPile_) discardPileText->text = shownDiscardPile_ = text;
    }
}

// True if at least one card in the hand costs no more than the current energy. An empty hand or a
// missing player gives false.
bool BoardManager::HandHoldsPayableCard() const {
    const PlayerManager* player = Player();
    return player && std::any_of(hand.begin(), hand.end(), [player](const engine::Ref<CardObject>& card) {
               return card && card->copyOfCard->energyCost <= player->GetCurrentEnergy();
           });
}

void BoardManager::UpdateEndTurnGlow() {
    // The button glows when it is the player's turn and nothing can be paid for. With 1 energy and
    // cards costing 2 and 3 it glows; a card costing 1 or 0 turns it off.
    isEndgameButtonGlowing = !(FightState() != GameState::PLAYERTURN || HandHoldsPayableCard());
    if (endGameButtonAnimator && endGameButtonAnimator->gameObject().activeInHierarchy())
        endGameButtonAnimator->SetBool("IsGlowing", isEndgameButtonGlowing);
    if (endGameButtonGlow && endGameButtonGlow->activeSelf() != isEndgameButtonGlowing)
        endGameButtonGlow->SetActive(isEndgameButtonGlowing);
}

void BoardManager::UpdateEnergyEffect(int) {}

void BoardManager::PlaySound(int option) {
    if (PlayerManager* player = Player()) player->PlaySound(option);
}

// Alpha and raycast blocking change together, so a hidden hand does not catch presses. The object
// itself is not deactivated.
void BoardManager::SetHandVisible(bool visible) {
    if (engine::CanvasGroup* group = handContainer.get()) {
        group->alpha = visible ? 1.0f : 0.0f;
        group->blocksRaycasts = visible;
    }
}

void BoardManager::HideCardDescription() {
    if (cardTargetDescriptionObject) cardTargetDescriptionObject->gameObject().SetActive(false);
}

// Sets the text and colour before showing the object. The fade itself happens in Update, which
// starts from 0 if the object was hidden in the last frame.
void BoardManager::ShowCardDescription(const std::string& text, engine::Color color) {
    if (engine::Text* label = cardTargetDescriptionText.get()) {
        if (label->text != text) label->text = text;
        label->color = color;
    }
    if (cardTargetDescriptionObject) cardTargetDescriptionObject->gameObject().SetActive(true);
}

void BoardManager::PlayTakeDamageAnimation() {
    if (CameraManager* camera = CameraManager::instance.get())
        camera->Shake(CameraManager::HIT_SHAKE_SECONDS);
    // A flash still under way is stopped first, or two routines would pull at the same alpha. The
    // new one begins again at 0.5.
    StopRoutine("DamageFlash");
    StartRoutine(FlashRoutine(damagedImage, true), "DamageFlash");
}

void BoardManager::PlayTakeShieldDamageAnimation() {
    StopRoutine("ShieldFlash");
    StartRoutine(FlashRoutine(shieldDamagedImage, false), "ShieldFlash");
}

// Shows the image at alpha 0.5, fades it and hides it again. With realTime the fade ignores time
// scaling. At 0.02 s per frame each step removes 4 percent, so 0.5 becomes 0.48, and the end comes
// after a little over a second.
engine::Routine BoardManager::FlashRoutine(engine::Ref<engine::Image> image, bool realTime) {
    if (!image) co_return;
    image->gameObject().SetActive(true);
    image->color.a = 0.5f;
    while (image && image->color.a > 0.05f) {
        co_await engine::NextFrame();
        // The image may be destroyed during the wait, so the reference is checked again before it
        // is used.
        if (!image) co_return;
        const float dt = realTime ? engine::Time::unscaledDeltaTime : engine::Time::deltaTime;
        // The factor is capped at 1, so one long frame ends the fade instead of pushing alpha
        // below zero.
        image->color.a = engine::mathf::Lerp(image->color.a, 0.0f, std::min(1.0f, 2 * dt));
    }
    if (!image) co_return;
    image->gameObject().SetActive(false);
    image->color.a = 0.5f;
}

// Counts plays in this turn and copies the count to the eyepatch relic, if the player has one, so
// the two agree.
void BoardManager::OnCardUse() {
    cardsPlayed += 1;
    if (const PlayerManager* player = Player())
        if (Relic* eyepatch = player->GetRelicFromType(RelicType::EYEPATCH)) eyepatch->X = cardsPlayed;
}

// Keeps two counts: the first starts over with each player turn, while the total is zeroed only in
// Initialize.
void BoardManager::OnAttackCardUsed() {
    numberOfAttackCardsUsed += 1;
    totalNumberOfAttackCardsUsed += 1;
}

void BoardManager::OnMulticast() {
    numberOfMulticasts += 1;
}

void BoardManager::OnDebuffInflicted() {
    totalNumberOfDebuffsInflicted += 1;
}

void BoardManager::IncreaseLostHPCounter() {
    numberOfTimesLostHp += 1;
}

// Clears what is counted per turn, and the relic's copy along with cardsPlayed. The running totals
// are left alone.
void BoardManager::OnStartOfPlayerTurn() {
    cardsPlayed = 0;
    if (const PlayerManager* player = Player())
        if (Relic* eyepatch = player->GetRelicFromType(RelicType::EYEPATCH)) eyepatch->X = 0;
    numberOfAttackCardsUsed = 0;
    isBalanced = false;
}

void BoardManager::OnEndOfPlayerTurn() {
    if (focusAmount > 0) {
        // Takes back the power that focusAmount stands for: 3 applies -3. Zeroing the amount
        // afterwards keeps a later turn's end from subtracting it again.
        if (PlayerManager* player = Player()) player->ApplyBuffDebuff(BuffDebuffType::POWER, -focusAmount);
        focusAmount = 0;
    }
}

void BoardManager::OnStartOfCombat() {
    numberOfTimesLostHp = 0;
}

void BoardManager::OnAuraGained() {
    aurasGained += 1;
}

}  // namespace mb
