/*
 * Implements the warlock's statuses as reactions to fight events. In Start a status usually
 * subscribes one of its methods by name; when the event comes, that method builds effect records
 * from X and queues them, so damage, healing and new stacks go through the queue instead of being
 * applied on the spot. The names given to ListenTo must match those added in Methods, as nothing
 * ties the two together at compile time. Handlers that take a Character receive the combatant the
 * event concerns, which need not be the status's owner.
 */
#include "statuses/WarlockStatuses.hpp"

#include <climits>
#include <string>

#include "combat/BoardManager.hpp"
#include "combat/Character.hpp"
#include "combat/PlayerManager.hpp"
#include "core/FightView.hpp"
#include "core/ObserverManager.hpp"
#include "enemies/Enemy.hpp"
#include "engine/Time.hpp"

namespace mb {

namespace {

using Event = ObserverManager::EventType;
using T = BuffDebuffType;

// May be null when no player manager exists, so callers test the result before using it.
Character* Player() {
    return PlayerManager::instance.get();
}

// The events about a combatant that these kinds answer leave the player alone.
bool IsEnemy(const Character* target) {
    return target != nullptr && !target->isPlayer;
}

}  // namespace

void Demonic::Update() {
    CharacterBuffDebuff::Update();
    // An empty counter still has to read "0" here, so the text is set after the base update; the
    // comparison avoids assigning it again on each frame.
    if (xText && X == 0 && xText->text != "0") xText->text = "0";
}

// Stacks are traded for energy in tens, and the remainder stays. With X at 7, adding 15 makes 22,
// so the loop runs twice, queues two records of 1 energy, posts the event twice and leaves X at 2.
// A smaller total only changes X.
void Demonic::AddAmount(int amount) {
    X += amount;
    while (X >= 10) {
        X -= 10;
        QueueRecord({RecordEffect(Target::SELF, Effect::GAINENERGY, 1)}, character.get());
        ObserverManager::GetInstance().PostMessage(ObserverManager::Key(Event::ONDEMONICPROC));
    }
}

void SiphonLife::Start() {
    ListenTo(Event::ENDOFPLAYERTURN, "Siphon");
}

// Both records go in as one batch built from the same X: with 3 stacks it heals 3 and deals 6. The
// damage is aimed at the combatant carrying the status, which is passed as the picked target.
void SiphonLife::Siphon() {
    QueueRecord({RecordEffect(Target::SELF, Effect::HEAL, X),
                 RecordEffect(Target::PICKEDTARGET, Effect::DAMAGE, 2 * X)},
                character.get());
}

const engine::MethodTable& SiphonLife::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("Siphon", &SiphonLife::Siphon);
    return table;
}

// The cloud is shown on arrival as well as on later stacking, because Start covers the first
// application and AddAmount the ones after it.
void Disease::Start() {
    ListenTo(Event::ENDOFPLAYERTURN, "TakeDamage");
    ShowDiseaseEffect();
}

void Disease::AddAmount(int amount) {
    CharacterBuffDebuff::AddAmount(amount);
    ShowDiseaseEffect();
}

// Deals damage equal to the current stacks to the carrier. X is not lowered here, so the handler
// itself does not make the disease fade.
void Disease::TakeDamage() {
    QueueRecord({RecordEffect(Target::PICKEDTARGET, Effect::DAMAGE, X)}, character.get());
}

void Disease::ShowDiseaseEffect() {
    // Stacks added in quick succession share one cloud: a call within CLOUD_INTERVAL of the last
    // one does nothing.
    if (engine::Time::time - lastEffectInstTime < CLOUD_INTERVAL) return;
    // The time is noted before the checks below, so an attempt that finds no board, prefab or
    // owner also uses up the interval.
    lastEffectInstTime = engine::Time::time;
    const BoardManager* board = BoardManager::instance.get();
    if (board == nullptr || !board->poisonCloudEffectPrefab || !character) return;
    engine::GameObject* cloud = engine::Instantiate(*board->poisonCloudEffectPrefab, nullptr);
    // The cloud has no parent, so it is placed once in world space from the owner's position and
    // offset and does not follow the owner afterwards.
    cloud->transform.SetPosition(character->transform().position() + engine::Vec3(character->effectOffset));
    cloud->transform.SetRotation(engine::Quaternion::Euler({-90, 0, 0}));
    // Multiplying keeps the prefab's own proportions; assigning the multiplier would discard them.
    cloud->transform.localScale = cloud->transform.localScale * character->effectSizeMultiplier;
}

