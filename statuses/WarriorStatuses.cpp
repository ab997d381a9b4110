/*
 * Connects each warrior status to game events and turns those events into queued effects. Start
 * names its handlers as text in ListenTo, and the same text is a key in that status's Methods
 * table, so the two must be changed together. Handlers typically read X when the event fires and
 * hand a record list to QueueRecord, passing the owning character for PICKEDTARGET and nullptr for
 * the other targets. TrollBlood heals the player directly and Quantum asks the effect queue for a
 * custom effect. Statuses that count within a turn reset or remove themselves on an end-of-turn
 * event.
 */
#include "statuses/WarriorStatuses.hpp"

#include <algorithm>
#include <string>

#include "combat/BoardManager.hpp"
#include "combat/Character.hpp"
#include "combat/EffectQueue.hpp"
#include "combat/NamedCardEffects.hpp"
#include "combat/PlayerManager.hpp"
#include "core/ObserverManager.hpp"

namespace mb {

namespace {

using Event = ObserverManager::EventType;
using T = BuffDebuffType;

// Gives 0 when there is no board, so LastDab then works out no damage and Pacifism starts as if no
// attack had been played.
int AttackCardsUsedThisTurn() {
    const BoardManager* board = BoardManager::instance.get();
    return board ? board->numberOfAttackCardsUsed : 0;
}

}  // namespace

void LastDab::Start() {
    ListenTo(Event::ENDOFPLAYERTURN, "DealDamage");
}

void LastDab::DealDamage() {
    // The product goes out as one hit: 4 attack cards with X at 3 queue a single 12 to every
    // enemy, not four hits of 3. A turn without attacks still queues a record, with 0 damage.
    QueueRecord({RecordEffect(Target::AOE, Effect::DAMAGE, AttackCardsUsedThisTurn() * X)}, nullptr);
}

const engine::MethodTable& LastDab::Methods() const {
    // Built once, on the first call, and shared by all instances. It starts from a copy of the
    // base table so that the inherited names stay available next to the added one.
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("DealDamage", &LastDab::DealDamage);
    return table;
}

void Recycle::Start() {
    ListenTo(Event::ONCARDDEPLETED, "DrawNewCard");
}

void Recycle::DrawNewCard() {
    QueueRecord({RecordEffect(Target::SELF, Effect::DRAWCARD, X, X)}, nullptr);
}

const engine::MethodTable& Recycle::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("DrawNewCard", &Recycle::DrawNewCard);
    return table;
}

void OverThinker::Start() {
    ListenTo(Event::STARTOFPLAYERTURN, "LoseHpDrawNewCard");
}

void OverThinker::LoseHpDrawNewCard() {
    // With X at 3 the loss is 1 damage repeated 3 times, not one hit of 3. It stands before the
    // draw in the same list, which keeps the two effects in that order.
    QueueRecord({RecordEffect(Target::SELF, Effect::DAMAGE, 1, X),
                 RecordEffect(Target::SELF, Effect::DRAWCARD, X, X)},
                nullptr);
}

const engine::MethodTable& OverThinker::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(CharacterBuffDebuff::Methods())
                                                 .Add("LoseHpDrawNewCard", &OverThinker::LoseHpDrawNewCard);
    return table;
}

void PayWithBlood::Start() {
    ListenTo(Event::ENDOFPLAYERTURN, "LoseHpDealDamage");
}

void PayWithBlood::LoseHpDealDamage() {
    // X at 2 costs the player 4 and deals 12 to each enemy. Both amounts are worked out here, so a
    // later change of X does not reach them.
    QueueRecord(
        {RecordEffect(Target::SELF, Effect::DAMAGE, 2 * X), RecordEffect(Target::AOE, Effect::DAMAGE, 6 * X)},
        nullptr);
}

const engine::MethodTable& PayWithBlood::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(CharacterBuffDebuff::Methods())
                                                 .Add("LoseHpDealDamage", &PayWithBlood::LoseHpDealDamage);
    return table;
}

void Scrapper::Start() {
    ListenTo(Event::ONCARDDEPLETED, "GainBlock");
}

void Scrapper::GainBlock() {
    // The owning character is passed as the picked target, so the armour goes to whoever holds the
    // status.
    QueueRecord({RecordEffect(Target::PICKEDTARGET, Effect::ARMOR, X)}, character.get());
}

const engine::MethodTable& Scrapper::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("GainBlock", &Scrapper::GainBlock);
    return table;
}

void TurtleStance::Start() {
    ListenTo(Event::ONARMORGAINED, "DealDamage");
}

