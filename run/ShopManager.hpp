#pragma once
// ShopManager: the shop site's screen. When it first runs it stocks four cards and three relics
// from the streams the map node press reseeded, so one shop node always offers the same goods at
// the same prices; COUPON lowers and FOOL raises every price. Bought goods are marked "sold", and
// leaving puts the unsold relics back into the run pool. One per shop scene, reached through
// `instance`.
#include <array>

#include "core/RelicType.hpp"
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "relics/Relic.hpp"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace mb {

class CardPicker;

class ShopManager : public engine::Component {
    ENGINE_COMPONENT(ShopManager)
public:
    static constexpr int CARD_SLOTS = 4;
    static constexpr int RELIC_SLOTS = 3;
    // A price the player cannot pay (or a sold slot's -1) shows in red.
    static constexpr engine::Color PRICE_RED = engine::Color::Hex(0xe0524a);
    static constexpr engine::Color PRICE_WHITE = engine::Color::White();

    static inline engine::Ref<ShopManager> instance;

    std::array<engine::Ref<CardPicker>, CARD_SLOTS> cardPickers;
    // -1 once sold.
    std::array<int, CARD_SLOTS> cardPrices{};
    std::array<engine::Ref<engine::Text>, CARD_SLOTS> cardPriceTexts;
    // NONE for an empty slot.
    std::array<RelicType, RELIC_SLOTS> relics{};
    // -1 once sold, 0 for an empty slot.
    std::array<int, RELIC_SLOTS> relicPrices{};
    std::array<engine::Ref<engine::Image>, RELIC_SLOTS> relicImages;
    std::array<engine::Ref<engine::Text>, RELIC_SLOTS> relicNameTexts;
    std::array<engine::Ref<engine::Text>, RELIC_SLOTS> relicPriceTexts;
    float priceMultiplier = 1;
    engine::Ref<CardPicker> zoomedCardPicker;
    engine::Ref<engine::GameObject> zoomedCardPanel;
    engine::Ref<engine::GameObject> zoomedRelicPanel;
    engine::Ref<engine::Image> zoomedRelicImage;
    engine::Ref<engine::Text> zoomedRelicNameText;
    engine::Ref<engine::Text> zoomedRelicDescriptionText;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;
    const engine::MethodTable& Methods() const override;

    void OnBuyCardPressed(int index);
    void OnBuyRelicPressed(int index);
    void OnZoomCardPressed(int index);
    void OnZoomRelicPressed(int index);
    // Leaves for the map.
    void Close();
    void PlaySound(int option);

    // Slot 0 sells a common card, slots 1 and 2 rare ones, slot 3 an epic one.
    static int CardBasePrice(int slot);
    static int RelicBasePrice(Relic::DropType dropType);

private:
    void StockCard(int slot);
    void StockRelic(int slot);
    // The act's rarity for a shop relic; the second act rolls it like any other relic draw.
    static RelicType DrawRelic(int act);
    bool CanAfford(int price) const;
    void MarkSold(const engine::Ref<engine::Text>& label) const;

    bool hasClosed = false;
};

}  // namespace mb
