/*
 * Turns the condition texts and custom ids of card effects into actions, using two tables that
 * pair a text with a small function. ConditionHolds and RunCustomId scan their table for an exact
 * match and run the entry found. The entries read the player through PlayerManager, and the
 * actions also change the board, the target or the card being played.
 */
#include "combat/EffectRules.hpp"

#include <functional>
#include <string_view>
#include <utility>

#include "cards/CardEffect.hpp"
#include "cards/Deck.hpp"
#include "combat/BoardManager.hpp"
#include "combat/CardObject.hpp"
#include "combat/CardPlayRules.hpp"
#include "combat/PlayerManager.hpp"
#include "enemies/Enemy.hpp"
#include "statuses/CharacterBuffDebuff.hpp"

namespace mb {
namespace {
using T = BuffDebuffType;

// Must equal the highest count GetUniqueAuraCount can give, or "6uniqueauras" and DIVINEPURPOSE
// would miss the full set. The six has...Aura conditions below name the kinds.
constexpr int kAllAuras = 6;

PlayerManager* Player() {
    return PlayerManager::instance.get();
}

bool PlayerHas(T type) {
    const PlayerManager* player = Player();
    return player && player->GetBuffDebuffFromType(type) != nullptr;
}

// Counts 0 without a player, so "noauras" then holds and "atleast1aura" does not.
int UniqueAuras() {
    const PlayerManager* player = Player();
    return player ? player->GetUniqueAuraCount() : 0;
}

struct Condition {
    std::string_view text;
    std::function<bool(Character* recordTarget)> holds;
};

// Built once, on first use, and shared by later calls, so the entries must not keep state of a
// single fight.
const std::vector<Condition>& Conditions() {
    static const std::vector<Condition> table = {
        {"false", [](Character*) { return false; }},
        {"adjudicate", [](Character* target) { return target && target->StatusStacks(T::PAIN) >= 30; }},
        {"smite",
         [](Character*) {
             PlayerManager* player = Player();
             if (!player || player->StatusStacks(T::SACRIFICE) < 5) return false;
             // This condition has a side effect: a true answer also applies the cost. Asking twice
             // for one effect would charge the player twice.
             player->ApplyBuffDebuff(T::SACRIFICE, -5);
             return true;
         }},
        {"below30hp", [](Character*) { return Player() && Player()->currentHealth <= 29; }},
        {"atleast1aura", [](Character*) { return UniqueAuras() >= 1; }},
        {"noauras", [](Character*) { return UniqueAuras() == 0; }},
        {"6uniqueauras", [](Character*) { return UniqueAuras() == kAllAuras; }},
        {"hasHealAura", [](Character*) { return PlayerHas(T::HEALAURA); }},
        {"hasAvengerAura", [](Character*) { return PlayerHas(T::AVENGERAURA); }},
        {"hasWisdomAura", [](Character*) { return PlayerHas(T::WISDOMAURA); }},
        {"hasMightAura", [](Character*) { return PlayerHas(T::MIGHTAURA); }},
        {"hasHolyAura", [](Character*) { return PlayerHas(T::HOLYAURA); }},
        {"hasEnergyAura", [](Character*) { return PlayerHas(T::ENERGYAURA); }},
        {"overhealed", [](Character*) { return PlayerHas(T::OVERHEAL); }},
        {"archangelsblessing", [](Character*) { return PlayerHas(T::ARCHANGELSBLESSING); }},
    };
    return table;
}

// Lives for one RunCustomId call and borrows everything it refers to. target and cardObject may be
// null, so actions test them before use.
struct CustomAction {
    BoardManager& board;
    const CardEffect& effect;
    int index;
    Character* target;
    CardObject* cardObject;
};

// PURGE and BURNSINS set the next effect's value from the target, or empty it; only a card play
// has a next effect of its own to change.
void SetNextValue(const CustomAction& a, std::string text) {
    if (a.cardObject == nullptr) return;
    // The value goes to the effect right after the running one: an action at index 2 writes to
    // index 3.
    CardPlayRules::SetValue(*a.cardObject, static_cast<size_t>(a.index) + 1, std::move(text),
                            CardPlayRules::Copies::BOTH);
    a.cardObject->UpdateCardEffectParameter();
}

struct CustomId {
    std::string_view id;
    std::function<void(const CustomAction&)> run;
};

const std::vector<CustomId>& CustomIds() {
    static const std::vector<CustomId> table = {
        {"PURGE",
         [](const CustomAction& a) {
             // With OVERHEAL held, a target at 45 health gives "22", as the integer division
             // rounds down, and no target gives "0".
             if (PlayerHas(T::OVERHEAL))
                 SetNextValue(a, std::to_string(a.target ? a.target->currentHealth / 2 : 0));
             else
                 SetNextValue(a, "");
         }},
        {"BURNSINS",
         [](const CustomAction& a) {
             CharacterBuffDebuff* pain = a.target ? a.target->GetBuffDebuffFromType(T::PAIN) : nullptr;
             if (pain && pain->X >= 1) {
                 // Read the stacks before the removal below, which destroys the status. 7 PAIN
                 // gives "14" and leaves the target without PAIN.
                 SetNextValue(a, std::to_string(2 * pain->X));
                 a.target->RemoveBuffDebuff(pain);
             } else {
                 SetNextValue(a, "");
             }
         }},
        {"EVANGELIZE",
         [](const CustomAction& a) {
             // The cast yields null for a missing target and for one that is not an Enemy, so both
             // are passed over.
             if (auto* enemy = dynamic_cast<Enemy*>(a.target)) enemy->Evangelize();
         }},
        {"REMOVEAURAS",
         [](const CustomAction&) {
             if (PlayerManager* player = Player()) player->RemoveAllAuras();
         }},
        {"RANDOMAURA",
         [](const CustomAction&) {
             if (PlayerManager* player = Player()) player->GainRandomAura();
         }},
        {"GAINALLAURAS",
         [](const CustomAction&) {
             if (PlayerManager* player = Player()) player->GainAllAuras();
         }},
        {"PROCALLAURAS",
         [](const CustomAction&) {
             if (PlayerManager* player = Player()) player->ProcAllAuras();
         }},
        {"DIVINEPURPOSE",
         [](const CustomAction& a) {
             a.board.DrawNewCard(UniqueAuras() == kAllAuras ? 0 : -1, false, false);
         }},
        {"DRAWRANDOMPAIN",
         [](const CustomAction& a) {
             // An empty reference means no pain card was found, and nothing is drawn.
             if (const Deck::CardRef card = Deck::GetRandomPain(false, false, false))
                 a.board.DrawCardFromMainDeck(card, 0, true, false);
         }},
        {"BALANCE", [](const CustomAction& a) { a.board.isBalanced = true; }},
        {"GODSWILL", [](const CustomAction& a) { a.board.godsWill = true; }},
        {"REMOVEALLDEBUFFS",
         [](const CustomAction& a) {
             if (a.target) a.target->RemoveAllDebuffs();
         }},
        {"LOSEMAXHP",
         [](const CustomAction& a) {
             if (a.target) a.target->LoseMaxHealth(a.effect.GetValue());
         }},
    };
    return table;
}
}  // namespace

bool EffectRules::ConditionHolds(const std::string& condition, Character* recordTarget) {
    for (const Condition& c : Conditions())
        if (c.text == condition) return c.holds(recordTarget);
    // A text that matches no entry counts as met, which is why the table needs "false" for an
    // effect that must not run. A misspelt condition therefore lets its effect through.
    return true;
}

void EffectRules::RunCustomId(BoardManager& board, const CardEffect& effect, int index,
                              Character* recordTarget, CardObject* cardObject) {
    // At most one action runs, and an id outside the table is ignored without a sign.
    for (const CustomId& c : CustomIds())
        if (c.id == effect.customId) {
            c.run({board, effect, index, recordTarget, cardObject});
            return;
        }
}

}  // namespace mb
