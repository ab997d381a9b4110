/*
 * Relics that react to combat events. Each one's Start registers handlers by name with the
 * ObserverManager, and its Methods maps those names to member functions, so a name must be spelled
 * alike in both. A handler checks or counts what happened and then acts, either by putting effect
 * records or a named effect on the EffectQueue, or by changing the player or the board directly.
 * Counters and flags live in the relic object and carry over from one event to the next until a
 * handler resets them.
 */
#include "relics/CardEventRelics.hpp"

#include <memory>
#include <string>
#include <vector>

#include "cards/CardEffect.hpp"
#include "combat/BoardManager.hpp"
#include "combat/Character.hpp"
#include "combat/EffectQueue.hpp"
#include "combat/NamedCardEffects.hpp"
#include "combat/PlayerManager.hpp"
#include "core/FightView.hpp"
#include "core/ObserverManager.hpp"
#include "relics/Curse.hpp"
#include "statuses/CharacterBuffDebuff.hpp"

namespace mb {

namespace {

using Event = ObserverManager::EventType;
using Target = CardEffect::TargetType;
using Effect = CardEffect::EffectType;
using T = BuffDebuffType;
using Records = std::vector<std::shared_ptr<CardEffect>>;

// Null when there is no PlayerManager, so handlers that read from the player test the result
// first.
PlayerManager* Player() {
    return PlayerManager::instance.get();
}

// Uses the event's key without a character id, so a handler that cares whom the event is about has
// to check that itself, as ChainWhip does.
void Listen(Relic& relic, Event event, const char* methodName) {
    ObserverManager::GetInstance().AddObserver(ObserverManager::Key(event), methodName, &relic.gameObject());
}

// Only the events about the player reach the handler.
void ListenForPlayer(Relic& relic, Event event, const char* methodName) {
    const PlayerManager* player = Player();
    // The key is built from the player's id, so the player must exist by the time the relic's
    // Start runs. Otherwise the handler is not registered, and nothing here tries again.
    if (player == nullptr) return;
    ObserverManager::GetInstance().AddObserver(ObserverManager::Key(event, player->id), methodName,
                                               &relic.gameObject());
}

// The number is stored as text, so 3 becomes "3". A repeat count of 1 applies the record once;
// Draw overrides it.
std::shared_ptr<CardEffect> Record(Target target, Effect effectType, int value) {
    auto effect = std::make_shared<CardEffect>();
    effect->targetType = target;
    effect->effectType = effectType;
    effect->value = std::to_string(value);
    effect->repeatAmount = 1;
    return effect;
}

// The value is the number of stacks, and it may be negative: DarkOrb passes -1 to lower power.
std::shared_ptr<CardEffect> Status(Target target, T type, int value) {
    auto effect = Record(target, Effect::BUFFDEBUFF, value);
    effect->buffDebuffType = type;
    return effect;
}

// The drawn cards keep their own cost.
std::shared_ptr<CardEffect> Draw(int cards) {
    // The number of cards travels in repeatAmount and not in value: Draw(2) is a record with value
    // "0" repeated twice.
    auto effect = Record(Target::SELF, Effect::DRAWCARD, 0);
    effect->repeatAmount = cards;
    effect->cardDrawEnergyCost = -1;
    return effect;
}

// At the head of the queue, the icon flashing before the records apply.
void Queue(Relic& relic, const Records& effects, Character* target = nullptr,
           const char* callback = Relic::PROC) {
    // The callback is the name of a method on the relic, so whatever is passed must be in that
    // relic's method table. The target stays null unless the handler has a particular character in
    // mind.
    EffectQueue::Current().ResolveEffects(effects, target, nullptr, true, &relic, callback, false, false);
}

// For effects that plain records cannot express: only the name is queued, and what it does is
// defined under that name elsewhere.
void QueueCustom(Relic& relic, std::string_view name) {
    EffectQueue::Current().ResolveCustomEffect(std::string(name), &relic, Relic::PROC, false);
}

// Counts one more; on the count's last step the counter restarts and the caller acts.
bool CountTo(int& X, int last) {
    // The test comes before the increment, so the call that fires is number last + 1. With last =
    // 3, three calls raise X to 1, 2 and 3, and the fourth sets it to 0 and returns true.
    if (X >= last) {
        X = 0;
        return true;
    }
    ++X;
    return false;
}

}  // namespace

void Mirror::Start() {
    Listen(*this, Event::ONATTACKCARDUSE, "IncrementX");
}

// A count that already stands at 9 means the next attack card is the one that counts, so the blink
// has to be started again.
void Mirror::Initialize() {
    if (X == 9) StartBlink();
}

// Works in rounds of ten attack cards. The first eight only count, the ninth starts the blink and
// leaves X at 9, and the tenth sets mirrorUsed, stops the blink and returns X to 0. Nothing is
// queued here; the flag on the board is the whole result. The round restarts even when there is no
// board to take it.
void Mirror::IncrementX() {
    if (X >= 9) {
        if (BoardManager* board = BoardManager::instance.get()) board->mirrorUsed = true;
        X = 0;
        EndBlink();
        return;
    }
    if (X == 8) StartBlink();
    ++X;
}

// The table is built once, on the first call, from a copy of Relic's own table, so that the names
// registered there, which the queue's callback may need, stay reachable next to the relic's
// handlers. The other relics here follow the same pattern.
const engine::MethodTable& Mirror::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Relic::Methods()).Add("IncrementX", &Mirror::IncrementX);
    return table;
}

