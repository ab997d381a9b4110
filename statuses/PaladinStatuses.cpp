/*
 * Turns fight events into the paladin's status effects. Most kinds use Start to tie an
 * ObserverManager event to a method name and Methods to map that name to the member to run, so the
 * two strings must match exactly. The handlers mostly queue a record whose numbers are read from X
 * or from another status at that moment, so later stack changes do not alter it. Sacrifice and
 * Divine Intervention work through overridden base methods instead and change statuses directly.
 * The aura kinds share one firing routine and differ in their event, their effect and, for some,
 * the random stream or target.
 */
#include "statuses/PaladinStatuses.hpp"

#include <string>
#include <vector>

#include "combat/BoardManager.hpp"
#include "combat/Character.hpp"
#include "combat/PlayerManager.hpp"
#include "core/FightView.hpp"
#include "core/ObserverManager.hpp"
#include "core/RelicType.hpp"

namespace mb {

namespace {

using Event = ObserverManager::EventType;
using T = BuffDebuffType;

// In the order Divine Intervention spends them.
constexpr T kAuras[] = {T::HEALAURA, T::AVENGERAURA, T::WISDOMAURA, T::MIGHTAURA, T::HOLYAURA, T::ENERGYAURA};

Character* Player() {
    return PlayerManager::instance.get();
}

// A null owner and a missing status both count as 0, so callers can add or compare without
// checking. A status held at 0 stacks reads the same as one not held.
int Stacks(const Character* owner, T type) {
    const CharacterBuffDebuff* status = owner ? owner->GetBuffDebuffFromType(type) : nullptr;
    return status ? status->X : 0;
}

// With no board the answer is false, so Sacrifice follows its usual rules.
bool GodsWill() {
    const BoardManager* board = BoardManager::instance.get();
    return board && board->godsWill;
}

}  // namespace

void Sacrifice::Update() {
    CharacterBuffDebuff::Update();
    // X can rest at 0, since God's Will makes AddAmount return before the removal. The comparison
    // avoids writing the text again on each update.
    if (xText && X == 0 && xText->text != "0") xText->text = "0";
}

void Sacrifice::AddAmount(int amount) {
    // The base class handles the amount first; the checks below judge the X that results.
    CharacterBuffDebuff::AddAmount(amount);
    if (GodsWill()) return;
    Character* player = Player();
    if (player) {
        if (CharacterBuffDebuff* blessing = player->GetBuffDebuffFromType(T::ARCHANGELSBLESSING)) {
            // At 50 or more with the blessing already held, neither a grant nor a removal is due,
            // so the early return skips nothing. At 49 the blessing is removed; without it, 50 is
            // enough to grant it.
            if (X >= BLESSING_THRESHOLD) return;
            player->RemoveBuffDebuff(blessing);
        } else if (X >= BLESSING_THRESHOLD) {
            player->ApplyBuffDebuff(T::ARCHANGELSBLESSING, 0);
        }
    }
    // Comes after the blessing check, so a fall from 50 to 0 takes the blessing away before
    // Sacrifice itself goes.
    if (X <= 0) RemoveBuffDebuff();
}

void Sacrifice::DecreaseAndRemoveIfZero() {
    // On the player the first call only clears the flag. With X at 2 and the flag set, three calls
    // are needed: 2 stays, then 1, then 0 and removal.
    if (isFirstTurn && character && character->isPlayer) {
        isFirstTurn = false;
        return;
    }
    X -= 1;
    if (X <= 0) RemoveBuffDebuff();
}

void Blessed::Start() {
    ListenTo(Event::STARTOFPLAYERTURN, "GainVampiric");
    ListenTo(Event::ENDOFPLAYERTURN, "RemoveBuff");
}

void Blessed::GainVampiric() {
    const Character* player = Player();
    // Health is judged once, when the turn starts: exactly 30 qualifies, and healing above it
    // later in the turn does not take Vampiric back.
    if (player == nullptr || player->currentHealth > LOW_HEALTH) return;
    QueueRecord({RecordStatus(Target::SELF, T::VAMPIRIC, 0)}, character.get());
}

// Whatever gave the player Vampiric, it goes with the turn.
void Blessed::RemoveBuff() {
    if (Character* player = Player())
        if (CharacterBuffDebuff* vampiric = player->GetBuffDebuffFromType(T::VAMPIRIC))
            player->RemoveBuffDebuff(vampiric);
}

const engine::MethodTable& Blessed::Methods() const {
    // Built at the first call and shared by every instance. It starts from a copy of the base
    // table, so names the base class answers still resolve.
    static const engine::MethodTable table = engine::MethodTable(CharacterBuffDebuff::Methods())
                                                 .Add("GainVampiric", &Blessed::GainVampiric)
                                                 .Add("RemoveBuff", &Blessed::RemoveBuff);
    return table;
}

void Pain::Start() {
    // A Pain that starts at 0 leaves before it registers for the turn end.
    if (X == 0) {
        RemoveBuffDebuff();
        return;
    }
    ListenTo(Event::ENDOFPLAYERTURN, "Trigger");
}

// A Pain worn below 1 has nothing left to deal and goes instead of dealing a negative amount.
void Pain::Trigger() {
    if (X <= 0) {
        RemoveBuffDebuff();
        return;
    }
    // Integer division after adding 2 rounds up. From 10 stacks the turns deal 4, 2, 2, 1 and 1,
    // leaving 6, 4, 2, 1 and 0.
    const int damage = (X + 2) / 3;
    QueueRecord({RecordEffect(Target::PICKEDTARGET, Effect::DAMAGE, damage)}, character.get());
    const bool crowned =
        character && !character->isPlayer && PlayerManager::HeldRelic(RelicType::CROWNOFTHORNS);
    // The damage is already queued here, so an enemy's Pain of 10 under the relic deals 4 each
    // turn and stays at 10.
    if (crowned) return;
    X -= damage;
    // For X of 1 or more the damage lies between 1 and X, so the subtraction cannot pass below 0
    // and testing for equality is enough.
    if (X == 0) RemoveBuffDebuff();
}

const engine::MethodTable& Pain::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("Trigger", &Pain::Trigger);
    return table;
}

