/*
 * Runs two enemies whose fights do not end in the usual way. The phoenix turns its first lethal
 * loss into an egg with a huge health pool, has Reborn called by name at the start of the enemy
 * turn, and gets its health back when its skeleton reports rebornComplete. The mugger works
 * through a set of attacks up to its smoke turn, where it hides and may end the combat. Both hide
 * their interface through one shared helper and extend the base method table, so that names held
 * as strings reach their methods.
 */
#include "enemies/EscapeEnemies.hpp"

#include <algorithm>
#include <string>

#include "cards/BuffDebuffType.hpp"
#include "combat/BoardManager.hpp"
#include "combat/Encounter.hpp"
#include "combat/Shapes.hpp"
#include "core/ObserverManager.hpp"
#include "engine/Time.hpp"
#include "engine/media/Skeleton.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace mb {
namespace {
using Event = ObserverManager::EventType;

// A missing image reads as fully opaque, so EggFadeIn does not wait for a shell that was never
// made.
float Alpha(const engine::Ref<engine::Image>& image) {
    return image ? image->color.a : 1;
}

// Clamping makes a fade land on exactly 0 or 1, the values the egg loops test for.
void AddAlpha(const engine::Ref<engine::Image>& image, float delta) {
    if (engine::Image* i = image.get()) i->color.a = std::clamp(i->color.a + delta, 0.0f, 1.0f);
}

// Alpha alone would leave an unseen panel still taking clicks, so interaction and raycast blocking
// change with it.
void ShowInterface(Enemy& enemy, bool shown) {
    if (engine::CanvasGroup* group = enemy.canvasGroup.get()) {
        group->alpha = shown ? 1 : 0;
        group->interactable = shown;
        group->blocksRaycasts = shown;
    }
}

// An egg shell drawn by code over the figure, transparent until the egg forms.
engine::Ref<engine::Image> EggShell(engine::GameObject* figure, const std::string& name, engine::Vec2 size,
                                    engine::Color color) {
    if (figure == nullptr) return {};
    color.a = 0;
    engine::Image* shell =
        shapes::Shape(name, figure, {0.5f, 0}, {0, size.y / 2}, size, color, engine::Image::Shape::CIRCLE);
    shell->gameObject().SetActive(false);
    return engine::Ref<engine::Image>(shell);
}
}  // namespace

// The list is built on the first call and shared by reference afterwards.
const std::vector<Enemy::Kind>& EscapeKinds() {
    static const std::vector<Enemy::Kind> kinds = {Enemy::Kind::Of<DarkPhoenix>("DarkPhoenix"),
                                                   Enemy::Kind::Of<Mugger>("Mugger")};
    return kinds;
}

void DarkPhoenix::Start() {
    Enemy::Start();
    ApplyBuffDebuff(BuffDebuffType::PRECAUTION, 5);
    ApplyBuffDebuff(BuffDebuffType::RISEFROMASHES, 0);
    if (engine::Skeleton* skeleton = skeletalAnimation.get()) {
        phoenixEggOuter =
            EggShell(&skeleton->gameObject(), "EggOuter", {190, 240}, engine::Color::Hex(0x3a2a2a));
        phoenixEggInner =
            EggShell(&skeleton->gameObject(), "EggInner", {130, 170}, engine::Color::Hex(0xe07a2a));
        // The inner shell stays active from here on and is hidden by its zero alpha alone; only
        // the outer one is switched on and off with the egg.
        if (phoenixEggInner) phoenixEggInner->gameObject().SetActive(true);
        // The listener asks this Ref for the phoenix at each event, so nothing is called once it
        // yields null.
        const engine::Ref<DarkPhoenix> self(this);
        skeleton->AddEventListener([self](const std::string&, const std::string& event) {
            if (DarkPhoenix* phoenix = self.get()) phoenix->HandlePhoenixAnimationEvent(event);
        });
    }
}

void DarkPhoenix::DecideNextIntention() {
    const int n = ++turnCount;
    if (!isReborn) {
        // The count is raised before use, so the first pick is index 1: flyByAttack, flyByAttack,
        // featherStorm, then patchOfFire at n = 4.
        static constexpr std::string_view cycle[] = {"patchOfFire", "flyByAttack", "flyByAttack",
                                                     "featherStorm"};
        return Choose(cycle[n % 4]);
    }
    if (n == 1) return Choose("flameBurst");
    // Reached from n = 2, so after flameBurst come burn (2 % 3 = 2), flyByAttack (3 % 3 = 0) and
    // featherStorm, then burn again.
    static constexpr std::string_view reborn[] = {"flyByAttack", "featherStorm", "burn"};
    Choose(reborn[n % 3]);
}

// Its first lethal loss leaves an egg instead of a body, reborn at the next enemy turn start.
void DarkPhoenix::LoseHealth(int damage, Character* character, bool isDirect, bool isLifeLink) {
    // Damage equal to the current health already counts as lethal: 30 against 30 makes the egg, 29
    // goes to the base class.
    if (isReborn || damage < currentHealth) return Enemy::LoseHealth(damage, character, isDirect, isLifeLink);
    // The large pool must be in place before the base call, so that the base handles a loss of 1
    // out of 999999 instead of a death.
    currentHealth = EGG_HEALTH;
    Enemy::LoseHealth(1, character, isDirect, isLifeLink);
    ObserverManager::GetInstance().AddObserver(ObserverManager::Key(Event::STARTOFENEMYTURN), "Reborn",
                                               &gameObject());
    RemoveIntention();
    ShowInterface(*this, false);
    Choose("interrupted");
    if (engine::Skeleton* skeleton = skeletalAnimation.get()) skeleton->SetAnimation(0, "Death", false);
    if (phoenixEggOuter) phoenixEggOuter->gameObject().SetActive(true);
    if (phoenixEggEffect) phoenixEggEffect->SetActive(false);
    // Both fades change the same alphas in opposite directions, so one is stopped before the other
    // starts.
    StopRoutine("EggFadeOut");
    StartRoutine(EggFadeIn(), "EggFadeIn");
}

