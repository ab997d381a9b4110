/*
 * Runs one enemy through a fight: it joins the board, picks and shows an intent, acts on it and
 * leaves when it dies. Much of the control arrives as observer messages that name the method to
 * call. Act takes a global lock, then the attack animation's event or a direct start launches
 * ActionRoutine, which applies the effects and releases the lock. The number shown and the damage
 * dealt both start from CalculateDamage. The board's enemyList is shared state: Initialize adds to
 * it, Die removes from it, and emptying it ends the combat.
 */
#include "enemies/Enemy.hpp"

#include <algorithm>
#include <cmath>

#include "combat/BoardManager.hpp"
#include "combat/Encounter.hpp"
#include "combat/GameManager.hpp"
#include "combat/PlayerManager.hpp"
#include "core/GlobalLock.hpp"
#include "core/ObserverManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "enemies/IntentIcon.hpp"
#include "engine/GameObject.hpp"
#include "engine/Random.hpp"
#include "engine/Time.hpp"
#include "engine/media/Skeleton.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace mb {
namespace {
using Event = ObserverManager::EventType;
using Target = CardEffect::TargetType;

const GameData* Run() {
    const SaveLoadManager* saves = SaveLoadManager::instance.get();
    return saves ? &saves->gameData : nullptr;
}

// A run without map state or without a node list counts as no nodes visited.
int VisitedNodes(const GameData& run) {
    return run.mapStateData && run.mapStateData->nodeIds ? static_cast<int>(run.mapStateData->nodeIds->size())
                                                         : 0;
}

bool HoldsRelic(RelicType relic) {
    return PlayerManager::HeldRelic(relic) != nullptr;
}

float AnimationOffset() {
    if (RandomManager* streams = RandomManager::instance.get())
        return streams->Range(0.0f, 5.0f, RandomManager::RandomType::Enemy);
    return engine::Random::Range(0.0f, 5.0f);
}

// Rises from 0 to `length` and falls back: with length 0.6, t = 0.6 gives 0.6 and t = 0.9 gives
// 0.3. `t` must not be negative.
float PingPong(float t, float length) {
    const float cycle = std::fmod(t, 2 * length);
    return length - std::fabs(cycle - length);
}

// The recoil's world units in interface pixels.
constexpr float kRecoilUnit = 5;

bool IsEnemyTurn() {
    const GameManager* game = GameManager::instance.get();
    return game != nullptr && game->currentState == GameState::ENEMYTURN;
}
}  // namespace

// The table starts as a copy of Character's, so inherited names stay callable. Observer messages
// use these strings, so renaming a method means changing its name here and in the Listen calls.
const engine::MethodTable& Enemy::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(Character::Methods())
                                                 .Add("DecideNextIntention", &Enemy::DecideNextIntention)
                                                 .Add("UpdateIntention", &Enemy::UpdateIntention)
                                                 .Add("Act", &Enemy::Act)
                                                 .Add("Evangelize", &Enemy::Evangelize);
    return table;
}

void Enemy::Start() {
    Initialize(false);
}

void Enemy::Listen(const std::string& key, const std::string& method) {
    ObserverManager::GetInstance().AddObserver(key, method, &gameObject());
}

