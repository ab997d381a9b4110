/*
 * Fills a card widget from a card and handles its three presses. Initialize copies the card it is
 * given and renders that copy, and the presses then act on it: picking and buying hand it to the
 * run's base library, while upgrading changes the catalogue entry of the same name and calls
 * Initialize again to show the result. The presses do nothing until a card has been set.
 */
#include "cards/CardPicker.hpp"

#include <cctype>
#include <stdexcept>

#include "cards/CardChoice.hpp"
#include "cards/CardEffect.hpp"
#include "cards/CardEmblem.hpp"
#include "cards/CardGrid.hpp"
#include "cards/Deck.hpp"
#include "cards/SpriteManager.hpp"
#include "core/LanguageManager.hpp"
#include "core/MasterManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "core/Sound.hpp"
#include "engine/GameObject.hpp"
#include "engine/Prefs.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace mb {
namespace {
constexpr int kRewardSound = 6;
std::string Emphasised(int value) {
    return "<size=30><color=#ffffff><b>" + std::to_string(value) + "</b></color></size>";
}

// A reference that is unset or whose object is gone is skipped, so a layout may leave out optional
// parts.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}
}  // namespace

// Extends the base component's table with the presses, so they can be reached by name; the static
// table is built once and shared by all pickers.
const engine::MethodTable& CardPicker::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(Component::Methods())
                                                 .Add("OnPickPressed", &CardPicker::OnPickPressed)
                                                 .Add("OnCardBought", &CardPicker::OnCardBought)
                                                 .Add("OnUpgradePressed", &CardPicker::OnUpgradePressed);
    return table;
}

// Cuts the text at every brace and looks at each piece: a single digit is an effect's value, "r"
// and a digit its repeat count, and anything else is kept. "Deal {0}, {r0} times" gives "Deal ",
// "0", ", ", "r0" and " times"; the braces themselves are dropped. With one digit per token, only
// effects 0 to 9 can be named.
std::string CardPicker::FillValues(const std::string& text, const Card& card) {
    const auto effectAt = [&](char digit) -> const CardEffect* {
        const auto index = static_cast<size_t>(digit - '0');
        return index < card.effects.size() ? card.effects[index].get() : nullptr;
    };
    std::string result;
    size_t start = 0;
    while (start <= text.size()) {
        // Without a further brace the search gives npos, which the minimum turns into the text's
        // length. The last piece then ends there, start becomes size + 1 and the loop stops.
        const size_t end = std::min(text.find_first_of("{}", start), text.size());
        const std::string piece = text.substr(start, end - start);
        const bool valueToken = piece.size() == 1 && std::isdigit(static_cast<unsigned char>(piece[0]));
        const bool repeatToken =
            piece.size() == 2 && piece[0] == 'r' && std::isdigit(static_cast<unsigned char>(piece[1]));
        if (valueToken || repeatToken) {
            // A token naming an effect the card lacks is left out.
            if (const CardEffect* effect = effectAt(piece.back()))
                result += Emphasised(valueToken ? effect->GetValue() : effect->repeatAmount);
        } else {
            result += piece;
        }
        start = end + 1;
    }
    return result;
}

