/*
 * Gives single cards behaviour beyond their effect data by matching the card's name against tables
 * of member functions. BeforeEffects has to run first: it writes effect values and repeat counts,
 * registers listeners or collects statuses that the later steps read. ApplyBuffDebuff and DrawCard
 * then consult their own tables, and a true result tells the caller to skip the ordinary step.
 * DamageAmount adjusts one hit, and AfterEffects resolves a named effect or raises a counter. The
 * rules share the played card, its recorded target and the gathered statuses.
 */
#include "combat/CardPlayRules.hpp"

#include <algorithm>
#include <cstdlib>

#include "cards/CardEffect.hpp"
#include "cards/Deck.hpp"
#include "combat/BoardManager.hpp"
#include "combat/CardNames.hpp"
#include "combat/CardObject.hpp"
#include "combat/PlayerManager.hpp"
#include "core/ObserverManager.hpp"
#include "enemies/Enemy.hpp"
#include "statuses/CharacterBuffDebuff.hpp"
#include "statuses/Power.hpp"

namespace mb {
namespace {
using Event = ObserverManager::EventType;
using T = BuffDebuffType;
namespace names = cardnames;

// The sacrifice at which Ascension's statuses stop being applied.
constexpr int kAscensionSacrifice = 50;

PlayerManager* Player() {
    return PlayerManager::instance.get();
}

// Null stands for both a missing card and an index past the end, so callers need one test before
// writing. Index 1 on a card with a single effect gives null.
CardEffect* EffectAt(const std::shared_ptr<Card>& card, size_t index) {
    return card && index < card->effects.size() ? card->effects[index].get() : nullptr;
}
}  // namespace

CardPlayRules::CardPlayRules(CardObject& cardObject, Character* recordTarget)
    : cardObject_(&cardObject), recordTarget_(recordTarget) {}

// The table is built on the first call and shared by all plays. BeforeEffects stops at the first
// match, so a second row with the same name would never run.
const std::vector<CardPlayRules::BeforeRule>& CardPlayRules::BeforeRules() {
    static const std::vector<BeforeRule> table = {
        {names::kDrain, &CardPlayRules::RegisterHpDamageGiven},
        {names::kDevour, &CardPlayRules::RegisterNonMinionDeath},
        {names::kFocus, &CardPlayRules::AddFocus},
        {names::kRetreat, &CardPlayRules::Retreat},
        {names::kDoubleUp, &CardPlayRules::DoubleUp},
        {names::kHarvest, &CardPlayRules::ValueFromDisease},
        {names::kWither, &CardPlayRules::ValueFromDisease},
        {names::kContagion, &CardPlayRules::WorkingValueFromDisease},
        {names::kPlague, &CardPlayRules::RegisterEnemyDeath},
        {names::kFingerOfDeath, &CardPlayRules::ValueFromDebuffStacks},
        {names::kReaveSoul, &CardPlayRules::RepeatFromDemonic},
        {names::kSoulFeast, &CardPlayRules::FeastOnDebuffs},
        {names::kDelirium, &CardPlayRules::ValueFromBoardDebuffs},
        {names::kMassHysteria, &CardPlayRules::GatherSpread},
        {names::kVileFunnel, &CardPlayRules::SecondValueFromCrippled},
        {names::kCullTheWeak, &CardPlayRules::CullTheWeak},
    };
    return table;
}

// A matching row does not always replace the application. SkipZero, for example, returns false for
// a nonzero value, and the status is then applied in the ordinary way.
const std::vector<CardPlayRules::InsideRule>& CardPlayRules::BuffDebuffRules() {
    static const std::vector<InsideRule> table = {
        {names::kAscension, true, &CardPlayRules::AscensionBlocks},
        {names::kWither, false, &CardPlayRules::SkipZero},
        {names::kContagion, false, &CardPlayRules::Contagion},
        {names::kMassHysteria, false, &CardPlayRules::Spread},
        {names::kReaveSoul, false, &CardPlayRules::RandomDebuff},
        {names::kSoulquake, false, &CardPlayRules::RandomDebuff},
        {names::kAmplify, false, &CardPlayRules::Amplify},
    };
    return table;
}

const std::vector<CardPlayRules::InsideRule>& CardPlayRules::DrawRules() {
    static const std::vector<InsideRule> table = {
        {names::kUnholyVision, false, &CardPlayRules::DrawRandomAbility},
        {names::kPremeditate, false, &CardPlayRules::HoldDrawWhileCrippled},
    };
    return table;
}

// Compares the deck card's name, not the working copy's. A missing card matches nothing.
bool CardPlayRules::Is(std::string_view cardName) const {
    const CardObject* card = cardObject_.get();
    return card && card->card && card->card->name == cardName;
}

// A play without a target counts as 0 stacks, so the rules that scale with stacks write 0 instead
// of leaving an older value in place.
int CardPlayRules::TargetStacks(BuffDebuffType type) const {
    const Character* target = recordTarget_.get();
    return target ? target->StatusStacks(type) : 0;
}

void CardPlayRules::SetValue(CardObject& cardObject, size_t index, std::string text, Copies copies) {
    if (copies == Copies::BOTH)
        if (CardEffect* effect = EffectAt(cardObject.card, index)) effect->value = text;
    // The text is moved only in this last write. Moving it into the deck card first would leave
    // the working copy with a moved-from string.
    if (CardEffect* effect = EffectAt(cardObject.copyOfCard, index)) effect->value = std::move(text);
}

// Unlike SetValue, this offers no choice of copies: the count goes to the deck card and the
// working copy alike.
void CardPlayRules::SetRepeatAmount(CardObject& cardObject, size_t index, int repeatAmount) {
    for (const std::shared_ptr<Card>& card : {cardObject.card, cardObject.copyOfCard})
        if (CardEffect* effect = EffectAt(card, index)) effect->repeatAmount = repeatAmount;
}

void CardPlayRules::SetValue(size_t index, int value, Copies copies) {
    if (CardObject* card = cardObject_.get()) SetValue(*card, index, std::to_string(value), copies);
}

void CardPlayRules::SetRepeatAmount(size_t index, int repeatAmount) {
    if (CardObject* card = cardObject_.get()) SetRepeatAmount(*card, index, repeatAmount);
}

void CardPlayRules::BeforeEffects(BoardManager& board) {
    for (const BeforeRule& rule : BeforeRules())
        if (Is(rule.card)) {
            (this->*rule.apply)(board);
            return;
        }
}

// The listener must exist before the damage effects run, or their hits would go unheard. The
// handler is named as text, so renaming it means changing this string too.
void CardPlayRules::RegisterHpDamageGiven(BoardManager&) {
    const PlayerManager* player = Player();
    CardObject* card = cardObject_.get();
    if (player && card)
        ObserverManager::GetInstance().AddObserver(
            ObserverManager::Key(Event::DIRECTHPDAMAGEGIVEN, player->id), "OnHpDamageGiven",
            &card->gameObject());
}

// The key carries the recorded target's id, so the deaths of other enemies do not match it.
// Without a target nothing is registered.
void CardPlayRules::RegisterNonMinionDeath(BoardManager&) {
    const Character* target = recordTarget_.get();
    CardObject* card = cardObject_.get();
    if (target && card)
        ObserverManager::GetInstance().AddObserver(
            ObserverManager::Key(Event::ONNONMINIONENEMYDEATH, target->id), "OnEnemyDeath",
            &card->gameObject());
}

// Uses the same handler name as the non-minion rule. CardRules::OnEnemyDeath tells the two cards
// apart by name.
void CardPlayRules::RegisterEnemyDeath(BoardManager&) {
    const Character* target = recordTarget_.get();
    CardObject* card = cardObject_.get();
    if (target && card)
        ObserverManager::GetInstance().AddObserver(ObserverManager::Key(Event::ONENEMYDEATH, target->id),
                                                   "OnEnemyDeath", &card->gameObject());
}

// Reads the working copy, so a value changed for this play counts. The amount is added to what is
// there: plays worth 2 and 3 raise it by 5.
void CardPlayRules::AddFocus(BoardManager& board) {
    const CardObject* card = cardObject_.get();
    if (const CardEffect* first = card ? EffectAt(card->copyOfCard, 0) : nullptr)
        board.focusAmount += first->GetValue();
}

// Depletion happens even when there is no player or first effect; only the armor depends on them.
// Three cards depleted at a value of 4 give 12 armor.
void CardPlayRules::Retreat(BoardManager& board) {
    CardObject* card = cardObject_.get();
    const CardEffect* first = card ? EffectAt(card->copyOfCard, 0) : nullptr;
    const int depleted = board.DepleteAllNonAbilityCardsInHand(card);
    if (PlayerManager* player = Player(); player && first) player->GainArmor(depleted * first->GetValue());
}

void CardPlayRules::DoubleUp(BoardManager& board) {
    board.doubleUpUsed = true;
}

void CardPlayRules::ValueFromDisease(BoardManager&) {
    SetValue(0, TargetStacks(T::DISEASE));
}

// The deck card keeps its own value here. Contagion later hands the effect's value to the other
// enemies.
void CardPlayRules::WorkingValueFromDisease(BoardManager&) {
    SetValue(0, TargetStacks(T::DISEASE), Copies::WORKING_COPY);
}

void CardPlayRules::ValueFromDebuffStacks(BoardManager&) {
    const Character* target = recordTarget_.get();
    SetValue(0, target ? target->GetTotalDebuffCount() : 0);
}

// Without DEMONIC the second effect keeps the repeat count it had, while 4 stacks set it to 4.
void CardPlayRules::RepeatFromDemonic(BoardManager&) {
    if (const PlayerManager* player = Player(); player && player->GetBuffDebuffFromType(T::DEMONIC))
        SetRepeatAmount(1, player->StatusStacks(T::DEMONIC));
}

void CardPlayRules::FeastOnDebuffs(BoardManager&) {
    Character* target = recordTarget_.get();
    // The count has to be taken before the debuffs are removed, since it would find nothing
    // afterwards. A count of 3 gives a value of 15.
    SetValue(0, target ? 5 * target->GetUniqueDebuffCount() : 0);
    if (target) target->RemoveAllDebuffs();
}

void CardPlayRules::ValueFromBoardDebuffs(BoardManager& board) {
    SetValue(0, board.GetTotalUniqueDebuffs());
}

// Stores types and amounts instead of references to the statuses, so later changes to the target
// do not alter what Spread hands out. Without a target the list stays empty and Spread applies
// nothing.
void CardPlayRules::GatherSpread(BoardManager&) {
    spread_.clear();
    const Character* target = recordTarget_.get();
    if (target == nullptr) return;
    for (const engine::Ref<CharacterBuffDebuff>& status : target->buffDebuffs)
        if (status && status->IsDebuff()) spread_.push_back({status->type, status->X});
    // Power is held in its own field outside the status list, so it needs a separate check. Its
    // amount keeps its sign.
    if (target->power && target->power->IsDebuff()) spread_.push_back({T::POWER, target->power->X});
}

void CardPlayRules::SecondValueFromCrippled(BoardManager&) {
    SetValue(1, TargetStacks(T::CRIPPLED));
}

// Both outcomes write both numbers, so nothing lingers from an earlier play: a crippled target
// gives value 12 and one repeat of the second effect, any other case 6 and none.
void CardPlayRules::CullTheWeak(BoardManager&) {
    const Character* target = recordTarget_.get();
    const bool crippled = target && target->GetBuffDebuffFromType(T::CRIPPLED);
    SetValue(0, crippled ? 12 : 6);
    SetRepeatAmount(1, crippled ? 1 : 0);
}

// The first row with a matching name decides the result. False therefore means either that no rule
// matched or that the rule let the ordinary step go ahead.
bool CardPlayRules::RunInside(const std::vector<InsideRule>& rules, BoardManager& board,
                              const CardEffect& effect, Character* target) {
    const CardObject* card = cardObject_.get();
    if (card == nullptr) return false;
    for (const InsideRule& rule : rules) {
        const std::shared_ptr<Card>& named = rule.byWorkingCopy ? card->copyOfCard : card->card;
        if (named && named->name == rule.card) return (this->*rule.apply)(board, effect, target);
    }
    return false;
}

bool CardPlayRules::ApplyBuffDebuff(BoardManager& board, const CardEffect& effect, Character* target) {
    return RunInside(BuffDebuffRules(), board, effect, target);
}

bool CardPlayRules::DrawCard(BoardManager& board, const CardEffect& effect) {
    // A draw has no target entry, so its rules receive null. HoldDrawWhileCrippled looks at the
    // recorded target instead.
    return RunInside(DrawRules(), board, effect, nullptr);
}

// The disease test looks at the recorded target, since this method is not told whom the hit lands
// on. A hit of 7 becomes 14.
int CardPlayRules::DamageAmount(int amount) const {
    if (Is(names::kHellfire) && recordTarget_ && recordTarget_->GetBuffDebuffFromType(T::DISEASE))
        return amount * 2;
    return amount;
}

void CardPlayRules::ApplyToOtherEnemies(BoardManager& board, BuffDebuffType type, int amount) const {
    // Iterates over a copy, because applying a status may change the board's list and invalidate a
    // loop running over it.
    const std::vector<engine::Ref<Enemy>> enemies = board.enemyList;
    for (const engine::Ref<Enemy>& enemy : enemies)
        if (Enemy* other = enemy.get(); other && other != recordTarget_.get()) {
            other->ApplyBuffDebuff(type, amount);
            other->UpdateIntention();
        }
}

// True suppresses the status. With 49 stacks it is still applied, with 50 it no longer is.
bool CardPlayRules::AscensionBlocks(BoardManager&, const CardEffect&, Character*) {
    const PlayerManager* player = Player();
    return player && player->GetBuffDebuffFromType(T::SACRIFICE) &&
           player->StatusStacks(T::SACRIFICE) >= kAscensionSacrifice;
}

// ValueFromDisease has already written the target's stacks into the first effect, so a target
// without disease ends up with no status applied at all.
bool CardPlayRules::SkipZero(BoardManager&, const CardEffect& effect, Character*) {
    return effect.GetValue() == 0;
}

// The recorded target is passed over and keeps what it has. Returning true also stops the ordinary
// application to the entry being resolved.
bool CardPlayRules::Contagion(BoardManager& board, const CardEffect& effect, Character*) {
    ApplyToOtherEnemies(board, effect.buffDebuffType, effect.GetValue());
    return true;
}

bool CardPlayRules::Spread(BoardManager& board, const CardEffect&, Character*) {
    const std::vector<engine::Ref<Enemy>> enemies = board.enemyList;
    for (const engine::Ref<Enemy>& enemy : enemies)
        if (Enemy* other = enemy.get(); other && other != recordTarget_.get()) {
            for (const SpreadStatus& status : spread_)
                other->ApplyBuffDebuff(status.type, status.X);
            // Refreshed once per enemy, after all copied statuses are on it.
            other->UpdateIntention();
        }
    return true;
}

bool CardPlayRules::RandomDebuff(BoardManager& board, const CardEffect& effect, Character* target) {
    if (target == nullptr) return true;
    // The type is picked anew on each call, so a repeated effect can apply different debuffs. A
    // value of 3 goes in as -3 for POWER and as 3 for the rest.
    const BuffDebuffType type = board.GetRandomDebuff();
    const int value = effect.GetValue();
    // The pool's POWER is a debuff only when it takes power away.
    target->ApplyBuffDebuff(type, type == T::POWER ? -value : value);
    target->UpdateIntention();
    return true;
}

// Passes the current stacks as the amount to apply, so 4 stacks ask for 4 more. A target that is
// not crippled gets nothing, and the ordinary application is still skipped.
bool CardPlayRules::Amplify(BoardManager&, const CardEffect&, Character* target) {
    if (target == nullptr) return true;
    if (const CharacterBuffDebuff* crippled = target->GetBuffDebuffFromType(T::CRIPPLED)) {
        target->ApplyBuffDebuff(T::CRIPPLED, crippled->X);
        target->UpdateIntention();
    }
    return true;
}

bool CardPlayRules::DrawRandomAbility(BoardManager& board, const CardEffect& effect, Character*) {
    // When no ability is found nothing is drawn, yet the effect still counts as handled. Cost,
    // deplete and fading come from the effect, not from the drawn card.
    if (const Deck::CardRef card = Deck::GetRandomAbility(false, false, false))
        board.DrawCardFromMainDeck(card, effect.cardDrawEnergyCost, effect.cardDrawDeplete,
                                   effect.cardDrawFading);
    return true;
}

// True holds the draw back, so the card draws only when the recorded target is absent or not
// crippled.
bool CardPlayRules::HoldDrawWhileCrippled(BoardManager&, const CardEffect&, Character*) {
    const Character* target = recordTarget_.get();
    return target && target->GetBuffDebuffFromType(T::CRIPPLED);
}

// For the listed cards the card's name doubles as the name of the effect to resolve, so the two
// must stay equal.
void CardPlayRules::AfterEffects(BoardManager& board) const {
    for (const std::string_view named :
         {names::kHellBlade, names::kRack, names::kPillage, names::kRemember, names::kCalamity})
        if (Is(named)) {
            board.ResolveCustomEffect(std::string(named), nullptr, "", false);
            return;
        }
    if (Is(names::kLivingArmor)) board.livingArmorUsage += 1;
}

}  // namespace mb