void Bloodstone::Start() {
    Listen(*this, Event::ONENEMYDEATH, "GainMana");
}

// One enemy death queues a single batch in this order: 1 energy, one card, 1 health.
void Bloodstone::GainMana() {
    Queue(*this,
          {Record(Target::SELF, Effect::GAINENERGY, 1), Draw(1), Record(Target::SELF, Effect::HEAL, 1)});
}

const engine::MethodTable& Bloodstone::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Relic::Methods()).Add("GainMana", &Bloodstone::GainMana);
    return table;
}

// The two resets mean that abilities only add up within one turn and that no count is carried into
// the next fight.
void Kama::Start() {
    Listen(*this, Event::ONABILITYCARDPLAYED, "IncrementX");
    Listen(*this, Event::STARTOFENEMYTURN, "ResetX");
    Listen(*this, Event::ENDOFCOMBAT, "ResetX");
}

void Kama::IncrementX() {
    // The fourth ability since the last reset gives 1 Toughness, and the count then starts again
    // from 0.
    if (CountTo(X, 3)) Queue(*this, {Status(Target::SELF, T::TOUGHNESS, 1)});
}

void Kama::ResetX() {
    X = 0;
}

const engine::MethodTable& Kama::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(Relic::Methods())
                                                 .Add("IncrementX", &Kama::IncrementX)
                                                 .Add("ResetX", &Kama::ResetX);
    return table;
}

void InfinityGauntlet::Start() {
    Listen(*this, Event::ONPASSIVECARDUSE, "MakeRandomCard0Cost");
}

// The board is changed at once and not through the queue, so Proc is called by hand. Without a
// board the relic does not react at all.
void InfinityGauntlet::MakeRandomCard0Cost() {
    BoardManager* board = BoardManager::instance.get();
    if (board == nullptr) return;
    Proc();
    board->SetEnergyCosts0RandomCardAtHand();
}

const engine::MethodTable& InfinityGauntlet::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Relic::Methods())
            .Add("MakeRandomCard0Cost", &InfinityGauntlet::MakeRandomCard0Cost);
    return table;
}

// Only damage events keyed to the player's id are counted, while the reset listens to the general
// turn event.
void Rapier::Start() {
    ListenForPlayer(*this, Event::DIRECTDAMAGEGIVEN, "IncrementX");
    Listen(*this, Event::PLAYERTURNPROCS, "ResetX");
}

void Rapier::IncrementX() {
    // With a last step of 2, every third hit since the reset gives 3 armor.
    if (CountTo(X, 2)) Queue(*this, {Record(Target::SELF, Effect::ARMOR, 3)});
}

void Rapier::ResetX() {
    X = 0;
}

const engine::MethodTable& Rapier::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(Relic::Methods())
                                                 .Add("IncrementX", &Rapier::IncrementX)
                                                 .Add("ResetX", &Rapier::ResetX);
    return table;
}

