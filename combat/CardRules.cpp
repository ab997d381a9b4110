/*
 * Answers what a card can do at the moment: whether it may be played, what its effects yield, how
 * its text reads and what it costs. Each CardObject pairs a deck card, read for base numbers, with
 * a working copy that carries the current cost and effect data. Register subscribes the card to
 * the events that can change these answers, and the handlers respond by setting a new cost or
 * recomputing values. Player and board come from global instances that may be null, in which case
 * the lookups fall back to zero or a refusal.
 */
#include "combat/CardRules.hpp"

#include <algorithm>
#include <exception>
#include <optional>
#include <vector>

#include "combat/BoardManager.hpp"
#include "combat/CardNames.hpp"
#include "combat/CardObject.hpp"
#include "combat/PlayerManager.hpp"
#include "core/LanguageManager.hpp"
#include "core/ObserverManager.hpp"
#include "enemies/Enemy.hpp"
#include "relics/Relic.hpp"
#include "statuses/CharacterBuffDebuff.hpp"
#include "statuses/Power.hpp"
#include "statuses/Toughness.hpp"

namespace mb {
namespace {
using Event = ObserverManager::EventType;
using T = BuffDebuffType;
using Effect = CardEffect::EffectType;
using Intent = EnemyAttack::IntentionType;

PlayerManager* Player() {
    return PlayerManager::instance.get();
}

BoardManager* Board() {
    return BoardManager::instance.get();
}

// The player's stacks of a status, 0 without the player or the status.
int Stacks(T type) {
    const PlayerManager* player = Player();
    if (player == nullptr) return 0;
    // Power and toughness have fields of their own. A null power gives 0 at once, while a null
    // toughness still falls through to the status lookup.
    if (type == T::POWER) return player->power ? player->power->X : 0;
    if (type == T::TOUGHNESS && player->toughness) return player->toughness->X;
    const CharacterBuffDebuff* status = player->GetBuffDebuffFromType(type);
    return status ? status->X : 0;
}

// Tests presence only, so a status that exists with 0 stacks still counts, unlike a comparison on
// Stacks.
bool Has(T type) {
    const PlayerManager* player = Player();
    return player != nullptr && player->GetBuffDebuffFromType(type) != nullptr;
}

int Auras() {
    const PlayerManager* player = Player();
    return player ? player->GetUniqueAuraCount() : 0;
}

// The fight counter that lowers a card's cost, by the card's name; none for other cards.
std::optional<int> CostCounter(const std::string& name) {
    const BoardManager* board = Board();
    // Reads a counter through a member pointer, so the missing-board case is handled once for all
    // the names below.
    const auto count = [board](int BoardManager::*field) { return board ? board->*field : 0; };
    if (name == cardnames::kChannelPain) return count(&BoardManager::numberOfTimesLostHp);
    if (name == cardnames::kDecimate) return count(&BoardManager::totalNumberOfAttackCardsUsed);
    if (name == cardnames::kTowerShield) return count(&BoardManager::totalAmorUsed);
    if (name == cardnames::kSoulquake) return count(&BoardManager::totalNumberOfDebuffsInflicted);
    if (name == cardnames::kSoulwell) return count(&BoardManager::numberOfMulticasts);
    if (name == cardnames::kAngelicEdict) return count(&BoardManager::aurasGained);
    if (name == cardnames::kDarkBargain) return Player() ? Player()->GetDemonic() : 0;
    // An empty result means the card has no counter at all, which differs from a counter at 0,
    // though both callers then take nothing off the cost.
    return std::nullopt;
}

void Listen(CardObject& card, const std::string& key, const char* method) {
    ObserverManager::GetInstance().AddObserver(key, method, &card.gameObject());
}

// Subtracts from the working copy's current cost, so calls add up. A cost of 3 lowered by 2 twice
// goes to 1 and then to 0, never below.
void LowerCost(CardObject& card, int amount) {
    card.SetEnergyCost(std::max(0, card.copyOfCard->energyCost - amount));
}
}  // namespace

// An empty string means the card may be played; otherwise the result names the reason. The general
// checks come first, so a card that fails several tests reports the earliest one. `argument` is
// written only for Finisher and is otherwise left as the caller passed it.
std::string CardRules::Refusal(const CardObject& card, bool flash, std::string& argument) {
    const PlayerManager* player = Player();
    const BoardManager* board = Board();
    if (card.copyOfCard->unPlayable) return "unplayable";
    // With the relic, seven cards already played make the eighth refused. `flash` lets a caller
    // ask the question without setting off the relic's Proc.
    if (board && board->cardsPlayed >= 7 && player)
        if (Relic* eyepatch = player->GetRelicFromType(RelicType::EYEPATCH)) {
            if (flash) eyepatch->Proc();
            return "alreadyPlayed";
        }
    if (!CheckCastCost(card)) return card.card->isMulticast ? "notEnoughSS" : "notEnoughEnergy";

    const std::string& name = card.card->name;
    if (name == cardnames::kExploitWeakness) {
        // One attacking enemy anywhere on the board is enough, whichever one is hovered. An enemy
        // with no next attack counts as not attacking, and a missing board refuses the card.
        const bool attacking = board && std::any_of(board->enemyList.begin(), board->enemyList.end(),
                                                    [](const engine::Ref<Enemy>& enemy) {
                                                        if (!enemy || !enemy->nextAttack) return false;
                                                        const Intent i = enemy->nextAttack->intentionType;
                                                        return i == Intent::ATTACK ||
                                                               i == Intent::ATTACKANDDEBUFF ||
                                                               i == Intent::ATTACKANDBUFF;
                                                    });
        return attacking ? "" : "noAttackIntention";
    }
    if (name == cardnames::kFinisher) {
        const int used = board ? board->numberOfAttackCardsUsed : 0;
        if (used > 2) return "";
        // The argument is the number of attack cards still needed: after one attack it is 2.
        argument = std::to_string(3 - used);
        return "playXAttacksFirst";
    }
    if (name == cardnames::kDarkTouch) {
        // Needs at least four on the hovered character, so hovering over nobody refuses the card.
        const Character* hovered = board ? board->hoveredCharacter.get() : nullptr;
        return hovered && hovered->GetUniqueDebuffCount() > 3 ? "" : "fourUniqueDebuffNeeded";
    }
    // The strict comparisons put the minimum one above the written number: two stacks here, five
    // for Smite and Final Spark, six auras for Ascension. Daybreak is the reverse and needs no
    // auras.
    if (name == cardnames::kWordOfGlory) return Stacks(T::SACRIFICE) > 1 ? "" : "wordOfGloryConditionText";
    if (name == cardnames::kDaybreak) return Auras() == 0 ? "" : "daybreakConditionText";
    if (name == cardnames::kAscension) return Auras() > 5 ? "" : "ascensionConditionText";
    if (name == cardnames::kBeacon) return Auras() >= 1 ? "" : "beaconConditionText";
    if (name == cardnames::kSmite) return Stacks(T::SACRIFICE) > 4 ? "" : "smiteConditionText";
    if (name == cardnames::kHolyPrism) return Auras() >= 1 ? "" : "holyPrismConditionText";
    if (name == cardnames::kFinalSpark) return Stacks(T::SACRIFICE) > 4 ? "" : "finalSparkConditionText";
    if (name == cardnames::kPurge) return Stacks(T::OVERHEAL) > 0 ? "" : "purgeConditionText";
    return "";
}

// Multicast cards need at least one SOULSHARD and ignore energy. Other cards compare energy with
// the working copy's cost, so reductions count. Without a player nothing can be paid.
bool CardRules::CheckCastCost(const CardObject& card) {
    const PlayerManager* player = Player();
    if (player == nullptr) return false;
    if (card.card->isMulticast) return Stacks(T::SOULSHARD) > 0;
    return player->GetCurrentEnergy() >= card.copyOfCard->energyCost;
}

// The base number comes from the deck card, while the effect's kind and target type come from the
// working copy. An amount written to the working copy is therefore not boosted a second time on
// the next calculation. An index that either card lacks gives 0.
int CardRules::EffectValue(const CardObject& card, int index, Character* target) {
    const auto at = static_cast<size_t>(index);
    if (index < 0 || at >= card.card->effects.size() || at >= card.copyOfCard->effects.size()) return 0;
    try {
        const int base = card.card->effects[at]->GetValue();
        const CardEffect& e = *card.copyOfCard->effects[at];
        const bool self = e.targetType == CardEffect::TargetType::SELF;
        switch (e.effectType) {
            case Effect::DAMAGE: {
                if (self) return base;
                int v = base + (card.card->name == cardnames::kDivineFlurry ? Stacks(T::HOLYPOWER)
                                                                            : Stacks(T::POWER));
                // Each cast drops the fraction, so the order of the steps matters. Without a
                // target, 13 becomes 9 under FEEBLE (9.75) and then 13 with ARCHANGELSBLESSING
                // (13.5); the other way round it would become 19 and then 14.
                if (Has(T::FEEBLE)) v = static_cast<int>(static_cast<float>(v) * 0.75f);
                if (target) v = target->CalculateDamageTaken(v, Player(), true);
                if (Has(T::ARCHANGELSBLESSING)) v = static_cast<int>(static_cast<float>(v) * 1.5f);
                // Negative power can outweigh the base, as 4 with -6 gives -2, and the result is
                // then held at 0.
                return std::max(v, 0);
            }
            case Effect::HEAL: {
                if (!self) return base;
                // Only healing aimed at SELF scales. A base of 6 with 3 HOLYPOWER is 9, and the
                // blessing makes it 13.
                int v = base + Stacks(T::HOLYPOWER);
                if (Has(T::ARCHANGELSBLESSING)) v = static_cast<int>(static_cast<float>(v) * 1.5f);
                return v;
            }
            case Effect::ARMOR: {
                // Suit Up ignores toughness but not FRAGILE. With base 8, toughness 2 and FRAGILE
                // it gives 6, where another card gives 7.
                int v = base + (card.card->name == cardnames::kSuitUp ? 0 : Stacks(T::TOUGHNESS));
                if (Has(T::FRAGILE)) v = static_cast<int>(static_cast<float>(v) * 0.75f);
                return v;
            }
            default:
                return base;
        }
    } catch (const std::exception&) {
        // A standard exception thrown at any step of the calculation ends here as 0 instead of
        // reaching the caller.
        return 0;
    }
}

// Cuts the description at every brace and judges each piece by its content: a single digit becomes
// that effect's value, r and a digit its repeat count, and anything else is copied as it stands.
// "Deal {0} damage {r0} times" thus yields a value and a count between plain words.
std::string CardRules::Describe(const CardObject& card) {
    const std::string& text = card.copyOfCard->description;
    const auto& effects = card.copyOfCard->effects;
    std::string out;
    size_t start = 0;
    auto piece = [&](const std::string& p) {
        if (p.size() == 1 && p[0] >= '0' && p[0] <= '9') {
            const auto n = static_cast<size_t>(p[0] - '0');
            // A placeholder for an effect the card lacks vanishes from the text.
            if (n >= effects.size()) return;
            const CardEffect& e = *effects[n];
            const int shown = e.GetValue();
            // When the deck card lacks this effect the shown value is compared with itself, which
            // picks white. Otherwise 9 shown against 6 is green and 4 against 6 is red.
            const int own = n < card.card->effects.size() ? card.card->effects[n]->GetValue() : shown;
            const char* tag = shown < own   ? "<color=#FF0000><b>"
                              : shown > own ? "<color=#25FF00><b>"
                                            : "<color=#ffffff><b>";
            out += tag + e.value + "</b></color>";
            return;
        }
        if (p.size() == 2 && p[0] == 'r' && p[1] >= '0' && p[1] <= '9') {
            const auto n = static_cast<size_t>(p[1] - '0');
            if (n >= card.card->effects.size() || n >= effects.size()) return;
            out += "<color=#ffffff><b>" + std::to_string(effects[n]->repeatAmount) + "</b></color>";
            return;
        }
        out += p;
    };
    // The loop runs one step past the last character so that the text after the final brace is
    // also emitted.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '{' || text[i] == '}') {
            piece(text.substr(start, i - start));
            start = i + 1;
        }
    }
    // Language lookup comes last because it works on the whole assembled text. Without a language
    // manager the text is returned as built.
    const LanguageManager* language = LanguageManager::instance.get();
    if (language == nullptr) return out;
    try {
        return language->GetTextFromString(out);
    } catch (const std::exception&) {
        // A keyword the language lacks shows as written rather than blanking the card.
        return out;
    }
}