void TurtleStance::DealDamage(int armorChangeAmount) {
    // The event's amount decides only whether to act. A zero or negative change is dropped, while
    // gains of 1 and of 20 both deal the same X.
    if (armorChangeAmount <= 0) return;
    QueueRecord({RecordEffect(Target::RANDOM, Effect::DAMAGE, X)}, nullptr);
}

const engine::MethodTable& TurtleStance::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("DealDamage", &TurtleStance::DealDamage);
    return table;
}

void TrollBlood::Start() {
    ListenTo(PlayerKey(Event::HPDAMAGETAKEN), "Heal");
}

// A player at 0 health waits on a rescue or has lost; the regeneration does not bring it back.
void TrollBlood::Heal() {
    PlayerManager* player = PlayerManager::instance.get();
    if (player == nullptr || player->isDead || player->currentHealth <= 0) return;
    // The heal happens inside the event instead of waiting in the queue. No record calls back
    // afterwards, so Proc has to be called by hand.
    player->Heal(X);
    Proc();
}

const engine::MethodTable& TrollBlood::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("Heal", &TrollBlood::Heal);
    return table;
}

void Recklessness::Start() {
    ListenTo(Event::STARTOFPLAYERTURN, "GainEnergy");
}

void Recklessness::GainEnergy() {
    QueueRecord({RecordEffect(Target::SELF, Effect::GAINENERGY, X)}, nullptr);
}

const engine::MethodTable& Recklessness::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("GainEnergy", &Recklessness::GainEnergy);
    return table;
}

void BerserkerRage::Start() {
    ListenTo(PlayerKey(Event::HPDAMAGETAKEN), "GainPower");
}

void BerserkerRage::GainPower() {
    QueueRecord({RecordStatus(Target::SELF, T::POWER, X)}, nullptr);
}

const engine::MethodTable& BerserkerRage::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("GainPower", &BerserkerRage::GainPower);
    return table;
}

void Tactics::Start() {
    ListenTo(Event::ONATTACKCARDUSE, "GainArmor");
    ListenTo(Event::ENDOFPLAYERTURN, "LoseTactics");
}

void Tactics::GainArmor() {
    QueueRecord({RecordEffect(Target::PICKEDTARGET, Effect::ARMOR, X)}, character.get());
}

void Tactics::LoseTactics() {
    RemoveBuffDebuff();
}

const engine::MethodTable& Tactics::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(CharacterBuffDebuff::Methods())
                                                 .Add("GainArmor", &Tactics::GainArmor)
                                                 .Add("LoseTactics", &Tactics::LoseTactics);
    return table;
}

void Recuperate::Start() {
    // Heal listens to two events because a fight can end before the turn does. Whichever comes
    // first empties the store, so the other finds 0 and queues nothing.
    ListenTo(Event::ENDOFPLAYERTURN2, "Heal");
    ListenTo(Event::ENDOFCOMBAT, "Heal");
    ListenTo(Event::PLAYERLOSEHP, "CalculateTotalLostHp");
}

// Only the player's own losses count: the event is posted for self damage alone.
void Recuperate::CalculateTotalLostHp(int damage) {
    // The running sum keeps its fraction and X is only its truncated display. Two losses of 3 give
    // 4.5, shown as 4, and then 9.0, shown as 9; adding up truncated values would reach only 8.
    totalLostHp += static_cast<float>(damage) * 1.5f;
    X = static_cast<int>(totalLostHp);
}

void Recuperate::Heal() {
    if (totalLostHp > 0)
        QueueRecord({RecordEffect(Target::SELF, Effect::HEAL, static_cast<int>(totalLostHp))}, nullptr);
    // Clearing comes after queueing, since the record takes its amount from totalLostHp. The
    // smallest whole loss, 1, stores 1.5 and heals 1.
    X = 0;
    totalLostHp = 0;
}

const engine::MethodTable& Recuperate::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods())
            .Add("CalculateTotalLostHp", &Recuperate::CalculateTotalLostHp)
            .Add("Heal", &Recuperate::Heal);
    return table;
}

void BloodBound::Start() {
    if (!PlayerOwned()) ListenTo(PlayerKey(Event::HPDAMAGETAKEN), "Damage");
}

void BloodBound::Damage() {
    // The owner is the picked target, so only the enemy that carries this status is hit, not the
    // others.
    QueueRecord({RecordEffect(Target::PICKEDTARGET, Effect::DAMAGE, X)}, character.get());
}

const engine::MethodTable& BloodBound::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("Damage", &BloodBound::Damage);
    return table;
}

void Filter::Start() {
    ListenTo(Event::ONCARDDEPLETED, "Heal");
}

void Filter::Heal() {
    QueueRecord({RecordEffect(Target::SELF, Effect::HEAL, X)}, nullptr);
}

const engine::MethodTable& Filter::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("Heal", &Filter::Heal);
    return table;
}

