#include "enemies/SummonerEnemies.hpp"

#include "cards/BuffDebuffType.hpp"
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
    minion.summonerId = summoner.id;
    minion.ApplyBuffDebuff(BuffDebuffType::MINION, 0);
    return minion;
}
}  // namespace

const std::vector<Enemy::Kind>& SummonerKinds() {
    static const std::vector<Enemy::Kind> kinds = {
        Enemy::Kind::Of<Skeletor>("Skeletor"), Enemy::Kind::Of<Skeleton>("Skeleton"),
        Enemy::Kind::Of<Treant>("Treant"), Enemy::Kind::Of<Saproling>("Saproling"),
        Enemy::Kind::Of<VampireLord>("VampireLord")};
    return kinds;
}

void Skeletor::DecideNextIntention() {
    const int n = ++turnCount;
    const auto pick = [this](std::string_view field) {
        fireballConsecutiveCounter = 0;
        Choose(field);
    };
    if (n > 2 && PreviousWas("summonSkeleton")) return pick("powerWordKill");
    if (n == 1 || (!skeleton1 && !skeleton2)) return pick("summonSkeleton");
    if (fireballConsecutiveCounter == 2) return pick(Roll(0, 2) != 0 ? "overhaul" : "feeblemind");
    const int b = Roll(0, 4);
    if (b == 1) {
        if (!PreviousWas("overhaul")) return pick("overhaul");
        return pick(Roll(0, 3) != 0 ? "fireball" : "feeblemind");
    }
    if (b >= 2) {
        ++fireballConsecutiveCounter;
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
    Choose(cycle[(t + 1) % 3]);
}

void Treant::PlayAdditionalEffects() {
    if (!Acting(*this, "awakenNature")) return;
    for (const bool first : {true, false}) {
        auto& saproling =
            dynamic_cast<Saproling&>(Summon(*this, "Saproling", first ? splitXOffSet : -splitXOffSet));
        saproling.isStartingWithStealStrength = first;
        saproling.treant = engine::Ref<Enemy>(this);
    }
}

void Saproling::DecideNextIntention() {
    if (isFirstTurn) {
        isFirstTurn = false;
        return Choose(isStartingWithStealStrength ? "stealPower" : "stealToughness");
    }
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
