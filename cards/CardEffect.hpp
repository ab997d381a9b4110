#pragma once
// CardEffect: one action of a card, an enemy intent, or a status or relic reaction built in code.
// Card effects are loaded with their card and shared by its shallow clones; statuses and relics
// build their own. The effect resolution reads every member.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "cards/BuffDebuffType.hpp"
#include "engine/Json.hpp"

namespace mb {

struct Card;

struct CardEffect {
    enum class TargetType { SELF = 0, PICKEDTARGET = 1, AOE = 2, RANDOM = 3, NONE = 4, SAMERANDOM = 5 };
    enum class EffectType {
        DAMAGE = 0,
        HEAL = 1,
        ARMOR = 2,
        BUFFDEBUFF = 3,
        DRAWCARD = 4,
        GAINENERGY = 5,
        DEPLETEALL = 6,
        DEPLETERANDOM = 7,
        CUSTOM = 8
    };
    static constexpr EnumNames<TargetType, 6> targetTypeNames{
        "target type", {"SELF", "PICKEDTARGET", "AOE", "RANDOM", "NONE", "SAMERANDOM"}};
    static constexpr EnumNames<EffectType, 9> effectTypeNames{
        "effect type",
        {"DAMAGE", "HEAL", "ARMOR", "BUFFDEBUFF", "DRAWCARD", "GAINENERGY", "DEPLETEALL", "DEPLETERANDOM",
         "CUSTOM"}};

    TargetType targetType = TargetType::SELF;
    EffectType effectType = EffectType::DAMAGE;
    std::string customId;
    // A value expression; empty evaluates to 0.
    std::string value;
    int repeatAmount = 1;
    BuffDebuffType buffDebuffType = BuffDebuffType::BARRIER;
    // The card this effect belongs to, read only by "{HAND}". Copies keep pointing at the same
    // loaded card; an effect built in code has none.
    std::weak_ptr<const Card> card;
    bool hasCondition = false;
    std::string condition;
    // For DRAWCARD: the cost given to each drawn card, -1 keeping the card's own.
    int cardDrawEnergyCost = 0;
    bool cardDrawDeplete = false;
    bool cardDrawFading = false;

    // A new record with every member copied.
    std::shared_ptr<CardEffect> Clone() const;

    // The value of `value` with every blank removed.
    int GetValue() const;
    int GetValue(std::string_view str) const;

    // Reads one entry of a card file's "effects"; `owner` is the card being loaded, whose name the
    // entry's "card" must give. Throws engine::ContentError naming the file and `field`.
    static std::shared_ptr<CardEffect> FromJson(const engine::Json& json, const std::string& filePath,
                                                const std::string& field,
                                                const std::shared_ptr<const Card>& owner);
};

}  // namespace mb
