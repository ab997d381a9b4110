/*
 * Turns combat events into the effects of the shared statuses. Start usually subscribes handler
 * names on the event bus and Methods ties those names to member functions, so a name passed to
 * ListenTo must stand in the class's own table or the inherited one. Fear, Pebbles and DeadWeight
 * remember in lostPower or X what they took; they pay it back by a queued record at turn end, or
 * directly through ReturnWhatWasTaken when a cleanse comes.
 */
#include "statuses/CommonStatuses.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "combat/BoardManager.hpp"
#include "combat/Character.hpp"
#include "combat/EffectQueue.hpp"
#include "combat/NamedCardEffects.hpp"
#include "combat/PlayerManager.hpp"
#include "core/FightView.hpp"
#include "core/ObserverManager.hpp"
#include "core/RandomManager.hpp"
#include "statuses/Power.hpp"

namespace mb {

namespace {

using Event = ObserverManager::EventType;
using T = BuffDebuffType;

Character* Player() {
    return PlayerManager::instance.get();
}

// The upper bound is exclusive: TransferBuffDebuffs uses the result as an index below size().
// Without a RandomManager the answer is min, so callers get their first choice.
int Draw(int min, int max, RandomManager::RandomType stream) {
    RandomManager* streams = RandomManager::instance.get();
    return streams ? streams->Range(min, max, stream) : min;
}

}  // namespace

void Barrier::Start() {
    // The base countdown spends a player-owned status's first call on clearing this flag; clearing
    // it here makes the player's first block cost a stack too.
    isFirstTurn = false;
}

void Disorient::Start() {
    if (PlayerOwned()) ListenTo(Event::ONCARDUSE, "RandomizeCardCostsAtHand");
}

void Disorient::RandomizeCardCostsAtHand() {
    if (BoardManager* board = BoardManager::instance.get()) board->RandomizeCardCostsAtHand();
    // The re-roll runs at once and not through the queue, so no record will call Proc back; it is
    // called by hand.
    Proc();
}

const engine::MethodTable& Disorient::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods())
            .Add("RandomizeCardCostsAtHand", &Disorient::RandomizeCardCostsAtHand);
    return table;
}

void Exposed::Start() {
    // The player's copy takes effect only at an enemy turn's end. With X = 1, the first
    // STARTOFPLAYERTURN only clears isFirstTurn and the second takes the stack. An enemy's copy is
    // active from its first run and loses a stack as each enemy turn ends.
    if (PlayerOwned()) {
        ListenTo(Event::STARTOFPLAYERTURN, "DecreaseAndRemoveIfZero");
        ListenTo(Event::ENDOFENEMYTURN, "Activate");
    } else {
        isActive = true;
        ListenTo(Event::ENDOFENEMYTURN, "DecreaseAndRemoveIfZero");
    }
}

void Exposed::Activate() {
    isActive = true;
}

const engine::MethodTable& Exposed::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("Activate", &Exposed::Activate);
    return table;
}

void Fear::Start() {
    ListenTo(Event::ONATTACKCARDUSE, "OnAttackCardUse");
    ListenTo(OwnTurnEvent(Event::ENDOFPLAYERTURN, Event::ENDOFENEMYTURN), "EndOfTurn");
}

// The event carries the player, so only a player-owned Fear reacts.
void Fear::OnAttackCardUse(Character* sender) {
    if (sender == nullptr || sender != character.get()) return;
    // Summed because X may change between cards: at X = 2, three attack cards take 2 Power each
    // and leave lostPower at 6, the amount to give back.
    lostPower += X;
    QueueRecord({RecordStatus(Target::SELF, T::POWER, -X)}, nullptr);
}

void Fear::EndOfTurn() {
    QueueRecord({RecordStatus(Target::SELF, T::POWER, lostPower)}, nullptr);
    // The record above already holds the amount as text, so this reset does not touch it; it stops
    // a later turn end or removal from paying the same Power twice.
    lostPower = 0;
}

void Fear::RemoveBuffDebuff() {
    EndOfTurn();
    CharacterBuffDebuff::RemoveBuffDebuff();
}

// At once: a queued give-back would land after the cleanse's reset of negative Power.
void Fear::ReturnWhatWasTaken() {
    if (Character* player = Player(); player && lostPower != 0) player->ApplyBuffDebuff(T::POWER, lostPower);
    // RemoveBuffDebuff also runs EndOfTurn, which would return the Power a second time if this
    // stayed set.
    lostPower = 0;
}

const engine::MethodTable& Fear::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(CharacterBuffDebuff::Methods())
                                                 .Add("OnAttackCardUse", &Fear::OnAttackCardUse)
                                                 .Add("EndOfTurn", &Fear::EndOfTurn);
    return table;
}

