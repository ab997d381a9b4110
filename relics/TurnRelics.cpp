/*
 * Implements relics that react to combat events by queueing card effects or statuses. Start()
 * subscribes handlers by name, and Methods() maps the same names to member functions on top of the
 * base relic's table, so the two strings have to change together. When an event fires, the handler
 * reads the player, the enemies or its own counters, decides whether to act, and passes records to
 * the effect queue. A few relics also keep flags that one handler sets and another reads, so the
 * order of their events matters. Counts kept in X are not reset at a fight start here and run on
 * from one fight to the next.
 */
#include "relics/TurnRelics.hpp"

#include <string>
#include <vector>

#include "combat/BoardManager.hpp"
#include "combat/EffectQueue.hpp"
#include "combat/Encounter.hpp"
#include "combat/NamedCardEffects.hpp"
#include "combat/PlayerManager.hpp"
#include "core/RandomManager.hpp"
#include "enemies/Enemy.hpp"
#include "relics/Curse.hpp"
#include "statuses/CharacterBuffDebuff.hpp"

namespace mb {

namespace {

using T = BuffDebuffType;
using Target = CardEffect::TargetType;

// May be null, so callers that read the player's fields test the pointer first.
PlayerManager* Player() {
    return PlayerManager::instance.get();
}

// Current health over the base maximum, without relic, curse or fight terms.
float HealthRatio(const Character& character) {
    // Both sides are cast because integer division would drop the fraction: 30 of 80 gives 0.375,
    // not 0. A base maximum of 0 or less yields 0, which also avoids dividing by zero.
    return character.baseMaxHealth > 0
               ? static_cast<float>(character.currentHealth) / static_cast<float>(character.baseMaxHealth)
               : 0.0f;
}

// The limit itself counts: with a limit of 0.4, 32 of 80 passes and 33 of 80 (0.4125) does not.
// Without a player the answer is false, so the relics that ask do nothing.
bool PlayerRatioAtMost(float limit) {
    const PlayerManager* player = Player();
    return player != nullptr && HealthRatio(*player) <= limit;
}

// Copies the board's enemies into a new list of plain pointers, leaving out empty references, so
// callers can loop without a null test. The pointers own nothing and are meant for use at once. No
// board gives an empty list.
std::vector<Enemy*> Enemies() {
    std::vector<Enemy*> out;
    if (const BoardManager* board = BoardManager::instance.get())
        for (const engine::Ref<Enemy>& enemy : board->enemyList)
            if (Enemy* e = enemy.get()) out.push_back(e);
    return out;
}

// The player's curse stacks; 0 without curses (or without a player).
int CurseStacks() {
    const PlayerManager* player = Player();
    return player != nullptr && !player->curses.empty() ? Curse::CurseStacks(player->curses) : 0;
}

}  // namespace

void Bandaid::Start() {
    // Uses ENDOFCOMBAT2, a different event from the ENDOFCOMBAT that RedPotion answers.
    ListenTo(Event::ENDOFCOMBAT2, "Heal");
}

void Bandaid::Heal() {
    QueueRecord({RecordEffect(Target::SELF, Effect::HEAL, 5)});
}

void Buckler::Start() {
    ListenTo(Event::STARTOFCOMBAT, "GainArmor");
}

void Buckler::GainArmor() {
    QueueRecord({RecordEffect(Target::SELF, Effect::ARMOR, 12)});
}

void Capacitor::Start() {
    ListenTo(Event::STARTOFCOMBAT, "FirstTurn");
    ListenTo(Event::STARTOFPLAYERTURN, "StartOfPlayerTurn");
    ListenTo(Event::ONABILITYCARDPLAYED, "AbilityCardPlayed");
}

// Marks the coming turn as the first of the fight. StartOfPlayerTurn reads and clears the mark, so
// this has to run before it.
void Capacitor::FirstTurn() {
    isFirstTurn = true;
}

void Capacitor::StartOfPlayerTurn() {
    // Both flags are tested before they are reset below, because isAbilityCardPlayed still
    // describes the previous turn here. Turn 1 pays nothing as isFirstTurn is set; if no ability
    // card is played in it, turn 2 pays 1 energy; an ability card in turn 2 means nothing in turn
    // 3.
    if (!isAbilityCardPlayed && !isFirstTurn)
        QueueRecord({RecordEffect(Target::SELF, Effect::GAINENERGY, 1)});
    StartBlink();
    // Opens a new record for the turn now starting. It also clears a flag left from the last turn
    // of an earlier fight, which the first-turn test has just kept from mattering.
    isAbilityCardPlayed = false;
    isFirstTurn = false;
}

void Capacitor::AbilityCardPlayed() {
    isAbilityCardPlayed = true;
    EndBlink();
}

void Mandrake::Start() {
    ListenTo(Event::STARTOFCOMBAT, "ApplyFeebleToAllEnemies");
}

void Mandrake::ApplyFeebleToAllEnemies() {
    QueueRecord({RecordStatus(Target::AOE, T::FEEBLE, 1)});
}

void TrickstersSleeve::Start() {
    ListenTo(Event::STARTOFCOMBAT, "DrawCards");
}

void TrickstersSleeve::DrawCards() {
    // The last argument, 3, accounts for the three cards; ExchangeToken leaves it out and draws
    // one.
    QueueRecord({RecordEffect(Target::SELF, Effect::DRAWCARD, 1, 3)});
}

void SpikedShield::Start() {
    ListenTo(Event::STARTOFCOMBAT, "GainThorn");
}

void SpikedShield::GainThorn() {
    QueueRecord({RecordStatus(Target::SELF, T::THORN, 3)});
}

// Arm() puts X back to 0, so a relic gained with 3 begins a normal count once this first arming is
// over.
void Spring::Initialize() {
    if (X == 3) Arm();
}

void Spring::Start() {
    ListenTo(Event::STARTOFENEMYTURN, "IncrementX");
    ListenTo(Event::EARLYONCARDUSE, "CheckCosts");
}

// Counts enemy turns through X: 0 becomes 1, 1 becomes 2, and the third turn finds 2 and arms,
// which sets X to 0 again. The arming therefore comes round every third enemy turn.
void Spring::IncrementX() {
    if (X == 2) {
        Arm();
        // Returns before CheckCosts, which would otherwise see isProcced set and cancel the arming
        // in the same call.
        return;
    }
    X += 1;
    // Ends an arming left over from the previous enemy turn, for the case that the player used no
    // card in between.
    CheckCosts();
}

// Shared end of an arming, reached by the first card use or by the next enemy turn, whichever
// comes first. Clearing isProcced makes later calls return at once, so costs are reverted once per
// arming.
void Spring::CheckCosts() {
    if (!isProcced) return;
    Proc();
    if (BoardManager* board = BoardManager::instance.get()) board->RevertEnergyCostsAtHand();
    EndBlink();
    isProcced = false;
}

// Resets the count and opens the armed state that CheckCosts closes. Both Initialize and
// IncrementX come through here, so the counter, the blink and isProcced change together.
void Spring::Arm() {
    X = 0;
    Proc();
    StartBlink();
    isProcced = true;
}

void PocketWatch::Start() {
    ListenTo(Event::STARTOFCOMBAT, "GainToughness");
}

void PocketWatch::GainToughness() {
    QueueRecord({RecordStatus(Target::SELF, T::TOUGHNESS, 1)});
}

void Moss::Start() {
    ListenTo(Event::STARTOFPLAYERTURN, "StartOfPlayerTurn");
    ListenTo(Event::ONARMORCARDPLAYED, "ArmorCardPlayed");
    ListenTo(Event::ENDOFPLAYERTURN0, "GainBlock");
}

// Clears the flag for the new turn; without this, one armour card would stop the block in later
// turns too.
void Moss::StartOfPlayerTurn() {
    isArmorCardPlayed = false;
    StartBlink();
}

void Moss::ArmorCardPlayed() {
    isArmorCardPlayed = true;
    EndBlink();
}

// Reads the flag at the turn's end, when the player's plays are known. The blink is ended in
// either case, since without an armour card nothing else has stopped it.
void Moss::GainBlock() {
    if (!isArmorCardPlayed) QueueRecord({RecordEffect(Target::SELF, Effect::ARMOR, 5)});
    EndBlink();
}

void Arrowhead::Start() {
    ListenTo(Event::STARTOFCOMBAT, "GainPower");
}

void Arrowhead::GainPower() {
    QueueRecord({RecordStatus(Target::SELF, T::POWER, 1)});
}

void ExchangeToken::Start() {
    ListenTo(Event::STARTOFPLAYERTURN, "DrawCard");
}

void ExchangeToken::DrawCard() {
    QueueRecord({RecordEffect(Target::SELF, Effect::DRAWCARD, 1)});
}

void RedPotion::Start() {
    ListenTo(Event::ENDOFCOMBAT, "Heal");
}

// Health is checked when the event fires, not when the queued heal applies. With a base maximum of
// 80, the heal needs 32 health or less.
void RedPotion::Heal() {
    if (PlayerRatioAtMost(0.4f)) QueueRecord({RecordEffect(Target::SELF, Effect::HEAL, 15)});
}

void Kiwi::Start() {
    ListenTo(Event::STARTOFCOMBAT, "Heal");
}

// The player test comes first, so the encounter is not looked up without a player. The cast drops
// the fraction: a base maximum of 75 gives 18.75 and heals 18.
void Kiwi::Heal() {
    const PlayerManager* player = Player();
    if (player == nullptr || !Encounter::Current().IsBossFight()) return;
    QueueRecord({RecordEffect(Target::SELF, Effect::HEAL, static_cast<int>(player->baseMaxHealth * 0.25f))});
}

void SpikedMace::Start() {
    ListenTo(Event::STARTOFPLAYERTURN, "ApplyExposed");
}

// Queues a separate record for each enemy that qualifies, with the enemy passed along as the
// picked target. The limit is 0.33, so 33 of 100 qualifies, while 20 of 60, about 0.333, does not.
void SpikedMace::ApplyExposed() {
    for (Enemy* enemy : Enemies())
        if (HealthRatio(*enemy) <= 0.33f)
            QueueRecord({RecordStatus(Target::PICKEDTARGET, T::EXPOSED, 1)}, enemy);
}

void RunicCube::Start() {
    ListenTo(Event::STARTOFPLAYERTURN, "GainPower");
}

void RunicCube::GainPower() {
    const PlayerManager* player = Player();
    // The division is on whole numbers, so the result is 1 from the base maximum up to just below
    // twice it: with 80, health of 79 gives 0, 80 to 159 gives 1, and 160 gives 2. The test for a
    // maximum above 0 has to stand before it.
    if (player == nullptr || player->baseMaxHealth <= 0 || player->currentHealth / player->baseMaxHealth != 1)
        return;
    QueueRecord({RecordStatus(Target::SELF, T::POWER, 1)});
}

void ValyrianShield::Start() {
    ListenTo(Event::STARTOFPLAYERTURN, "IncrementX");
}

// Starting from 0, four turns raise X to 4 and the fifth resets it and grants the status. A fight
// that ends at X = 3 leaves the next one two turns from the reward.
void ValyrianShield::IncrementX() {
    if (X != 4) {
        X += 1;
        return;
    }
    X = 0;
    QueueRecord({RecordStatus(Target::SELF, T::INVINCIBLE, 1)});
}

void Gasoline::Start() {
    ListenTo(Event::PLAYERTURNPROCS, "PlayerTurn");
}

void Gasoline::PlayerTurn() {
    // Queued on PLAYERTURNPROCS rather than STARTOFPLAYERTURN, because the random pick needs the
    // turn's cards in hand.
    QueueRecord({RecordEffect(Target::SELF, Effect::DEPLETERANDOM, 1)});
}

void BrokenWand::Start() {
    ListenTo(Event::STARTOFCOMBAT, "GiveBarrierToAllEnemies");
}

void BrokenWand::GiveBarrierToAllEnemies() {
    QueueRecord({RecordStatus(Target::AOE, T::BARRIER, 1)});
}

void PhantomRing::Start() {
    ListenTo(Event::ENDOFPLAYERTURN, "ChekcHealth");
}

// Nothing remembers an earlier grant, so each turn that ends at or below the limit queues another
// 2 Power. With a base maximum of 80, that means 20 health or less.
void PhantomRing::ChekcHealth() {
    if (PlayerRatioAtMost(0.25f)) QueueRecord({RecordStatus(Target::SELF, T::POWER, 2)});
}

void PurplePill::Start() {
    ListenTo(Event::STARTOFCOMBAT, "ApplyConfuseToPlayer");
}

// Joins the fight start's own group: no flash, no wait.
void PurplePill::ApplyConfuseToPlayer() {
    EffectQueue::Current().ResolveEffects({RecordStatus(Target::SELF, T::DISORIENT, 0)}, nullptr, nullptr,
                                          false, nullptr, "", false, false);
}

void CursedRing::Start() {
    ListenTo(Event::STARTOFPLAYERTURN2, "GainPower");
}

void CursedRing::GainPower() {
    // Both records go into one call, with the Power listed ahead of the damage.
    QueueRecord({RecordStatus(Target::SELF, T::POWER, 1), RecordEffect(Target::SELF, Effect::DAMAGE, 2)});
}

void MagicLamb::Start() {
    ListenTo(Event::STARTOFPLAYERTURN, "DrawRandomPassive");
}

void MagicLamb::DrawRandomPassive() {
    QueueCustomEffect(NamedCardEffects::MAGIC_LAMB);
}

void Steroid::Start() {
    ListenTo(Event::STARTOFCOMBAT, "GainPower");
    ListenTo(Event::ENDOFPLAYERTURN, "LosePower");
}

void Steroid::GainPower() {
    // Rearms LosePower for this fight; the flag is still true from the previous one.
    isPowerReduced = false;
    QueueRecord({RecordStatus(Target::SELF, T::POWER, 4)});
}

// Takes back the 4 Power at the first turn end and uses the flag to skip later ones. Without it,
// every turn end would subtract another 4.
void Steroid::LosePower() {
    if (isPowerReduced) return;
    isPowerReduced = true;
    QueueRecord({RecordStatus(Target::SELF, T::POWER, -4)});
}

void LionAmulet::Start() {
    ListenTo(Event::STARTOFCOMBAT, "ReducePowerOfAllEnemies");
}

void LionAmulet::ReducePowerOfAllEnemies() {
    QueueRecord({RecordStatus(Target::AOE, T::POWER, -1)});
}

void HexBag::Start() {
    ListenTo(Event::STARTOFCOMBAT, "GainPower");
}

void HexBag::GainPower() {
    // With no stacks nothing is queued, so the relic does not flash for an empty effect.
    if (const int stacks = CurseStacks(); stacks != 0)
        QueueRecord({RecordStatus(Target::SELF, T::POWER, stacks)});
}

void AlhazredsRing::Start() {
    ListenTo(Event::STARTOFCOMBAT, "GainPower");
}

// Despite the method's name, the status given is Toughness, sized by the same curse count that
// HexBag turns into Power.
void AlhazredsRing::GainPower() {
    if (const int stacks = CurseStacks(); stacks != 0)
        QueueRecord({RecordStatus(Target::SELF, T::TOUGHNESS, stacks)});
}

void SoulJar::Start() {
    ListenTo(Event::STARTOFCOMBAT, "GainShoulShard");
}

void SoulJar::GainShoulShard() {
    QueueRecord({RecordStatus(Target::SELF, T::SOULSHARD, 5)});
}

void TableLeg::Start() {
    ListenTo(Event::STARTOFCOMBAT, "ApplyPainToAllEnemies");
}

void TableLeg::ApplyPainToAllEnemies() {
    QueueRecord({RecordStatus(Target::AOE, T::PAIN, 9)});
}

void BarbedWire::Start() {
    ListenTo(Event::STARTOFPLAYERTURN, "ApplyVulnerable");
}

void BarbedWire::ApplyVulnerable() {
    // The pointer is tested before X is read, for enemies that have no Pain. The comparison is
    // strict: 9 Pain, the amount TableLeg gives, is not enough, and 10 is.
    for (Enemy* enemy : Enemies())
        if (const CharacterBuffDebuff* pain = enemy->GetBuffDebuffFromType(T::PAIN); pain && pain->X > 9)
            QueueRecord({RecordStatus(Target::PICKEDTARGET, T::FEEBLE, 1)}, enemy);
}

void AngelStatue::Start() {
    ListenTo(Event::STARTOFCOMBAT, "GainInvincible");
}

void AngelStatue::GainInvincible() {
    // The status queued is Sacrifice, whatever the handler's name suggests.
    QueueRecord({RecordStatus(Target::SELF, T::SACRIFICE, 10)});
}

void SacredBone::Start() {
    ListenTo(Event::STARTOFCOMBAT, "GainRandomAura");
}

void SacredBone::GainRandomAura() {
    std::vector<T> candidates = {T::AVENGERAURA, T::ENERGYAURA, T::HEALAURA,
                                 T::HOLYAURA,    T::MIGHTAURA,  T::WISDOMAURA};
    RandomManager* streams = RandomManager::instance.get();
    for (int i = 0; i < 2; ++i) {
        // The bound shrinks with the list, from 6 to 5, and must be exclusive for the index to
        // stay valid. Drawing from the Combat stream keeps the pick with the fight's other random
        // results. Without a random manager both picks are 0, giving the Avenger and then the
        // Energy aura.
        const int pick = streams ? streams->Range(0, static_cast<int>(candidates.size()),
                                                  RandomManager::RandomType::Combat)
                                 : 0;
        QueueRecord({RecordStatus(Target::SELF, candidates[static_cast<size_t>(pick)], 1)});
        // Removing the pick keeps the second aura different from the first. If 2 is drawn twice,
        // the first is the Heal aura and the second the Holy aura, which has moved into its place.
        candidates.erase(candidates.begin() + pick);
    }
}

// Extends a copy of the base table, so names added here do not reach other relics. The static is
// built at the first call and then shared by all instances of the class; the other Methods() below
// follow the same pattern.
const engine::MethodTable& Bandaid::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Relic::Methods()).Add("Heal", &Bandaid::Heal);
    return table;
}

