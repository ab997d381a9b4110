#pragma once
// EnemyAttack: one intent of an enemy kind: the icon it shows, its name, the animation it plays
// and the effects it acts. Read from content with the enemy's line-up and shared (by identity:
// intent rules compare previousAttack and nextAttack with their own records).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cards/CardEffect.hpp"
#include "core/EnumNames.hpp"
#include "engine/Json.hpp"

namespace mb {

struct EnemyAttack {
    enum class IntentionType {
        ATTACK = 0,
        ARMOR = 1,
        BUFF = 2,
        DEBUFF = 3,
        ATTACKANDDEBUFF = 4,
        QUESTIONMARK = 5,
        BUFFANDDEBUFF = 6,
        BUFFANDARMOR = 7,
        placeholder = 8,
        ATTACKANDBUFF = 9,
        SUMMON = 10,
        INTERRUPTED = 11
    };
    static constexpr EnumNames<IntentionType, 12> intentionTypeNames{
        "intention type",
        {"ATTACK", "ARMOR", "BUFF", "DEBUFF", "ATTACKANDDEBUFF", "QUESTIONMARK", "BUFFANDDEBUFF",
         "BUFFANDARMOR", "placeholder", "ATTACKANDBUFF", "SUMMON", "INTERRUPTED"}};

    IntentionType intentionType = IntentionType::ATTACK;
    std::string name = "New Attack";
    std::string animationName = "Attack";
    std::vector<std::shared_ptr<CardEffect>> effects;

    // Reads one intent record; throws engine::ContentError naming the file and `field`. An
    // intent never targets SAMERANDOM: it has no earlier targets to reuse.
    static std::shared_ptr<EnemyAttack> FromJson(const engine::Json& json, const std::string& filePath,
                                                 const std::string& field);
};

}  // namespace mb
