/*
 * Chooses the intents of a family of enemies and adds the cards that some of them leave behind.
 * DecideNextIntention picks an intent by field name, using the previous attack, a flag or a
 * counter kept on the enemy, and moves that state on as it chooses. PlayAdditionalEffects then
 * checks which intent is being acted on and puts cards into the player's piles through the board.
 * Start overrides run the base Start first, then apply opening statuses or choose a first intent.
 */
#include "enemies/FixedCycleEnemies.hpp"

#include "cards/BuffDebuffType.hpp"
#include "combat/BoardManager.hpp"

namespace mb {
namespace {
// Compares the record itself, not its contents. The null test comes first so that an absent attack
// cannot match an absent intent.
bool Acting(const Enemy& enemy, std::string_view field) {
    return enemy.nextAttack && enemy.nextAttack == enemy.Intent(field);
}

// Adds nothing when there is no board. A caller adding several batches in one turn gives each its
// own index, as Djinn does with 0, 1 and 2.
void ToDiscard(const Enemy& enemy, std::string_view card, int count, int index) {
    if (BoardManager* board = BoardManager::instance.get())
        board->CreateNewCardAndShuffleToDiscard(enemy.CardOf(card), count, index);
}
}  // namespace

// With no previous attack it opens with ironWill; FrostGiant uses the same test but opens with
// powerAttack.
void FireGiant::DecideNextIntention() {
    Choose(!previousAttack || PreviousWas("powerAttack") ? "ironWill" : "powerAttack");
}

void FrostGiant::DecideNextIntention() {
    Choose(!previousAttack || PreviousWas("frostArmor") ? "powerAttack" : "frostArmor");
}

void KuoToa::DecideNextIntention() {
    Choose(isFirstTurn ? "empower" : "slash");
    isFirstTurn = false;
}

void LivingArmor::Start() {
    Enemy::Start();
    ApplyBuffDebuff(BuffDebuffType::VIBRANIUM, 5);
    ApplyBuffDebuff(BuffDebuffType::EXPLODE, 10);
    ApplyBuffDebuff(BuffDebuffType::CAUTION, 5);
    Choose("reap");
    UpdateIntention();
}

// The reap chosen in Start is not counted here: calls 1 to 9 give reap, call 10 gives interrupted,
// and later calls give reap again.
void LivingArmor::DecideNextIntention() {
    ++turnCount;
    Choose(turnCount == 10 ? "interrupted" : "reap");
}

void MadKobold::Start() {
    Enemy::Start();
    ApplyBuffDebuff(BuffDebuffType::GRUDGE, 1);
}

void MadKobold::DecideNextIntention() {
    Choose("bite");
}

void MageKobold::DecideNextIntention() {
    Choose(isCharged ? "fireBolt" : "chargeFireBolt");
    isCharged = !isCharged;
}

void SneakyKobold::DecideNextIntention() {
    Choose("stab");
}

void MasterTormentor::Start() {
    Enemy::Start();
    Choose("overPower");
    UpdateIntention();
}

void MasterTormentor::DecideNextIntention() {
    Choose("overPower");
}

void MasterTormentor::PlayAdditionalEffects() {
    if (Acting(*this, "overPower")) ToDiscard(*this, "injury", 1, 0);
}

void StoneGolem::DecideNextIntention() {
    const int t = turnCount++;
    if (t == 0) return Choose("chargeUp");
    if (t == 1) return Choose("heavySlam");
    static constexpr std::string_view cycle[] = {"slap", "rock", "throwStone", "fistOfFury"};
    // The first cycle turn is t = 2, where (2 + 1) % 4 = 3 gives fistOfFury; slap, rock and
    // throwStone follow at t = 3, 4 and 5.
    Choose(cycle[(t + 1) % 4]);
}

void StoneGolem::PlayAdditionalEffects() {
    // Fists stop adding pebbles once three are out; every thrown stone still adds one.
    if ((Acting(*this, "fistOfFury") && pebblesCount <= 2) || Acting(*this, "throwStone")) {
        ToDiscard(*this, "pebbles", 1, 0);
        // Counts pebbles added, and nothing here lowers it. Fists and throws at t = 2, 5 and 6
        // bring it to 3, the throw at t = 9 to 4, and the fists at t = 10 add none.
        ++pebblesCount;
    }
}

void Banshee::Start() {
    Enemy::Start();
    ApplyBuffDebuff(BuffDebuffType::EMPOWER, 2);
}

// Neither intent is chosen more than twice in a row: a counter at 2 forces the other one.
// Otherwise a roll of 0 or 1 gives forceNightmare and a higher one wail. Each choice clears the
// other counter, so both can never be 2 together.
void Banshee::DecideNextIntention() {
    bool wail;
    if (forceNightmareConsecutiveCounter == 2) {
        wail = true;
    } else if (wailConsecutiveCounter == 2) {
        wail = false;
    } else {
        const int a = Roll(0, 5);
        wail = a > 1;
    }
    if (wail) {
        Choose("wail");
        ++wailConsecutiveCounter;
        forceNightmareConsecutiveCounter = 0;
    } else {
        Choose("forceNightmare");
        ++forceNightmareConsecutiveCounter;
        wailConsecutiveCounter = 0;
    }
}

void Banshee::PlayAdditionalEffects() {
    if (!Acting(*this, "forceNightmare")) return;
    ToDiscard(*this, "deadWeight", 2, 0);
    // A second batch, so forceNightmare adds four cards: two to the discard pile and two to the
    // library.
    if (BoardManager* board = BoardManager::instance.get())
        board->CreateNewCardAndShuffleToLibrary(CardOf("deadWeight"), 2, 1);
}

void Demogorgon::Start() {
    Enemy::Start();
    ApplyBuffDebuff(BuffDebuffType::BARRIER, 1);
}

void Demogorgon::DecideNextIntention() {
    // The flag starts false, so gaze comes first and tentacleComb second.
    Choose(isFirstTurnAttacking ? "tentacleComb" : "gaze");
    isFirstTurnAttacking = !isFirstTurnAttacking;
}

void Demogorgon::PlayAdditionalEffects() {
    if (Acting(*this, "gaze")) ToDiscard(*this, "fazed", 1, 0);
}

void Djinn::DecideNextIntention() {
    // Rolls again when the pick has already been used twice running. With counters 0, 2, 0 a roll
    // of 50 picks harmfulWish and is refused; a roll of 20 picks whirlwindStrike and leaves 1, 0,
    // 0. At most one counter is above zero, so two picks are always open.
    for (;;) {
        const int a = Roll(1, 101);
        int* counters[] = {&whirlwindStrikeConsecutiveCounter, &harmfulWishConsecutiveCounter,
                           &massiveBlowConsecutiveCounter};
        const size_t pick = a < 36 ? 0 : a <= 70 ? 1 : 2;
        if (*counters[pick] == 2) continue;
        for (size_t i = 0; i < 3; ++i)
            *counters[i] = i == pick ? *counters[i] + 1 : 0;
        static constexpr std::string_view names[] = {"whirlwindStrike", "harmfulWish", "massiveBlow"};
        return Choose(names[pick]);
    }
}

void Djinn::PlayAdditionalEffects() {
    if (!Acting(*this, "harmfulWish")) return;
    // Three batches of three make nine cards.
    for (int i = 0; i < 3; ++i)
        ToDiscard(*this, "fazed", 3, i);
}

const std::vector<Enemy::Kind>& FixedCycleKinds() {
    static const std::vector<Enemy::Kind> kinds = {
        Enemy::Kind::Of<FireGiant>("FireGiant"),
        Enemy::Kind::Of<FrostGiant>("FrostGiant"),
        Enemy::Kind::Of<KuoToa>("KuoToa"),
        Enemy::Kind::Of<LivingArmor>("LivingArmor"),
        Enemy::Kind::Of<MadKobold>("MadKobold"),
        Enemy::Kind::Of<MageKobold>("MageKobold"),
        Enemy::Kind::Of<SneakyKobold>("SneakyKobold"),
        Enemy::Kind::Of<MasterTormentor>("MasterTormentor"),
        Enemy::Kind::Of<StoneGolem>("StoneGolem"),
        Enemy::Kind::Of<Banshee>("Banshee"),
        Enemy::Kind::Of<Demogorgon>("Demogorgon"),
        Enemy::Kind::Of<Djinn>("Djinn"),
    };
    return kinds;
}

}  // namespace mb
