/*
 * Stocks the shelves once in Start, sells from them, and returns the unsold relics to the pool on
 * Close. Start settles the price multiplier first, because StockCard and StockRelic use it for
 * each price. The price arrays then carry the state the other methods read: CanAfford refuses a
 * negative price, which marks a sold slot, and a relic price above 0 marks a relic still to be
 * returned. Update recolours the prices and ends zooms every frame. Once hasClosed is set, neither
 * a purchase nor a second Close goes through.
 */
#include "run/ShopManager.hpp"

#include <stdexcept>
#include <string>

#include "cards/CardPicker.hpp"
#include "cards/Deck.hpp"
#include "combat/PlayerManager.hpp"
#include "core/LanguageManager.hpp"
#include "core/MasterManager.hpp"
#include "core/RandomManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "core/Sound.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "relics/Curse.hpp"
#include "run/RewardPopups.hpp"

namespace mb {
namespace {
constexpr float kCouponMultiplier = 0.66f;
constexpr float kFoolAddition = 0.1f;
// A bought card stays on the shelf, faded behind its "sold" label.
constexpr float kSoldCardAlpha = 0.4f;

int LootDraw(int min, int max) {
    RandomManager* streams = RandomManager::instance.get();
    // Stops with an exception instead of falling back on another source. The price draws share the
    // Loot stream, so adding, dropping or reordering one shifts the results of the draws after it.
    if (streams == nullptr) throw std::logic_error("ShopManager: the shop's draws need the RandomManager");
    return streams->Range(min, max, RandomManager::RandomType::Loot);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->text = text;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

std::string Described(const std::string& text) {
    const LanguageManager* language = LanguageManager::instance.get();
    return language ? language->GetTextFromString(text) : text;
}
}  // namespace

const engine::MethodTable& ShopManager::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(Component::Methods())
                                                 .Add("OnBuyCardPressed", &ShopManager::OnBuyCardPressed)
                                                 .Add("OnBuyRelicPressed", &ShopManager::OnBuyRelicPressed)
                                                 .Add("OnZoomCardPressed", &ShopManager::OnZoomCardPressed)
                                                 .Add("OnZoomRelicPressed", &ShopManager::OnZoomRelicPressed)
                                                 .Add("Close", &ShopManager::Close)
                                                 .Add("PlaySound", &ShopManager::PlaySound);
    return table;
}

void ShopManager::Awake() {
    instance = this;
}

void ShopManager::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

int ShopManager::CardBasePrice(int slot) {
    // Follows the rarities StockCard puts on the shelf: slot 0 is common, 1 and 2 are rare, 3 is
    // epic. The index is not checked, so slot must be 0 to 3.
    static constexpr int prices[CARD_SLOTS] = {65, 90, 90, 140};
    return prices[slot];
}

int ShopManager::RelicBasePrice(Relic::DropType dropType) {
    switch (dropType) {
        case Relic::DropType::COMMON:
            return 120;
        case Relic::DropType::UNCOMMON:
            return 200;
        // Takes every other drop type, RARE among them.
        default:
            return 290;
    }
}

void ShopManager::Start() {
    priceMultiplier = 1;
    if (Relic* coupon = PlayerManager::HeldRelic(RelicType::COUPON)) {
        coupon->Proc();
        priceMultiplier *= kCouponMultiplier;
    }
    if (Curse* fool = PlayerManager::HeldCurse(CurseType::FOOL)) {
        fool->Proc();
        // Added after the coupon's factor, and the order counts: with both, 0.66 + 0.1 = 0.76,
        // while adding first would give 1.1 * 0.66 = 0.726.
        priceMultiplier += kFoolAddition;
    }
    cardPrices.fill(0);
    relicPrices.fill(0);
    relics.fill(RelicType::NONE);
    // Cleared before stocking so that earlier blocks do not narrow the shelf, and again afterwards
    // so that the shelf's own blocks do not carry over into later card draws.
    Deck::ResetCardBlockedData();
    for (int i = 0; i < CARD_SLOTS; ++i)
        StockCard(i);
    Deck::ResetCardBlockedData();
    for (int i = 0; i < RELIC_SLOTS; ++i)
        StockRelic(i);
}

void ShopManager::StockCard(int slot) {
    const auto i = static_cast<size_t>(slot);
    Deck::CardRef card = slot == 0   ? Deck::GetRandomCommon(true, true, false)
                         : slot == 3 ? Deck::GetRandomEpic(true, true, false)
                                     : Deck::GetRandomRare(true, true, false);
    CardPicker* picker = cardPickers[i].get();
    // Every card of the pools already offered: the slot stays empty, as if sold.
    if (!card) {
        if (picker) picker->gameObject().SetActive(false);
        // Negative and not 0, because CanAfford accepts a price of 0; with -1 the empty slot
        // cannot be bought.
        cardPrices[i] = -1;
        MarkSold(cardPriceTexts[i]);
        return;
    }
    if (picker) picker->Initialize(card, slot, true, 0);
    const int draw = LootDraw(0, 10);
    // The cast drops the fraction: base 65, a draw of 5 and a multiplier of 0.76 give 53.2, so the
    // card costs 53.
    cardPrices[i] = static_cast<int>(priceMultiplier * static_cast<float>(CardBasePrice(slot) + draw));
    SetText(cardPriceTexts[i], std::to_string(cardPrices[i]));
}

RelicType ShopManager::DrawRelic(int act) {
    using Drop = Relic::DropType;
    // Act 1 leaves the drop type to GetRandomRelic. The other acts first spend a Loot draw on
    // choosing between two drop types, and any act besides 1 and 2 uses the last line.
    if (act == 1) return Relic::GetRandomRelic(false, true);
    if (act == 2) return Relic::GetRandomRelic(LootDraw(0, 2) == 1 ? Drop::RARE : Drop::UNCOMMON, true);
    return Relic::GetRandomRelic(LootDraw(0, 2) == 1 ? Drop::UNCOMMON : Drop::COMMON, true);
}

void ShopManager::StockRelic(int slot) {
    const auto i = static_cast<size_t>(slot);
    const RelicType type = DrawRelic(SaveLoadManager::Get().gameData.currentAct);
    relics[i] = type;
    if (type == RelicType::NONE) {
        relicPrices[i] = 0;
        if (engine::Image* icon = relicImages[i].get()) icon->gameObject().SetActive(false);
        SetText(relicNameTexts[i], "");
        MarkSold(relicPriceTexts[i]);
        return;
    }
    const Relic& relic = Relic::GetTemplate(type);
    if (engine::Image* icon = relicImages[i].get()) {
        ShowRelicIcon(relic, *icon);
        icon->gameObject().SetActive(true);
    }
    SetText(relicNameTexts[i], relic.name);
    // Drawn only for a slot that got a relic. A COMMON one with a draw of 12 and just the coupon
    // costs 132 * 0.66 = 87.12, cut to 87.
    const int draw = LootDraw(0, 20);
    relicPrices[i] =
        static_cast<int>(priceMultiplier * static_cast<float>(RelicBasePrice(relic.dropType) + draw));
    SetText(relicPriceTexts[i], std::to_string(relicPrices[i]));
}

bool ShopManager::CanAfford(int price) const {
    const PlayerManager* player = PlayerManager::instance.get();
    // A price equal to the gold held passes. A true result also proves that the player exists,
    // which both buy handlers rely on when they use the instance untested.
    return price >= 0 && player && price <= player->goldAmount;
}

void ShopManager::MarkSold(const engine::Ref<engine::Text>& label) const {
    const LanguageManager* language = LanguageManager::instance.get();
    SetText(label, language ? language->StaticString("sold") : "sold");
}

void ShopManager::Update() {
    const auto colour = [this](const engine::Ref<engine::Text>& label, int price) {
        // Worked out anew each frame, so the colours follow the player's gold. A sold slot's -1
        // shows in PRICE_RED.
        if (engine::Text* t = label.get()) t->color = CanAfford(price) ? PRICE_WHITE : PRICE_RED;
    };
    for (size_t i = 0; i < cardPriceTexts.size(); ++i)
        colour(cardPriceTexts[i], cardPrices[i]);
    for (size_t i = 0; i < relicPriceTexts.size(); ++i)
        colour(relicPriceTexts[i], relicPrices[i]);
    // A zoom lasts as long as the press that opened it.
    if (!engine::Input::GetMouseButton(0)) {
        Show(zoomedCardPanel, false);
        Show(zoomedRelicPanel, false);
    }
}

void ShopManager::OnBuyCardPressed(int index) {
    if (hasClosed || index < 0 || index >= CARD_SLOTS) return;
    const auto i = static_cast<size_t>(index);
    if (!CanAfford(cardPrices[i])) return;
    Sound::Current().Play(Sound::COIN);
    // Has to come before the slot's price is overwritten with -1 below, since the amount is read
    // from there.
    PlayerManager::instance->LoseGold(cardPrices[i]);
    if (CardPicker* picker = cardPickers[i].get()) {
        picker->OnCardBought();
        if (engine::CanvasGroup* group = picker->canvasGroup.get()) group->alpha = kSoldCardAlpha;
    }
    // Makes CanAfford refuse any further press on this slot.
    cardPrices[i] = -1;
    MarkSold(cardPriceTexts[i]);
}

void ShopManager::OnBuyRelicPressed(int index) {
    if (hasClosed || index < 0 || index >= RELIC_SLOTS) return;
    const auto i = static_cast<size_t>(index);
    // The NONE test is needed beside CanAfford: a slot stocked without a relic has price 0, which
    // any player can afford.
    if (relics[i] == RelicType::NONE || !CanAfford(relicPrices[i])) return;
    Sound::Current().Play(Sound::COIN);
    PlayerManager& player = *PlayerManager::instance;
    player.LoseGold(relicPrices[i]);
    // The stocked relic is out of the pool; back in first, so the gain takes it out exactly once.
    Relic::RelicReturned(relics[i]);
    player.GainRelic(relics[i], -1);
    // Besides refusing another purchase, -1 keeps Close from returning a relic the player now
    // owns.
    relicPrices[i] = -1;
    MarkSold(relicPriceTexts[i]);
}

void ShopManager::OnZoomCardPressed(int index) {
    if (index < 0 || index >= CARD_SLOTS) return;
    const CardPicker* shelf = cardPickers[static_cast<size_t>(index)].get();
    if (!shelf || !shelf->card) return;
    if (CardPicker* zoom = zoomedCardPicker.get()) zoom->Initialize(shelf->card, 0, true, 0);
    // Update hides the panel in the first frame without the button held, so this handler has to
    // run on the press and not on the release.
    Show(zoomedCardPanel, true);
}

void ShopManager::OnZoomRelicPressed(int index) {
    if (index < 0 || index >= RELIC_SLOTS) return;
    const RelicType type = relics[static_cast<size_t>(index)];
    // Tests the relic and not its price, so a relic already sold can still be read.
    if (type == RelicType::NONE) return;
    const Relic& relic = Relic::GetTemplate(type);
    if (engine::Image* icon = zoomedRelicImage.get()) ShowRelicIcon(relic, *icon);
    SetText(zoomedRelicNameText, relic.name);
    SetText(zoomedRelicDescriptionText, Described(relic.description));
    Show(zoomedRelicPanel, true);
}

void ShopManager::Close() {
    MasterManager* master = MasterManager::instance.get();
    // Does nothing during a load or after the first close; a second pass through the loop would
    // return the same relics twice.
    if (!master || master->isLoading || hasClosed) return;
    // Only a price above 0 marks a relic still on the shelf: 0 is a slot that got none, and -1 is
    // one that was sold.
    for (size_t i = 0; i < relics.size(); ++i)
        if (relicPrices[i] > 0) Relic::RelicReturned(relics[i]);
    // The unsold relics are back in the pool: nothing can be bought on the way out.
    hasClosed = true;
    master->StartMap();
}

void ShopManager::PlaySound(int option) {
    Sound::Current().PlayOption(option);
}

}  // namespace mb
