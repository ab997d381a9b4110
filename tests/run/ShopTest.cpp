// The shop: what it stocks and at what price from the node's seed, the price modifiers, buying
// with and without the gold, the "sold" marks, the zoom views, and the relics that go back to
// the run pool when the player leaves.
#include <gtest/gtest.h>

#include "ShopFixture.hpp"
#include "engine/ui/Text.hpp"

namespace mb::test {
namespace {

class ShopTest : public ShopFixture {
protected:
    // The first card slot's price draw for a node seed, made as the shop makes it: the common
    // card's own draws, then the price.
    static int FirstPriceDraw(int seed) {
        // Reseeding puts the draws below where the shop's own stocking starts. Clearing the
        // blocked-card data before and after keeps this trial draw independent of earlier ones and
        // leaves no trace for the shop opened next.
        Seed(seed);
        Deck::ResetCardBlockedData();
        // The card itself is thrown away; the call is here to use up the same random numbers as
        // the shop does before its first price. Without it the price would be read from an earlier
        // point of the sequence.
        Deck::GetRandomCommon(true, true, false);
        const int draw = RandomManager::instance->Range(0, 10, RandomManager::RandomType::Loot);
        Deck::ResetCardBlockedData();
        return draw;
    }
    static engine::Color LabelColour(const engine::Ref<engine::Text>& label) { return label->color; }
};

TEST_F(ShopTest, TheSameNodeSeedStocksTheSameGoodsAtTheSamePrices) {
    for (const int act : {0, 1, 2}) {
        EnterMap(act, 0);
        for (const int seed : {3, 58, 911}) {
            SCOPED_TRACE("act " + std::to_string(act) + " seed " + std::to_string(seed));
            // Stocking takes relics out of the pool, so a copy is kept to give the second opening
            // the same candidates in the same order; the seed alone would not fix the goods.
            const std::vector<RelicType> pool = Relic::availableRelics;
            OpenShop(seed);
            const Goods first = Stock();
            for (size_t i = 0; i < first.cards.size(); ++i) {
                EXPECT_FALSE(first.cards[i].empty());
                const int base = ShopManager::CardBasePrice(static_cast<int>(i));
                // The draw is half open, 0 to 9 on top of the slot's base, so base + 10 must never
                // appear.
                EXPECT_GE(first.cardPrices[i], base);
                EXPECT_LT(first.cardPrices[i], base + 10);
                EXPECT_EQ(Shop().cardPriceTexts[i]->text, std::to_string(first.cardPrices[i]));
            }
            for (size_t i = 0; i < first.relics.size(); ++i) {
                ASSERT_NE(first.relics[i], RelicType::NONE);
                EXPECT_NE(first.relics[i], RelicType::COUPON);
                // A relic's base follows its rarity, not its slot as with cards, and its draw
                // spans 0 to 19.
                const int base = ShopManager::RelicBasePrice(Relic::GetTemplate(first.relics[i]).dropType);
                EXPECT_GE(first.relicPrices[i], base);
                EXPECT_LT(first.relicPrices[i], base + 20);
                EXPECT_EQ(Shop().relicNameTexts[i]->text, Relic::GetTemplate(first.relics[i]).name);
            }
            // The first act offers no rare relic, the third no common one.
            for (const RelicType relic : first.relics) {
                const Relic::DropType drop = Relic::GetTemplate(relic).dropType;
                if (act == 0) EXPECT_NE(drop, Relic::DropType::RARE);
                if (act == 2) EXPECT_NE(drop, Relic::DropType::COMMON);
            }
            LeaveShop();
            Relic::availableRelics = pool;
            OpenShop(seed);
            EXPECT_EQ(Stock(), first);
            LeaveShop();
            Relic::availableRelics = pool;
        }
    }
}

// COUPON takes a third off, FOOL adds a tenth after it; the goods themselves do not change.
TEST_F(ShopTest, CouponAndFoolScaleEveryCardPrice) {
    struct Case {
        const char* name;
        bool coupon, fool;
        float multiplier;
    };
    // The modifiers add up instead of compounding: both together give 0.66 + 0.1 = 0.76, where a
    // product would give 0.66 * 1.1 = 0.726.
    const Case cases[] = {
        {"coupon", true, false, 0.66f}, {"fool", false, true, 1.1f}, {"both", true, true, 0.76f}};
    EnterMap(0, 0);
    for (const int seed : {7, 400}) {
        OpenShop(seed);
        const Goods plain = Stock();
        LeaveShop();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " seed " + std::to_string(seed));
            // A new run per case, so that the relic or curse of the previous row does not count in
            // this one.
            Restart();
            EnterMap(0, 0);
            if (c.coupon) Hold(RelicType::COUPON);
            if (c.fool) HoldCurse(CurseType::FOOL);
            OpenShop(seed);
            EXPECT_NEAR(Shop().priceMultiplier, c.multiplier, 1e-6);
            const Goods scaled = Stock();
            EXPECT_EQ(scaled.cards, plain.cards);
            // Prices are cut to whole gold, so the expectation uses the shop's own multiplier
            // rather than the table's rounded one: a plain price of 75 at 0.76 lands right at 57,
            // where a difference in the last bit of the float would give 56.
            for (size_t i = 0; i < plain.cardPrices.size(); ++i)
                EXPECT_EQ(scaled.cardPrices[i],
                          static_cast<int>(Shop().priceMultiplier * static_cast<float>(plain.cardPrices[i])));
            // Relic prices are held to a range. Its ends are the lowest draw, 0, and the highest,
            // 19, scaled and cut like a price, hence the inclusive upper bound.
            for (size_t i = 0; i < scaled.relics.size(); ++i) {
                const int base = ShopManager::RelicBasePrice(Relic::GetTemplate(scaled.relics[i]).dropType);
                EXPECT_GE(scaled.relicPrices[i], static_cast<int>(c.multiplier * static_cast<float>(base)));
                EXPECT_LE(scaled.relicPrices[i],
                          static_cast<int>(c.multiplier * static_cast<float>(base + 19)));
            }
            LeaveShop();
        }
        // The last row leaves both modifiers held, and the next seed needs its plain prices first.
        Restart();
        EnterMap(0, 0);
    }
}