const engine::MethodTable& Disease::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(CharacterBuffDebuff::Methods())
                                                 .Add("TakeDamage", &Disease::TakeDamage)
                                                 .Add("ShowDiseaseEffect", &Disease::ShowDiseaseEffect);
    return table;
}

void Pestilence::Start() {
    ListenTo(Event::STARTOFPLAYERTURN, "AoeDisease");
    ListenTo(OwnerKey(Event::ONENEMYDEATH), "AoeDisease");
}

// Whichever comes first spreads it; a second event in the frame of its removal finds it unlisted.
void Pestilence::AoeDisease() {
    // Two events can both lead here, so the status acts only while the owner's list still returns
    // this very object for its type. Without the test the disease could be spread twice.
    if (!character || character->GetBuffDebuffFromType(type) != this) return;
    // The record is queued before the removal, while X and the owner are still those of an active
    // status.
    QueueRecord({RecordStatus(Target::AOE, T::DISEASE, X)}, character.get());
    RemoveBuffDebuff();
}

const engine::MethodTable& Pestilence::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("AoeDisease", &Pestilence::AoeDisease);
    return table;
}

void DarkPact::Start() {
    ListenTo(Event::STARTOFPLAYERTURN, "Heal");
}

// The amount comes from the player's DEMONIC stacks and not from this status's own X: 7 stacks
// heal 7, and with none or 0 no record is queued. The stacks are only read, not spent.
void DarkPact::Heal() {
    const Character* player = Player();
    const CharacterBuffDebuff* demonic = player ? player->GetBuffDebuffFromType(T::DEMONIC) : nullptr;
    if (demonic == nullptr || demonic->X == 0) return;
    QueueRecord({RecordEffect(Target::SELF, Effect::HEAL, demonic->X)}, character.get());
}

const engine::MethodTable& DarkPact::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("Heal", &DarkPact::Heal);
    return table;
}

void Crippled::Start() {
    ListenTo(Event::STARTOFPLAYERTURN, "Remove");
}

// Normally the whole status goes at the start of the player's turn. While the player has RESTLESS
// it is halved instead, rounding towards zero: 5 becomes 2 and -5 becomes -2. Values from -1 to 1
// would halve to 0, so they take the removal path and no empty status is left behind.
void Crippled::Remove() {
    const Character* player = Player();
    const int old = X;
    if (player && player->GetBuffDebuffFromType(T::RESTLESS) && (old >= 2 || old <= -2)) {
        X = old / 2;
        return;
    }
    RemoveBuffDebuff();
}

const engine::MethodTable& Crippled::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("Remove", &Crippled::Remove);
    return table;
}

void RapidDecay::Start() {
    ListenTo(Event::ENDOFPLAYERTURN, "ApplyDisease");
}

// Spreads X disease to the AOE target at the end of each player turn. Unlike Pestilence it does
// not remove itself afterwards.
void RapidDecay::ApplyDisease() {
    QueueRecord({RecordStatus(Target::AOE, T::DISEASE, X)}, character.get());
}

const engine::MethodTable& RapidDecay::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("ApplyDisease", &RapidDecay::ApplyDisease);
    return table;
}

void NoxiousSalvage::Start() {
    ListenTo(Event::ONDISEASEAPPLIED, "Heal");
}

// The handler takes no target, so it heals X for each message, whoever the disease landed on.
void NoxiousSalvage::Heal() {
    QueueRecord({RecordEffect(Target::SELF, Effect::HEAL, X)}, character.get());
}

const engine::MethodTable& NoxiousSalvage::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("Heal", &NoxiousSalvage::Heal);
    return table;
}

void DeadlyCoating::Start() {
    ListenTo(Event::DIRECTDAMAGETAKEN, "ApplyDisease");
}