engine::Color CardRules::CostColor(int shown, int own) {
    return shown == own ? COST_BASE : shown > own ? COST_HIGHER : COST_LOWER;
}

// Meant to run once on a fresh working copy: LowerCost starts from the current cost, so a second
// call with a counter of 2 would take off 4 in total.
void CardRules::ApplySetupCost(CardObject& card) {
    if (const std::optional<int> counter = CostCounter(card.card->name); counter && *counter != 0)
        LowerCost(card, *counter);
}

// Starts from the deck card's cost each time, so it can be called repeatedly. A cost of 5 with a
// counter of 2 gives 3.
int CardRules::OwnCost(const CardObject& card) {
    return std::max(0, card.card->energyCost - CostCounter(card.card->name).value_or(0));
}

void CardRules::ApplyLateCost(CardObject& card) {
    if (card.card->name == cardnames::kConsecration && Has(T::OVERHEAL)) card.SetEnergyCost(0);
}

void CardRules::Register(CardObject& card) {
    const PlayerManager* player = Player();
    const int id = player ? player->id : 0;
    const auto status = [id](const char* type) {
        return ObserverManager::Key(Event::ONBUFFDEBUFFUPDATED, id, type);
    };
    constexpr const char* refresh = "DelayedUpdateCardEffectParameter";
    // These six are the player statuses that EffectValue reads. A modifier added there needs an
    // entry here, or the card would show an old number until another event refreshes it.
    for (const char* type : {"FRAGILE", "TOUGHNESS", "FEEBLE", "POWER", "HOLYPOWER", "ARCHANGELSBLESSING"})
        Listen(card, status(type), refresh);
    Listen(card, ObserverManager::Key(Event::ONARMORUPDATED, id), refresh);
    Listen(card, ObserverManager::Key(Event::ONCARDDEPLETED), refresh);
    Listen(card, ObserverManager::Key(Event::ONCARDUSE), refresh);

    // Each card known to CostCounter also gets a listener below. The counter covers what happened
    // before the card was set up, and the events cover what follows.
    const std::string& name = card.card->name;
    if (name == cardnames::kChannelPain)
        Listen(card, ObserverManager::Key(Event::HPDAMAGETAKEN, id), "OnHPDamageTaken");
    if (name == cardnames::kDecimate)
        Listen(card, ObserverManager::Key(Event::ONATTACKCARDUSE), "OnAttackCardUsed");
    if (name == cardnames::kTowerShield)
        Listen(card, ObserverManager::Key(Event::ONARMORGAINED), "OnArmorGained");
    if (name == cardnames::kSoulquake)
        Listen(card, ObserverManager::Key(Event::ONDEBUFFAPPLIED), "OnDebuffInflicted");
    if (name == cardnames::kDarkBargain) Listen(card, status("DEMONIC"), "OnDemonicUpdated");
    if (name == cardnames::kSoulwell || name == cardnames::kSoulblast)
        Listen(card, ObserverManager::Key(Event::ONMULTICAST), "OnMulticast");
    if (name == cardnames::kAngelicEdict)
        Listen(card, ObserverManager::Key(Event::ONAURAGAINED), "OnAuraGained");
    if (name == cardnames::kConsecration) Listen(card, status("OVERHEAL"), "OnOverhealed");
    if (name == cardnames::kMindBlast)
        Listen(card, ObserverManager::Key(Event::ONBUFFDEBUFFUPDATED), refresh);
    if (name == cardnames::kFinalSpark || name == cardnames::kWordOfGlory || name == cardnames::kAscension ||
        name == cardnames::kEvangelize || name == cardnames::kJudge)
        Listen(card, status("SACRIFICE"), refresh);
    if (name == cardnames::kCommiserate) Listen(card, status("PAIN"), refresh);
    if (name == cardnames::kHolyPrism)
        for (const char* aura :
             {"HOLYAURA", "WISDOMAURA", "AVENGERAURA", "MIGHTAURA", "HEALAURA", "ENERGYAURA"})
            Listen(card, status(aura), refresh);
}

