/*
 * Fills a popup with copies of one card widget, one for each offered card, and removes them again.
 * Offers come in through AddCard, from RerollCards or another caller; a reroll draws from the
 * encounter if there is one and from the event cards otherwise. SetActive lets the base class
 * switch the popup, then arms the reroll on opening or clears the widgets on closing. The widgets
 * are tracked in cardPickers in between.
 */
#include "run/PickCardManager.hpp"

#include <algorithm>

#include "cards/Card.hpp"
#include "cards/CardPicker.hpp"
#include "cards/Deck.hpp"
#include "combat/PlayerManager.hpp"
#include "core/LanguageManager.hpp"
#include "core/Sound.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "relics/Relic.hpp"
#include "run/EncounterManager.hpp"
#include "run/EventManager.hpp"

namespace mb {
namespace {
// The search resumes behind the inserted text, so a replacement that contains the token is not
// replaced again. The token must not be empty, as an empty one matches at every position.
std::string Replaced(std::string text, std::string_view token, std::string_view by) {
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + by.size()))
        text.replace(at, token.size(), by);
    return text;
}
}  // namespace

const engine::MethodTable& PickCardManager::Methods() const {
    // Starts from a copy of the base table, so SetActive stays callable by name next to the
    // methods added here.
    static const engine::MethodTable table = engine::MethodTable(PopupManager::Methods())
                                                 .Add("Close", &PickCardManager::Close)
                                                 .Add("WatchAd", &PickCardManager::WatchAd)
                                                 .Add("RerollCards", &PickCardManager::RerollCards)
                                                 .Add("ResetCards", &PickCardManager::ResetCards)
                                                 .Add("PlaySound", &PickCardManager::PlaySound);
    return table;
}

void PickCardManager::Awake() {
    instance = this;
}

void PickCardManager::OnDestroy() {
    // Clears the reference only if it still points here, so destroying an older popup does not
    // unregister a newer one.
    if (instance.get() == this) instance = nullptr;
}

void PickCardManager::SetActive(bool isActive) {
    // Tested before the base call, which changes isActivated itself; a repeated close must not run
    // the clean-up again.
    if (isActive == isActivated) return;
    PopupManager::SetActive(isActive);
    if (isActive) {
        if (engine::Button* reroll = watchAdButton.get()) reroll->interactable = true;
    } else {
        ResetCards();
    }
}

std::string PickCardManager::HintKeyword(const Card& card) {
    std::vector<std::string> keywords = LanguageManager::GetKeywords(card.description);
    const auto has = [&](const std::string& k) {
        return std::find(keywords.begin(), keywords.end(), k) != keywords.end();
    };
    if (card.deplete && !has("deplete")) keywords.emplace_back("deplete");
    if (card.fading && !has("fading")) keywords.emplace_back("fading");
    if (card.multicast > 0 && !has("multicast")) keywords.emplace_back("multicast");
    // General keywords are dropped in this order while at least two keywords remain, so the last
    // general one survives if the card has nothing else: deplete and fading leave fading, while a
    // keyword of the card's own plus deplete leaves its own.
    for (const char* general : {"deplete", "fading", "multicast"})
        if (keywords.size() >= 2) std::erase(keywords, std::string(general));
    return keywords.empty() ? std::string() : keywords.front();
}

void PickCardManager::ShowKeywordHint(CardPicker& picker) const {
    const std::string keyword = HintKeyword(*picker.card);
    const LanguageManager* language = LanguageManager::instance.get();
    if (keyword.empty() || !language) return;
    const auto title = language->keywordTitles.find(keyword);
    const auto description = language->keywordDescriptions.find(keyword);
    // Both texts are needed; with either missing the widget's hint stays untouched.
    if (title == language->keywordTitles.end() || description == language->keywordDescriptions.end()) return;
    if (picker.keywordName) picker.keywordName->text = Replaced(title->second, "{0}", "X");
    if (picker.keywordDescription)
        picker.keywordDescription->text =
            language->GetTextFromString(Replaced(Replaced(description->second, "{0}", "X"), "{1}", "2X"));
    if (picker.keywordZoomPanel) picker.keywordZoomPanel->SetActive(true);
}

void PickCardManager::AddCard(const std::shared_ptr<Card>& card) {
    if (!card) return;
    const CardPicker* source = cardPickerTemplate.get();
    if (!source) throw std::logic_error("PickCardManager: the card widget template is missing");
    engine::GameObject* copy = engine::Instantiate(source->gameObject(), source->gameObject().parent());
    copy->transform.localPosition = {0, 0, 0};
    copy->transform.localRotation = engine::Quaternion::Identity();
    auto* picker = copy->GetComponent<CardPicker>();
    picker->Initialize(card, 0, true, 0);
    // Reads the widget's card, so it has to follow Initialize.
    ShowKeywordHint(*picker);
    cardPickers.emplace_back(picker);
}

void PickCardManager::ResetCards() {
    for (const engine::Ref<CardPicker>& picker : cardPickers)
        if (CardPicker* p = picker.get()) engine::Destroy(&p->gameObject());
    cardPickers = {};
}

void PickCardManager::RerollCards() {
    ResetCards();
    // Cleared before and after the draws, so blocks left by earlier draws do not affect these
    // offers and theirs do not affect later ones.
    Deck::ResetCardBlockedData();
    const bool twoCards = PlayerManager::HeldRelic(RelicType::BIONICARM) != nullptr;
    if (EncounterManager* encounter = EncounterManager::instance.get()) {
        AddCard(encounter->GetCard(0, true));
        AddCard(encounter->GetCard(1, false));
        // Holding BIONICARM costs the third offer. AddCard skips a null card, so a failed draw
        // also just means one widget fewer.
        if (!twoCards) AddCard(encounter->GetCard(2, false));
    } else {
        AddCard(EventManager::GetRandomCard());
        AddCard(EventManager::GetRandomCard());
        if (!twoCards) AddCard(EventManager::GetRandomCard());
    }
    Deck::ResetCardBlockedData();
    // Stays off until the popup is opened again, when SetActive turns it back on.
    if (engine::Button* reroll = watchAdButton.get()) reroll->interactable = false;
}

void PickCardManager::PlaySound(int option) {
    Sound::Current().PlayOption(option);
}

}  // namespace mb
