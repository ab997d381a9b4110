/*
 * Runs enemies that bring others into the fight, together with some of those they bring. A
 * summoner picks its summoning intent in DecideNextIntention, usually after checking how many
 * enemies are listed or whether its earlier minions still exist, and creates the minions in
 * PlayAdditionalEffects when that intent is acted. A shared helper places each minion beside its
 * summoner and marks it as one. The references kept to minions turn empty once those are gone,
 * which is what makes a new summoning possible.
 */
#include "enemies/SummonerEnemies.hpp"

#include <algorithm>

#include "cards/BuffDebuffType.hpp"
#include "combat/BoardManager.hpp"
#include "enemies/EnemyTemplate.hpp"
#include "engine/ui/RectTransform.hpp"

namespace mb {
namespace {
bool Acting(const Enemy& enemy, std::string_view field) {
    return enemy.nextAttack && enemy.nextAttack == enemy.Intent(field);
}

// A minion of `summoner` from the template `name`, beside the summoner by `xOffset` pixels.
Enemy& Summon(Enemy& summoner, std::string_view name, float xOffset) {
    const auto* place = summoner.GetComponent<engine::RectTransform>();
    const engine::Vec2 at = (place ? place->anchoredPosition() : engine::Vec2{}) + engine::Vec2{xOffset, 0};
    Enemy& minion = EnemyTemplate::Get(name)->Create(summoner.gameObject().parent(), at);
    minion.StartFadeIn();
    // Ties the minion to this summoner by id; the status applied next marks it as a minion.
    minion.summonerId = summoner.id;
    minion.ApplyBuffDebuff(BuffDebuffType::MINION, 0);
    return minion;
}

float X(const Enemy& enemy) {
    const auto* place = enemy.GetComponent<engine::RectTransform>();
    return place ? place->anchoredPosition().x : 0;
}

size_t ListedEnemies() {
    const BoardManager* board = BoardManager::instance.get();
    return board ? board->enemyList.size() : 0;
}

// Forgets the minions that are gone (dead and faded), then the first `count` slots, in slot order,
// where none of the rest stands; a slot beyond the free ones stays 0.
std::vector<float> FreeSlots(const Enemy& summoner, std::vector<engine::Ref<Enemy>>& minions,
                             const std::vector<float>& slots, size_t count) {
    // Must run before the search, which reads the position of every minion left in the list.
    std::erase_if(minions, [](const engine::Ref<Enemy>& m) { return !m; });
    std::vector<float> free;
    for (const float slot : slots) {
        if (free.size() == count) break;
        const float at = X(summoner) + slot;
        // Exact comparison of floats works because Summon placed the minion with this same
        // addition; it holds as long as neither of the two has moved.
        if (std::none_of(minions.begin(), minions.end(),
                         [at](const engine::Ref<Enemy>& m) { return X(*m) == at; }))
            free.push_back(slot);
    }
    free.resize(count, 0);
    return free;
}
}  // namespace

const std::vector<Enemy::Kind>& SummonerKinds() {
    static const std::vector<Enemy::Kind> kinds = {
        Enemy::Kind::Of<KnifeJuggler>("KnifeJuggler"), Enemy::Kind::Of<Knife>("Knife"),
        Enemy::Kind::Of<KoboldLeader>("KoboldLeader"), Enemy::Kind::Of<Skeletor>("Skeletor"),
        Enemy::Kind::Of<Skeleton>("Skeleton"),         Enemy::Kind::Of<Treant>("Treant"),
        Enemy::Kind::Of<Saproling>("Saproling"),       Enemy::Kind::Of<VampireLord>("VampireLord")};
    return kinds;
}

void KnifeJuggler::DecideNextIntention() {
    // Draws again until the result is allowed, so the number of draws varies. It can always end:
    // each throw clears the other's count, so both can't stand at 2 together.
    for (;;) {
        const int a = Roll(0, 3);
        if (a == 1 && doubleArcConsecutiveCounter != 2) {
            ++doubleArcConsecutiveCounter;
            knifeThrowConsecutiveCounter = 0;
            return Choose("doubleArc");
        }
        if (a == 2 && knifeThrowConsecutiveCounter != 2) {
            ++knifeThrowConsecutiveCounter;
            doubleArcConsecutiveCounter = 0;
            return Choose("knifeThrow");
        }
        if (a == 0 && !PreviousWas("juggle") && ListedEnemies() <= 3) return Choose("juggle");
    }
}

void KnifeJuggler::PlayAdditionalEffects() {
    if (!Acting(*this, "juggle")) return;
    // The list always has exactly the requested length, so front is valid even when each slot is
    // taken; the knife then gets offset 0.
    const float slot = FreeSlots(*this, knifeRefs, availableSlots, 1).front();
    knifeRefs.emplace_back(&Summon(*this, knife, slot));
}

void Knife::DecideNextIntention() {
    // Two cuts in a row force a thrust and two thrusts force a cut, in both cases without drawing.
    const bool thrust = cutConsecutiveCounter == 2 || (thrustConsecutiveCounter != 2 && Roll(0, 2) != 0);
    (thrust ? thrustConsecutiveCounter : cutConsecutiveCounter) += 1;
    (thrust ? cutConsecutiveCounter : thrustConsecutiveCounter) = 0;
    Choose(thrust ? "thrust" : "cut");
}

void Knife::PlayAdditionalEffects() {
    if (!Acting(*this, "cut")) return;
    if (BoardManager* board = BoardManager::instance.get())
        board->CreateNewCardAndShuffleToDiscard(CardOf("fazed"), 1, 0);
}

void KoboldLeader::DecideNextIntention() {
    const bool few = ListedEnemies() < 3;
    // Drawn whether or not there are few enemies, so each decision uses exactly one random number.
    const int a = Roll(0, 4);
    if (few) return Choose(a != 0 ? "summonKobold" : "shank");
    Choose(a != 0 ? "shank" : "rally");
}

void KoboldLeader::PlayAdditionalEffects() {
    if (!Acting(*this, "summonKobold") || kobolds.empty()) return;
    // The slots are worked out once, before either new kobold exists, so the two get different
    // places while two are free.
    for (const float slot : FreeSlots(*this, koboldRefs, availableSlots, 2)) {
        // The result is used directly as an index, which relies on Roll leaving out its upper
        // bound.
        const std::string& name = kobolds[static_cast<size_t>(Roll(0, static_cast<int>(kobolds.size())))];
        koboldRefs.emplace_back(&Summon(*this, name, slot));
    }
}

void Skeletor::DecideNextIntention() {
    const int n = ++turnCount;
    const auto pick = [this](std::string_view field) {
        fireballConsecutiveCounter = 0;
        Choose(field);
    };
    // The opening summoning is exempt, as n is 2 on the decision after it. Later ones are followed
    // by powerWordKill, even if both skeletons are already gone.
    if (n > 2 && PreviousWas("summonSkeleton")) return pick("powerWordKill");
    // One surviving skeleton is enough to prevent a new summoning, so acting it never overwrites a
    // reference to a living one.
    if (n == 1 || (!skeleton1 && !skeleton2)) return pick("summonSkeleton");
    if (fireballConsecutiveCounter == 2) return pick(Roll(0, 2) != 0 ? "overhaul" : "feeblemind");
    const int b = Roll(0, 4);
    if (b == 1) {
        if (!PreviousWas("overhaul")) return pick("overhaul");
        return pick(Roll(0, 3) != 0 ? "fireball" : "feeblemind");
    }
    if (b >= 2) {
        ++fireballConsecutiveCounter;
        // Chosen without pick, which would clear the count just raised.
        return Choose("fireball");
    }
    if (!PreviousWas("feeblemind")) return pick("feeblemind");
    pick(Roll(0, 3) != 0 ? "fireball" : "overhaul");
}

void Skeletor::PlayAdditionalEffects() {
    if (!Acting(*this, "summonSkeleton")) return;
    skeleton1 = engine::Ref<Enemy>(&Summon(*this, "Skeleton", splitXOffSet));
    skeleton2 = engine::Ref<Enemy>(&Summon(*this, "Skeleton", -splitXOffSet));
}

void Skeleton::Start() {
    Enemy::Start();
    // Sets and shows an intent right away, so a skeleton that joins in the middle of a fight does
    // not wait for a decision.
    Choose("slash");
    UpdateIntention();
}

void Skeleton::DecideNextIntention() {
    Choose("slash");
}

void Treant::DecideNextIntention() {
    const int t = turnCount++;
    if (t == 0) return Choose("awakenNature");
    static constexpr std::string_view cycle[] = {"slam", "entangle", "branchAttack"};
    // Decision 1 gives index 2, branchAttack; then slam and entangle follow, and the cycle
    // repeats.
    Choose(cycle[(t + 1) % 3]);
}

void Treant::PlayAdditionalEffects() {
    if (!Acting(*this, "awakenNature")) return;
    for (const bool first : {true, false}) {
        // The cast to a reference throws std::bad_cast if the template creates another class, so
        // the template must stay a Saproling.
        auto& saproling =
            dynamic_cast<Saproling&>(Summon(*this, "Saproling", first ? splitXOffSet : -splitXOffSet));
        // Makes the pair differ: the one on the positive side opens with stealPower, the other
        // with stealToughness.
        saproling.isStartingWithStealStrength = first;
        saproling.treant = engine::Ref<Enemy>(this);
    }
}

void Saproling::DecideNextIntention() {
    if (isFirstTurn) {
        isFirstTurn = false;
        return Choose(isStartingWithStealStrength ? "stealPower" : "stealToughness");
    }
    // Two leafAttacks in a row force support and two supports force leafAttack, both without
    // drawing; otherwise a draw of 0 or 1 gives support.
    if (supportConsecutiveCounter != 2 && (leafAttackConsecutiveCounter == 2 || Roll(0, 5) <= 1)) {
        ++supportConsecutiveCounter;
        leafAttackConsecutiveCounter = 0;
        return Choose("support");
    }
    ++leafAttackConsecutiveCounter;
    supportConsecutiveCounter = 0;
    Choose("leafAttack");
}

void Saproling::PlayAdditionalEffects() {
    Enemy* tree = treant.get();
    // All of the extras benefit the treant, so none remain once it is gone.
    if (tree == nullptr) return;
    if (Acting(*this, "stealPower")) tree->ApplyBuffDebuff(BuffDebuffType::POWER, 1);
    if (Acting(*this, "stealToughness")) tree->ApplyBuffDebuff(BuffDebuffType::TOUGHNESS, 1);
    if (Acting(*this, "support")) tree->GainArmor(SUPPORT_ARMOR);
}

// A vampire that died is only gone once it has faded.
void VampireLord::DecideNextIntention() {
    if (!vampireRef) {
        isFirstTurn = false;
        quickStrikeConsecutiveCounter = 0;
        return Choose("summonVampire");
    }
    // After drink a quickStrike follows without a draw, and three in a row force drink. Otherwise
    // a 3 or more strikes again.
    if (quickStrikeConsecutiveCounter != 3 && (PreviousWas("drink") || Roll(0, 10) > 2)) {
        ++quickStrikeConsecutiveCounter;
        return Choose("quickStrike");
    }
    quickStrikeConsecutiveCounter = 0;
    Choose("drink");
}

// The vampire joins at once; it chooses its first intent when the enemy turn ends.
void VampireLord::PlayAdditionalEffects() {
    if (!Acting(*this, "summonVampire")) return;
    Enemy& vampire = Summon(*this, "Vampire", -360);
    vampireRef = engine::Ref<Enemy>(&vampire);
    vampire.Initialize(false);
}

}  // namespace mb