// An enemy already on the board's list returns at once; otherwise a second call, such as Start
// after an explicit Initialize, would roll health again and register its observers twice. The
// argument is ignored.
void Enemy::Initialize(bool) {
    BoardManager* board = BoardManager::instance.get();
    if (board && std::any_of(board->enemyList.begin(), board->enemyList.end(),
                             [this](const engine::Ref<Enemy>& e) { return e.get() == this; }))
        return;
    Listen(ObserverManager::Key(Event::ENDOFPLAYERTURN), "EndOfOpponentTurn");

    int hp = hpFrom;
    // The upper bound of a roll is exclusive, so 1 is added to let hpTo itself come up.
    if (isRandomHp) hp = Roll(hpFrom, hpTo + 1);
    if (const GameData* run = Run()) {
        // Difficulty 5 in the act with index 1 gives 50 health a bonus of 5 * 0.02 * 2 * 50 = 10.
        // In the first act the whole-number division makes the factor 0 up to 11 visited nodes, 1
        // from 12 to 23 and 2 from 24.
        float bonus = static_cast<float>(run->difficultyLevel) * 0.02f *
                      static_cast<float>(run->currentAct + 1) * static_cast<float>(hp);
        // In the first act the bonus only starts once a whole map's worth of nodes was visited.
        if (run->currentAct == 0) bonus *= static_cast<float>(VisitedNodes(*run) / 12);
        hp += static_cast<int>(bonus + 0.5f);
    }
    currentHealth = baseMaxHealth = hp;
    Character::Initialize(false);

    // An enemy that joins during the enemy turn gets no intent here; the ENDOFENEMYTURN message
    // registered below makes it choose its first one.
    if (!IsEnemyTurn()) {
        DecideNextIntention();
        UpdateIntention();
    }
    Listen(ObserverManager::Key(Event::PLAYERTURNPROCS), "UpdateIntention");
    // These keys carry this enemy's id, so only its own status changes refresh the number. DISEASE
    // changes the damage only through TRANQUILIZER, hence the separate registration, with the
    // relic looked up once at this point.
    for (const char* status : {"FEEBLE", "POWER", "CRIPPLED"})
        Listen(ObserverManager::Key(Event::ONBUFFDEBUFFUPDATED, id, status), "UpdateIntention");
    if (HoldsRelic(RelicType::TRANQUILIZER))
        Listen(ObserverManager::Key(Event::ONBUFFDEBUFFUPDATED, id, "DISEASE"), "UpdateIntention");
    Listen(ObserverManager::Key(Event::ENDOFENEMYTURN), "DecideNextIntention");

    // The check at the top of this method relies on this entry.
    if (board) board->enemyList.emplace_back(this);
    if (canvasGroup) uiCollider = canvasGroup->gameObject().Find("Pivot/UICollider");

    if (engine::Skeleton* skeleton = skeletalAnimation.get()) {
        // Idle starts at a random point of its cycle, so enemies of one kind do not move in step.
        const float offset = AnimationOffset();
        // The listener is held by the skeleton and may be called after this component is
        // destroyed, so it keeps a Ref and checks it instead of using `this`.
        const engine::Ref<Enemy> self(this);
        skeleton->AddEventListener([self](const std::string& animation, const std::string& event) {
            if (Enemy* enemy = self.get()) enemy->HandleAnimationEvent(animation, event);
        });
        skeleton->SetAnimation(0, GetIdleAnimString(), true);
        skeleton->Update(offset);
        ObserverManager::GetInstance().PostMessage(ObserverManager::Key(Event::ONENEMYSPAWN), this);
        evangelized = false;
    }
}

int Enemy::Roll(int min, int max) {
    return BoardManager::Range(min, max, RandomManager::RandomType::Enemy);
}

// A missing name gives a reference to a shared null pointer, so callers can test the result like
// any other pointer. Otherwise the reference points into the map and lasts only as long as that
// entry.
const std::shared_ptr<const EnemyAttack>& Enemy::Intent(std::string_view field) const {
    static const std::shared_ptr<const EnemyAttack> none;
    const auto it = namedAttacks.find(field);
    return it == namedAttacks.end() ? none : it->second;
}

const std::shared_ptr<Card>& Enemy::CardOf(std::string_view field) const {
    static const std::shared_ptr<Card> none;
    const auto it = cards.find(field);
    return it == cards.end() ? none : it->second;
}

// An attack that is missing or has no effects counts as a single blow.
int Enemy::NextAttackRepeatAmount() const {
    if (!nextAttack || nextAttack->effects.empty()) return 1;
    return nextAttack->effects.front()->repeatAmount;
}

void Enemy::Update() {
    Character::Update();
    UpdateGlow();
}