// The combatant from the event is passed on as the picked target, so the disease lands on whoever
// was hurt and not on the owner of this status.
void DeadlyCoating::ApplyDisease(Character* target) {
    if (!IsEnemy(target)) return;
    QueueRecord({RecordStatus(Target::PICKEDTARGET, T::DISEASE, X)}, target);
}

const engine::MethodTable& DeadlyCoating::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("ApplyDisease", &DeadlyCoating::ApplyDisease);
    return table;
}

// The handler itself applies DISEASE, so it listens for the other debuffs; under the general
// ONDEBUFFAPPLIED event its own result could set it off again.
void Contaminate::Start() {
    ListenTo(Event::ONNONDISEASEDEBUFFAPPLIED, "ApplyDisease");
}

void Contaminate::ApplyDisease(Character* target) {
    if (!IsEnemy(target)) return;
    QueueRecord({RecordStatus(Target::PICKEDTARGET, T::DISEASE, X)}, target);
}

const engine::MethodTable& Contaminate::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("ApplyDisease", &Contaminate::ApplyDisease);
    return table;
}

void ShadowForm::Start() {
    ListenTo(Event::ONDEBUFFAPPLIED, "DealDamage");
}

// Damage goes to the enemy that received the debuff, X for each event, so two debuffs applied in a
// row queue two separate hits.
void ShadowForm::DealDamage(Character* target) {
    if (!IsEnemy(target)) return;
    QueueRecord({RecordEffect(Target::PICKEDTARGET, Effect::DAMAGE, X)}, target);
}

const engine::MethodTable& ShadowForm::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("DealDamage", &ShadowForm::DealDamage);
    return table;
}

void DarkInquiry::Start() {
    ListenTo(Event::ONDISEASEAPPLIED, "IncrementCounter");
    ListenTo(Event::ENDOFPLAYERTURN, "Remove");
}

// X serves as a counter here and not as a strength. From 0, the first disease makes it 1; the
// second finds it at 1, draws a card and puts it back to 0, so the draw comes on every second
// application. A status that starts with X at 1 draws on the first one.
void DarkInquiry::IncrementCounter() {
    const bool wasOne = X == 1;
    X += 1;
    if (!wasOne) return;
    Draw();
    X = 0;
}

void DarkInquiry::Draw() {
    QueueRecord({RecordEffect(Target::SELF, Effect::DRAWCARD, 1, 1)}, character.get());
}

void DarkInquiry::Remove() {
    RemoveBuffDebuff();
}

const engine::MethodTable& DarkInquiry::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(CharacterBuffDebuff::Methods())
                                                 .Add("IncrementCounter", &DarkInquiry::IncrementCounter)
                                                 .Add("Draw", &DarkInquiry::Draw)
                                                 .Add("Remove", &DarkInquiry::Remove);
    return table;
}

void EssenceDrain::Start() {
    ListenTo(Event::ONDEBUFFAPPLIED, "Heal");
}

// The event's target serves only as a filter: a debuff on an enemy counts, but the heal is queued
// with the owner as target.
void EssenceDrain::Heal(Character* target) {
    if (!IsEnemy(target)) return;
    QueueRecord({RecordEffect(Target::SELF, Effect::HEAL, X)}, character.get());
}

const engine::MethodTable& EssenceDrain::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("Heal", &EssenceDrain::Heal);
    return table;
}

void MindSalvage::Start() {
    ListenTo(Event::STARTOFPLAYERTURN, "Draw");
}

// Counts by the kind's flag, whatever the sign of the stacks.
void MindSalvage::Draw() {
    for (const engine::Ref<Character>& enemy : FightView::Current().Enemies()) {
        if (!enemy) continue;
        int debuffs = 0;
        for (const engine::Ref<CharacterBuffDebuff>& status : enemy->buffDebuffs)
            if (status && status->isDebuff) ++debuffs;
        // The first enemy with enough debuffs settles it, and the return keeps this to one draw
        // record per turn however many enemies qualify.
        if (debuffs >= DEBUFFS_NEEDED) {
            QueueRecord({RecordEffect(Target::SELF, Effect::DRAWCARD, 1, X)}, character.get());
            return;
        }
    }
}

const engine::MethodTable& MindSalvage::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("Draw", &MindSalvage::Draw);
    return table;
}