void CardPicker::Initialize(const std::shared_ptr<Card>& cardP, int index, bool showEffect, int count) {
    if (!cardP) throw std::invalid_argument("CardPicker: no card to show");
    if (countImage) {
        if (countText) countText->text = std::to_string(count);
        SetShown(countImage, count > 1);
    }
    // A picker can be initialized again with a card of another type, so all four backgrounds are
    // hidden before the matching one is shown at the end.
    for (const auto* background :
         {&attackBackground, &abilityBackground, &passiveBackground, &handicapBackground})
        SetShown(*background, false);
    shopIndex = index;
    isInitialized = true;

    // The preview's upgrade needs a copy with its own effects; applied to the card passed in, it
    // would upgrade that card for good.
    card = cardP->Copy();
    if (isUpgradePreview) card->Upgrade();

    const bool handicap = card->type == Card::Type::HANDICAP;
    if (rarityImage) rarityImage->gameObject().SetActive(!handicap);
    if (rarityParticles) rarityParticles->gameObject().SetActive(!handicap && showEffect);
    const MasterManager* master = MasterManager::instance.get();
    const auto rarity = static_cast<size_t>(card->rarity);
    // Handicaps show no rarity, and a rarity beyond the master's colour list leaves the images'
    // colours as they are.
    if (!handicap && master && rarity < master->rarityColors.size()) {
        if (rarityImage) rarityImage->color = master->rarityColors[rarity];
        if (rarityParticles) rarityParticles->color = master->rarityColors[rarity];
    }

    if (energyText) energyText->text = std::to_string(card->energyCost);
    if (nameText) nameText->text = card->title + (card->isUpgraded ? "+" : "");

    description = card->description;
    if (card->fading) description += "\n[Fading].";
    // "Havoc" gets no deplete line even when its flag is set.
    if (card->deplete && card->name != "Havoc") description += "\n[Deplete].";
    if (card->multicast > 0) description += "\n[Multicast] " + std::to_string(card->multicast);
    // Values go in before the language lookup, so GetTextFromString receives the text with its
    // numbers and size markup already in place.
    const std::string filled = FillValues(description, *card);
    if (descriptionText) {
        const LanguageManager* language = LanguageManager::instance.get();
        descriptionText->text = language ? language->GetTextFromString(filled) : filled;
    }

    if (cardImage) {
        // Artwork and emblem exclude each other: a null sprite hides the art image and shows the
        // emblem. The artwork is looked up by name, not by the displayed title.
        const engine::SpritePtr art = SpriteManager::Get().GetCardArtwork(card->name);
        cardImage->sprite = art;
        if (art) cardImage->SetNativeSize();
        cardImage->gameObject().SetActive(art != nullptr);
        if (emblemImage) CardEmblem::Show(*emblemImage, *card, art == nullptr);
    }

    const engine::Ref<engine::GameObject>* shown[] = {&attackBackground, &abilityBackground,
                                                      &passiveBackground, &handicapBackground};
    // Indexed by the type's number, so the array above must keep the order of Card::Type.
    SetShown(*shown[static_cast<int>(card->type)], true);
    gameObject().SetActive(true);
}

void CardPicker::OnPickPressed() {
    if (!card) return;
    Sound::Current().PlayOption(kRewardSound);
    // Marks the owned-card record, if there is one, as blocked; a card without a record is still
    // added to the library.
    if (const auto record = Deck::cardDataDictionary.find(card->name);
        record != Deck::cardDataDictionary.end())
        record->second->isBlocked = true;
    Deck::AddCardToBaseLibrary(card);
    CardChoice::Current().Close();
}

void CardPicker::OnCardBought() {
    if (card) Deck::AddCardToBaseLibrary(card);
}

// Upgrades the catalogue card rather than the displayed copy, then redraws from it. The lookup
// comes first, so a card missing from the catalogue throws before the grid, the record or the
// points are touched.
void CardPicker::OnUpgradePressed() {
    if (!card) return;
    const auto catalogue = Deck::cardsDictionary.find(card->name);
    if (catalogue == Deck::cardsDictionary.end())
        throw std::logic_error("CardPicker: " + card->name + " is not in the card catalogue");
    CardGrid& grid = CardGrid::Current();
    grid.HideUpgradeButton();
    catalogue->second->Upgrade();
    grid.CardUpgraded(shopIndex);
    // Replaces the member card with a fresh copy of the upgraded entry; the record lookup below
    // uses that copy's name. The count of 0 hides the count badge, which needs more than 1.
    Initialize(catalogue->second, shopIndex, true, 0);
    if (const auto record = Deck::cardDataDictionary.find(card->name);
        record != Deck::cardDataDictionary.end())
        record->second->isUpgraded = true;
    grid.DisableUpgradeButton();
    SaveLoadManager& saves = SaveLoadManager::Get();
    saves.playerData.availableUpgradePoints -= 1;
    grid.UpgradePointsChanged();
    // The upgrade and the point it cost are stored together or not at all.
    engine::Prefs::Transaction transaction;
    // Both saves write what was changed in memory above, so they come after the record and the
    // points are updated and before the commit.
    saves.SaveOwnedCardsData();
    saves.SavePlayerData();
    transaction.Commit();
}

}  // namespace mb