TEST_F(ShopTest, ACommonCardOfDrawNineCostsFiftySixWithCouponAndFool) {
    EnterMap(0, 0);
    int seed = 0;
    // Looks for a seed whose first price draw is 9, the top of the range. The step sits inside the
    // assertion, so a search that reaches 1000 ends the test instead of running on forever.
    while (FirstPriceDraw(seed) != 9)
        ASSERT_LT(++seed, 1000);
    Hold(RelicType::COUPON);
    HoldCurse(CurseType::FOOL);
    OpenShop(seed);
    EXPECT_EQ(Shop().cardPrices[0], 56);
}

struct BuyCase {
    const char* name;
    int goldOverPrice;  // the player's gold minus the card's price
    bool bought;
};

class BuyingACard : public ShopTest, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(BuyingACard, TakesTheGoldAddsTheCardAndMarksItSoldOnlyWhenAffordable) {
    const BuyCase& c = GetParam();
    EnterMap(0, 0);
    OpenShop(21);
    const int price = Shop().cardPrices[1];
    const std::string card = Shop().cardPickers[1]->card->name;
    Player().goldAmount = price + c.goldOverPrice;
    // The label takes its colour from the new gold amount only once a frame has run. With the
    // exact sum the price is not red.
    game->RunFrames(1);
    EXPECT_EQ(LabelColour(Shop().cardPriceTexts[1]) == ShopManager::PRICE_RED, c.goldOverPrice < 0);
    const size_t deck = Deck::baseLibrary.size();
    ASSERT_TRUE(game->Press("BuyCard1"));
    game->RunFrames(2);
    if (c.bought) {
        EXPECT_EQ(Player().goldAmount, c.goldOverPrice);
        ASSERT_EQ(Deck::baseLibrary.size(), deck + 1);
        EXPECT_EQ(Deck::baseLibrary.back()->name, card);
        // The sold mark is a price of -1, which any gold amount from zero up could pay. So the
        // shop has to refuse a sold slot explicitly: a second sale at that price would raise the
        // gold by one and add another copy of the card.
        EXPECT_EQ(Shop().cardPrices[1], -1);
        EXPECT_EQ(Shop().cardPriceTexts[1]->text, "SOLD");
        // Sold shows red, also with gold left.
        EXPECT_EQ(LabelColour(Shop().cardPriceTexts[1]), ShopManager::PRICE_RED);
        // A second press buys nothing.
        ASSERT_TRUE(game->Press("BuyCard1"));
        game->RunFrames(2);
        EXPECT_EQ(Player().goldAmount, c.goldOverPrice);
        EXPECT_EQ(Deck::baseLibrary.size(), deck + 1);
    } else {
        EXPECT_EQ(Player().goldAmount, price + c.goldOverPrice);
        EXPECT_EQ(Deck::baseLibrary.size(), deck);
        EXPECT_EQ(Shop().cardPriceTexts[1]->text, std::to_string(price));
    }
}

