/*
 * Answers hits, deaths and turn boundaries with armour, Power, healing, theft or destruction.
 * Start subscribes handler names that Methods ties to functions; most handlers build one effect
 * and hand it to QueueFirst, which puts it at the head of the queue with the status attached for
 * the "Proc" callback. Pickpocket, SwitchStance, HardShell and Minion act on characters directly
 * instead. Enrage, HardShell and Explode carry state from one event to the next, so the order of
 * their steps matters.
 */
#include "statuses/EnemyAbilities.hpp"

#include <memory>
#include <string>
#include <vector>

#include "combat/Character.hpp"
#include "combat/EffectQueue.hpp"
#include "combat/PlayerManager.hpp"
#include "core/ObserverManager.hpp"
#include "core/Sound.hpp"

namespace mb {

namespace {

using Event = ObserverManager::EventType;
using Target = CardEffect::TargetType;
using Effect = CardEffect::EffectType;

std::shared_ptr<CardEffect> MakeEffect(Target target, Effect effectType, int value) {
    auto effect = std::make_shared<CardEffect>();
    effect->targetType = target;
    effect->effectType = effectType;
    effect->value = std::to_string(value);
    return effect;
}

std::shared_ptr<CardEffect> StatusEffect(BuffDebuffType type, int value) {
    auto effect = MakeEffect(Target::PICKEDTARGET, Effect::BUFFDEBUFF, value);
    effect->buffDebuffType = type;
    return effect;
}

// A status record at the head of the queue, calling the status back when it starts.
void QueueFirst(CharacterBuffDebuff& status, std::shared_ptr<CardEffect> effect, Character* target,
                bool removeBuffDebuff = false) {
    EffectQueue::Current().ResolveEffects({std::move(effect)}, target, nullptr, true, &status,
                                          CharacterBuffDebuff::PROC, removeBuffDebuff, false);
}

bool OwnedByPlayer(const CharacterBuffDebuff& status) {
    return status.character && status.character->isPlayer;
}

// The owner's own turn: the player's for the player, the enemies' for an enemy.
std::string OwnTurnKey(const CharacterBuffDebuff& status, Event playerEvent, Event enemyEvent) {
    return ObserverManager::Key(OwnedByPlayer(status) ? playerEvent : enemyEvent);
}

// The owner, when its kind answers `method`.
engine::Ref<Character> OwnerAnswering(const CharacterBuffDebuff& status, const char* method) {
    // Empty when there is no owner or its class lacks the method; callers then skip the message,
    // so the status can sit on any character. Asking by name spares this code the concrete enemy
    // types.
    Character* owner = status.character.get();
    return engine::Ref<Character>(owner && owner->HasMethod(method) ? owner : nullptr);
}

}  // namespace

void Caution::Start() {
    ListenTo(OwnTurnKey(*this, Event::ENDOFPLAYERTURN, Event::STARTOFENEMYTURN), "GainArmor");
}

void Caution::GainArmor() {
    // X is written into the effect now, so stacks added later count only from the next turn on.
    QueueFirst(*this, MakeEffect(Target::PICKEDTARGET, Effect::ARMOR, X), character.get());
}

const engine::MethodTable& Caution::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("GainArmor", &Caution::GainArmor);
    return table;
}

void Empower::Start() {
    // An enemy's Power arrives as the enemy turn ends, too late for that turn's attacks, and first
    // counts in the next. The player's arrives as the player turn starts.
    ListenTo(OwnTurnKey(*this, Event::STARTOFPLAYERTURN, Event::ENDOFENEMYTURN), "IncreasePower");
}

void Empower::IncreasePower() {
    QueueFirst(*this, StatusEffect(BuffDebuffType::POWER, X), character.get());
}

const engine::MethodTable& Empower::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("IncreasePower", &Empower::IncreasePower);
    return table;
}

void Enrage::Start() {
    ListenTo(OwnerKey(Event::DIRECTDAMAGETAKEN), "IncreasePower");
    ListenTo(OwnTurnKey(*this, Event::ENDOFPLAYERTURN, Event::ENDOFENEMYTURN), "DecreasePower");
}

// Every direct hit counts, also one that the armour stopped entirely.
void Enrage::IncreasePower() {
    // The total is kept because X may change between hits: at X = 2, three hits give 6 Power, and
    // the turn end takes 6 back.
    powerGained += X;
    QueueFirst(*this, StatusEffect(BuffDebuffType::POWER, X), character.get());
}