void Aura::Fire() {
    int count = 1;
    // The stream is drawn from only when the relic is held, so an aura without it does not advance
    // the random sequence. A missing RandomManager means a single firing.
    if (PlayerManager::HeldRelic(RelicType::PRAYERBEADS)) {
        RandomManager* streams = RandomManager::instance.get();
        if (streams && streams->Range(0, 4, Stream()) == 0) count = 2;
    }
    // BuildEffect runs again on each pass, so the two records of a double firing do not share one
    // effect object.
    for (int i = 0; i < count; ++i)
        QueueRecord({BuildEffect()}, TargetsOwner() ? character.get() : nullptr);
}

void HealAura::Start() {
    ListenTo(Event::ENDOFPLAYERTURN, "Heal");
}

std::shared_ptr<CardEffect> HealAura::BuildEffect() const {
    const bool sanctum = Player() && Player()->GetBuffDebuffFromType(T::INNERSANCTUM);
    // PICKEDTARGET heals the owner because Fire names the owner as the record's target. Inner
    // Sanctum is looked for on the player: with it, X of 4 queues a heal of 8.
    return RecordEffect(Target::PICKEDTARGET, Effect::HEAL, sanctum ? 2 * X : X);
}

const engine::MethodTable& HealAura::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("Heal", &HealAura::Heal);
    return table;
}

void AvengerAura::Start() {
    ListenTo(Event::ENDOFPLAYERTURN, "DealAoeDamage");
}

std::shared_ptr<CardEffect> AvengerAura::BuildEffect() const {
    return RecordEffect(Target::AOE, Effect::DAMAGE, X);
}

const engine::MethodTable& AvengerAura::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("DealAoeDamage", &AvengerAura::DealAoeDamage);
    return table;
}

void WisdomAura::Start() {
    ListenTo(Event::STARTOFPLAYERTURN, "DrawCard");
}

std::shared_ptr<CardEffect> WisdomAura::BuildEffect() const {
    // The 1 and the X are separate arguments, the number of cards being the last, as in
    // NoPainNoGain::Draw.
    return RecordEffect(Target::SELF, Effect::DRAWCARD, 1, X);
}

const engine::MethodTable& WisdomAura::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("DrawCard", &WisdomAura::DrawCard);
    return table;
}

void MightAura::Start() {
    ListenTo(Event::STARTOFPLAYERTURN, "GainPower");
}

std::shared_ptr<CardEffect> MightAura::BuildEffect() const {
    return RecordStatus(Target::SELF, T::POWER, X);
}

const engine::MethodTable& MightAura::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("GainPower", &MightAura::GainPower);
    return table;
}

void HolyAura::Start() {
    ListenTo(Event::STARTOFPLAYERTURN, "GainHolyPower");
}

std::shared_ptr<CardEffect> HolyAura::BuildEffect() const {
    return RecordStatus(Target::SELF, T::HOLYPOWER, X);
}

const engine::MethodTable& HolyAura::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("GainHolyPower", &HolyAura::GainHolyPower);
    return table;
}

void EnergyAura::Start() {
    ListenTo(Event::STARTOFPLAYERTURN, "GainEnergy");
}