// The rows lie on both sides of the limit: 30 over leaves 30, the exact sum is enough and leaves
// 0, and one gold short changes neither gold nor deck.
INSTANTIATE_TEST_SUITE_P(Gold, BuyingACard,
                         ::testing::Values(BuyCase{"Enough", 30, true}, BuyCase{"Exact", 0, true},
                                           BuyCase{"OneShort", -1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The stocked relics are out of the pool while on the shelf; leaving puts back the unsold ones.
TEST_F(ShopTest, LeavingReturnsTheUnsoldRelicsToThePoolButNotTheBoughtOne) {
    EnterMap(1, 0);
    OpenShop(33);
    const Goods goods = Stock();
    for (const RelicType relic : goods.relics)
        EXPECT_EQ(InPool(relic), 0);
    Player().goldAmount = goods.relicPrices[2] - 1;
    ASSERT_TRUE(game->Press("BuyRelic2"));
    game->RunFrames(2);
    EXPECT_EQ(Player().GetRelicFromType(goods.relics[2]), nullptr);
    Player().goldAmount = goods.relicPrices[0] + 5;
    ASSERT_TRUE(game->Press("BuyRelic0"));
    game->RunFrames(2);
    EXPECT_EQ(Player().goldAmount, 5);
    EXPECT_NE(Player().GetRelicFromType(goods.relics[0]), nullptr);
    EXPECT_EQ(Shop().relicPriceTexts[0]->text, "SOLD");
    EXPECT_EQ(Shop().relicNameTexts[0]->text, Relic::GetTemplate(goods.relics[0]).name);
    LeaveShop();
    // Slot 0 was bought, slot 1 never tried and slot 2 refused. Comparing with exactly 1 also
    // catches a relic put back twice.
    EXPECT_EQ(InPool(goods.relics[0]), 0);
    EXPECT_EQ(InPool(goods.relics[1]), 1);
    EXPECT_EQ(InPool(goods.relics[2]), 1);
}

// An exhausted pool leaves the relic slots empty: "sold", nothing to buy or read, nothing returned.
TEST_F(ShopTest, AnEmptyRelicPoolLeavesTheSlotsEmptyAndUnbuyable) {
    // With 500 gold, a lack of money cannot be the reason that nothing is bought.
    EnterMap(0, 500);
    Relic::availableRelics.clear();
    OpenShop(5);
    for (size_t i = 0; i < Shop().relics.size(); ++i) {
        EXPECT_EQ(Shop().relics[i], RelicType::NONE);
        EXPECT_EQ(Shop().relicPrices[i], 0);
        EXPECT_EQ(Shop().relicPriceTexts[i]->text, "SOLD");
        EXPECT_FALSE(Shop().relicImages[i]->gameObject().activeSelf());
    }
    Shop().OnBuyRelicPressed(0);
    Shop().OnZoomRelicPressed(0);
    EXPECT_EQ(Player().goldAmount, 500);
    EXPECT_FALSE(Shop().zoomedRelicPanel->activeSelf());
    LeaveShop();
    EXPECT_TRUE(Relic::availableRelics.empty());
}

// A hold on a card or a relic shows it large for as long as the pointer stays down.
TEST_F(ShopTest, TheZoomViewsLastAsLongAsThePress) {
    EnterMap(0, 0);
    OpenShop(12);
    // Only the button-down is queued, so the pointer stays pressed across frames until release
    // runs. The move is queued first, so that the press lands on the target.
    const auto hold = [this](const std::string& name) {
        engine::GameObject* target = engine::UiSystem::FindByName(name);
        ASSERT_NE(target, nullptr);
        engine::Input::QueuePointerMove(engine::UiSystem::ScreenCenterOf(*target));
        engine::Input::QueueButton(0, true);
        game->RunFrames(3);
    };
    const auto release = [this] {
        engine::Input::QueueButton(0, false);
        game->RunFrames(2);
    };
    hold("ShopCard2");
    ASSERT_TRUE(Shop().zoomedCardPanel->activeSelf());
    EXPECT_EQ(Shop().zoomedCardPicker->card->name, Shop().cardPickers[2]->card->name);
    release();
    EXPECT_FALSE(Shop().zoomedCardPanel->activeSelf());
    EXPECT_EQ(Player().goldAmount, 0);

    hold("RelicIcon");
    ASSERT_TRUE(Shop().zoomedRelicPanel->activeSelf());
    EXPECT_EQ(Shop().zoomedRelicNameText->text, Relic::GetTemplate(Shop().relics[0]).name);
    release();
    EXPECT_FALSE(Shop().zoomedRelicPanel->activeSelf());
}

}  // namespace
}  // namespace mb::test