void Enemy::UpdateGlow() {
    engine::Skeleton* skeleton = skeletalAnimation.get();
    // The pulse is timed from the frame the glow begins, so it starts at full brightness: the
    // level sinks to 0.4 after 1.2 seconds and is back at 1 after 2.4.
    if (isGlowing && !previousIsGlowing) relativeTime = engine::Time::time;
    if (skeleton) {
        if (isGlowing) {
            const float level = 1 - PingPong((engine::Time::time - relativeTime) * 0.5f, 0.6f);
            skeleton->tint = engine::Color{level, level, level, 1};
        } else if (previousIsGlowing) {
            // The tint is reset once, on the first frame without glow, and is left alone
            // afterwards.
            skeleton->tint = engine::Color::White();
        }
    }
    // Has to come last, as both edge checks above compare with the value of the frame before.
    previousIsGlowing = isGlowing;
}

// Shows the icon and, when the first effect is damage, its number: 7 damage dealt three times
// reads "7x3". Other intents get an empty text. Without a next attack the display stays as it is.
void Enemy::UpdateIntention() {
    if (!nextAttack) return;
    if (engine::Image* icon = intentionImage.get()) {
        icon->gameObject().SetActive(true);
        IntentIcon::Show(*icon, nextAttack->intentionType);
    }
    std::string number;
    if (!nextAttack->effects.empty() &&
        nextAttack->effects.front()->effectType == CardEffect::EffectType::DAMAGE) {
        // ActionRoutine skips damage while this flag is set, so the number shown has to be 0 as
        // well.
        if (evangelized) {
            number = "0";
        } else {
            // The player's own reductions are included, so the number is what a direct blow would
            // cost now. Without a player the enemy's own figure is shown.
            Character* player = PlayerManager::instance.get();
            const int damage =
                player ? player->CalculateDamageTaken(CalculateDamage(), this, true) : CalculateDamage();
            number = std::to_string(damage);
        }
        if (const int repeats = nextAttack->effects.front()->repeatAmount; repeats != 1)
            number += "x" + std::to_string(repeats);
    }
    if (intentionText) {
        intentionText->gameObject().SetActive(true);
        intentionText->text = number;
    }
}

void Enemy::RemoveIntention() {
    if (intentionImage) intentionImage->gameObject().SetActive(false);
    if (intentionText) intentionText->gameObject().SetActive(false);
}

// Takes the value of the attack's first effect, adds POWER, then multiplies and drops the
// fraction. With value 10, POWER 2, FEEBLE without ANKLEWEIGHT and a player with DIAMONDBODY: 12 *
// 0.75 * 0.85 = 7.65, so 7. An INVINCIBLE player makes it 0.
int Enemy::PreCalculateDamage() const {
    const Character* player = PlayerManager::instance.get();
    if (!nextAttack || nextAttack->effects.empty()) return 0;
    if (player && player->GetBuffDebuffFromType(BuffDebuffType::INVINCIBLE)) return 0;
    float m = 1;
    // FEEBLE assigns the factor while the later ones multiply it, so this line must stay first.
    if (GetBuffDebuffFromType(BuffDebuffType::FEEBLE)) m = HoldsRelic(RelicType::ANKLEWEIGHT) ? 0.5f : 0.75f;
    if (player && player->GetBuffDebuffFromType(BuffDebuffType::DIAMONDBODY)) m *= 0.85f;
    if (HoldsRelic(RelicType::TRANQUILIZER) && GetBuffDebuffFromType(BuffDebuffType::DISEASE)) m *= 0.75f;
    const int value = nextAttack->effects.front()->GetValue() + StatusStacks(BuffDebuffType::POWER);
    return static_cast<int>(m * static_cast<float>(value));
}

int Enemy::CalculateDamage() const {
    return std::max(0, PreCalculateDamage());
}

// Difficulty 4 in the act with index 1 turns 10 damage into a bonus of 4 * 0.015 * 2 * 10 = 1.2.
// In the first act the division is fractional, so the bonus grows with each visited node and not
// in steps like the health bonus.
float Enemy::CalculateAdditionalDamage() const {
    const GameData* run = Run();
    if (run == nullptr) return 0;
    float bonus = static_cast<float>(run->difficultyLevel) * 0.015f *
                  static_cast<float>(run->currentAct + 1) * static_cast<float>(PreCalculateDamage());
    if (run->currentAct == 0) bonus *= static_cast<float>(VisitedNodes(*run)) / 13.0f;
    return bonus;
}