void Cogwheel::Start() {
    Listen(*this, Event::ONATTACKCARDUSE, "GainCaution");
}

// The status given is READINESS, 2 stacks for each attack card, with no counter and no limit per
// turn.
void Cogwheel::GainCaution() {
    Queue(*this, {Status(Target::SELF, T::READINESS, 2)});
}

const engine::MethodTable& Cogwheel::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Relic::Methods()).Add("GainCaution", &Cogwheel::GainCaution);
    return table;
}

// The count restarts with each player turn, so attacks from different turns do not add up.
void Katana::Start() {
    Listen(*this, Event::ONATTACKCARDUSE, "IncrementX");
    Listen(*this, Event::STARTOFPLAYERTURN, "ResetX");
}

void Katana::IncrementX() {
    // Fires on the fourth attack of a turn and again on the eighth, for 1 Power each time.
    if (CountTo(X, 3)) Queue(*this, {Status(Target::SELF, T::POWER, 1)});
}

void Katana::ResetX() {
    X = 0;
}

const engine::MethodTable& Katana::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(Relic::Methods())
                                                 .Add("IncrementX", &Katana::IncrementX)
                                                 .Add("ResetX", &Katana::ResetX);
    return table;
}

void Shredder::Start() {
    Listen(*this, Event::ONCARDDEPLETED, "DealDamage");
}

// Each depleted card queues its own 3 damage, so several depleted together give several separate
// hits on RANDOM targets.
void Shredder::DealDamage() {
    Queue(*this, {Record(Target::RANDOM, Effect::DAMAGE, 3)});
}

const engine::MethodTable& Shredder::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Relic::Methods()).Add("DealDamage", &Shredder::DealDamage);
    return table;
}

void Coal::Start() {
    // The name is matched as text, so its spelling here has to change together with the one in
    // Methods.
    Listen(*this, Event::ONCARDDEPLETED, "DrawRandomAblityCard");
}

void Coal::DrawRandomAblityCard() {
    QueueCustom(*this, NamedCardEffects::COAL);
}

const engine::MethodTable& Coal::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Relic::Methods()).Add("DrawRandomAblityCard", &Coal::DrawRandomAblityCard);
    return table;
}

// There is no reset handler, so the count runs on across turns: two attacks in one turn and three
// in the next make the five that give 1 energy.
void Sansetsukon::Start() {
    Listen(*this, Event::ONATTACKCARDUSE, "IncrementX");
}

void Sansetsukon::IncrementX() {
    if (CountTo(X, 4)) Queue(*this, {Record(Target::SELF, Effect::GAINENERGY, 1)});
}

const engine::MethodTable& Sansetsukon::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Relic::Methods()).Add("IncrementX", &Sansetsukon::IncrementX);
    return table;
}

void FidgetSpinner::Start() {
    Listen(*this, Event::ONCARDUSE, "CheckHand");
}

// The played card is still in the hand until its exit record: one card left is the last one.
void FidgetSpinner::CheckHand() {
    // With two cards in hand, playing one still reads 2 and does nothing; playing the other reads
    // 1 and draws two.
    if (FightView::Current().HandSize() == 1) Queue(*this, {Draw(2)});
}

const engine::MethodTable& FidgetSpinner::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Relic::Methods()).Add("CheckHand", &FidgetSpinner::CheckHand);
    return table;
}

// Three handlers each record one kind of card, and the turn start clears all the flags, so the
// three kinds have to be played within the same turn, in whatever order.
void Vitamins::Start() {
    Listen(*this, Event::STARTOFPLAYERTURN, "Reset");
    Listen(*this, Event::ONPASSIVECARDUSE, "PassiveCardUsed");
    Listen(*this, Event::ONABILITYCARDPLAYED, "AbilityCardUsed");
    Listen(*this, Event::ONATTACKCARDUSE, "AttackCardUsed");
}

void Vitamins::Reset() {
    isAttackCardPlayed = isAbilityCardPlayed = isPassiveCardPlayed = isProcced = false;
}

void Vitamins::PassiveCardUsed() {
    isPassiveCardPlayed = true;
    ProcIfAllPlayed();
}

void Vitamins::AbilityCardUsed() {
    isAbilityCardPlayed = true;
    ProcIfAllPlayed();
}

