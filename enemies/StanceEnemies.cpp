/*
 * Runs enemies whose choice of intent depends on a mode flag kept in the object. The flags change
 * from outside the normal decision, through a health loss or a status calling a registered method,
 * or inside it, when a certain intent is chosen or acted. DecideNextIntention then branches on the
 * flag and uses counters to walk a fixed cycle or to limit repeats. Methods that change a mode in
 * the middle of a turn also overwrite the current intent, so the old pattern's action is not
 * carried out.
 */
#include "enemies/StanceEnemies.hpp"

#include "cards/BuffDebuffType.hpp"
#include "engine/media/Skeleton.hpp"

namespace mb {
namespace {
bool Acting(const Enemy& enemy, std::string_view field) {
    return enemy.nextAttack && enemy.nextAttack == enemy.Intent(field);
}

// The idle name is read during this call, not when the first animation ends, so callers must
// change their mode flag beforehand or the old mode's idle is queued.
void PlayOnceThenIdle(Enemy& enemy, const std::string& animation) {
    if (engine::Skeleton* skeleton = enemy.skeletalAnimation.get()) {
        skeleton->SetAnimation(0, animation, false);
        skeleton->AddAnimation(0, enemy.GetIdleAnimString(), true);
    }
}

void Loop(Enemy& enemy, const std::string& animation) {
    if (engine::Skeleton* skeleton = enemy.skeletalAnimation.get())
        skeleton->SetAnimation(0, animation, true);
}

// The casts matter: as integers, 79 of 200 would give 0. A maximum of zero or less yields 0
// instead of a division.
float HealthShare(const Character& c) {
    return c.baseMaxHealth > 0 ? static_cast<float>(c.currentHealth) / static_cast<float>(c.baseMaxHealth)
                               : 0;
}
}  // namespace

const std::vector<Enemy::Kind>& StanceKinds() {
    static const std::vector<Enemy::Kind> kinds = {
        Enemy::Kind::Of<DragonTurtle>("DragonTurtle"), Enemy::Kind::Of<Pangolin>("Pangolin"),
        Enemy::Kind::Of<FallenPaladin>("FallenPaladin"), Enemy::Kind::Of<WitchDoctor>("WitchDoctor"),
        Enemy::Kind::Of<Fluffy>("Fluffy")};
    return kinds;
}

void DragonTurtle::Start() {
    Enemy::Start();
    ApplyBuffDebuff(BuffDebuffType::SWITCHSTANCE, switchStanceX);
}

void DragonTurtle::DecideNextIntention() {
    if (isOffenseModeOn) {
        static constexpr std::string_view cycle[] = {"turtlePower", "stretch", "savageBite", "steamBreathe",
                                                     "thornsAttack"};
        // The counter is raised before use, so a fresh stance starts at index 1 with stretch, and
        // turtlePower comes on the fifth decision.
        return Choose(cycle[++offenseModeTurnCount % 5]);
    }
    static constexpr std::string_view defense[] = {"rollAttack", "trample", "twinClaw", "switchOffenseMode"};
    const int t = defenseModeTurnCount++;
    // The fourth decision picks switchOffenseMode, and acting it leads back to the other cycle.
    // Beyond that the chosen intent would stay unchanged.
    if (t < 4) Choose(defense[t]);
}

void DragonTurtle::PlayAdditionalEffects() {
    if (!Acting(*this, "switchOffenseMode")) return;
    SwitchOffenseMode();
    // Raised before it is applied, so the stances hold 45, 90, 135 and so on.
    switchStanceX += STANCE_STEP;
    ApplyBuffDebuff(BuffDebuffType::SWITCHSTANCE, switchStanceX);
}

void DragonTurtle::LoseHealth(int damage, Character* character, bool isDirect, bool isLifeLink) {
    Enemy::LoseHealth(damage, character, isDirect, isLifeLink);
    // Only a living turtle in offence wears down the status; damage taken in defence does not
    // count towards the next stance.
    if (currentHealth > 0 && isOffenseModeOn) SendToStatus(BuffDebuffType::SWITCHSTANCE, "DecreaseX", damage);
}

void DragonTurtle::SwitchDefenseMode() {
    isOffenseModeOn = false;
    Choose("interrupted");
    UpdateIntention();
    // The next decision therefore starts the defence cycle at rollAttack, after the turn spent on
    // interrupted.
    defenseModeTurnCount = 0;
    PlayOnceThenIdle(*this, "TransitionToDefensive");
}

void DragonTurtle::SwitchOffenseMode() {
    offenseModeTurnCount = 0;
    isOffenseModeOn = true;
    Loop(*this, GetIdleAnimString());
}

const engine::MethodTable& DragonTurtle::Methods() const {
    // Copies the base table once and adds this class's entry. The string is what a status calls
    // by, so renaming the method must leave both sides agreeing.
    static const engine::MethodTable table =
        engine::MethodTable(Enemy::Methods()).Add("SwitchDefenseMode", &DragonTurtle::SwitchDefenseMode);
    return table;
}

void Pangolin::Start() {
    Enemy::Start();
    ApplyBuffDebuff(BuffDebuffType::HARDSHELL, 4);
}

void Pangolin::DecideNextIntention() {
    if (!isHardShellOn) {
        furySwipesConsecutiveCounter = 0;
        if (PreviousWas("bite")) {
            // The shell counts as on from the moment toughen is chosen, so the following decision
            // already uses the shelled pattern below.
            isHardShellOn = true;
            return Choose("toughen");
        }
        return Choose("bite");
    }
    // A random draw happens only in the open case: two swipes in a row force scaledSkin, and
    // scaledSkin is always followed by furySwipes, both without drawing.
    if (furySwipesConsecutiveCounter != 2 && (PreviousWas("scaledSkin") || Roll(0, 3) != 0)) {
        ++furySwipesConsecutiveCounter;
        return Choose("furySwipes");
    }
    furySwipesConsecutiveCounter = 0;
    Choose("scaledSkin");
}

void Pangolin::GetInterrupted() {
    // With the flag off and interrupted as the last intent, the next decisions are bite and then
    // toughen, which closes the shell again.
    isHardShellOn = false;
    Choose("interrupted");
    UpdateIntention();
    Loop(*this, "IdleFaint");
}

const engine::MethodTable& Pangolin::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Enemy::Methods()).Add("GetInterrupted", &Pangolin::GetInterrupted);
    return table;
}

