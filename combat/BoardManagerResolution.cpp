// The resolution of one effect-queue record: BoardManager::ProcessEffect and its parts.
#include <algorithm>
#include <memory>

#include "combat/BoardManager.hpp"
#include "combat/CardNames.hpp"
#include "combat/CardObject.hpp"
#include "combat/CardPlayRules.hpp"
#include "combat/CardVisualEffects.hpp"
#include "combat/EffectRules.hpp"
#include "combat/FloatingText.hpp"
#include "combat/GameManager.hpp"
#include "combat/NamedCardEffects.hpp"
#include "combat/PlayerManager.hpp"
#include "core/Achievements.hpp"
#include "core/GlobalLock.hpp"
#include "core/ObserverManager.hpp"
#include "enemies/Enemy.hpp"
#include "engine/GameObject.hpp"
#include "engine/Random.hpp"
#include "relics/Relic.hpp"

namespace mb {
namespace {
using Event = ObserverManager::EventType;
using Effect = CardEffect::EffectType;
using Target = CardEffect::TargetType;

constexpr float kEffectPause = 0.15f;
constexpr float kRelicPause = 0.4f;
constexpr float kRememberPause = 0.1f;

float EffectPause() {
    return BoardManager::FastMode() ? kEffectPause * 0.5f : kEffectPause;
}

float RememberPause() {
    return BoardManager::FastMode() ? kRememberPause * 0.5f : kRememberPause;
}

float RelicPause() {
    // Fast mode cuts this pause to a quarter, 0.4 to 0.1, where the other two are halved.
    return BoardManager::FastMode() ? 0.1f : kRelicPause;
}

void Post(Event event, const engine::Value& data = {}) {
    ObserverManager::GetInstance().PostMessage(ObserverManager::Key(event), data);
}

// Effect types that act once, whatever their target type says.
bool ActsWithoutTarget(Effect type) {
    // For these types ProcessEffect keeps its single empty target, so ApplyEffect runs once per
    // repeat. Otherwise a DRAWCARD marked AOE would draw three cards against three enemies.
    return type == Effect::DRAWCARD || type == Effect::GAINENERGY || type == Effect::DEPLETEALL ||
           type == Effect::DEPLETERANDOM;
}
}  // namespace

// The record is taken by value so that it lives in the routine's own frame and stays valid across
// every wait. The first kind that matches ends the routine early; only callbacks, named effects,
// card plays and plain effect lists get past those checks.
engine::Routine BoardManager::ProcessEffect(EffectResolver record) {
    // A record that never had a card goes on, while one whose card has since gone or is being
    // destroyed is dropped whole. Identity() tells the two apart, since both refs test false.
    if (record.cardObject.Identity() != nullptr &&
        (!record.cardObject || record.cardObject->isBeingDestroyed))
        co_return;
    // Stays in scope through all the waits below; only a refused play gives it up by hand.
    GlobalLock lock;

    if (record.IsPause()) {
        co_await engine::Seconds(FastMode() ? record.waitTime * 0.5f : record.waitTime);
        co_return;
    }
    if (record.changeGameState) {
        if (GameManager* game = GameManager::instance.get()) game->UpdateGameState(record.gameState);
        co_return;
    }
    // Tested by identity, so the turn of an enemy that has died is used up here and does not fall
    // through to the cases below.
    if (record.enemy.Identity() != nullptr) {
        if (Enemy* enemy = record.enemy.get()) enemy->Act();
        co_return;
    }
    const std::string& named = record.customEffectString;
    if (named == "DealCards") {
        ChangeState(BoardState::DEALINGCARDS);
        co_return;
    }
    // Here callbackMethodName holds the message key, not the name of a method.
    if (named == "ObserverMessage") {
        ObserverManager::GetInstance().PostMessage(record.callbackMethodName);
        co_return;
    }
    // These are the three exits that AfterCardPlay chooses between for a played card.
    if (named == "Discard" || named == "Deplete" || named == "DiscardPassive") {
        if (CardObject* card = record.cardObject.get()) {
            if (named == "Discard") card->Discard();
            if (named == "Deplete") card->Deplete();
            if (named == "DiscardPassive") card->DiscardPassive();
        }
        co_return;
    }

    if (record.callbackObject && !record.callbackMethodName.empty()) {
        // The extra pause applies only to a relic's "Proc" while enemies remain; other callbacks
        // run at once. In either case the callback runs before the record's effects.
        const bool relicProc = record.callbackObject->GetComponent<Relic>() != nullptr &&
                               record.callbackMethodName == "Proc" && !enemyList.empty();
        if (relicProc) co_await engine::Seconds(RelicPause());
        // A callback object destroyed during the wait is skipped; its effects still apply.
        if (engine::Component* callback = record.callbackObject.get())
            callback->gameObject().SendMessage(record.callbackMethodName);
    }

    const bool cardPlay = record.IsCardPlay();
    // A name counts only when there is neither a card play nor an effect list; a record with
    // effects runs those and ignores the name.
    if (!cardPlay && record.effects.empty()) {
        if (named == cardnames::kRemember) {
            // Names depleted during the waits are remembered too: the list is read as it grows.
            for (size_t i = 0; i < depletedCards.size(); ++i) {
                co_await engine::Seconds(RememberPause());
                NamedCardEffects::RememberCard(*this, depletedCards[i]);
            }
            // Cleared only after the last wait, so the next run starts with cards depleted from
            // here on.
            depletedCards.clear();
        } else if (!named.empty()) {
            NamedCardEffects::Run(*this, named);
        }
    }

    bool castTwice = false;
    std::unique_ptr<CardPlayRules> play;
    std::vector<std::shared_ptr<CardEffect>> effects = record.effects;
    if (cardPlay) {
        CardObject* card = record.cardObject.get();
        PlayerManager* player = PlayerManager::instance.get();
        const bool playerTurn =
            GameManager::instance && GameManager::instance->currentState == GameState::PLAYERTURN;
        // The order matters: energy is asked for last, so a play outside the player's turn is
        // refused without spending any.
        if (!playerTurn || player == nullptr ||
            !player->TryUseEnergy(card->copyOfCard->energyCost, card->card->isMulticast)) {
            lock.Release();
            RefusePlay(card);
            co_return;
        }
        lastCardPlayed = card->card;
        // Read before any effect runs, so a card that sets doubleUpUsed through its own effects
        // does not double itself. AfterCardPlay spends the flag.
        castTwice = card->card->type == Card::Type::ATTACK && doubleUpUsed;
        // One rules object serves the whole play, from BeforeEffects to AfterEffects. It stays
        // null for reactions, which is how ApplyEffect tells the two apart.
        play = std::make_unique<CardPlayRules>(*card, record.targetCharacter.get());
        play->BeforeEffects(*this);
        Post(Event::EARLYONCARDUSE, player);
        // Copied after BeforeEffects, so changes made there to the card's list count, while later
        // changes to the list do not disturb the loop.
        effects = card->copyOfCard->effects;
    }

    // The targets of the last RANDOM effect, reused by SAMERANDOM; one empty entry before any.
    std::vector<engine::Ref<Character>> lastRandom{engine::Ref<Character>()};
    for (size_t i = 0; i < effects.size(); ++i) {
        const std::shared_ptr<CardEffect> effect = effects[i];
        // A skipped effect costs no pause and leaves lastRandom alone, but it still uses up its
        // index, which GetEffectValue needs to find the right effect.
        if (effect->hasCondition && !effect->condition.empty() &&
            !EffectRules::ConditionHolds(effect->condition, record.targetCharacter.get()))
            continue;
        if (i >= 1) co_await engine::Seconds(EffectPause());
        for (int j = 0; j < effect->repeatAmount; ++j) {
            if (j >= 1 && effect->effectType != Effect::DRAWCARD) co_await engine::Seconds(EffectPause());
            // Targets are chosen afresh for each repeat, so a RANDOM effect repeated three times
            // may hit three different enemies. The single empty entry makes an effect without a
            // target still run once, with null.
            std::vector<engine::Ref<Character>> targets{engine::Ref<Character>()};
            if (!ActsWithoutTarget(effect->effectType)) {
                switch (effect->targetType) {
                    case Target::PICKEDTARGET:
                        targets = {record.targetCharacter};
                        break;
                    case Target::SELF:
                        targets = {engine::Ref<Character>(PlayerManager::instance.get())};
                        break;
                    case Target::RANDOM:
                        if (!enemyList.empty()) {
                            // The result is used directly as an index, so this relies on Range
                            // excluding its upper bound: three enemies must give 0, 1 or 2.
                            const int at = Range(0, static_cast<int>(enemyList.size()),
                                                 RandomManager::RandomType::Combat);
                            targets = {engine::Ref<Character>(enemyList[static_cast<size_t>(at)].get())};
                        }
                        // Stored even when no enemy was found, so that SAMERANDOM then gets the
                        // empty entry and not an enemy from an earlier roll. After repeats, only
                        // the last roll is kept.
                        lastRandom = targets;
                        break;
                    case Target::AOE:
                        if (!enemyList.empty()) {
                            // The refs are copied before anything is applied, because a hit may
                            // change enemyList. With no enemies the empty entry stays.
                            targets.clear();
                            for (const engine::Ref<Enemy>& enemy : enemyList)
                                targets.emplace_back(enemy.get());
                        }
                        break;
                    case Target::NONE:
                        break;
                    case Target::SAMERANDOM:
                        targets = lastRandom;
                        break;
                }
            }
            // The card's visual effect turns by an angle of its own for every repeat.
            float angle = 0;
            bool showHitEffects = true;
            // An area effect plays once per repeat, before the targets are handled; when it does,
            // the separate effect on each target is left out. Reactions keep angle 0 and show hit
            // effects.
            if (play) {
                angle = static_cast<float>(engine::Random::Range(0, 360));
                showHitEffects = !CardVisualEffects::PlayAreaEffect(*this, play->cardObject());
            }
            const EffectStep step{*effect, static_cast<int>(i), record.targetCharacter.get(), play.get(),
                                  angle,   showHitEffects};
            for (const engine::Ref<Character>& target : targets)
                ApplyEffect(step, target.get());
        }
    }

    // Runs even if every effect was skipped by its condition, since the card is paid for and must
    // still leave the hand.
    if (play) AfterCardPlay(*play, record.targetCharacter, castTwice);
    // Comes last, so the callback object is told to remove its status only after the effects have
    // been applied.
    if (record.removeBuffDebuff)
        if (engine::Component* callback = record.callbackObject.get())
            callback->gameObject().SendMessage("RemoveBuffDebuff");
}

// Applies one effect to one target, once. The target may be null, so each case that needs one
// checks for it. The card is null for reactions and also when it was destroyed during the play.
void BoardManager::ApplyEffect(const EffectStep& step, Character* target) {
    const CardEffect& effect = step.effect;
    CardPlayRules* play = step.play;
    CardObject* cardObject = play ? play->cardObject() : nullptr;
    const bool cardPlay = play != nullptr;
    PlayerManager* player = PlayerManager::instance.get();
    switch (effect.effectType) {
        case Effect::DAMAGE: {
            if (target == nullptr) return;
            // A reaction's value goes through the value reader too: reactions may carry a card's
            // own expressions ("{POWER}+2"), which a plain number read would choke on.
            int amount = cardObject ? cardObject->GetEffectValue(step.index, target) : effect.GetValue();
            // Tested before DamageAmount, so an effect worth 0 stays without hit, number or event,
            // whatever the play would add.
            if (amount == 0) return;
            if (target != player && step.showHitEffects)
                CardVisualEffects::PlayDamageEffect(*this, cardObject, *target, step.angle);
            if (play) amount = play->DamageAmount(amount);
            // Damage a card deals to its own player goes through LoseHealth and is reported; any
            // other damage, even to the player, goes through TakeDamage.
            if (target == player && effect.targetType == Target::SELF) {
                target->LoseHealth(amount, player, false, true);
                Achievements::Current().ReportProgress(Achievements::SELF_DAMAGE_EVENT, amount);
                Post(Event::PLAYERLOSEHP, amount);
            } else {
                target->TakeDamage(amount, player, cardPlay, true);
            }
            // Shows the amount sent to the target, not what it actually lost. With effectOffset.y
            // 0.5 and floatingTextOffset.y 0.2 the number appears 0.2 + 2 * 0.5 + 1 = 2.2 above
            // the target's position.
            if (target != player && player) {
                engine::Vec3 at = target->transform().position();
                at.x += target->effectOffset.x + target->floatingTextOffset.x;
                at.y += target->floatingTextOffset.y + 2 * target->effectOffset.y + 1;
                if (FloatingText* number = player->ShowFloatingNumber(std::to_string(amount), at))
                    number->RandomizeDamageText();
            }
            break;
        }
        case Effect::HEAL:
            if (target) target->Heal(effect.GetValue());
            break;
        case Effect::ARMOR:
            if (target) target->GainArmor(effect.GetValue());
            break;
        case Effect::BUFFDEBUFF:
            // A true result means the play has dealt with the effect itself, so the default below
            // must not apply it again. DRAWCARD follows the same rule.
            if (play && play->ApplyBuffDebuff(*this, effect, target)) break;
            if (target) {
                target->ApplyBuffDebuff(effect.buffDebuffType, effect.GetValue());
                target->UpdateIntention();
            }
            break;
        case Effect::DRAWCARD:
            if (play && play->DrawCard(*this, effect)) break;
            DrawNewCard(effect.cardDrawEnergyCost, effect.cardDrawDeplete, effect.cardDrawFading);
            break;
        case Effect::GAINENERGY:
            if (player) player->GainEnergy(effect.GetValue());
            break;
        case Effect::DEPLETEALL:
            DepleteAllCardsInHand(cardObject);
            break;
        case Effect::DEPLETERANDOM:
            DepleteRandomCardFromHand(cardObject);
            break;
        case Effect::CUSTOM:
            // Gets the record's target, not the resolved one. The target type only sets how often
            // it runs: AOE with three enemies means three calls.
            EffectRules::RunCustomId(*this, effect, step.index, step.recordTarget, cardObject);
            break;
    }
}

// Events go out first, then AfterEffects, then the card's exit, then the duplicates. currentTarget
// is a copy that QueueDuplicate updates, so each further duplicate avoids the target of the one
// before it.
void BoardManager::AfterCardPlay(CardPlayRules& play, engine::Ref<Character> currentTarget, bool castTwice) {
    CardObject* played = play.cardObject();
    if (played == nullptr) return;
    CardObject& card = *played;
    PlayerManager* player = PlayerManager::instance.get();
    Post(Event::ONCARDUSE, player);
    switch (card.card->type) {
        case Card::Type::ATTACK:
            Post(Event::ONATTACKCARDUSE, player);
            break;
        case Card::Type::ABILITY:
            Post(Event::ONABILITYCARDPLAYED, player);
            if (std::any_of(card.copyOfCard->effects.begin(), card.copyOfCard->effects.end(),
                            [](const auto& e) { return e->effectType == Effect::ARMOR; }))
                Post(Event::ONARMORCARDPLAYED, player);
            break;
        case Card::Type::PASSIVE:
            Post(Event::ONPASSIVECARDUSE, player);
            break;
        case Card::Type::HANDICAP:
            break;
    }
    play.AfterEffects(*this);
    card.isPlayed = true;
    // The first match wins: a duplicate whose copy also has deplete set leaves by
    // "DiscardPassive", not "Deplete".
    const char* exit = card.isDuplicate || card.copyOfCard->type == Card::Type::PASSIVE ? "DiscardPassive"
                       : card.copyOfCard->deplete                                       ? "Deplete"
                                                                                        : "Discard";
    ResolveCustomCardEffect(&card, exit);

    // The three checks are independent, so one play can queue up to three duplicates. Each flag is
    // cleared first and is spent even if no duplicate can be made.
    if (castTwice) {
        doubleUpUsed = false;
        QueueDuplicate(card, currentTarget, false);
    }
    if (mirrorUsed) {
        mirrorUsed = false;
        QueueDuplicate(card, currentTarget, false);
    }
    if (player && player->voodooDollUsed && card.card->isMulticast) {
        player->voodooDollUsed = false;
        QueueDuplicate(card, currentTarget, true);
    }
}

// Picks a random enemy other than the current target, unless just one is listed. With enemies A
// and B and a play on A, the first duplicate goes to B and the second back to A. If there was no
// target, all living enemies are candidates.
void BoardManager::QueueDuplicate(CardObject& played, engine::Ref<Character>& currentTarget, bool voodoo) {
    std::vector<Character*> candidates;
    for (const engine::Ref<Enemy>& enemy : enemyList)
        if (enemy && (enemyList.size() == 1 || enemy.get() != currentTarget.get()))
            candidates.push_back(enemy.get());
    // Checked before CreateDuplicate, so no card is made that would have nothing to aim at.
    if (candidates.empty()) return;
    CardObject* duplicate = CreateDuplicate(played);
    if (duplicate == nullptr) return;
    // Granted only once the duplicate exists.
    if (voodoo)
        if (PlayerManager* player = PlayerManager::instance.get())
            player->ApplyBuffDebuff(BuffDebuffType::SOULSHARD, 1);
    const int at = Range(0, static_cast<int>(candidates.size()), RandomManager::RandomType::Combat);
    currentTarget = candidates[static_cast<size_t>(at)];
    // The effect list is empty because ProcessEffect takes a card play's effects from the card's
    // own copy.
    ResolveEffects({}, currentTarget.get(), duplicate, false, nullptr, "", false, false);
}

}  // namespace mb