void Pacifism::Start() {
    ListenTo(Event::ENDOFPLAYERTURN, "Damage");
    ListenTo(Event::ONATTACKCARDUSE, "AttackPlayed");
    // The status can arrive in the middle of a turn. Attacks played before the listener existed
    // are taken from the board's count, so the icon does not blink in a turn that already had one.
    isAttackPlayed = AttackCardsUsedThisTurn() > 0;
    if (!isAttackPlayed) StartBlink();
}

// The armour is read when the turn ends, before the enemies can break it.
void Pacifism::Damage() {
    const Character* player = PlayerManager::instance.get();
    // Halving drops the fraction: 7 armour deals 3. Armour of 1 would give 0, so the check asks
    // for more than 1 and queues nothing below that.
    if (!isAttackPlayed && player && player->currentArmor > 1)
        QueueRecord({RecordEffect(Target::RANDOM, Effect::DAMAGE, player->currentArmor / 2)}, nullptr);
    // Opens the next turn's count. The flag is cleared only after the check above has read it.
    isAttackPlayed = false;
    StartBlink();
}

void Pacifism::AttackPlayed() {
    isAttackPlayed = true;
    EndBlink();
}

const engine::MethodTable& Pacifism::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(CharacterBuffDebuff::Methods())
                                                 .Add("Damage", &Pacifism::Damage)
                                                 .Add("AttackPlayed", &Pacifism::AttackPlayed);
    return table;
}

void Pileup::Start() {
    ListenTo(Event::ENDOFPLAYERTURN, "ResetArmorGain");
    ListenTo(Event::ONARMORGAINED, "Increment");
    // X arrives holding the applied stacks and becomes the gain counter from here on, so it must
    // be saved first. Applied with 3, the status keeps 3 in hiddenX and shows 0.
    hiddenX = X;
    X = armorGainCount;
}

// Applying it again adds to the stacks given at the fifth gain; the shown count stays.
void Pileup::AddAmount(int amount) {
    // The sum is made in long long so that a huge amount cannot overflow int before the clamp: 998
    // plus 5 is held at 999.
    hiddenX = static_cast<int>(std::clamp(static_cast<long long>(hiddenX) + amount, -999LL, 999LL));
}

void Pileup::Increment() {
    // Tested before the increment, so a count of 4 means this gain is the fifth. Gains one to four
    // show 1 to 4, and the fifth queues the Toughness and shows 0. hiddenX is not spent, so a
    // tenth gain in the same turn pays again.
    const bool fifth = armorGainCount == 4;
    armorGainCount += 1;
    if (fifth) {
        QueueRecord({RecordStatus(Target::SELF, T::TOUGHNESS, hiddenX)}, nullptr);
        armorGainCount = 0;
    }
    X = armorGainCount;
}

void Pileup::ResetArmorGain() {
    // A partial count does not carry over: 3 gains this turn leave 0 for the next. hiddenX is left
    // alone, so the stacks survive.
    X = 0;
    armorGainCount = 0;
}

const engine::MethodTable& Pileup::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(CharacterBuffDebuff::Methods())
                                                 .Add("Increment", &Pileup::Increment)
                                                 .Add("ResetArmorGain", &Pileup::ResetArmorGain);
    return table;
}

void Quantum::Start() {
    ListenTo(Event::ONCARDDEPLETED, "DrawRandomDepleteCard");
}

void Quantum::DrawRandomDepleteCard() {
    // Each pass resolves the custom effect once, so X at 2 asks for it twice, and X at 0 or below
    // asks for nothing.
    for (int i = 0; i < X; ++i)
        EffectQueue::Current().ResolveCustomEffect(std::string(NamedCardEffects::QUANTUM), this, PROC, false);
}

const engine::MethodTable& Quantum::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods())
            .Add("DrawRandomDepleteCard", &Quantum::DrawRandomDepleteCard);
    return table;
}

void Safeguard::Start() {
    ListenTo(Event::ONARMORGAINED, "GainToughness");
    // Removal waits for the second end-of-turn event, unlike Tactics, which goes at the first.
    // Armour gained while the first event's handlers run can therefore still earn Toughness.
    ListenTo(Event::ENDOFPLAYERTURN2, "Remove");
}

void Safeguard::GainToughness() {
    QueueRecord({RecordStatus(Target::SELF, T::TOUGHNESS, X)}, nullptr);
}

void Safeguard::Remove() {
    RemoveBuffDebuff();
}

const engine::MethodTable& Safeguard::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(CharacterBuffDebuff::Methods())
                                                 .Add("GainToughness", &Safeguard::GainToughness)
                                                 .Add("Remove", &Safeguard::Remove);
    return table;
}

}  // namespace mb