const engine::MethodTable& Buckler::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Relic::Methods()).Add("GainArmor", &Buckler::GainArmor);
    return table;
}

const engine::MethodTable& Capacitor::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(Relic::Methods())
                                                 .Add("FirstTurn", &Capacitor::FirstTurn)
                                                 .Add("StartOfPlayerTurn", &Capacitor::StartOfPlayerTurn)
                                                 .Add("AbilityCardPlayed", &Capacitor::AbilityCardPlayed);
    return table;
}

const engine::MethodTable& Mandrake::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Relic::Methods())
            .Add("ApplyFeebleToAllEnemies", &Mandrake::ApplyFeebleToAllEnemies);
    return table;
}

const engine::MethodTable& TrickstersSleeve::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Relic::Methods()).Add("DrawCards", &TrickstersSleeve::DrawCards);
    return table;
}

const engine::MethodTable& SpikedShield::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Relic::Methods()).Add("GainThorn", &SpikedShield::GainThorn);
    return table;
}

// Arm is left out because it is called directly and never subscribed by name.
const engine::MethodTable& Spring::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(Relic::Methods())
                                                 .Add("IncrementX", &Spring::IncrementX)
                                                 .Add("CheckCosts", &Spring::CheckCosts);
    return table;
}

const engine::MethodTable& PocketWatch::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Relic::Methods()).Add("GainToughness", &PocketWatch::GainToughness);
    return table;
}