void CardRules::OnCostEvent(CardObject& card, int amount) {
    LowerCost(card, amount);
}

// Register gives Soulwell and Soulblast the same handler, so the name is tested again: the first
// gets cheaper by 1, the second recomputes its values.
void CardRules::OnMulticast(CardObject& card) {
    if (card.card->name == cardnames::kSoulwell) LowerCost(card, 1);
    if (card.card->name == cardnames::kSoulblast) card.UpdateCardEffectParameter();
}

// GetDemonic is a total, so the cost is rebuilt from the deck card. With a cost of 6, totals of 2
// and then 3 give 4 and then 3; subtracting each total from the current cost would end at 1.
void CardRules::OnDemonicUpdated(CardObject& card) {
    card.SetEnergyCost(std::max(0, card.card->energyCost - (Player() ? Player()->GetDemonic() : 0)));
}

void CardRules::OnOverhealed(CardObject& card) {
    card.SetEnergyCost(0);
    card.UpdateCardVisual();
}

// Drain's listener from CardPlayRules names this handler. The player is healed by the full damage
// reported.
void CardRules::OnHpDamageGiven(CardObject&, int damage) {
    if (PlayerManager* player = Player()) player->Heal(damage);
}

void CardRules::OnEnemyDeath(CardObject& card, Enemy* enemy) {
    PlayerManager* player = Player();
    if (card.card->name == cardnames::kDevour && player) {
        // The maximum rises before the heal, so a heal limited by the maximum has room for the 2
        // points even at full health.
        player->baseMaxHealth += 2;
        player->Heal(2);
    }
    if (card.card->name == cardnames::kPlague && enemy)
        if (BoardManager* board = Board()) {
            // The dead enemy's maximum health becomes the stack count, so one with 40 passes 40
            // DISEASE to the listed enemies. The list is copied because applying a status may
            // change it during the loop.
            const int stacks = enemy->GetMaxHealth();
            const std::vector<engine::Ref<Enemy>> enemies = board->enemyList;
            for (const engine::Ref<Enemy>& other : enemies)
                if (other) other->ApplyBuffDebuff(T::DISEASE, stacks);
        }
}

}  // namespace mb