void ShadowShield::Start() {
    ListenTo(Event::ENDOFPLAYERTURN, "ApplyCrippled");
}

// Ties go to the earlier enemy; with no attacker at all the first enemy is chosen.
void ShadowShield::ApplyCrippled() {
    Character* player = Player();
    Character* chosen = nullptr;
    // Starting below any real threat lets an enemy with threat 0 be chosen, which is what makes
    // the fallback to the first enemy work.
    long long best = LLONG_MIN;
    for (const engine::Ref<Character>& ref : FightView::Current().Enemies()) {
        Character* candidate = ref.get();
        if (candidate == nullptr) continue;
        long long threat = 0;
        auto* enemy = dynamic_cast<Enemy*>(candidate);
        // Only the first effect of the planned attack is looked at. An enemy with no attack, an
        // empty one, or one that opens with something other than damage stays at threat 0.
        const CardEffect* first = enemy && enemy->nextAttack && !enemy->nextAttack->effects.empty()
                                      ? enemy->nextAttack->effects.front().get()
                                      : nullptr;
        if (first && first->effectType == Effect::DAMAGE && player) {
            // The comparison uses what the player would take, not the enemy's raw figure. Repeats
            // multiply it, so 5 damage three times counts as 15 and outranks a single hit of 12.
            threat = player->CalculateDamageTaken(enemy->CalculateDamage(), enemy, true);
            if (first->repeatAmount != 1) threat *= first->repeatAmount;
        }
        if (threat > best) {
            best = threat;
            chosen = candidate;
        }
    }
    // Nothing was chosen, which happens when the enemy list is empty or holds only null entries.
    if (chosen == nullptr) return;
    QueueRecord({RecordStatus(Target::PICKEDTARGET, T::CRIPPLED, X)}, chosen);
}

const engine::MethodTable& ShadowShield::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(CharacterBuffDebuff::Methods())
                                                 .Add("ApplyCrippled", &ShadowShield::ApplyCrippled);
    return table;
}

void ChaosOrb::Start() {
    ListenTo(Event::ONCRIPPLEDAPPLIED, "Damage");
}

// Any combatant the event names is hit, the player included; unlike the neighbouring handlers this
// one tests only for null.
void ChaosOrb::Damage(Character* enemy) {
    if (enemy == nullptr) return;
    QueueRecord({RecordEffect(Target::PICKEDTARGET, Effect::DAMAGE, X)}, enemy);
}

const engine::MethodTable& ChaosOrb::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("Damage", &ChaosOrb::Damage);
    return table;
}

void WailingDeath::Start() {
    ListenTo(Event::ENDOFPLAYERTURN, "Damage");
    ListenTo(Event::ONATTACKCARDUSE, "AttackPlayed");
    const BoardManager* board = BoardManager::instance.get();
    // An attack used before this status started sent its event when nobody here was listening, so
    // the flag is taken from the board's count instead.
    if (board && board->numberOfAttackCardsUsed > 0) {
        isAttackPlayed = true;
    } else {
        // The blink mirrors the flag: it runs while no attack has been played, which means the
        // damage is still due at the end of the turn. Code that changes isAttackPlayed must switch
        // the blink as well.
        StartBlink();
        isAttackPlayed = false;
    }
}

// Queued in list order, so the last crippled enemy is hit first.
void WailingDeath::Damage() {
    if (!isAttackPlayed) {
        for (const engine::Ref<Character>& enemy : FightView::Current().Enemies()) {
            const CharacterBuffDebuff* crippled = enemy ? enemy->GetBuffDebuffFromType(T::CRIPPLED) : nullptr;
            if (crippled == nullptr) continue;
            // The amount is each enemy's own CRIPPLED stacks, not this status's X: enemies with 4
            // and 2 take 4 and 2, and those without the status are passed over.
            QueueRecord({RecordEffect(Target::PICKEDTARGET, Effect::DAMAGE, crippled->X)}, enemy.get());
        }
    }
    // Reset whether or not damage was dealt, so the next turn starts with the condition open
    // again.
    isAttackPlayed = false;
    StartBlink();
}

void WailingDeath::AttackPlayed() {
    isAttackPlayed = true;
    EndBlink();
}

