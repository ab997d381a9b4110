/*
 * Reads a card effect from JSON and works out its numeric value on demand. The value stays a text
 * expression: FromJson checks it and stores it, and GetValue evaluates it on each call, so a
 * result can change as the game state it reads changes. The weak link to the owning card matters
 * only for telling whether that card is "Havoc".
 */
#include "cards/CardEffect.hpp"

#include <algorithm>

#include "cards/Card.hpp"
#include "cards/ValueExpression.hpp"
#include "core/ContentReader.hpp"

namespace mb {

std::shared_ptr<CardEffect> CardEffect::Clone() const {
    return std::make_shared<CardEffect>(*this);
}

// Strips spaces from a local copy, so "2 + 3" is evaluated as "2+3" and the stored text stays as
// written. The overload below strips nothing itself.
int CardEffect::GetValue() const {
    std::string text = value;
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return GetValue(text);
}

int CardEffect::GetValue(std::string_view str) const {
    // An effect built in code, or one whose loaded card is gone, locks to null and is evaluated as
    // not belonging to "Havoc".
    const std::shared_ptr<const Card> owner = card.lock();
    return ValueExpression::Evaluate(str, owner && owner->name == "Havoc");
}

std::shared_ptr<CardEffect> CardEffect::FromJson(const engine::Json& json, const std::string& filePath,
                                                 const std::string& field,
                                                 const std::shared_ptr<const Card>& owner) {
    ContentReader in(json, filePath, field);
    auto effect = std::make_shared<CardEffect>();
    in.ReadEnum("targetType", effect->targetType, targetTypeNames);
    in.ReadEnum("effectType", effect->effectType, effectTypeNames);
    in.Read("customId", effect->customId);
    in.ReadExpression("value", effect->value);
    in.Read("repeatAmount", effect->repeatAmount);
    in.ReadEnum("buffDebuffType", effect->buffDebuffType, buffDebuffTypeNames);
    std::string cardName;
    in.Read("card", cardName);
    in.Read("hasCondition", effect->hasCondition);
    in.Read("condition", effect->condition);
    in.Read("cardDrawEnergyCost", effect->cardDrawEnergyCost);
    in.Read("cardDrawDeplete", effect->cardDrawDeplete);
    in.Read("cardDrawFading", effect->cardDrawFading);
    in.RejectUnknownMembers();

    // The link is set only when the entry names its card, so an effect without that entry has no
    // owner. The owner's name must already be read when this runs.
    if (!cardName.empty()) {
        if (cardName != owner->name)
            in.Fail("card", "is \"" + cardName + "\"; an effect names the card it belongs to, \"" +
                                owner->name + "\"");
        effect->card = owner;
    }
    // Without its card the "{HAND}" of "Havoc" could read 0.
    if (effect->value.find("{HAND}") != std::string::npos && effect->card.expired())
        in.Fail("card", "is missing; an effect whose value reads {HAND} names its card");
    return effect;
}

}  // namespace mb