const engine::MethodTable& Moss::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(Relic::Methods())
                                                 .Add("StartOfPlayerTurn", &Moss::StartOfPlayerTurn)
                                                 .Add("ArmorCardPlayed", &Moss::ArmorCardPlayed)
                                                 .Add("GainBlock", &Moss::GainBlock);
    return table;
}

const engine::MethodTable& Arrowhead::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Relic::Methods()).Add("GainPower", &Arrowhead::GainPower);
    return table;
}

const engine::MethodTable& ExchangeToken::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Relic::Methods()).Add("DrawCard", &ExchangeToken::DrawCard);
    return table;
}

const engine::MethodTable& RedPotion::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Relic::Methods()).Add("Heal", &RedPotion::Heal);
    return table;
}

const engine::MethodTable& Kiwi::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(Relic::Methods()).Add("Heal", &Kiwi::Heal);
    return table;
}

const engine::MethodTable& SpikedMace::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Relic::Methods()).Add("ApplyExposed", &SpikedMace::ApplyExposed);
    return table;
}

const engine::MethodTable& RunicCube::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Relic::Methods()).Add("GainPower", &RunicCube::GainPower);
    return table;
}

const engine::MethodTable& ValyrianShield::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Relic::Methods()).Add("IncrementX", &ValyrianShield::IncrementX);
    return table;
}