std::shared_ptr<CardEffect> EnergyAura::BuildEffect() const {
    // TargetsOwner is false for this kind, so Fire queues the record with a null target.
    return RecordEffect(Target::SELF, Effect::GAINENERGY, X);
}

const engine::MethodTable& EnergyAura::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("GainEnergy", &EnergyAura::GainEnergy);
    return table;
}

void Luminescence::Start() {
    ListenTo(Event::ONAURAGAINED, "Heal");
}

void Luminescence::Heal() {
    QueueRecord({RecordEffect(Target::SELF, Effect::HEAL, X)}, character.get());
}

const engine::MethodTable& Luminescence::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("Heal", &Luminescence::Heal);
    return table;
}

void BestowFaith::Start() {
    ListenTo(Event::ENDOFPLAYERTURN, "GainRandomAura");
}

// The holdings are read once, so the draws of one turn may repeat Wisdom or Energy.
void BestowFaith::GainRandomAura() {
    if (X <= 0) return;
    RandomManager* streams = RandomManager::instance.get();
    if (streams == nullptr) return;
    std::vector<T> auras;
    for (const T aura :
         {T::AVENGERAURA, T::ENERGYAURA, T::HEALAURA, T::HOLYAURA, T::MIGHTAURA, T::WISDOMAURA}) {
        const bool held = character && character->GetBuffDebuffFromType(aura);
        // An owner holding Wisdom but not Energy leaves five candidates. The other four kinds are
        // added whether held or not, so the list is never empty when a pick is drawn.
        if (held && (aura == T::WISDOMAURA || aura == T::ENERGYAURA)) continue;
        auras.push_back(aura);
    }
    for (int i = 0; i < X; ++i) {
        // The roll is an index into the list, so reordering the candidates above changes which
        // aura a given roll yields.
        const int pick = streams->Range(0, static_cast<int>(auras.size()), RandomManager::RandomType::Combat);
        QueueRecord({RecordStatus(Target::SELF, auras[static_cast<size_t>(pick)], 1)}, character.get());
    }
}

const engine::MethodTable& BestowFaith::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(CharacterBuffDebuff::Methods())
                                                 .Add("GainRandomAura", &BestowFaith::GainRandomAura);
    return table;
}

void DivineIntervention::Proc() {
    CharacterBuffDebuff::Proc();
    Character* owner = character.get();
    if (owner == nullptr) return;
    // Acts at once instead of through the queue. The cast drops the fraction: a base maximum of 75
    // heals 37.
    owner->Heal(static_cast<int>(owner->baseMaxHealth * 0.5f));
    if (FightView::Current().IsEnemyTurn()) owner->ApplyBuffDebuff(T::INVINCIBLE, 1);
    // Each aura goes whole, whatever its stacks, and one that is missing is skipped.
    for (const T aura : kAuras)
        if (CharacterBuffDebuff* held = owner->GetBuffDebuffFromType(aura)) held->RemoveBuffDebuff();
    // Removing itself comes last, once everything done for the owner is finished.
    RemoveBuffDebuff();
}

void ArtOfWar::Start() {
    ListenTo(Event::ENDOFPLAYERTURN, "HitRandomEnemy");
}

void ArtOfWar::HitRandomEnemy() {
    int sum = 0;
    for (const T aura : kAuras)
        sum += Stacks(character.get(), aura);
    QueueRecord({RecordEffect(Target::AOE, Effect::DAMAGE, sum)}, character.get());
}

const engine::MethodTable& ArtOfWar::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("HitRandomEnemy", &ArtOfWar::HitRandomEnemy);
    return table;
}

void Offering::Start() {
    ListenTo(Event::ONCARDDRAW, "GainSacrifice");
}

void Offering::GainSacrifice() {
    QueueRecord({RecordStatus(Target::SELF, T::SACRIFICE, X)}, character.get());
}

const engine::MethodTable& Offering::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("GainSacrifice", &Offering::GainSacrifice);
    return table;
}

void Zealotry::Start() {
    ListenTo(Event::ENDOFPLAYERTURN, "DealDamageToRandomEnemey");
}

void Zealotry::DealDamageToRandomEnemey() {
    // Reads the Sacrifice stacks when queued and does not spend them; the status's own X is not
    // used.
    QueueRecord({RecordEffect(Target::RANDOM, Effect::DAMAGE, Stacks(character.get(), T::SACRIFICE))},
                character.get());
}

const engine::MethodTable& Zealotry::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods())
            .Add("DealDamageToRandomEnemey", &Zealotry::DealDamageToRandomEnemey);
    return table;
}

void Glorify::Start() {
    ListenTo(Event::ONARCHANGELSBLESSINGGAINED, "Buff");
}