void Enrage::DecreasePower() {
    QueueFirst(*this, StatusEffect(BuffDebuffType::POWER, -powerGained), character.get());
    // Reset only after the record has copied the total; the other way round the record would take
    // 0 and the gained Power would stay.
    powerGained = 0;
}

const engine::MethodTable& Enrage::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(CharacterBuffDebuff::Methods())
                                                 .Add("IncreasePower", &Enrage::IncreasePower)
                                                 .Add("DecreasePower", &Enrage::DecreasePower);
    return table;
}

void Grudge::Start() {
    // Heard only for hits that cost health, where Enrage also counts blocked ones, and nothing
    // here takes the Power back.
    ListenTo(OwnerKey(Event::DIRECTHPDAMAGETAKEN), "GainPower");
}

void Grudge::GainPower() {
    QueueFirst(*this, StatusEffect(BuffDebuffType::POWER, X), character.get());
}

const engine::MethodTable& Grudge::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("GainPower", &Grudge::GainPower);
    return table;
}

void HardShell::Start() {
    if (OwnedByPlayer(*this)) return;
    // The stacks present at the first run become the full strength that EndOfEnemyTurn restores.
    maxX = X;
    ListenTo(OwnerKey(Event::DIRECTHPDAMAGETAKEN), "DirectDamageTaken");
    ListenTo(ObserverManager::Key(Event::ENDOFENEMYTURN), "EndOfEnemyTurn");
    pangolin = OwnerAnswering(*this, GET_INTERRUPTED);
}

void HardShell::DirectDamageTaken() {
    // The countdown comes first, as the test below reads the lowered X. At X = 3, two hits leave 1
    // and the third reaches 0 and interrupts the owner. The health check keeps a hit that also
    // killed the owner from sending the message.
    DecreaseAndRemoveIfZero();
    if (X == 0 && pangolin && pangolin->currentHealth > 0)
        pangolin->gameObject().SendMessage(GET_INTERRUPTED);
}

// The shell takes maxX hits within one player turn to break.
void HardShell::EndOfEnemyTurn() {
    X = maxX;
}

const engine::MethodTable& HardShell::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(CharacterBuffDebuff::Methods())
                                                 .Add("DirectDamageTaken", &HardShell::DirectDamageTaken)
                                                 .Add("EndOfEnemyTurn", &HardShell::EndOfEnemyTurn);
    return table;
}

void Infect::Start() {
    if (!OwnedByPlayer(*this)) ListenTo(OwnerKey(Event::ONENEMYDEATH), "ApplyExposed");
}

// SELF in a status record is always the player.
void Infect::ApplyExposed() {
    auto effect = StatusEffect(BuffDebuffType::EXPOSED, X);
    effect->targetType = Target::SELF;
    QueueFirst(*this, effect, PlayerManager::instance.get());
}

const engine::MethodTable& Infect::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("ApplyExposed", &Infect::ApplyExposed);
    return table;
}

void Pickpocket::Start() {
    if (!OwnedByPlayer(*this)) ListenTo(OwnerKey(Event::DIRECTDAMAGEGIVEN), "StealGold");
}

// The thief gains only what the player actually had.
void Pickpocket::StealGold() {
    Sound::Current().Play(Sound::COIN);
    PlayerManager* player = PlayerManager::instance.get();
    if (player == nullptr || !character) return;
    // LoseGold returns what was really taken: with X = 10 and 4 gold left, the thief gains 4.
    character->GainGold(player->LoseGold(X));
}

const engine::MethodTable& Pickpocket::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("StealGold", &Pickpocket::StealGold);
    return table;
}

void Precaution::Start() {
    ListenTo(ObserverManager::Key(Event::ONPASSIVECARDUSE), "AddRejuv");
}

void Precaution::AddRejuv(Character* user) {
    // The event's plain key is posted for both sides, so this drops the owner's own: an enemy
    // gains Rejuvenation from the player's passive cards, the player from an enemy's.
    if (user == nullptr || !character || user->isPlayer == character->isPlayer) return;
    QueueFirst(*this, StatusEffect(BuffDebuffType::REJUVENATION, X), character.get());
}

const engine::MethodTable& Precaution::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("AddRejuv", &Precaution::AddRejuv);
    return table;
}

void Readiness::Start() {
    ListenTo(OwnTurnKey(*this, Event::STARTOFPLAYERTURN, Event::STARTOFENEMYTURN), "GainArmor");
}

