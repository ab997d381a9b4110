#pragma once
// ValueExpression: the evaluator of the short texts that give every effect its value ("6",
// "{ARMOR}", "2*{HAND}+1"). Stateless; the live numbers its placeholders read come from
// `context`, which the fight board, the turn state machine and the player fill while they exist.
#include <functional>
#include <string>
#include <string_view>

#include "cards/BuffDebuffType.hpp"

namespace mb {

// Where the placeholders read the live state. Each source gives 0 while its object is absent
// (no board outside a fight, no player outside a run); an empty function counts as absent.
struct ValueContext {
    // BoardManager: whether a board exists, GetCurrentHandSize, livingArmorUsage, depleteCount,
    // the enemy count, GetTotalUniqueDebuffs and numberOfMulticasts.
    std::function<bool()> boardExists;
    std::function<int()> handSize;
    std::function<int()> livingArmorUsage;
    std::function<int()> depleteCount;
    std::function<int()> enemyCount;
    std::function<int()> totalUniqueDebuffs;
    std::function<int()> numberOfMulticasts;
    // GameManager.turnCount.
    std::function<int()> turnCount;
    // PlayerManager: power stacks, currentArmor, statuses flagged isDebuff, currentHealth,
    // GetMaxHealth, fullyBlockedAttackCount, the stacks of the first status of a type,
    // GetAuraStacks and GetUniqueAuraCount.
    std::function<int()> playerPower;
    std::function<int()> playerArmor;
    std::function<int()> playerDebuffCount;
    std::function<int()> playerHealth;
    std::function<int()> playerMaxHealth;
    std::function<int()> fullyBlockedAttackCount;
    std::function<int(BuffDebuffType)> playerStatusStacks;
    std::function<int()> auraStacks;
    std::function<int()> uniqueAuraCount;
};

class ValueExpression {
public:
    static inline ValueContext context;

    // The value of `text` (blanks are not removed here). `isHavoc`: the expression belongs to an
    // effect of the card "Havoc", whose "{HAND}" counts at least 1. Never throws: text that is
    // none of the readable forms, and a division by 0, give 0.
    static int Evaluate(std::string_view text, bool isHavoc = false);
    // Whether `text` is exactly one of the placeholders.
    static bool IsPlaceholder(std::string_view text);
};

}  // namespace mb
