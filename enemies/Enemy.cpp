#include "enemies/Enemy.hpp"

#include <algorithm>

#include "combat/BoardManager.hpp"
#include "combat/Encounter.hpp"
#include "combat/GameManager.hpp"
#include "combat/GlobalLock.hpp"
#include "combat/PlayerManager.hpp"
#include "core/ObserverManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace mb {
namespace {
using Event = ObserverManager::EventType;
using Target = CardEffect::TargetType;

const GameData* Run() {
    const SaveLoadManager* saves = SaveLoadManager::instance.get();
    return saves ? &saves->gameData : nullptr;
}

int VisitedNodes(const GameData& run) {
    return run.mapStateData && run.mapStateData->nodeIds ? static_cast<int>(run.mapStateData->nodeIds->size())
                                                         : 0;
}

bool HoldsRelic(RelicType relic) {
    return PlayerManager::HeldRelic(relic) != nullptr;
}

bool IsEnemyTurn() {
    const GameManager* game = GameManager::instance.get();
    return game != nullptr && game->currentState == GameState::ENEMYTURN;
}
}  // namespace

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

void Enemy::Initialize(bool) {
    BoardManager* board = BoardManager::instance.get();
    if (board && std::any_of(board->enemyList.begin(), board->enemyList.end(),
                             [this](const engine::Ref<Enemy>& e) { return e.get() == this; }))
        return;
    Listen(ObserverManager::Key(Event::ENDOFPLAYERTURN), "EndOfOpponentTurn");

    int hp = hpFrom;
    if (isRandomHp) hp = BoardManager::Range(hpFrom, hpTo + 1, RandomManager::RandomType::Enemy);
    if (const GameData* run = Run()) {
        float bonus = static_cast<float>(run->difficultyLevel) * 0.02f *
                      static_cast<float>(run->currentAct + 1) * static_cast<float>(hp);
        // In the first act the bonus only starts once a whole map's worth of nodes was visited.
        if (run->currentAct == 0) bonus *= static_cast<float>(VisitedNodes(*run) / 12);
        hp += static_cast<int>(bonus + 0.5f);
    }
    currentHealth = baseMaxHealth = hp;
    Character::Initialize(false);

    if (!IsEnemyTurn()) {
        DecideNextIntention();
        UpdateIntention();
    }
    Listen(ObserverManager::Key(Event::PLAYERTURNPROCS), "UpdateIntention");
    for (const char* status : {"FEEBLE", "POWER", "CRIPPLED"})
        Listen(ObserverManager::Key(Event::ONBUFFDEBUFFUPDATED, id, status), "UpdateIntention");
    if (HoldsRelic(RelicType::TRANQUILIZER))
        Listen(ObserverManager::Key(Event::ONBUFFDEBUFFUPDATED, id, "DISEASE"), "UpdateIntention");
    Listen(ObserverManager::Key(Event::ENDOFENEMYTURN), "DecideNextIntention");

    if (board) board->enemyList.emplace_back(this);
    if (canvasGroup) uiCollider = canvasGroup->gameObject().Find("Pivot/UICollider");
}

void Enemy::Update() {
    Character::Update();
}

void Enemy::UpdateIntention() {
    if (!nextAttack) return;
    if (intentionImage) intentionImage->gameObject().SetActive(true);
    std::string number;
    if (!nextAttack->effects.empty() &&
        nextAttack->effects.front()->effectType == CardEffect::EffectType::DAMAGE) {
        if (evangelized) {
            number = "0";
        } else {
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

int Enemy::PreCalculateDamage() const {
    const Character* player = PlayerManager::instance.get();
    if (!nextAttack || nextAttack->effects.empty()) return 0;
    if (player && player->GetBuffDebuffFromType(BuffDebuffType::INVINCIBLE)) return 0;
    float m = 1;
    if (GetBuffDebuffFromType(BuffDebuffType::FEEBLE)) m = HoldsRelic(RelicType::ANKLEWEIGHT) ? 0.5f : 0.75f;
    if (player && player->GetBuffDebuffFromType(BuffDebuffType::DIAMONDBODY)) m *= 0.85f;
    if (HoldsRelic(RelicType::TRANQUILIZER) && GetBuffDebuffFromType(BuffDebuffType::DISEASE)) m *= 0.75f;
    const int value = nextAttack->effects.front()->GetValue() + StatusStacks(BuffDebuffType::POWER);
    return static_cast<int>(m * static_cast<float>(value));
}

int Enemy::CalculateDamage() const {
    return std::max(0, PreCalculateDamage());
}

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
    if (GetBuffDebuffFromType(BuffDebuffType::HARDSHELL)) result = std::max(1, result / 2);
    if (HoldsRelic(RelicType::CYANIDE) && GetBuffDebuffFromType(BuffDebuffType::CRIPPLED))
        result = static_cast<int>(static_cast<float>(result) * 1.25f);
    return std::max(0, result);
}

void Enemy::TakeDamage(int damage, Character* character, bool isDirect, bool damageCalculated) {
    if (isDead) return;
    Character::TakeDamage(damage, character, isDirect, damageCalculated);
}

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
    StartAnimation();
}

void Enemy::StartAnimation() {
    // Without a skeleton the action starts at once; it holds the global lock until it is over.
    StartRoutine(ActionRoutine(), "ActionRoutine");
}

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
    GlobalLock lock;
    // The intent is kept here: kinds may change nextAttack while it is acted.
    const std::shared_ptr<const EnemyAttack> attack = nextAttack;
    const std::vector<std::shared_ptr<CardEffect>> effects =
        attack ? attack->effects : std::vector<std::shared_ptr<CardEffect>>{};
    for (size_t i = 0; i < effects.size(); ++i) {
        const CardEffect& effect = *effects[i];
        if (i > 0) co_await engine::Seconds(ACTION_STEP);
        for (int repeat = 0; repeat < effect.repeatAmount; ++repeat) {
            if (repeat > 0) co_await engine::Seconds(ACTION_STEP);
            const std::vector<Character*> chosen = TargetsOf(effect);
            std::vector<engine::Ref<Character>> targets(chosen.begin(), chosen.end());
            bool first = true;
            for (const engine::Ref<Character>& target : targets) {
                if (target.Identity() == nullptr) continue;
                if (!first) co_await engine::Seconds(ACTION_STEP);
                first = false;
                Character* t = target.get();
                if (t == nullptr) continue;
                switch (effect.effectType) {
                    case CardEffect::EffectType::DAMAGE:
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
    PlayAdditionalEffects();
    previousAttack = nextAttack;
    RemoveIntention();
    evangelized = false;
    co_await engine::Seconds(ACTION_STEP);
}

void Enemy::Die(float) {
    if (isDead) return;
    ObserverManager& bus = ObserverManager::GetInstance();
    bus.PostMessage(ObserverManager::Key(Event::ONENEMYDEATH), this);
    bus.PostMessage(ObserverManager::Key(Event::ONENEMYDEATH, id), this);
    if (!GetBuffDebuffFromType(BuffDebuffType::MINION)) {
        bus.PostMessage(ObserverManager::Key(Event::ONNONMINIONENEMYDEATH, id), this);
        bus.PostMessage(ObserverManager::Key(Event::ONNONMINIONENEMYDEATH), this);
    }
    isGlowing = false;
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