void Glorify::Buff() {
    if (!character) return;
    // The heal lands at once while the Power waits in the queue. A base maximum of 81 heals 40,
    // and the Power is a fixed amount that does not grow with X.
    character->Heal(static_cast<int>(character->baseMaxHealth * 0.5f));
    QueueRecord({RecordStatus(Target::SELF, T::POWER, POWER_GAIN)}, character.get());
}

const engine::MethodTable& Glorify::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("Buff", &Glorify::Buff);
    return table;
}

void Devotion::Start() {
    ListenTo(Event::ONSACRIFICEGAINED, "Heal");
}

void Devotion::Heal() {
    QueueRecord({RecordEffect(Target::SELF, Effect::HEAL, X)}, character.get());
}

const engine::MethodTable& Devotion::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("Heal", &Devotion::Heal);
    return table;
}

void Retaliate::Start() {
    // OwnerKey narrows the event to this status's owner, unlike the bare events that Devotion and
    // TruePath listen to.
    ListenTo(OwnerKey(Event::ONHEALGAINED), "DealAoeDamage");
}

void Retaliate::DealAoeDamage() {
    QueueRecord({RecordEffect(Target::AOE, Effect::DAMAGE, X)}, character.get());
}

const engine::MethodTable& Retaliate::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("DealAoeDamage", &Retaliate::DealAoeDamage);
    return table;
}

void TruePath::Start() {
    ListenTo(Event::ONBUFFGAINED, "Heal");
}

void TruePath::Heal() {
    QueueRecord({RecordEffect(Target::SELF, Effect::HEAL, X)}, character.get());
}

const engine::MethodTable& TruePath::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("Heal", &TruePath::Heal);
    return table;
}

void InnerMirror::Start() {
    ListenTo(OwnerKey(Event::ONPAINGAINED), "ApplyPainToAll");
}

void InnerMirror::ApplyPainToAll() {
    if (character && character->isPlayer) {
        QueueRecord({RecordStatus(Target::AOE, T::PAIN, X)}, character.get());
        return;
    }
    Character* player = Player();
    // If both sides held a mirror, Pain sent to the player would put Pain on the enemies, whose
    // mirror would send it back without end. Stopping here breaks that loop.
    if (player == nullptr || player->GetBuffDebuffFromType(T::INNERMIRROR)) return;
    // Names the player as the picked target, since the owner in this branch is not the player.
    QueueRecord({RecordStatus(Target::PICKEDTARGET, T::PAIN, X)}, player);
}

const engine::MethodTable& InnerMirror::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(CharacterBuffDebuff::Methods())
                                                 .Add("ApplyPainToAll", &InnerMirror::ApplyPainToAll);
    return table;
}

void Revitalize::Start() {
    ListenTo(OwnerKey(Event::ONPAINGAINED), "Heal");
}

void Revitalize::Heal() {
    // The trigger follows the owner's Pain, but SELF heals the player even when an enemy wears
    // this status.
    QueueRecord({RecordEffect(Target::SELF, Effect::HEAL, X)}, character.get());
}

const engine::MethodTable& Revitalize::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("Heal", &Revitalize::Heal);
    return table;
}

void NoPainNoGain::Start() {
    ListenTo(Event::STARTOFPLAYERTURN, "Draw");
}

void NoPainNoGain::Draw() {
    // Exactly 10 is enough. Pain shrinks at the turn end, so 15 stacks drop by 5 and still qualify
    // at the next start, while 14 drop to 9 and do not, if nothing else changes them.
    if (Stacks(character.get(), T::PAIN) < PAIN_NEEDED) return;
    QueueRecord({RecordEffect(Target::SELF, Effect::DRAWCARD, 1, X)}, nullptr);
}

const engine::MethodTable& NoPainNoGain::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("Draw", &NoPainNoGain::Draw);
    return table;
}

void Remorse::Start() {
    // ENDOFPLAYERTURN0 is a separate event from the ENDOFPLAYERTURN that Pain uses; swapping them
    // would change when in the turn's end this acts.
    ListenTo(Event::ENDOFPLAYERTURN0, "ApplyPainToAll");
}

void Remorse::ApplyPainToAll() {
    QueueRecord({RecordStatus(Target::AOE, T::PAIN, X)}, character.get());
}

const engine::MethodTable& Remorse::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("ApplyPainToAll", &Remorse::ApplyPainToAll);
    return table;
}

void Endure::Start() {
    ListenTo(Event::STARTOFPLAYERTURN, "LoseEndure");
}

void Endure::LoseEndure() {
    // Removed outright rather than counted down, so the number of stacks does not lengthen it.
    RemoveBuffDebuff();
}

const engine::MethodTable& Endure::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("LoseEndure", &Endure::LoseEndure);
    return table;
}

}  // namespace mb
