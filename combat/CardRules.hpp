#pragma once
// CardRules: what a card object may do and what its face shows: the play conditions with their
// refusal reasons, the effective value of each effect under the player's statuses, the costs that
// fight counters lower, the bus keys each card listens to, and the coloured description. Stateless;
// the card object calls it for its working copy and deck card.
#include <string>

#include "engine/Math.hpp"

namespace mb {

class CardObject;
class Character;
class Enemy;

class CardRules {
public:
    // The cost text colours: at the card's own cost, above it, below it, a multicast copy.
    static constexpr engine::Color COST_BASE = engine::Color::Hex(0x2C2D2C);
    static constexpr engine::Color COST_HIGHER = engine::Color::Hex(0xFF2400);
    static constexpr engine::Color COST_LOWER = engine::Color::Hex(0x004DFF);
    static constexpr engine::Color COST_MULTICAST = engine::Color::Hex(0x9400A6);
    // The card description panel's own text colour.
    static constexpr engine::Color PANEL_TEXT{0.68235296f, 0.6313726f, 0.5647059f, 1};

    // The static-string key of the first play condition that fails, empty when the card can be
    // played; `flash` lets a relic that refuses show it. `argument` fills a format reason's "{0}".
    static std::string Refusal(const CardObject& card, bool flash, std::string& argument);
    static bool CheckCastCost(const CardObject& card);
    // Effect `index` against `target` (none allowed) with the player's statuses applied.
    static int EffectValue(const CardObject& card, int index, Character* target);
    // The working copy's description with each value placeholder filled and coloured.
    static std::string Describe(const CardObject& card);
    static engine::Color CostColor(int shown, int own);

    // At setup, before a custom cost: the counter-driven discount of the card's name.
    static void ApplySetupCost(CardObject& card);
    // What the working copy costs by its own rules now (base less its counter, not below 0).
    static int OwnCost(const CardObject& card);
    // After a custom cost: the rules that override it ("Consecration").
    static void ApplyLateCost(CardObject& card);
    // The value refreshes and the cost handlers on the bus.
    static void Register(CardObject& card);

    // The handlers the card object publishes by name.
    static void OnCostEvent(CardObject& card, int amount);
    static void OnMulticast(CardObject& card);
    static void OnDemonicUpdated(CardObject& card);
    static void OnOverhealed(CardObject& card);
    static void OnHpDamageGiven(CardObject& card, int damage);
    static void OnEnemyDeath(CardObject& card, Enemy* enemy);
};

}  // namespace mb
