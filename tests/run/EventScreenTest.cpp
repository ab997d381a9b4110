// The event screen: what it shows, the choices it greys, the curse that takes gold when it opens,
// and how its reward popup ends or keeps the event.
#include <gtest/gtest.h>

#include "EventFixture.hpp"
#include "engine/ui/Text.hpp"

namespace mb::test {
namespace {

TEST_F(EventFixture, ShowsTheTitleTheStoryAndOneButtonPerChoice) {
    EnterMap();
    Show("AShortBreak");
    const EventData& data = *EventManager::eventDictionary.at("AShortBreak");
    EXPECT_EQ(Events().titleText->text, data.titleString);
    EXPECT_EQ(Events().eventText->text, data.eventString);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Shown(i));
        EXPECT_EQ(Events().buttonTexts[static_cast<size_t>(i)]->text,
                  data.buttonString[static_cast<size_t>(i)]);
    }
    Show("ADarkGift");
    EXPECT_TRUE(Shown(1));
    EXPECT_FALSE(Shown(2));
    EXPECT_FALSE(PressChoice(2));
}

struct GreyCase {
    const char* name;
    const char* key;
    int gold;
    int health, baseMax;
    std::vector<bool> greyed;  // buttons 0, 1, 2 as far as the event has them
};

class GreyedChoices : public EventFixture, public ::testing::WithParamInterface<GreyCase> {};

// A greyed choice cannot be pressed and its label turns grey.
TEST_P(GreyedChoices, ThePriceDecidesWhichChoicesCanBePressed) {
    const GreyCase& c = GetParam();
    EnterMap(0, c.gold, 0, c.health, c.baseMax);
    Show(c.key);
    for (size_t i = 0; i < c.greyed.size(); ++i) {
        EXPECT_EQ(Greyed(static_cast<int>(i)), c.greyed[i]) << "button " << i;
        const engine::Color label = Events().buttonTexts[i]->color;
        EXPECT_EQ(label.r == EventManager::GREYED && label.a == 1, c.greyed[i]) << "button " << i;
    }
    for (size_t i = 1; i < c.greyed.size(); ++i)
        if (c.greyed[i]) EXPECT_FALSE(PressChoice(static_cast<int>(i))) << "button " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Prices, GreyedChoices,
    ::testing::Values(GreyCase{"AmbushShort", "Ambush", 99, 50, 70, {false, true}},
                      GreyCase{"AmbushPaid", "Ambush", 100, 50, 70, {false, false}},
                      GreyCase{"BlindManBroke", "BlindMan", 0, 50, 70, {false, true, true}},
                      GreyCase{"BlindManThirty", "BlindMan", 30, 50, 70, {false, true, false}},
                      GreyCase{"BlindManFifty", "BlindMan", 50, 50, 70, {false, false, false}},
                      GreyCase{"PaiMeiShort", "PaiMei", 29, 50, 70, {false, true}},
                      GreyCase{"PaiMeiPaid", "PaiMei", 30, 50, 70, {false, false}},
                      GreyCase{"KadalaAtFive", "Kadala", 0, 5, 100, {false, true}},
                      GreyCase{"KadalaAtSix", "Kadala", 0, 6, 100, {false, false}},
                      GreyCase{"OthersNever", "FollowMyVoice", 0, 1, 70, {false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

// Ill Omen takes its gold a second after the screen opens, whatever the event; a choice that was
// affordable before that loss is greyed after it, so it cannot be bought for less than its price.
TEST_F(EventFixture, IllOmenTakesGoldAfterASecondAndTheChoicesAreDecidedAgain) {
    EnterMap(0, 110);
    Player().GainCurse(CurseType::UNFORTUNATE, 2);
    Master().StartEvent();
    ASSERT_TRUE(game->RunUntil([] { return EventManager::instance != nullptr; }));
    Show("Ambush");
    EXPECT_FALSE(Greyed(1));
    game->RunSeconds(0.9f);
    EXPECT_EQ(Player().goldAmount, 110);
    game->RunSeconds(0.2f);
    EXPECT_EQ(Player().goldAmount, 90);
    EXPECT_TRUE(Greyed(1));
    EXPECT_FALSE(PressChoice(1));
    EXPECT_EQ(Player().goldAmount, 90);
}

TEST_F(EventFixture, WithoutIllOmenNoGoldIsTaken) {
    EnterMap(0, 110);
    Show("Ambush");
    game->RunSeconds(1.5f);
    EXPECT_EQ(Player().goldAmount, 110);
    ASSERT_TRUE(PressChoice(1));
    EXPECT_EQ(Player().goldAmount, 10);
}

// "Loot and leave": claiming the last slot returns to the map.
TEST_F(EventFixture, ClaimingTheRewardOfALeavingChoiceReturnsToTheMap) {
    EnterMap(0, 0);
    Show("FollowMyVoice");
    ASSERT_TRUE(PressChoice(1));
    RunUntilLootOpen();
    const int gold = Loot().goldAmount;
    EXPECT_GE(gold, 80);
    EXPECT_LT(gold, 110);
    ASSERT_TRUE(game->Press("GoldLootPanel"));
    EXPECT_EQ(Player().goldAmount, gold);
    ASSERT_TRUE(game->RunUntil([this] { return LeftForMap() && Settled(); }));
}

// "Loot and stay": the screen stays after the claim and its next step can be pressed.
TEST_F(EventFixture, AfterAStayingRewardTheScreenGoesOn) {
    EnterMap(0, 0);
    Show("AllTalkNoAction");
    ASSERT_TRUE(PressChoice(0));
    RunUntilLootOpen();
    EXPECT_FALSE(PressChoice(0)) << "the popup covers the screen";
    ASSERT_TRUE(game->Press("GoldLootPanel"));
    ASSERT_TRUE(game->RunUntil([] { return !Loot().isActivated && Loot().canvasGroup->alpha <= 0; }, 300));
    game->RunFrames(2);
    EXPECT_EQ(Master().currentState, MasterManager::State::EVENT);
    EXPECT_EQ(Events().eventText->text, Result(0));
    EXPECT_FALSE(Shown(1));
    ASSERT_TRUE(PressChoice(0));
    EXPECT_NE(PlayerManager::HeldCurse(CurseType::STONED), nullptr);
    EXPECT_EQ(Master().currentState, MasterManager::State::MAP);
}

// A health cost waits while the revival offer is shown, and a declined revival ends the outcome.
TEST_F(EventFixture, AHealthCostWaitsForTheRevivalOffer) {
    EnterMap();
    Player().currentHealth = 10;
    Show("ADarkGift");
    ASSERT_TRUE(PressChoice(0));
    ASSERT_TRUE(PressChoice(0));
    ASSERT_TRUE(game->RunUntil([] { return Player().resurrectionPanel->gameObject().activeSelf(); }, 60));
    game->RunFrames(10);
    EXPECT_FALSE(Loot().isActivated);
    EXPECT_EQ(Master().currentState, MasterManager::State::EVENT);
    Player().OnDeathPressed();
    game->RunFrames(5);
    EXPECT_EQ(Master().currentState, MasterManager::State::GAMEOVER);
    EXPECT_TRUE(!LootManager::instance || LootManager::instance->count == 0) << "no reward for a dead player";
    EXPECT_EQ(PlayerManager::HeldRelic(RelicType::NECRONOMICON), nullptr);
}

}  // namespace
}  // namespace mb::test