const engine::MethodTable& Gasoline::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Relic::Methods()).Add("PlayerTurn", &Gasoline::PlayerTurn);
    return table;
}

const engine::MethodTable& BrokenWand::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Relic::Methods())
            .Add("GiveBarrierToAllEnemies", &BrokenWand::GiveBarrierToAllEnemies);
    return table;
}

// The key repeats the spelling used in Start(); correcting one alone would break the match.
const engine::MethodTable& PhantomRing::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Relic::Methods()).Add("ChekcHealth", &PhantomRing::ChekcHealth);
    return table;
}

const engine::MethodTable& PurplePill::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Relic::Methods()).Add("ApplyConfuseToPlayer", &PurplePill::ApplyConfuseToPlayer);
    return table;
}

const engine::MethodTable& CursedRing::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Relic::Methods()).Add("GainPower", &CursedRing::GainPower);
    return table;
}

const engine::MethodTable& MagicLamb::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Relic::Methods()).Add("DrawRandomPassive", &MagicLamb::DrawRandomPassive);
    return table;
}

const engine::MethodTable& Steroid::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(Relic::Methods())
                                                 .Add("GainPower", &Steroid::GainPower)
                                                 .Add("LosePower", &Steroid::LosePower);
    return table;
}

const engine::MethodTable& LionAmulet::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Relic::Methods())
            .Add("ReducePowerOfAllEnemies", &LionAmulet::ReducePowerOfAllEnemies);
    return table;
}

const engine::MethodTable& HexBag::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Relic::Methods()).Add("GainPower", &HexBag::GainPower);
    return table;
}

// Several relics register the name GainPower; each class has its own table, so the names do not
// clash.
const engine::MethodTable& AlhazredsRing::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Relic::Methods()).Add("GainPower", &AlhazredsRing::GainPower);
    return table;
}

const engine::MethodTable& SoulJar::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Relic::Methods()).Add("GainShoulShard", &SoulJar::GainShoulShard);
    return table;
}

const engine::MethodTable& TableLeg::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Relic::Methods()).Add("ApplyPainToAllEnemies", &TableLeg::ApplyPainToAllEnemies);
    return table;
}

const engine::MethodTable& BarbedWire::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Relic::Methods()).Add("ApplyVulnerable", &BarbedWire::ApplyVulnerable);
    return table;
}

const engine::MethodTable& AngelStatue::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Relic::Methods()).Add("GainInvincible", &AngelStatue::GainInvincible);
    return table;
}

const engine::MethodTable& SacredBone::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Relic::Methods()).Add("GainRandomAura", &SacredBone::GainRandomAura);
    return table;
}

}  // namespace mb