int Enemy::CalculateDamageTaken(int damage, Character* character, bool isDirect) {
    int result = Character::CalculateDamageTaken(damage, character, isDirect);
    // Halving drops the fraction but leaves at least 1. The relic's factor comes after it: 9
    // becomes 4, then 4 * 1.25 = 5.
    if (GetBuffDebuffFromType(BuffDebuffType::HARDSHELL)) result = std::max(1, result / 2);
    if (HoldsRelic(RelicType::CYANIDE) && GetBuffDebuffFromType(BuffDebuffType::CRIPPLED))
        result = static_cast<int>(static_cast<float>(result) * 1.25f);
    return std::max(0, result);
}

void Enemy::TakeDamage(int damage, Character* character, bool isDirect, bool damageCalculated) {
    if (isDead) return;
    Character::TakeDamage(damage, character, isDirect, damageCalculated);
    if (engine::Skeleton* skeleton = skeletalAnimation.get()) {
        // A z of -999 marks the rest position as not recorded yet. It is stored once, because a
        // hit during a recoil would otherwise take the displaced position as home.
        if (animationStartingPos.z == -999) animationStartingPos = skeleton->transform().localPosition;
        // A running recoil is stopped first, so that two routines do not pull at the same
        // position.
        StopRoutine("RecoilRoutine");
        StartRoutine(RecoilRoutine(), "RecoilRoutine");
    }
}

engine::Routine Enemy::RecoilRoutine() {
    const engine::Vec3 rest = animationStartingPos;
    // The skeleton is looked up again on each step, since it may be gone after a wait.
    const auto body = [this]() -> engine::Transform* {
        engine::Skeleton* skeleton = skeletalAnimation.get();
        return skeleton ? &skeleton->transform() : nullptr;
    };
    // Left, right, then home: each leg eases a share of the remaining way every frame.
    for (const float side : {-1.0f, 1.0f}) {
        pingPong = side > 0;
        // The goal lies 10 pixels out, but a leg ends once the body is more than 1.5 pixels to
        // that side, so the easing never reaches its slow end.
        const engine::Vec3 goal{rest.x + side * 2 * kRecoilUnit, rest.y, rest.z};
        for (;;) {
            engine::Transform* t = body();
            if (t == nullptr) co_return;
            t->localPosition = engine::mathf::Lerp(t->localPosition, goal, engine::Time::deltaTime * 3);
            if (side * (t->localPosition.x - rest.x) > 0.3f * kRecoilUnit) break;
            co_await engine::NextFrame();
        }
    }
    for (;;) {
        engine::Transform* t = body();
        if (t == nullptr) co_return;
        t->localPosition = engine::mathf::Lerp(t->localPosition, rest, engine::Time::deltaTime * 9);
        // Easing only comes ever closer to the rest position, so within 0.25 pixels on both axes
        // the body is put exactly there and the routine ends.
        if (std::fabs(t->localPosition.x - rest.x) <= 0.05f * kRecoilUnit &&
            std::fabs(t->localPosition.y - rest.y) <= 0.05f * kRecoilUnit) {
            t->localPosition = rest;
            co_return;
        }
        co_await engine::NextFrame();
    }
}

// A BARRIER absorbs the effect at the cost of one stack. Otherwise the flag cancels this enemy's
// damage until ActionRoutine clears it at the end of the next action.
void Enemy::Evangelize() {
    if (GetBuffDebuffFromType(BuffDebuffType::BARRIER)) {
        SpendStatusStack(BuffDebuffType::BARRIER);
        return;
    }
    evangelized = true;
    if (intentionText) intentionText->text = "0";
}

void Enemy::Act() {
    if (isDead) return;
    // The lock is taken before the animation starts, so it also covers the wait for the blow to
    // connect. ActionRoutine releases it.
    actionHold_.lock = std::make_unique<GlobalLock>();
    StartAnimation();
}

