/*
 * Drives two enemy kinds that break into two smaller ones. Losing health down to half overwrites
 * the chosen intent with the split; once that intent is acted, the enemy leaves the board's list
 * and a routine sways and fades it frame by frame. Part way through the fade the routine makes
 * both halves, and at the end it destroys the splitter. The other intents come from each kind's
 * own decision rules, and some of them add cards to the discard pile.
 */
#include "enemies/SplittingEnemies.hpp"

#include <algorithm>

#include "combat/BoardManager.hpp"
#include "core/GlobalLock.hpp"
#include "enemies/EnemyTemplate.hpp"
#include "engine/Time.hpp"
#include "engine/media/Skeleton.hpp"
#include "engine/ui/RectTransform.hpp"

namespace mb {
namespace {
// The figure's sway units in interface pixels.
constexpr float kUnit = 5;

bool Acting(const Enemy& enemy, std::string_view field) {
    return enemy.nextAttack && enemy.nextAttack == enemy.Intent(field);
}

void ToDiscard(const Enemy& enemy, int count) {
    if (BoardManager* board = BoardManager::instance.get())
        for (int index = 0; index < count; ++index)
            board->CreateNewCardAndShuffleToDiscard(enemy.CardOf("kubirohCard"), count, index);
}
}  // namespace

const std::vector<Enemy::Kind>& SplittingKinds() {
    static const std::vector<Enemy::Kind> kinds = {Enemy::Kind::Of<KubirohLarge>("KubirohLarge"),
                                                   Enemy::Kind::Of<KubirohMedium>("KubirohMedium")};
    return kinds;
}

// At half health or below (and still alive) the next action is the split, until a later
// decision replaces it.
void SplittingKubiroh::LoseHealth(int damage, Character* character, bool isDirect, bool isLifeLink) {
    Enemy::LoseHealth(damage, character, isDirect, isLifeLink);
    // Reads the health left after the base loss, so that call must come first; the test of the
    // maximum also keeps the division below from dividing by zero.
    if (isDead || currentHealth <= 0 || baseMaxHealth <= 0) return;
    // With a maximum of 45, 23 left is about 0.51 and changes nothing, while 22 is about 0.49 and
    // triggers the split.
    if (static_cast<float>(currentHealth) / static_cast<float>(baseMaxHealth) <= 0.5f) {
        Choose("splitting");
        UpdateIntention();
    }
}

bool SplittingKubiroh::StartSplitIfActing() {
    if (!Acting(*this, "splitting")) return false;
    if (BoardManager* board = BoardManager::instance.get())
        std::erase_if(board->enemyList, [this](const engine::Ref<Enemy>& e) { return e.get() == this; });
    // The sway is measured from this point, so it has to be stored before the routine starts.
    animationStartingPos2 = skeletalAnimation ? skeletalAnimation->transform().localPosition : engine::Vec3{};
    StartRoutine(SplitRoutine(), "SplitRoutine");
    return true;
}

engine::Routine SplittingKubiroh::SplitRoutine() {
    GlobalLock hold;
    for (;;) {
        engine::Skeleton* skeleton = skeletalAnimation.get();
        if (skeleton == nullptr) break;
        // A sway two units either side of where the split began.
        engine::Transform& body = skeleton->transform();
        // The goal lies 10 pixels to one side, but the direction flips once the body is more than
        // 1.5 pixels past the start, so the goal itself only sets the pull.
        const float side = (pingPong2 ? 2.0f : -2.0f) * kUnit;
        const engine::Vec3 goal = animationStartingPos2 + engine::Vec3{side, 0, 0};
        body.localPosition = engine::mathf::Lerp(body.localPosition, goal,
                                                 std::clamp(engine::Time::deltaTime * 0.5f, 0.0f, 1.0f));
        if (!pingPong2 && body.localPosition.x < animationStartingPos2.x - 0.3f * kUnit) pingPong2 = true;
        if (pingPong2 && body.localPosition.x > animationStartingPos2.x + 0.3f * kUnit) pingPong2 = false;

        skeleton->alpha -= engine::Time::deltaTime * FadeRate();
        // Alpha stays below one half for many frames; without the flag each of them would make
        // another pair.
        if (!isKubirohSummoned && skeleton->alpha <= 0.5f) {
            const auto* place = GetComponent<engine::RectTransform>();
            const engine::Vec2 at = place ? place->anchoredPosition() : engine::Vec2{};
            for (const float x : {splitXOffSet, -splitXOffSet}) {
                Enemy& half = EnemyTemplate::Get(HalfTemplate())
                                  ->Create(gameObject().parent(), at + engine::Vec2{x, 0});
                half.Initialize(false);
                // Replaces the values from Initialize, so it must follow it. A splitter with 40
                // left gives two halves of 40 out of 40, and a half that can split again does so
                // at 20.
                half.currentHealth = half.baseMaxHealth = currentHealth;
                half.UpdateHealthText();
                half.StartFadeIn();
            }
            isKubirohSummoned = true;
        }
        if (skeleton->alpha <= 0) {
            skeleton->alpha = 0;
            break;
        }
        co_await engine::NextFrame();
    }
    hold.Release();
    engine::Destroy(&gameObject());
}

void KubirohLarge::DecideNextIntention() {
    const int t = turnCount++;
    static constexpr std::string_view opening[] = {"megaLick", "megaSludge", "megaScratch"};
    if (t < 3) return Choose(opening[t]);
    // Decision 3 gives megaLick, 4 megaScratch, and so on in turn; megaSludge appears only in the
    // opening.
    Choose(t % 2 == 1 ? "megaLick" : "megaScratch");
}

void KubirohLarge::PlayAdditionalEffects() {
    if (StartSplitIfActing()) return;
    if (Acting(*this, "megaLick")) ToDiscard(*this, 3);
}

void KubirohMedium::DecideNextIntention() {
    const int a = Roll(0, 10);
    const auto pick = [this](std::string_view field) {
        // Counts furryStrike in a row and clears the count on any other pick, which lets the rule
        // below stop a third one.
        furyStrikeConsecutiveCounter = field == "furryStrike" ? furyStrikeConsecutiveCounter + 1 : 0;
        Choose(field);
    };
    // One draw serves whichever rule applies. After sludge, a 3 gives furryStrike and a 2 gives
    // lick, so neither sludge nor lick directly follows itself.
    if (PreviousWas("sludge")) return pick(a > 2 ? "furryStrike" : "lick");
    if (PreviousWas("lick")) return pick(a > 4 ? "furryStrike" : "sludge");
    if (furyStrikeConsecutiveCounter == 2) return pick(a > 2 ? "sludge" : "lick");
    if (a <= 1) return pick("lick");
    pick(a <= 5 ? "furryStrike" : "sludge");
}

void KubirohMedium::PlayAdditionalEffects() {
    if (StartSplitIfActing()) return;
    if (Acting(*this, "lick")) ToDiscard(*this, 2);
}

}  // namespace mb
