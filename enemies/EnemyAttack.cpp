/*
 * Builds a shared EnemyAttack from one intent record of the content JSON, keeping its effects in
 * the order they are listed. A record without "effects" gives an intent with none, and members it
 * does not know are refused.
 */
#include "enemies/EnemyAttack.hpp"

#include "core/ContentReader.hpp"

namespace mb {

std::shared_ptr<EnemyAttack> EnemyAttack::FromJson(const engine::Json& json, const std::string& filePath,
                                                   const std::string& field) {
    ContentReader in(json, filePath, field);
    auto attack = std::make_shared<EnemyAttack>();
    in.ReadEnum("intentionType", attack->intentionType, intentionTypeNames);
    in.Read("name", attack->name);
    in.Read("animationName", attack->animationName);
    if (const engine::Json* effects = in.Take("effects")) {
        if (!effects->is_array()) in.Fail("effects", "is not a list");
        for (size_t i = 0; i < effects->size(); ++i) {
            // The path carries the effect's index, so an error in the second effect of a field
            // "intents[0]" is reported at "intents[0].effects[1]".
            const std::string at = field + ".effects[" + std::to_string(i) + "]";
            auto effect = CardEffect::FromJson((*effects)[i], filePath, at, nullptr);
            if (effect->targetType == CardEffect::TargetType::SAMERANDOM)
                in.Fail("effects", "uses SAMERANDOM, which an intent cannot target");
            attack->effects.push_back(std::move(effect));
        }
    }
    in.RejectUnknownMembers();
    return attack;
}

}  // namespace mb