// Chooses how the action starts. An animated attack waits for its event, so its animation must
// raise "attackConnect"; without it the action does not begin and the lock from Act stays held.
// With no skeleton, no attack, a split or an interrupted intent, the action starts at once.
void Enemy::StartAnimation() {
    engine::Skeleton* skeleton = skeletalAnimation.get();
    const bool animated = nextAttack && nextAttack->name != "Splitting" &&
                          nextAttack->intentionType != EnemyAttack::IntentionType::INTERRUPTED;
    if (skeleton && animated) {
        // The action starts when the attack animation raises "attackConnect".
        skeleton->SetAnimation(0, nextAttack->animationName, false);
        skeleton->AddAnimation(0, GetIdleAnimString(), true);
        return;
    }
    if (skeleton && nextAttack && nextAttack->name == "Interrupted")
        skeleton->AddAnimation(0, GetIdleAnimString(), true);
    StartRoutine(ActionRoutine(), "ActionRoutine");
}

void Enemy::HandleAnimationEvent(const std::string&, const std::string& event) {
    if (event == "attackConnect") StartRoutine(ActionRoutine(), "ActionRoutine");
}

void Enemy::StartFadeIn() {
    engine::Skeleton* skeleton = skeletalAnimation.get();
    if (skeleton == nullptr) return;
    // From 0.25 at 1.5 per second, full opacity is reached after half a second.
    skeleton->alpha = 0.25f;
    StartRoutine(FadeInRoutine(), "FadeInRoutine");
}

engine::Routine Enemy::FadeInRoutine() {
    for (;;) {
        engine::Skeleton* skeleton = skeletalAnimation.get();
        if (skeleton == nullptr || skeleton->alpha >= 1) co_return;
        skeleton->alpha = std::min(1.0f, skeleton->alpha + engine::Time::deltaTime * 1.5f);
        co_await engine::NextFrame();
    }
}

// Targets are seen from the enemy's side: a picked target is the player, while AOE and RANDOM
// choose among the enemies on the board, this one included. A single null stands for no target,
// and ActionRoutine skips it.
std::vector<Character*> Enemy::TargetsOf(const CardEffect& effect) const {
    const BoardManager* board = BoardManager::instance.get();
    std::vector<Character*> listed;
    if (board)
        for (const engine::Ref<Enemy>& e : board->enemyList)
            if (e) listed.push_back(e.get());
    switch (effect.targetType) {
        case Target::SELF:
            return {const_cast<Enemy*>(this)};
        case Target::PICKEDTARGET:
            return {PlayerManager::instance.get()};
        case Target::AOE:
            return listed.empty() ? std::vector<Character*>{nullptr} : listed;
        case Target::RANDOM:
            if (listed.empty()) return {nullptr};
            return {listed[static_cast<size_t>(BoardManager::Range(0, static_cast<int>(listed.size()),
                                                                   RandomManager::RandomType::EnemyCombat))]};
        case Target::NONE: {
            if (!nextAttack || nextAttack->name != "Heal" || listed.empty()) return {nullptr};
            // Picks the enemy that has lost the most health: at 40 of 50 and 15 of 30 the losses
            // are 10 and 15, so the second is healed. On a tie the earlier one in the list is
            // kept.
            Character* most = listed.front();
            for (Character* c : listed)
                if (c->baseMaxHealth - c->currentHealth > most->baseMaxHealth - most->currentHealth) most = c;
            return {most};
        }
        case Target::SAMERANDOM:
            return {nullptr};
    }
    return {nullptr};
}