void FallenPaladin::DecideNextIntention() {
    const int n = ++turnCount;
    if (n == 0) {
        ++consecAttackNotUsedCounter;
        return Choose("defensiveStance");
    }
    if (useDarkBlessingNextTurn && !isDarkBlessingUsed) {
        // Makes the next decision count as 0 again, so the second phase also opens with
        // defensiveStance.
        turnCount = -1;
        isDarkBlessingUsed = true;
        ++consecAttackNotUsedCounter;
        return Choose("darkBlessing");
    }
    if (!isDarkBlessingUsed) {
        // Tested before the forced strike, so decision 8, which fits both rules, gives
        // auraOfDespair.
        if (n % 4 == 0) {
            ++consecAttackNotUsedCounter;
            return Choose("auraOfDespair");
        }
        // After defensiveStance the count is 1. If decision 1 picks bulkUp it becomes 2, and
        // decision 2 is then forced to sinisterStrike.
        if (n % 3 == 2 && consecAttackNotUsedCounter >= 2) {
            consecAttackNotUsedCounter = 0;
            return Choose("sinisterStrike");
        }
        return DrawStrikeSlashOrBulk(true);
    }
    // Corrupt comes on decisions 3, 6, 9 and so on of this phase; the others are drawn.
    if (n % 3 == 0) return Choose("corrupt");
    DrawStrikeSlashOrBulk(false);
}