void Vitamins::AttackCardUsed() {
    isAttackCardPlayed = true;
    ProcIfAllPlayed();
}

// Called after every recorded card. It passes only when all three kinds are marked, and isProcced
// then blocks it until Reset, so further cards in the same turn do not fire it twice.
void Vitamins::ProcIfAllPlayed() {
    if (!isAttackCardPlayed || !isAbilityCardPlayed || !isPassiveCardPlayed || isProcced) return;
    isProcced = true;
    QueueCustom(*this, NamedCardEffects::VITAMINS);
}

const engine::MethodTable& Vitamins::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(Relic::Methods())
                                                 .Add("Reset", &Vitamins::Reset)
                                                 .Add("PassiveCardUsed", &Vitamins::PassiveCardUsed)
                                                 .Add("AbilityCardUsed", &Vitamins::AbilityCardUsed)
                                                 .Add("AttackCardUsed", &Vitamins::AttackCardUsed);
    return table;
}

void TinfoilHat::Start() {
    ListenForPlayer(*this, Event::HPDAMAGETAKEN, "DrawCard");
}

void TinfoilHat::DrawCard() {
    // Health can be lost outside a fight too, where there is no hand to draw into, so the draw is
    // queued only while a fight exists.
    if (FightView::Current().Exists()) Queue(*this, {Draw(1)});
}

const engine::MethodTable& TinfoilHat::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Relic::Methods()).Add("DrawCard", &TinfoilHat::DrawCard);
    return table;
}

// The combat start clears the state, and each player turn start adds one to turnCounter, which is
// therefore 1 during the first turn and 2 or more afterwards.
void Necronomicon::Start() {
    Listen(*this, Event::STARTOFPLAYERTURN, "IncrementCounter");
    Listen(*this, Event::ONPASSIVECARDUSE, "CheckProc");
    Listen(*this, Event::STARTOFCOMBAT, "ResetProc");
}

void Necronomicon::IncrementCounter() {
    ++turnCounter;
}

// The card's own records, not the working copy's, which the play may have changed.
void Necronomicon::CheckProc() {
    // Lets through only the first passive card, and only while the counter is at most 1.
    if (turnCounter > 1 || isProccedThisCombat) return;
    const BoardManager* board = BoardManager::instance.get();
    if (board == nullptr || board->lastCardPlayed == nullptr) return;
    // Set only once a last played card has been found, so a call without one does not use up the
    // fight's single repeat.
    isProccedThisCombat = true;
    Records effects;
    // Each record is copied into a new object, so whatever the queue does to these leaves the
    // card's own records alone. Empty entries are skipped.
    for (const std::shared_ptr<CardEffect>& effect : board->lastCardPlayed->effects)
        if (effect) effects.push_back(std::make_shared<CardEffect>(*effect));
    Queue(*this, effects);
}

void Necronomicon::ResetProc() {
    turnCounter = 0;
    isProccedThisCombat = false;
}

const engine::MethodTable& Necronomicon::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(Relic::Methods())
                                                 .Add("IncrementCounter", &Necronomicon::IncrementCounter)
                                                 .Add("CheckProc", &Necronomicon::CheckProc)
                                                 .Add("ResetProc", &Necronomicon::ResetProc);
    return table;
}

void RitualCandle::Start() {
    Listen(*this, Event::ONCARDDEPLETED, "CheckCurse");
}

// Does nothing while the player has no curse stacks. Otherwise each depleted card costs the player
// 1 health through a SELF damage record and draws one card in the same batch.
void RitualCandle::CheckCurse() {
    const PlayerManager* player = Player();
    if (player == nullptr || Curse::CurseStacks(player->curses) == 0) return;
    Queue(*this, {Record(Target::SELF, Effect::DAMAGE, 1), Draw(1)});
}

const engine::MethodTable& RitualCandle::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Relic::Methods()).Add("CheckCurse", &RitualCandle::CheckCurse);
    return table;
}

void Soulstone::Start() {
    Listen(*this, Event::ONNONMINIONENEMYDEATH, "GainMaxHp");
}

