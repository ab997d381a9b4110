#include "enemies/RandomPatternEnemies.hpp"

#include "cards/BuffDebuffType.hpp"
#include "combat/BoardManager.hpp"

namespace mb {
namespace {
// "prev is `other`, or (the counter is below its cap and the draw passes)": the draw is made
// only when the first two tests let it.
template <class Pass>
bool Favoured(Enemy& enemy, std::string_view other, int counter, int cap, int n, Pass pass) {
    if (enemy.PreviousWas(other)) return true;
    if (counter == cap) return false;
    const int draw = enemy.Roll(0, n);
    return pass(draw);
}

// The two-intent rule: the favoured intent adds to its run, the other one ends it.
template <class Pass>
void FavourOrBreak(Enemy& enemy, std::string_view favoured, std::string_view other, int& counter, int cap,
                   int n, Pass pass) {
    if (Favoured(enemy, other, counter, cap, n, pass)) {
        enemy.Choose(favoured);
        ++counter;
    } else {
        enemy.Choose(other);
        counter = 0;
    }
}
}  // namespace

void Aboleth::DecideNextIntention() {
    if (isFirstTurn) {
        isFirstTurn = false;
        Choose("intimidate");
        return;
    }
    for (;;) {
        const int a = Roll(0, 4);
        const std::string_view pick = a == 0 ? "mutate" : a <= 2 ? "diveAttack" : "multibite";
        if (!PreviousWas(pick)) return Choose(pick);
    }
}

void Beholder::DecideNextIntention() {
    if (isFirstTurn) {
        isFirstTurn = false;
        Choose("horrificGaze");
        return;
    }
    FavourOrBreak(*this, "beatDown", "sinisterLook", beatDownConsecutiveCounter, 3, 10,
                  [](int r) { return r > 2; });
}

void BloodMage::Start() {
    Enemy::Start();
    ApplyBuffDebuff(BuffDebuffType::LIFELINK, 0);
}

void BloodMage::DecideNextIntention() {
    if (PreviousWas("writhe")) {
        const int a = Roll(0, 7);
        return Choose(a < 3 ? "bloodSpikes" : "boilBlood");
    }
    const int a = Roll(0, 10);
    Choose(a < 3 ? "writhe" : a > 5 ? "boilBlood" : "bloodSpikes");
}

void BlueTormentor::DecideNextIntention() {
    FavourOrBreak(*this, "strike", "hook", strikeConsecutiveCounter, 2, 2, [](int r) { return r != 0; });
}

void CaveBat::DecideNextIntention() {
    FavourOrBreak(*this, "scratch", "sonicScream", sonicScreamConsecutiveCounter, 2, 4,
                  [](int r) { return r != 3; });
}

void Cleric::DecideNextIntention() {
    if (const BoardManager* board = BoardManager::instance.get()) {
        for (const engine::Ref<Enemy>& ally : board->enemyList) {
            if (!ally || ally->baseMaxHealth - ally->currentHealth < WOUNDED) continue;
            if (healConsecutiveCounter == 2) break;
            Choose("heal");
            ++healConsecutiveCounter;
            return;
        }
    }
    if (PreviousWas("prayerOfPower")) return Choose("holyShock");
    const int a = Roll(0, 5);
    Choose(a <= 1 ? "prayerOfPower" : "holyShock");
    healConsecutiveCounter = 0;
}

void Cultist::DecideNextIntention() {
    if (isFirstTurn) {
        isFirstTurn = false;
        Choose("jinx");
        return;
    }
    const int a = Roll(0, 2);
    if (alternate)
        Choose(a != 0 ? "siphon" : "feeblingBlow");
    else
        Choose(a != 0 ? "doubleStrike" : "reap");
    alternate = !alternate;
}

void Cyclops::Start() {
    Enemy::Start();
    ApplyBuffDebuff(BuffDebuffType::ENRAGE, 3);
}

void Cyclops::DecideNextIntention() {
    if (isFirstTurn) {
        isFirstTurn = false;
        Choose("innerPower");
        return;
    }
    bool smash = false;
    if (smashConsecutiveCounter != 3) {
        if (rockThrowConsecutiveCounter == 2) {
            smash = true;
        } else {
            const int a = Roll(0, 3);
            smash = a != 0;
        }
    }
    if (smash) {
        Choose("smash");
        ++smashConsecutiveCounter;
        rockThrowConsecutiveCounter = 0;
    } else {
        Choose("rockThrow");
        ++rockThrowConsecutiveCounter;
        smashConsecutiveCounter = 0;
    }
}

void GelatinousCube::DecideNextIntention() {
    FavourOrBreak(*this, "engulf", "enlarge", engulfConsecutiveCounter, 2, 4, [](int r) { return r < 3; });
}

void GreenWorm::DecideNextIntention() {
    FavourOrBreak(*this, "chomp", "spit", spitConsecutiveCounter, 2, 4, [](int r) { return r != 3; });
}

void Grick::DecideNextIntention() {
    if (isFirstTurn) {
        isFirstTurn = false;
        Choose("overload");
        return;
    }
    bool reap = false;
    if (reapConsecutiveCounter != 2) {
        if (tailStrikeConsecutiveCounter == 2) {
            reap = true;
        } else {
            const int a = Roll(0, 2);
            reap = a == 0;
        }
    }
    if (reap) {
        Choose("reap");
        ++reapConsecutiveCounter;
        tailStrikeConsecutiveCounter = 0;
    } else {
        Choose("tailStrike");
        ++tailStrikeConsecutiveCounter;
        reapConsecutiveCounter = 0;
    }
}

void Knight::DecideNextIntention() {
    const int a = Roll(1, 71);
    std::string_view pick;
    if (PreviousWas("knightDefense"))
        pick = a > 30 ? "longSlash" : "chop";
    else if (longSlashConsecutiveCounter == 2)
        pick = a > 35 ? "knightDefense" : "chop";
    else if (chopConsecutiveCounter == 2)
        pick = a > 35 ? "knightDefense" : "longSlash";
    else
        pick = a <= 28 ? "longSlash" : a <= 49 ? "chop" : "knightDefense";
    Choose(pick);
    if (pick == "longSlash") {
        ++longSlashConsecutiveCounter;
        chopConsecutiveCounter = 0;
    } else if (pick == "chop") {
        ++chopConsecutiveCounter;
        longSlashConsecutiveCounter = 0;
    } else {
        longSlashConsecutiveCounter = chopConsecutiveCounter = 0;
    }
}

void KubirohSmall::DecideNextIntention() {
    FavourOrBreak(*this, "headbutt", "sludge", headbuttConsecutiveCounter, 2, 2,
                  [](int r) { return r != 0; });
}

void Lich::DecideNextIntention() {
    if (isFirstTurn) {
        isFirstTurn = false;
        Choose("horrificGaze");
        return;
    }
    for (;;) {
        const int a = Roll(1, 100);
        const std::string_view pick = a < 36    ? "acidBolt"
                                      : a <= 70 ? "disintegrate"
                                      : a <= 90 ? "fingerOfDeath"
                                                : "blight";
        if (!PreviousWas(pick)) return Choose(pick);
    }
}

void Mushi::Start() {
    Enemy::Start();
    ApplyBuffDebuff(BuffDebuffType::INFECT, 2);
}

void Mushi::DecideNextIntention() {
    FavourOrBreak(*this, "headbutt", "sporeUp", headbuttConsecutiveCounter, 2, 5,
                  [](int r) { return r > 1; });
}

void Psiduck::DecideNextIntention() {
    if (isFirstRound) {
        isFirstRound = false;
        Choose("confuse");
        return;
    }
    bool tailWhip = false;
    if (tailWhipConsecutiveCounter != 2) {
        if (peckConsecutiveCounter == 2) {
            tailWhip = true;
        } else {
            const int a = Roll(0, 5);
            tailWhip = a <= 1;
        }
    }
    if (tailWhip) {
        Choose("tailWhip");
        ++tailWhipConsecutiveCounter;
        peckConsecutiveCounter = 0;
    } else {
        Choose("peck");
        ++peckConsecutiveCounter;
        tailWhipConsecutiveCounter = 0;
    }
}

void RedTormentor::DecideNextIntention() {
    FavourOrBreak(*this, "strike", "lash", strikeConsecutiveCounter, 2, 3, [](int r) { return r != 0; });
}

void RedWorm::DecideNextIntention() {
    FavourOrBreak(*this, "bite", "bloat", biteConsecutiveCounter, 2, 4, [](int r) { return r != 3; });
}

void Salamander::DecideNextIntention() {
    ++turnCount;
    if (turnCount > 3) return Choose("spearStrike");
    bool tail = false;
    if (tailConsecutiveCounter != 2) {
        if (weakeningBlowConsecutiveCounter == 2) {
            tail = true;
        } else {
            const int a = Roll(0, 2);
            tail = a == 0;
        }
    }
    if (tail) {
        Choose("tail");
        ++tailConsecutiveCounter;
        weakeningBlowConsecutiveCounter = 0;
    } else {
        Choose("weakeningBlow");
        ++weakeningBlowConsecutiveCounter;
        tailConsecutiveCounter = 0;
    }
}

void Vampire::Start() {
    Enemy::Start();
    ApplyBuffDebuff(BuffDebuffType::VAMPIRIC, 0);
}

void Vampire::DecideNextIntention() {
    const int a = Roll(1, 71);
    std::string_view pick;
    if (PreviousWas("suck"))
        pick = a > 40 ? "quickBlows" : "vampiricStrike";
    else if (quickBlowsConsecutiveCounter == 2)
        pick = a <= 35 ? "suck" : "vampiricStrike";
    else if (vampiricStrikeConsecutiveCounter == 2)
        pick = a > 35 ? "quickBlows" : "suck";
    else
        pick = a <= 28 ? "quickBlows" : a <= 49 ? "vampiricStrike" : "suck";
    Choose(pick);
    if (pick == "quickBlows") {
        ++quickBlowsConsecutiveCounter;
        vampiricStrikeConsecutiveCounter = 0;
    } else if (pick == "vampiricStrike") {
        ++vampiricStrikeConsecutiveCounter;
        quickBlowsConsecutiveCounter = 0;
    } else {
        quickBlowsConsecutiveCounter = vampiricStrikeConsecutiveCounter = 0;
    }
}

void WarlockKobold::DecideNextIntention() {
    if (isFirstTurn) {
        isFirstTurn = false;
        Choose("slice");
        ++sliceCounter;
        return;
    }
    bool curse = sliceCounter == 4;
    if (!curse && !PreviousWas("curseOfWeakness")) {
        const int a = Roll(0, 5);
        curse = a == 0;
    }
    if (curse) {
        Choose("curseOfWeakness");
        sliceCounter = 0;
    } else {
        Choose("slice");
        ++sliceCounter;
    }
}

const std::vector<Enemy::Kind>& RandomPatternKinds() {
    static const std::vector<Enemy::Kind> kinds = {
        Enemy::Kind::Of<Aboleth>("Aboleth"),
        Enemy::Kind::Of<Beholder>("Beholder"),
        Enemy::Kind::Of<BloodMage>("BloodMage"),
        Enemy::Kind::Of<BlueTormentor>("BlueTormentor"),
        Enemy::Kind::Of<CaveBat>("CaveBat"),
        Enemy::Kind::Of<Cleric>("Cleric"),
        Enemy::Kind::Of<Cultist>("Cultist"),
        Enemy::Kind::Of<Cyclops>("Cyclops"),
        Enemy::Kind::Of<GelatinousCube>("GelatinousCube"),
        Enemy::Kind::Of<GreenWorm>("GreenWorm"),
        Enemy::Kind::Of<Grick>("Grick"),
        Enemy::Kind::Of<Knight>("Knight"),
        Enemy::Kind::Of<KubirohSmall>("KubirohSmall"),
        Enemy::Kind::Of<Lich>("Lich"),
        Enemy::Kind::Of<Mushi>("Mushi"),
        Enemy::Kind::Of<Psiduck>("Psiduck"),
        Enemy::Kind::Of<RedTormentor>("RedTormentor"),
        Enemy::Kind::Of<RedWorm>("RedWorm"),
        Enemy::Kind::Of<Salamander>("Salamander"),
        Enemy::Kind::Of<Vampire>("Vampire"),
        Enemy::Kind::Of<WarlockKobold>("WarlockKobold"),
    };
    return kinds;
}

}  // namespace mb