void Readiness::GainArmor() {
    // The true flag takes the status off with its record, so the armour comes once, while
    // Caution's handler keeps its status on.
    QueueFirst(*this, MakeEffect(Target::PICKEDTARGET, Effect::ARMOR, X), character.get(), true);
}

const engine::MethodTable& Readiness::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("GainArmor", &Readiness::GainArmor);
    return table;
}

void Rejuvenation::Start() {
    ListenTo(OwnTurnKey(*this, Event::ENDOFPLAYERTURN, Event::ENDOFENEMYTURN), "Heal");
}

void Rejuvenation::Heal() {
    QueueFirst(*this, MakeEffect(Target::PICKEDTARGET, Effect::HEAL, X), character.get());
}

const engine::MethodTable& Rejuvenation::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("Heal", &Rejuvenation::Heal);
    return table;
}

void SwitchStance::Start() {
    if (!dragonTurtle) dragonTurtle = OwnerAnswering(*this, SWITCH_DEFENSE_MODE);
}

// Reached by name through the method table under DECREASE_X, not by a bus event. At X = 20, a call
// with 15 leaves 5; a further 8 would give -3, which is set to 0 and ends the stance.
void SwitchStance::DecreaseX(int amount) {
    X -= amount;
    if (X > 0) return;
    X = 0;
    // The turtle may wear the stance down in the frame it took it, before the first run.
    if (!dragonTurtle) dragonTurtle = OwnerAnswering(*this, SWITCH_DEFENSE_MODE);
    // Sent before the removal is asked for, while the status is still on the owner; without a
    // matching owner the status just leaves.
    if (dragonTurtle) dragonTurtle->gameObject().SendMessage(SWITCH_DEFENSE_MODE);
    RemoveBuffDebuff();
}

const engine::MethodTable& SwitchStance::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add(DECREASE_X, &SwitchStance::DecreaseX);
    return table;
}

void Vampiric::Start() {
    ListenTo(OwnerKey(Event::DIRECTHPDAMAGEGIVEN), "ApplyVampiric");
}

// The heal is the damage the event carries, not X: 7 health taken from a target heals the owner by
// 7 at any stack count.
void Vampiric::ApplyVampiric(int damage) {
    QueueFirst(*this, MakeEffect(Target::PICKEDTARGET, Effect::HEAL, damage), character.get());
}

const engine::MethodTable& Vampiric::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("ApplyVampiric", &Vampiric::ApplyVampiric);
    return table;
}

void Vibranium::Start() {
    ListenTo(OwnTurnKey(*this, Event::STARTOFPLAYERTURN, Event::ENDOFENEMYTURN), "GainArmor");
}

void Vibranium::GainArmor() {
    // Lays Caution stacks, not armour; the armour comes later from Caution's own handler. An enemy
    // gets the stacks as the enemy turn ends, and they pay out when the next one starts.
    QueueFirst(*this, StatusEffect(BuffDebuffType::CAUTION, X), character.get());
}

const engine::MethodTable& Vibranium::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("GainArmor", &Vibranium::GainArmor);
    return table;
}

void Explode::Start() {
    ListenTo(ObserverManager::Key(Event::STARTOFENEMYTURN), "DecreaseCounter");
}

// The self-destruction waits behind the current group; the blast on the player goes first, and the
// status leaves with it.
void Explode::DecreaseCounter() {
    // From X = 3, the first two enemy turn starts lower it to 1 and the third finds 1 and queues
    // both records. Only that value triggers, so the decrement below keeps a later turn from
    // repeating the blast.
    if (X == 1) {
        // No status or callback is attached, since the status leaves with the blast, which
        // resolves before this.
        EffectQueue::Current().ResolveEffects(
            {MakeEffect(Target::PICKEDTARGET, Effect::DAMAGE, SELF_DESTRUCT_DAMAGE)}, character.get(),
            nullptr, false, nullptr, "", false, false);
        QueueFirst(*this, MakeEffect(Target::PICKEDTARGET, Effect::DAMAGE, explodeDamage),
                   PlayerManager::instance.get(), true);
    }
    X -= 1;
}

const engine::MethodTable& Explode::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("DecreaseCounter", &Explode::DecreaseCounter);
    return table;
}

void Minion::Start() {
    ListenTo(SummonerKey(Event::ONENEMYDEATH), "Die");
}

void Minion::Die() {
    // Runs at once, not through the queue, when the summoner's death is announced; without an
    // owner nothing happens.
    if (character) character->Die(0);
}

const engine::MethodTable& Minion::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("Die", &Minion::Die);
    return table;
}

}  // namespace mb