void Soulstone::GainMaxHp() {
    PlayerManager* player = Player();
    if (player == nullptr) return;
    // The maximum goes up before the heal, so that a player at full health has room for it: 50 of
    // 50 becomes 51 of 51. Both changes are made directly, so Proc is called by hand.
    player->baseMaxHealth += 1;
    player->Heal(1);
    Proc();
}

const engine::MethodTable& Soulstone::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Relic::Methods()).Add("GainMaxHp", &Soulstone::GainMaxHp);
    return table;
}

void DarkOrb::Start() {
    Listen(*this, Event::ONDEMONICPROC, "InflictRandomDebuff");
}

// A drawn Power lowers every enemy's power instead of raising it.
void DarkOrb::InflictRandomDebuff() {
    const BoardManager* board = BoardManager::instance.get();
    if (board == nullptr) return;
    // Drawn once and stored, because the type decides the sign as well as the status. The same
    // debuff goes to all enemies through one AOE record.
    const T type = board->GetRandomDebuff();
    Queue(*this, {Status(Target::AOE, type, type == T::POWER ? -1 : 1)});
}

const engine::MethodTable& DarkOrb::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Relic::Methods()).Add("InflictRandomDebuff", &DarkOrb::InflictRandomDebuff);
    return table;
}

void GoatHorn::Start() {
    Listen(*this, Event::ONDEMONICPROC, "InflictDisease");
}

void GoatHorn::InflictDisease() {
    // One record of 3 stacks, so they all land on the same RANDOM target and are not spread out.
    Queue(*this, {Status(Target::RANDOM, T::DISEASE, 3)});
}

const engine::MethodTable& GoatHorn::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Relic::Methods()).Add("InflictDisease", &GoatHorn::InflictDisease);
    return table;
}

void Patogen::Start() {
    Listen(*this, Event::ONENEMYDEATH, "TransferDiseases");
}

// The stacks are read now: the dying enemy may be gone when the record resolves.
void Patogen::TransferDiseases(Character* dyingEnemy) {
    if (dyingEnemy == nullptr) return;
    const CharacterBuffDebuff* disease = dyingEnemy->GetBuffDebuffFromType(T::DISEASE);
    if (disease == nullptr) return;
    Queue(*this, {Status(Target::RANDOM, T::DISEASE, disease->X)});
}

const engine::MethodTable& Patogen::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Relic::Methods()).Add("TransferDiseases", &Patogen::TransferDiseases);
    return table;
}

void ChainWhip::Start() {
    Listen(*this, Event::DIRECTDAMAGETAKEN, "InflictCrippled");
}

// The event is heard for every character, so the player is filtered out here. The damaged
// character is passed along to the queue, since a PICKEDTARGET record needs to be told whom it
// means.
void ChainWhip::InflictCrippled(Character* target) {
    if (target == nullptr || target == Player()) return;
    Queue(*this, {Status(Target::PICKEDTARGET, T::CRIPPLED, 1)}, target);
}

const engine::MethodTable& ChainWhip::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Relic::Methods()).Add("InflictCrippled", &ChainWhip::InflictCrippled);
    return table;
}

void BlackCat::Start() {
    Listen(*this, Event::ONCARDUSE, "IncrementCounter");
}

// Fires on every second card: the first leaves X at 1 and returns, the second makes it 2, takes 2
// off and gives 1 Demonic. There is no reset, so an odd card counts towards the next turn.
void BlackCat::IncrementCounter() {
    ++X;
    if (X <= 1) return;
    X -= 2;
    Queue(*this, {Status(Target::SELF, T::DEMONIC, 1)});
}

const engine::MethodTable& BlackCat::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Relic::Methods()).Add("IncrementCounter", &BlackCat::IncrementCounter);
    return table;
}

void VoodooDoll::Start() {
    Listen(*this, Event::ONMULTICAST, "IncrementX");
}

// A count that already stands at 2 means the relic is armed, so both signs of that, the blink and
// the player's flag, are set again.
void VoodooDoll::Initialize() {
    if (X != 2) return;
    StartBlink();
    if (PlayerManager* player = Player()) player->voodooDollUsed = true;
}

