/*
 * Turns a card's JSON file into a checked Card, and makes the copies and upgrades of it. LoadAsset
 * fills a default-constructed card, matches its name with the file's, and only then builds the
 * effects, which compare their own card entry with that name. Upgrade writes straight into the
 * effect records, so a card that shares them through ShallowClone changes its siblings too, while
 * one made by Copy does not.
 */
#include "cards/Card.hpp"

#include <optional>
#include <stdexcept>

#include "core/ContentReader.hpp"
#include "engine/Resources.hpp"

namespace mb {

// Copies the vector of pointers, not the effects, so a write to an effect through either card is
// seen by both.
std::shared_ptr<Card> Card::ShallowClone() const {
    return std::make_shared<Card>(*this);
}

std::shared_ptr<Card> Card::Copy() const {
    std::shared_ptr<Card> copy = ShallowClone();
    // Only the copy's own vector gets new pointers. Each effect's weak link to its card is copied
    // unchanged and does not move to the new card.
    for (std::shared_ptr<CardEffect>& effect : copy->effects)
        effect = effect->Clone();
    return copy;
}

void Card::Upgrade() {
    isUpgraded = true;
    if (upgradeValue || upgradeRepeatAmount) {
        // With two effects, indexes 0 and 1 pass while -1 and 2 throw. With neither flag set the
        // index is not looked at, so a card without effects can still change its cost or
        // multicast.
        if (upgradeEffectIndex < 0 || static_cast<size_t>(upgradeEffectIndex) >= effects.size())
            throw std::out_of_range("card \"" + name + "\": upgradeEffectIndex " +
                                    std::to_string(upgradeEffectIndex) + " names no effect");
        CardEffect& effect = *effects[static_cast<size_t>(upgradeEffectIndex)];
        if (upgradeValue) effect.value = upgradedValue;
        if (upgradeRepeatAmount) effect.repeatAmount = upgradedRepeatAmount;
    }
    if (upgradeManaCost) energyCost = upgradedManaCost;
    if (upgradeMulticast) multicast = newMulticast;
}

std::shared_ptr<Card> Card::LoadAsset(const engine::AssetFile& file) {
    std::string error;
    const std::optional<engine::Json> json = engine::ParseJson(file.ReadText(), &error);
    if (!json) throw engine::ContentError(file.filePath + ": " + error);
    ContentReader in(*json, file.filePath);

    auto card = std::make_shared<Card>();
    in.ReadEnum("cardClass", card->cardClass, classNames);
    in.ReadEnum("type", card->type, typeNames);
    in.ReadEnum("rarity", card->rarity, rarityNames);
    in.ReadEnum("usage", card->usage, usageNames);
    in.Read("isUnlocked", card->isUnlocked);
    in.Read("isStartingCard", card->isStartingCard);
    in.ReadEnum("build", card->build, buildNames);
    in.ReadEnum("buildGroup", card->buildGroup, buildGroupNames);
    if (in.Take("name") == nullptr) in.Fail("name", "is missing");
    in.Read("name", card->name);
    in.Read("title", card->title);
    in.Read("description", card->description);
    in.Read("isUnique", card->isUnique);
    in.Read("energyCost", card->energyCost);
    in.Read("deplete", card->deplete);
    in.Read("fading", card->fading);
    in.Read("multicast", card->multicast);
    in.Read("isMulticast", card->isMulticast);
    in.Read("unPlayable", card->unPlayable);
    in.Read("isPlayed", card->isPlayed);
    in.Read("isUpgraded", card->isUpgraded);
    in.Read("upgradeEffectIndex", card->upgradeEffectIndex);
    in.Read("upgradeValue", card->upgradeValue);
    in.ReadExpression("upgradedValue", card->upgradedValue);
    in.Read("upgradeRepeatAmount", card->upgradeRepeatAmount);
    in.Read("upgradedRepeatAmount", card->upgradedRepeatAmount);
    in.Read("upgradeManaCost", card->upgradeManaCost);
    in.Read("upgradedManaCost", card->upgradedManaCost);
    in.Read("upgradeMulticast", card->upgradeMulticast);
    in.Read("newMulticast", card->newMulticast);

    // The name is the key of the asset, its artwork and its language entry.
    if (card->name != file.name)
        in.Fail("name", "is \"" + card->name + "\" but the file is named \"" + file.name + "\"");

    // An absent or null list leaves the card without effects. The card is passed as owner, and an
    // effect holds it only weakly, so no ownership cycle keeps it alive.
    if (const engine::Json* effects = in.Take("effects"); effects != nullptr && !effects->is_null()) {
        if (!effects->is_array()) in.Fail("effects", "is not a list of effects");
        for (size_t i = 0; i < effects->size(); ++i)
            card->effects.push_back(CardEffect::FromJson((*effects)[i], file.filePath,
                                                         "effects[" + std::to_string(i) + "]", card));
    }
    in.RejectUnknownMembers();

    // The same test Upgrade makes, so a bad index fails at load with the file and field named. It
    // follows the effects loop because it needs their final count.
    if ((card->upgradeValue || card->upgradeRepeatAmount) &&
        (card->upgradeEffectIndex < 0 ||
         static_cast<size_t>(card->upgradeEffectIndex) >= card->effects.size()))
        in.Fail("upgradeEffectIndex", std::to_string(card->upgradeEffectIndex) + " names no effect of the " +
                                          std::to_string(card->effects.size()) + " the card has");
    return card;
}

}  // namespace mb
