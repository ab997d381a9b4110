/*
 * Fills one card view from a deep copy of a card. Initialize sets the colours, emblem and texts on
 * whichever of the view's Refs are assigned, then switches the object on. The description is
 * prepared separately: keyword lines are appended, the text is cut at its braces, placeholders are
 * swapped for highlighted effect numbers, and the result passes through the language manager if
 * there is one.
 */
#include "meta/UnlockedCardView.hpp"

#include "cards/Card.hpp"
#include "cards/CardEmblem.hpp"
#include "core/LanguageManager.hpp"
#include "core/MasterManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace mb {
namespace {

// Indexed by the numeric value of Card::Type without a range check, so a new type needs a colour
// here at its own position.
constexpr engine::Color kTypeColors[] = {engine::Color::Hex(0x8e3b33), engine::Color::Hex(0x2f6f7a),
                                         engine::Color::Hex(0x9a7a2c), engine::Color::Hex(0x5a5148)};

std::string Highlighted(int value) {
    return "<size=30><color=#ffffff><b>" + std::to_string(value) + "</b></color></size>";
}

// The effect index a placeholder piece names, or -1 when the piece is plain text.
int PlaceholderIndex(const std::string& piece, bool& repeat) {
    // "2" gives index 2, and "r2" gives index 2 with repeat set. "12" and "rx" give -1 and are
    // kept as text.
    repeat = piece.size() == 2 && piece[0] == 'r';
    const std::string digits = repeat ? piece.substr(1) : piece;
    if (digits.size() != 1 || digits[0] < '0' || digits[0] > '9') return -1;
    return digits[0] - '0';
}

}  // namespace

std::string UnlockedCardView::DescriptionWithValues(const Card& card) {
    std::string description = card.description;
    if (card.fading) description += "\n[Fading].";
    if (card.deplete && card.name != "Havoc") description += "\n[Deplete].";
    if (card.multicast > 0) description += "\n[Multicast] " + std::to_string(card.multicast);

    std::string shown;
    std::string piece;
    // Both braces end a piece, and a piece is judged by its form alone. An index past the last
    // effect writes nothing. With effect 0 worth 6, "Deal {0} damage" comes out as "Deal ", the
    // highlighted 6 and " damage".
    const auto flush = [&] {
        bool repeat = false;
        const int index = PlaceholderIndex(piece, repeat);
        if (index < 0) {
            shown += piece;
        } else if (index < static_cast<int>(card.effects.size())) {
            const CardEffect& effect = *card.effects[static_cast<size_t>(index)];
            shown += Highlighted(repeat ? effect.repeatAmount : effect.GetValue());
        }
        piece.clear();
    };
    for (const char c : description) {
        if (c == '{' || c == '}')
            flush();
        else
            piece += c;
    }
    // The text after the last brace has nothing to end it and would be lost without this call.
    flush();
    return shown;
}

void UnlockedCardView::Initialize(const std::shared_ptr<Card>& cardP, int index, bool showEffect, int) {
    shopIndex = index;
    isInitialized = true;
    // Everything below reads the copy, so later changes to the caller's card do not reach this
    // view. cardP must not be null.
    card = cardP->Copy();
    const auto type = static_cast<size_t>(card->type);
    const bool handicap = card->type == Card::Type::HANDICAP;
    if (frameImage) frameImage->color = kTypeColors[type];
    if (emblemImage) CardEmblem::Show(*emblemImage, *card, true);

    engine::Color rarityColor = engine::Color::White();
    const MasterManager* master = MasterManager::instance.get();
    const auto rarity = static_cast<size_t>(card->rarity);
    // Without a MasterManager, or with a rarity beyond its list, the gem and shine stay white.
    if (master && rarity < master->rarityColors.size()) rarityColor = master->rarityColors[rarity];
    if (rarityImage) {
        rarityImage->gameObject().SetActive(!handicap);
        rarityImage->color = rarityColor;
    }
    if (rarityShine) {
        rarityShine->gameObject().SetActive(!handicap && showEffect);
        rarityShine->color = {rarityColor.r, rarityColor.g, rarityColor.b, 0.55f};
    }

    if (energyText) energyText->text = std::to_string(card->energyCost);
    if (nameText) nameText->text = card->title + (card->isUpgraded ? "+" : "");
    if (descriptionText) {
        const std::string text = DescriptionWithValues(*card);
        const LanguageManager* language = LanguageManager::instance.get();
        descriptionText->text = language ? language->GetTextFromString(text) : text;
    }
    // Comes last, so the card appears with its contents already in place.
    gameObject().SetActive(true);
}

}  // namespace mb