// Armed at 2: the card resolution casts the next multicast card once more and clears the flag;
// that card's copy leaving play starts the count again.
void VoodooDoll::IncrementX() {
    // Over three events X goes 0, 1, 2 and back to 0. The second event arms the relic, and the
    // third only ends the blink and restarts the count.
    if (X >= 2) {
        X = 0;
        EndBlink();
        return;
    }
    if (X == 1) {
        StartBlink();
        if (PlayerManager* player = Player()) player->voodooDollUsed = true;
    }
    ++X;
}

const engine::MethodTable& VoodooDoll::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Relic::Methods()).Add("IncrementX", &VoodooDoll::IncrementX);
    return table;
}

void BookOfPrayers::Start() {
    Listen(*this, Event::ONCARDDISCARD, "GainSacrifice");
}

// Discards by cards during the turn do not count; the turn end's do, without a flash or a wait.
void BookOfPrayers::GainSacrifice() {
    if (FightView::Current().IsPlayerTurn()) return;
    // Passes "Empty" in place of the usual PROC callback, which is why Methods has to list Empty
    // as well.
    Queue(*this, {Status(Target::SELF, T::SACRIFICE, 2)}, nullptr, "Empty");
}

const engine::MethodTable& BookOfPrayers::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(Relic::Methods())
                                                 .Add("GainSacrifice", &BookOfPrayers::GainSacrifice)
                                                 .Add("Empty", &BookOfPrayers::Empty);
    return table;
}

void Cross::Start() {
    ListenForPlayer(*this, Event::DIRECTDAMAGETAKEN, "GainHolyPower");
}

void Cross::GainHolyPower() {
    const PlayerManager* player = Player();
    if (player == nullptr) return;
    // Health is read when the event arrives, not when the queued record resolves.
    const int maxHealth = player->GetMaxHealth();
    // Guards the division below against a maximum of zero.
    if (maxHealth <= 0) return;
    // The casts are needed, as whole-number division would give 0 for all health below the
    // maximum. Exactly half counts: 25 of 50 gives Holy Power, 26 of 50 does not.
    if (static_cast<float>(player->currentHealth) / static_cast<float>(maxHealth) <= 0.5f)
        Queue(*this, {Status(Target::SELF, T::HOLYPOWER, 1)});
}

const engine::MethodTable& Cross::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Relic::Methods()).Add("GainHolyPower", &Cross::GainHolyPower);
    return table;
}

void HolyWater::Start() {
    ListenForPlayer(*this, Event::ONHOLYPOWERGAINED, "Heal");
}

// Heals by all the Holy Power held at this moment, not by the amount just gained: with 3 stacks on
// the player, a gain of 1 among them heals 3. If the status is not there, a heal of 0 is still
// queued.
void HolyWater::Heal() {
    const PlayerManager* player = Player();
    if (player == nullptr) return;
    const CharacterBuffDebuff* holyPower = player->GetBuffDebuffFromType(T::HOLYPOWER);
    Queue(*this, {Record(Target::SELF, Effect::HEAL, holyPower ? holyPower->X : 0)});
}

const engine::MethodTable& HolyWater::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Relic::Methods()).Add("Heal", &HolyWater::Heal);
    return table;
}

void GabrielsPendant::Start() {
    Listen(*this, Event::ONARCHANGELSBLESSINGGAINED, "GainInvincible");
}

// Each event gives one stack, whatever the size of the blessing, as the handler takes no amount.
void GabrielsPendant::GainInvincible() {
    Queue(*this, {Status(Target::SELF, T::INVINCIBLE, 1)});
}

const engine::MethodTable& GabrielsPendant::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Relic::Methods()).Add("GainInvincible", &GabrielsPendant::GainInvincible);
    return table;
}

void BookOfCreation::Start() {
    ListenForPlayer(*this, Event::ONHEALGAINED, "GainEnergy");
}

// The blessing only has to be present; its stacks are not read. Each heal event during it gives 1
// energy, whatever the amount healed.
void BookOfCreation::GainEnergy() {
    const PlayerManager* player = Player();
    if (player && player->GetBuffDebuffFromType(T::ARCHANGELSBLESSING) != nullptr)
        Queue(*this, {Record(Target::SELF, Effect::GAINENERGY, 1)});
}

const engine::MethodTable& BookOfCreation::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Relic::Methods()).Add("GainEnergy", &BookOfCreation::GainEnergy);
    return table;
}

}  // namespace mb