// Does nothing while a rebirth is playing (the lock is held) or once it is complete, so a further
// call cannot restart the animation. The health is not restored here but in
// HandlePhoenixAnimationEvent.
void DarkPhoenix::Reborn() {
    if (isReborn || rebirthHold_.lock) return;
    for (const BuffDebuffType type : {BuffDebuffType::RISEFROMASHES, BuffDebuffType::PRECAUTION})
        if (CharacterBuffDebuff* status = GetBuffDebuffFromType(type)) RemoveBuffDebuff(status);
    RemoveAllDebuffs();
    rebirthHold_.lock = std::make_unique<GlobalLock>();
    if (engine::Skeleton* skeleton = skeletalAnimation.get()) skeleton->SetAnimation(0, "Reborn", false);
    StopRoutine("EggFadeIn");
    StartRoutine(EggFadeOut(), "EggFadeOut");
}

void DarkPhoenix::HandlePhoenixAnimationEvent(const std::string& event) {
    if (event != "rebornComplete") return;
    currentHealth = baseMaxHealth;
    UpdateHealthText();
    ShowInterface(*this, true);
    // With the count back at 0 the next decision sees n = 1 and opens with flameBurst. Setting
    // isReborn also sends the next lethal loss straight to the base class.
    turnCount = 0;
    isReborn = true;
    rebirthHold_.lock.reset();
    if (engine::Skeleton* skeleton = skeletalAnimation.get()) skeleton->SetAnimation(0, "Idle", true);
}

// Adds 0.75 times deltaTime per frame, so a shell needs about 1.33 time units to go from 0 to 1.
// The flag makes the effect switch on once, in the frame the outer shell passes 0.75.
engine::Routine DarkPhoenix::EggFadeIn() {
    while (Alpha(phoenixEggOuter) < 1 || Alpha(phoenixEggInner) < 1) {
        AddAlpha(phoenixEggOuter, engine::Time::deltaTime * 0.75f);
        AddAlpha(phoenixEggInner, engine::Time::deltaTime * 0.75f);
        if (!isEffectActivated && Alpha(phoenixEggOuter) > 0.75f) {
            isEffectActivated = true;
            if (phoenixEggEffect) phoenixEggEffect->SetActive(true);
        }
        co_await engine::NextFrame();
    }
}

engine::Routine DarkPhoenix::EggFadeOut() {
    while (Alpha(phoenixEggOuter) > 0 || Alpha(phoenixEggInner) > 0) {
        AddAlpha(phoenixEggOuter, -engine::Time::deltaTime * 0.75f);
        AddAlpha(phoenixEggInner, -engine::Time::deltaTime * 0.75f);
        if (isEffectActivated && Alpha(phoenixEggOuter) < 0.75f) {
            isEffectActivated = false;
            if (phoenixEggEffect) phoenixEggEffect->SetActive(false);
        }
        co_await engine::NextFrame();
    }
    // Only after both shells are transparent, so the outer one does not vanish in mid-fade.
    if (phoenixEggOuter) phoenixEggOuter->gameObject().SetActive(false);
}

// Starts from a copy of the base table, so inherited names stay callable. The added name must
// match the string given to AddObserver in LoseHealth.
const engine::MethodTable& DarkPhoenix::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Enemy::Methods()).Add("Reborn", &DarkPhoenix::Reborn);
    return table;
}

void Mugger::Start() {
    Enemy::Start();
    ApplyBuffDebuff(BuffDebuffType::PICKPOCKET, 10);
}

// turnCounter 0 and 1 each give a stab, 2 gives longSlash, and 3 gives kawarimi. The test on the
// previous attack comes first because turnCounter stays at 3, which would otherwise choose
// kawarimi again instead of smoke.
void Mugger::DecideNextIntention() {
    if (PreviousWas("kawarimi")) return Choose("smoke");
    if (turnCounter <= 1) {
        ++turnCounter;
        return Choose("stab");
    }
    if (turnCounter == 2) {
        turnCounter = 3;
        return Choose("longSlash");
    }
    Choose(turnCounter == 3 ? "kawarimi" : "smoke");
}

// The smoke turn: a last-listed mugger takes the fight with it; one listed before others only
// vanishes from sight and stays listed.
void Mugger::PlayAdditionalEffects() {
    if (!PreviousWas("kawarimi")) return;
    if (BoardManager* board = BoardManager::instance.get()) {
        if (!board->enemyList.empty() && board->enemyList.back().get() == this) {
            board->ResolveWait(0.5f);
            board->ResolveGameState(GameState::ENDOFCOMBAT);
        }
    }
    // Hiding and the report to the encounter happen whether or not this mugger ended the combat.
    Invoke("Hide", 0.2f);
    Encounter::Current().MuggersEscaped();
}

// Gone from sight and from the pointer; the mugger itself stays listed and alive.
void Mugger::Hide() {
    if (engine::Skeleton* skeleton = skeletalAnimation.get()) skeleton->gameObject().SetActive(false);
    ShowInterface(*this, false);
}

// Invoke finds Hide by this string, so a rename has to change both places.
const engine::MethodTable& Mugger::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(Enemy::Methods()).Add("Hide", &Mugger::Hide);
    return table;
}

}  // namespace mb