void Feeble::Start() {
    ListenTo(OwnTurnEvent(Event::STARTOFPLAYERTURN, Event::ENDOFENEMYTURN), "DecreaseAndRemoveIfZero");
}

void Fragile::Start() {
    ListenTo(Event::STARTOFPLAYERTURN, "DecreaseAndRemoveIfZero");
}

void Jinx::Start() {
    ListenTo(Event::ONPASSIVECARDUSE, "JinxDamage");
}

void Jinx::JinxDamage(Character* user) {
    if (user == nullptr || user != character.get()) return;
    QueueRecord({RecordEffect(Target::PICKEDTARGET, Effect::DAMAGE, X)}, Player());
}

const engine::MethodTable& Jinx::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("JinxDamage", &Jinx::JinxDamage);
    return table;
}

void Overload::Start() {
    if (PlayerOwned()) ListenTo(Event::ENDOFPLAYERTURN0, "DealDamage");
}

// The hand is still full when the turn's end is first announced.
void Overload::DealDamage() {
    // One hit for the whole hand: five cards at X = 2 give a single record of 10. The count is
    // read here, so cards leaving the hand later change nothing.
    QueueRecord({RecordEffect(Target::PICKEDTARGET, Effect::DAMAGE, FightView::Current().HandSize() * X)},
                Player());
}

const engine::MethodTable& Overload::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("DealDamage", &Overload::DealDamage);
    return table;
}

void SoulHarvest::Start() {
    ListenTo(Event::ONCARDUSE, "CardUsed");
}

void SoulHarvest::CardUsed(Character* user) {
    if (user == nullptr || user != character.get()) return;
    X += 1;
    // From 0, cards one to five stop here with X at 1 to 5; the sixth brings 6, resets the count
    // and lays a debuff.
    if (X <= 5) return;
    X = 0;
    AddRandomDebuff();
}

// A fresh Overload starts at 0 and hurts only once something stacks it.
void SoulHarvest::AddRandomDebuff() {
    struct Outcome {
        int below;
        T type;
        int stacks;
    };
    // Cumulative upper bounds, to be kept rising: 22 rolls for each of the first four kinds and
    // the remaining 12 for OVERLOAD. A roll of 22 fails the first bound and lands on FEEBLE.
    static constexpr Outcome kOutcomes[] = {{22, T::FRAGILE, 2},
                                            {44, T::FEEBLE, 2},
                                            {66, T::EXPOSED, 2},
                                            {88, T::JINX, 1},
                                            {100, T::OVERLOAD, 0}};
    const int roll = Draw(0, 100, RandomManager::RandomType::EnemyCombat);
    // The search stops one short of the end, so when no earlier entry matches the result is the
    // last entry and never the end iterator, which must not be dereferenced.
    const Outcome& outcome = *std::find_if(std::begin(kOutcomes), std::end(kOutcomes) - 1,
                                           [roll](const Outcome& o) { return roll < o.below; });
    QueueRecord({RecordStatus(Target::PICKEDTARGET, outcome.type, outcome.stacks)}, character.get());
}

const engine::MethodTable& SoulHarvest::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(CharacterBuffDebuff::Methods())
                                                 .Add("CardUsed", &SoulHarvest::CardUsed)
                                                 .Add("AddRandomDebuff", &SoulHarvest::AddRandomDebuff);
    return table;
}

// The first card's toll is one Power, whatever the stacks it was applied with.
void Pebbles::Start() {
    ListenTo(Event::ENDOFPLAYERTURN, "IncreasePower");
    GainPower(-1);
}

void Pebbles::AddAmount(int amount) {
    CharacterBuffDebuff::AddAmount(amount);
    // Charges only the new amount, since earlier stacks have had their toll: going from 2 to 3
    // takes one more Power.
    GainPower(-amount);
}

void Pebbles::GainPower(int value) {
    QueueRecord({RecordStatus(Target::SELF, T::POWER, value)}, nullptr);
}

// Both records go to the head: the empty one (proc and removal) resolves first, then the Power.
void Pebbles::IncreasePower() {
    GainPower(X);
    // Carries no effect; it exists for the callback and the removal flag. X was already read for
    // the Power record, so the removal cannot change the sum paid.
    QueueRecord({}, nullptr, true);
}

void Pebbles::ReturnWhatWasTaken() {
    if (Character* player = Player(); player && X != 0) player->ApplyBuffDebuff(T::POWER, X);
}

const engine::MethodTable& Pebbles::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(CharacterBuffDebuff::Methods())
                                                 .Add("GainPower", &Pebbles::GainPower)
                                                 .Add("IncreasePower", &Pebbles::IncreasePower);
    return table;
}

void DeadWeight::Start() {
    ListenTo(Event::ENDOFPLAYERTURN, "IncreaseToughness");
    if (character) character->ApplyBuffDebuff(T::TOUGHNESS, -1);
}