// The shared draw of both phases; only the first counts the decisions without an attack.
void FallenPaladin::DrawStrikeSlashOrBulk(bool countsAttacks) {
    const auto pick = [this, countsAttacks](std::string_view field, bool attack) {
        if (countsAttacks) consecAttackNotUsedCounter = attack ? 0 : consecAttackNotUsedCounter + 1;
        Choose(field);
    };
    // A 0 favours sinisterStrike, a 1 bulkUp and higher values slash. When the favoured one was
    // just used, or slash has reached its limit of two, a second draw decides between the other
    // two.
    const int b = Roll(0, 4);
    if (b == 0) {
        slashConsecutiveCounter = 0;
        if (!PreviousWas("sinisterStrike")) return pick("sinisterStrike", true);
        if (Roll(0, 3) != 0) return pick("slash", true);
        return pick("bulkUp", false);
    }
    if (b == 1) {
        slashConsecutiveCounter = 0;
        if (!PreviousWas("bulkUp")) return pick("bulkUp", false);
        return pick(Roll(0, 3) != 0 ? "slash" : "sinisterStrike", true);
    }
    if (slashConsecutiveCounter != 2) {
        ++slashConsecutiveCounter;
        return pick("slash", true);
    }
    slashConsecutiveCounter = 0;
    if (Roll(0, 2) != 0) return pick("sinisterStrike", true);
    pick("bulkUp", false);
}

void FallenPaladin::LoseHealth(int damage, Character* character, bool isDirect, bool isLifeLink) {
    Enemy::LoseHealth(damage, character, isDirect, isLifeLink);
    // The flag is never cleared, so healing above the threshold later does not cancel the
    // blessing. At a maximum of 200 it is set at 80.
    if (HealthShare(*this) <= 0.4f) useDarkBlessingNextTurn = true;
}

void WitchDoctor::DecideNextIntention() {
    const int t = turnCount++;
    const auto pick = [this](std::string_view field) {
        fireBombConsecutiveCounter = field == "fireBomb" ? fireBombConsecutiveCounter + 1 : 0;
        Choose(field);
    };
    if (t == 0) return pick("soulHarvest");
    // Comes after the opening check, so a haunt earned before the first decision waits for the
    // second. It is marked used when chosen, not when acted.
    if (isUsingHaunt && !isHauntUsed) {
        isHauntUsed = true;
        return pick("haunt");
    }
    const int a = Roll(0, 4);
    if (a == 1) {
        if (!PreviousWas("horrify")) return pick("horrify");
        return pick(Roll(0, 3) != 0 ? "fireBomb" : "fireBats");
    }
    if (a >= 2) {
        if (fireBombConsecutiveCounter != 2) return pick("fireBomb");
        // Two counted fireBombs in a row rule out a third here, and the draw settles on one of the
        // other two.
        return pick(Roll(0, 2) == 1 ? "fireBats" : "horrify");
    }
    if (!PreviousWas("fireBats")) return pick("fireBats");
    pick(Roll(0, 3) != 0 ? "fireBomb" : "horrify");
}

void WitchDoctor::LoseHealth(int damage, Character* character, bool isDirect, bool isLifeLink) {
    Enemy::LoseHealth(damage, character, isDirect, isLifeLink);
    if (HealthShare(*this) <= 0.5f && !isHauntUsed) isUsingHaunt = true;
}

void Fluffy::Start() {
    Initialize(false);
    if (engine::Skeleton* skeleton = skeletalAnimation.get()) {
        skeleton->ClearTracks();
        skeleton->SetAnimation(0, "Sleeping", true);
    }
}

void Fluffy::DecideNextIntention() {
    const int c = ++turnCounter;
    if (isSleeping) {
        // The first three decisions are slept through; the fourth wakes it and picks a lunge in
        // the same step.
        if (c > 3) return WakeUp();
        return Choose("interrupted");
    }
    if (lungeConsecutiveCounter == 2) {
        lungeConsecutiveCounter = 0;
        return Choose("howl");
    }
    ++lungeConsecutiveCounter;
    Choose("lunge");
}

void Fluffy::WakeUp() {
    isSleeping = false;
    Choose("lunge");
    // This lunge counts, so after waking by itself it lunges once more and then howls.
    ++lungeConsecutiveCounter;
    PlayOnceThenIdle(*this, "WakeUp");
}

// Hit in its sleep it wakes, but this turn's action is lost.
void Fluffy::LoseHealth(int damage, Character* character, bool isDirect, bool isLifeLink) {
    Enemy::LoseHealth(damage, character, isDirect, isLifeLink);
    if (!isSleeping) return;
    WakeUp();
    // Undoes the lunge that WakeUp chose and counted, since it will not be acted. The following
    // decisions are lunge, lunge, howl.
    lungeConsecutiveCounter = 0;
    Choose("interrupted");
}

}  // namespace mb