const engine::MethodTable& WailingDeath::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(CharacterBuffDebuff::Methods())
                                                 .Add("Damage", &WailingDeath::Damage)
                                                 .Add("AttackPlayed", &WailingDeath::AttackPlayed);
    return table;
}

// This code only ends the status: it stays listed until the end of the player's turn, then goes
// whole, whatever its stacks.
void Catalyst::Start() {
    ListenTo(Event::ENDOFPLAYERTURN, "RemoveSelf");
}

void Catalyst::RemoveSelf() {
    RemoveBuffDebuff();
}

const engine::MethodTable& Catalyst::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("RemoveSelf", &Catalyst::RemoveSelf);
    return table;
}

// As with Catalyst, the one thing handled here is removal at the end of the player's turn, with no
// stepwise countdown.
void Accelerate::Start() {
    ListenTo(Event::ENDOFPLAYERTURN, "RemoveSelf");
}

void Accelerate::RemoveSelf() {
    RemoveBuffDebuff();
}

const engine::MethodTable& Accelerate::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("RemoveSelf", &Accelerate::RemoveSelf);
    return table;
}

void Recharge::Start() {
    ListenTo(Event::STARTOFPLAYERTURN, "GainSoulShard");
}

void Recharge::GainSoulShard() {
    const Character* owner = character.get();
    const CharacterBuffDebuff* shards = owner ? owner->GetBuffDebuffFromType(T::SOULSHARD) : nullptr;
    // A spent SoulShard status stays in the list with X at 0, so a missing status and an empty one
    // are separate cases, and both earn EMPTY_GAIN. The choice is made now, before the queued
    // record adds any shards.
    const int gain = shards == nullptr || shards->X == 0 ? EMPTY_GAIN : GAIN;
    QueueRecord({RecordStatus(Target::SELF, T::SOULSHARD, gain)}, character.get());
}

const engine::MethodTable& Recharge::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("GainSoulShard", &Recharge::GainSoulShard);
    return table;
}

void Soulflame::Start() {
    ListenTo(Event::ENDOFPLAYERTURN, "DealDamage");
}

// The target is left to the queue through RANDOM, with X as the damage. The stacks are kept, so
// the hit comes again at the end of the next player turn.
void Soulflame::DealDamage() {
    QueueRecord({RecordEffect(Target::RANDOM, Effect::DAMAGE, X)}, character.get());
}

const engine::MethodTable& Soulflame::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("DealDamage", &Soulflame::DealDamage);
    return table;
}

void DemonicVigor::Start() {
    ListenTo(Event::ONMULTICAST, "Heal");
}

// Heals X once per ONMULTICAST message: with X at 3, two messages queue two heals of 3.
void DemonicVigor::Heal() {
    QueueRecord({RecordEffect(Target::SELF, Effect::HEAL, X)}, character.get());
}

const engine::MethodTable& DemonicVigor::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("Heal", &DemonicVigor::Heal);
    return table;
}

void Spellbind::Start() {
    ListenTo(Event::ONMULTICAST, "ApplyCrippleToAllEnemies");
}

// Each ONMULTICAST message queues one AOE record of X CRIPPLED, so a single record serves all the
// enemies and no loop over them is needed here.
void Spellbind::ApplyCrippleToAllEnemies() {
    QueueRecord({RecordStatus(Target::AOE, T::CRIPPLED, X)}, character.get());
}

const engine::MethodTable& Spellbind::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods())
            .Add("ApplyCrippleToAllEnemies", &Spellbind::ApplyCrippleToAllEnemies);
    return table;
}

void Aftershock::Start() {
    ListenTo(Event::ONMULTICAST, "GainSoulFlame");
}

// This deals no damage itself: it queues X stacks of SOULFLAME on SELF, and Soulflame's own
// handler turns those into damage at the end of the player's turn. With X at 2, two messages queue
// two records of 2.
void Aftershock::GainSoulFlame() {
    QueueRecord({RecordStatus(Target::SELF, T::SOULFLAME, X)}, character.get());
}

const engine::MethodTable& Aftershock::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(CharacterBuffDebuff::Methods()).Add("GainSoulFlame", &Aftershock::GainSoulFlame);
    return table;
}

}  // namespace mb