void DeadWeight::AddAmount(int amount) {
    CharacterBuffDebuff::AddAmount(amount);
    if (character) character->ApplyBuffDebuff(T::TOUGHNESS, -amount);
}

void DeadWeight::IncreaseToughness() {
    // One record does both jobs: X = 3 gives 3 Toughness back and takes the status off.
    QueueRecord({RecordStatus(Target::SELF, T::TOUGHNESS, X)}, nullptr, true);
}

void DeadWeight::ReturnWhatWasTaken() {
    if (character && X != 0) character->ApplyBuffDebuff(T::TOUGHNESS, X);
}

const engine::MethodTable& DeadWeight::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(CharacterBuffDebuff::Methods())
                                                 .Add("IncreaseToughness", &DeadWeight::IncreaseToughness);
    return table;
}

void Invincible::Start() {
    ListenTo(Event::STARTOFPLAYERTURN, "DecreaseX");
}

void Invincible::DecreaseX() {
    // Remembered before the decrement so that only the step from 1 to 0 removes the status: X = 2
    // lasts until the second player turn start.
    const bool wasOne = X == 1;
    X -= 1;
    if (wasOne) RemoveBuffDebuff();
}

const engine::MethodTable& Invincible::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("DecreaseX", &Invincible::DecreaseX);
    return table;
}

void Rush::Start() {
    ListenTo(Event::ENDOFPLAYERTURN, "LoseHp");
    ListenTo(Event::ENDOFCOMBAT, "Heal");
}

void Rush::LoseHp() {
    QueueRecord({RecordEffect(Target::SELF, Effect::DAMAGE, HEALTH_PER_TURN)}, nullptr);
}

// Heard after the won fight emptied the queue, so the heal lands after the fight.
void Rush::Heal() {
    const Character* player = Player();
    // At 50 of 72 health this heals 22. The floor of 0 covers health above the maximum, and a null
    // player also gives 0.
    const int missing = player ? std::max(0, player->GetMaxHealth() - player->currentHealth) : 0;
    QueueRecord({RecordEffect(Target::SELF, Effect::HEAL, missing)}, nullptr);
}

const engine::MethodTable& Rush::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(CharacterBuffDebuff::Methods())
                                                 .Add("LoseHp", &Rush::LoseHp)
                                                 .Add("Heal", &Rush::Heal);
    return table;
}

void Heritage::Start() {
    ListenTo(OwnerKey(Event::ONENEMYDEATH), "TransferBuffDebuffs");
}

// The records go to the head, so the heir gets the Power first and then the statuses from the
// last to the first.
void Heritage::TransferBuffDebuffs() {
    const std::vector<engine::Ref<Character>> enemies = FightView::Current().Enemies();
    if (enemies.size() < 2 || !character) return;
    std::vector<Character*> others;
    // The dying owner may still be listed and entries may be null; both are left out, so the heir
    // is another character.
    for (const engine::Ref<Character>& enemy : enemies)
        if (enemy && enemy.get() != character.get()) others.push_back(enemy.get());
    if (others.empty()) return;
    Character* heir = others[Draw(0, static_cast<int>(others.size()), RandomManager::RandomType::Combat)];

    // Kinds named here stay behind. Heritage is not among them, so it passes to the heir like the
    // rest.
    static constexpr T kNotPassedOn[] = {T::HARDSHELL, T::LIFELINK, T::RISEFROMASHES, T::SWITCHSTANCE,
                                         T::MINION};
    const std::vector<engine::Ref<CharacterBuffDebuff>> statuses = character->buffDebuffs;
    for (const engine::Ref<CharacterBuffDebuff>& status : statuses) {
        if (!status || std::find(std::begin(kNotPassedOn), std::end(kNotPassedOn), status->type) !=
                           std::end(kNotPassedOn))
            continue;
        QueueRecord({RecordStatus(Target::PICKEDTARGET, status->type, status->X)}, heir);
    }
    // Power is held in its own field, hence the separate record; a Power of 0 queues none.
    if (character->power && character->power->X != 0)
        QueueRecord({RecordStatus(Target::PICKEDTARGET, T::POWER, character->power->X)}, heir);
}

const engine::MethodTable& Heritage::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(CharacterBuffDebuff::Methods())
                                                 .Add("TransferBuffDebuffs", &Heritage::TransferBuffDebuffs);
    return table;
}

void Chaos::Start() {
    ListenTo(Event::ONCARDDEPLETED, "DrawRandomCard");
}

void Chaos::DrawRandomCard() {
    // Passing this and PROC lets the queue call the status back, as a record would.
    EffectQueue::Current().ResolveCustomEffect(std::string(NamedCardEffects::CHAOS), this, PROC, false);
}

const engine::MethodTable& Chaos::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("DrawRandomCard", &Chaos::DrawRandomCard);
    return table;
}

}  // namespace mb