engine::Routine Enemy::ActionRoutine() {
    // The intent is kept here: kinds may change nextAttack while it is acted.
    const std::shared_ptr<const EnemyAttack> attack = nextAttack;
    const std::vector<std::shared_ptr<CardEffect>> effects =
        attack ? attack->effects : std::vector<std::shared_ptr<CardEffect>>{};
    for (size_t i = 0; i < effects.size(); ++i) {
        const CardEffect& effect = *effects[i];
        if (i > 0) co_await engine::Seconds(ACTION_STEP);
        for (int repeat = 0; repeat < effect.repeatAmount; ++repeat) {
            if (repeat > 0) co_await engine::Seconds(ACTION_STEP);
            // Targets are chosen again for each repeat, so a random effect can hit another enemy
            // each time and those that died in between are left out.
            const std::vector<Character*> chosen = TargetsOf(effect);
            // The raw pointers become Refs because the routine waits between targets, and one of
            // them may be destroyed meanwhile.
            std::vector<engine::Ref<Character>> targets(chosen.begin(), chosen.end());
            bool first = true;
            for (const engine::Ref<Character>& target : targets) {
                // A target that was null from the start is passed over without a wait; one
                // destroyed since it was chosen is caught by the second check, after the wait.
                if (target.Identity() == nullptr) continue;
                if (!first) co_await engine::Seconds(ACTION_STEP);
                first = false;
                Character* t = target.get();
                if (t == nullptr) continue;
                switch (effect.effectType) {
                    case CardEffect::EffectType::DAMAGE:
                        // Damage is worked out anew for each blow, so a status gained between two
                        // blows counts. The evangelized flag stops only damage; healing, armor and
                        // statuses still apply.
                        if (!evangelized) t->TakeDamage(CalculateDamage(), this, true, false);
                        break;
                    case CardEffect::EffectType::HEAL:
                        t->Heal(effect.GetValue());
                        break;
                    case CardEffect::EffectType::ARMOR:
                        t->GainArmor(effect.GetValue());
                        break;
                    case CardEffect::EffectType::BUFFDEBUFF:
                        t->ApplyBuffDebuff(effect.buffDebuffType, effect.GetValue());
                        break;
                    default:
                        break;
                }
            }
        }
    }
    // A blow that felled the player ends the fight (or waits on its revival offer); nothing more
    // is put into its piles.
    if (const PlayerManager* player = PlayerManager::instance.get();
        player == nullptr || (!player->isDead && player->currentHealth > 0))
        PlayAdditionalEffects();
    previousAttack = nextAttack;
    RemoveIntention();
    evangelized = false;
    // The lock is held for one more step, so whatever waits for it does not start right on the
    // last effect.
    co_await engine::Seconds(ACTION_STEP);
    actionHold_.lock.reset();
}

// The death messages go out while the enemy is still on the board's list and not yet marked dead,
// so their listeners see the board as it was. The isDead check keeps a second call from announcing
// the death again. The argument is ignored.
void Enemy::Die(float) {
    if (isDead) return;
    ObserverManager& bus = ObserverManager::GetInstance();
    bus.PostMessage(ObserverManager::Key(Event::ONENEMYDEATH), this);
    bus.PostMessage(ObserverManager::Key(Event::ONENEMYDEATH, id), this);
    if (!GetBuffDebuffFromType(BuffDebuffType::MINION)) {
        bus.PostMessage(ObserverManager::Key(Event::ONNONMINIONENEMYDEATH, id), this);
        bus.PostMessage(ObserverManager::Key(Event::ONNONMINIONENEMYDEATH), this);
    }
    if (engine::Skeleton* skeleton = skeletalAnimation.get()) skeleton->SetAnimation(0, "Death", false);
    isGlowing = false;
    // Handed over before the list is emptied, so the encounter already has the gold when the last
    // death changes the state to ENDOFCOMBAT.
    if (goldAmount > 0) Encounter::Current().AddMuggedGold(goldAmount);
    if (BoardManager* board = BoardManager::instance.get()) {
        std::erase_if(board->enemyList, [this](const engine::Ref<Enemy>& e) { return e.get() == this; });
        if (board->enemyList.empty())
            if (GameManager* game = GameManager::instance.get()) game->ChangeState(GameState::ENDOFCOMBAT);
    }
    isDead = true;
    if (uiCollider) uiCollider->SetActive(false);
    StartRoutine(FadeOutRoutine(), "FadeOutRoutine");
}

// Opacity falls by 1 per second, and the component is destroyed only once it reaches 0. Without a
// canvas group it goes after a single frame.
engine::Routine Enemy::FadeOutRoutine() {
    for (;;) {
        co_await engine::NextFrame();
        if (!canvasGroup) break;
        canvasGroup->alpha = std::max(0.0f, canvasGroup->alpha - engine::Time::deltaTime);
        if (canvasGroup->alpha <= 0) break;
    }
    if (buffDebuffContainer) buffDebuffContainer->SetActive(false);
    engine::Destroy(this);
}

}  // namespace mb
