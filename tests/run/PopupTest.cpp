// The reward popups: the order of claims and closes that ends a site, the fades in frames, the
// gold modifiers, the card choice's keyword hint and reroll, the relic slots and the boss choice.
#include "RewardFixture.hpp"

#include "core/LanguageManager.hpp"
#include "engine/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/UiSystem.hpp"
#include "run/RewardPopups.hpp"

using namespace mb;
using namespace mb::test;

namespace {

enum class Act { GOLD, CARD_SLOT, TAKE, SKIP };

struct OrderCase {
    const char* name;
    std::vector<Act> acts;
};

class PopupOrder : public RewardFixture, public ::testing::WithParamInterface<OrderCase> {
public:
    // Waits until the popup the act presses takes presses and the card choice, which lies above the
    // loot popup, lets them through to it.
    void Do(Act act) {
        const bool inLoot = act == Act::GOLD || act == Act::CARD_SLOT;
        ASSERT_TRUE(game->RunUntil(
            [inLoot] {
                if (!inLoot) return Pick().canvasGroup->alpha >= 1;
                return Loot().canvasGroup->alpha >= 1 &&
                       (!Pick().gameObject().activeSelf() || !Pick().canvasGroup->blocksRaycasts);
            },
            300));
        const char* names[] = {"GoldLootPanel", "PickCardLootPanel", "PickCard", "SkipButton"};
        ASSERT_TRUE(game->Press(names[static_cast<int>(act)]));
    }
};

// The site ends with the last of the two popups to close, whichever it is.
TEST_P(PopupOrder, TheSiteEndsWhenBothPopupsAreClosed) {
    StartRewardFight("NORMAL");
    Encounter().EncounterWon();
    const std::vector<Act>& acts = GetParam().acts;
    for (size_t i = 0; i < acts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(LeftForMap());
        Do(acts[i]);
    }
    EXPECT_TRUE(LeftForMap());
    EXPECT_FALSE(Loot().isActivated);
    EXPECT_FALSE(Pick().isActivated);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, PopupOrder,
    ::testing::Values(OrderCase{"GoldThenCardTaken", {Act::GOLD, Act::CARD_SLOT, Act::TAKE}},
                      OrderCase{"CardTakenThenGold", {Act::CARD_SLOT, Act::TAKE, Act::GOLD}},
                      OrderCase{"GoldThenCardSkipped", {Act::GOLD, Act::CARD_SLOT, Act::SKIP}},
                      OrderCase{"CardSkippedThenGold", {Act::CARD_SLOT, Act::SKIP, Act::GOLD}}),
    [](const auto& info) { return std::string(info.param.name); });

// Both fades move 4 × frame time of the way toward 1.1 (or −0.1) each frame: at 60 frames a
// second, 1.1 × (1 − 1/15)^n passes 0.1 after 35 frames. Claims wait for the end of the fade-in;
// a closing popup lets presses through once below 0.8 and hides one frame after reaching 0.
TEST_F(RewardFixture, ThePopupFadesTakeThirtyFiveFramesEachWay) {
    StartRewardFight("NORMAL");
    Pick().SetActive(true);  // keeps the site open when the loot popup closes
    Loot().AddGoldLoot(10);
    Loot().SetActive(true);
    Loot().OnGoldLootPressed();
    EXPECT_EQ(Loot().count, 1);  // during the fade-in
    int frames = 0;
    while (Loot().canvasGroup->alpha < 1 && frames < 100) {
        game->RunFrames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 35);

    Loot().OnGoldLootPressed();
    EXPECT_EQ(Loot().count, 0);
    EXPECT_FALSE(Loot().isActivated);
    int released = -1;
    frames = 0;
    while (Loot().gameObject().activeSelf() && frames < 100) {
        game->RunFrames(1);
        ++frames;
        if (released < 0 && !Loot().canvasGroup->blocksRaycasts) released = frames;
    }
    EXPECT_EQ(released, 3);
    EXPECT_EQ(frames, 35 + 1);
    EXPECT_EQ(Loot().canvasGroup->alpha, 0);
}

struct GoldModifierCase {
    const char* name;
    bool stingy, piggyBank;
    int paid;
};

class GoldModifiers : public RewardFixture, public ::testing::WithParamInterface<GoldModifierCase> {};

TEST_P(GoldModifiers, AGoldSlotOfOneHundredPays) {
    const GoldModifierCase& c = GetParam();
    StartRewardFight("NORMAL");
    if (c.stingy) HoldCurse(CurseType::STINGY);
    if (c.piggyBank) Hold(RelicType::PIGGYBANK);
    Loot().AddGoldLoot(100);
    Loot().AddExtraGoldLoot(100, "Event");
    EXPECT_EQ(Loot().goldAmount, c.paid);
    EXPECT_EQ(Loot().goldAmountText->text, std::to_string(c.paid));
    EXPECT_EQ(Loot().extraGoldAmount, c.paid);
    Loot().AddMuggerGoldLoot(100, "Mugged");
    EXPECT_EQ(Loot().muggerGoldAmount, 100);  // stolen gold comes back as it was
}

INSTANTIATE_TEST_SUITE_P(Holdings, GoldModifiers,
                         ::testing::Values(GoldModifierCase{"Nothing", false, false, 100},
                                           GoldModifierCase{"Stingy", true, false, 75},
                                           GoldModifierCase{"PiggyBank", false, true, 133},
                                           GoldModifierCase{"Both", true, true, 108}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PickCardHint, TheCardsOwnKeywordsWinOverTheGeneralOnes) {
    struct Case {
        const char* description;
        bool deplete, fading;
        int multicast;
        const char* shown;
    };
    const Case cases[] = {
        {"Gain {0} [armor]. Gain 1 [aura].", true, false, 0, "armor"},
        {"Deal {0} damage.", true, true, 0, "fading"},
        {"Deal {0} damage.", true, false, 0, "deplete"},
        {"Deal {0} damage.", false, false, 2, "multicast"},
        {"[Deplete] a card. Gain [armor].", false, true, 2, "armor"},
        {"Deal {0} damage.", false, false, 0, ""},
    };
    for (const Case& c : cases) {
        Card card;
        card.description = c.description;
        card.deplete = c.deplete;
        card.fading = c.fading;
        card.multicast = c.multicast;
        EXPECT_EQ(PickCardManager::HintKeyword(card), c.shown) << c.description;
    }
}

// The hint panel of an offered card shows its keyword's title and description.
TEST_F(RewardFixture, AnOfferedCardExplainsItsKeyword) {
    StartRewardFight("NORMAL");
    auto card = std::make_shared<Card>(*Deck::cardsDictionary.begin()->second);
    card->description = "Gain {0} [armor].";
    card->deplete = true;
    Pick().AddCard(card);
    const CardPicker& picker = *Pick().cardPickers.back();
    ASSERT_TRUE(picker.keywordZoomPanel->activeSelf());
    EXPECT_EQ(picker.keywordName->text, LanguageManager::instance->keywordTitles.at("armor"));
    EXPECT_FALSE(picker.keywordDescription->text.empty());
}

// The reroll draws with the fight's weights, once per opening.
TEST_F(RewardFixture, TheRerollDrawsNewCardsOncePerOpening) {
    StartRewardFight("NORMAL", 0,
                     R"("card1RarityChances": [0, 0, 1], "card2RarityChances": [0, 0, 1],
                        "card3RarityChances": [0, 0, 1])");
    Hold(RelicType::BIONICARM);
    Encounter().EncounterWon();
    RunUntilLootOpen();
    ASSERT_TRUE(game->Press("PickCardLootPanel"));
    RunUntilPickOpen();
    ASSERT_TRUE(game->Press("RerollButton"));
    ASSERT_EQ(Pick().cardPickers.size(), 2u);
    for (const auto& picker : Pick().cardPickers)
        EXPECT_EQ(picker->card->rarity, Card::Rarity::EPIC);
    const std::vector<std::string> rerolled = Offered();
    EXPECT_FALSE(Pick().watchAdButton->interactable);
    game->Press("RerollButton");
    game->RunFrames(1);
    EXPECT_EQ(Offered(), rerolled);
    EXPECT_TRUE(std::none_of(Deck::cardDataList.begin(), Deck::cardDataList.end(),
                             [](const auto& record) { return record->isBlocked; }));

    Pick().Close();
    Pick().SetActive(true);
    EXPECT_TRUE(Pick().watchAdButton->interactable);
}

// Only a relic that a draw took out of the run pool goes back to it: a fixed relic (an event's)
// was never taken out, so claiming it must not leave a copy there and skipping it must not add
// a second one.
TEST_F(RewardFixture, OnlyDrawnRelicsGoBackToTheRunPool) {
    struct Case {
        bool drawn, claimed;
        int inPool;  // copies of the relic in the pool afterwards
        bool held;
    };
    const Case cases[] = {
        {true, true, 0, true}, {true, false, 1, false}, {false, true, 0, true}, {false, false, 1, false}};
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.drawn) + " " + std::to_string(c.claimed));
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
        StartRewardFight("NORMAL");
        RelicType relic = RelicType::BANDAID;
        if (c.drawn) {
            relic = Relic::GetRandomRelic(Relic::DropType::COMMON, false);
            ASSERT_EQ(InPool(relic), 0);
        }
        ASSERT_EQ(InPool(relic), c.drawn ? 0 : 1);
        Loot().AddGoldLoot(10);
        Loot().AddRelic1Loot(relic, c.drawn);
        Loot().SetActive(true);
        RunUntilLootOpen();
        if (c.claimed) ASSERT_TRUE(game->Press("Relic1Panel"));
        Loot().SetActive(false);
        Loot().SetActive(false);
        EXPECT_EQ(InPool(relic), c.inPool);
        EXPECT_EQ(Player().GetRelicFromType(relic) != nullptr, c.held);
        EXPECT_EQ(Loot().relic1, RelicType::NONE);
    }
}

TEST_F(RewardFixture, HoldingARelicSlotsIconReadsTheRelicWhileHeld) {
    StartRewardFight("NORMAL");
    Loot().AddRelic1Loot(RelicType::BANDAID, false);
    Loot().SetActive(true);
    RunUntilLootOpen();
    engine::GameObject* icon = engine::UiSystem::FindByName("RelicIcon");
    ASSERT_NE(icon, nullptr);
    engine::Input::QueuePointerMove(engine::UiSystem::ScreenCenterOf(*icon));
    engine::Input::QueueButton(0, true);
    game->RunFrames(2);
    ASSERT_TRUE(Loot().zoomedRelicPanel->activeSelf());
    EXPECT_EQ(Loot().zoomedRelicNameText->text, Relic::GetTemplate(RelicType::BANDAID).name);
    engine::Input::QueueButton(0, false);
    game->RunFrames(2);
    EXPECT_FALSE(Loot().zoomedRelicPanel->activeSelf());
    EXPECT_EQ(Loot().count, 1);  // reading is not claiming
}

// A loot popup opened with nothing in it (a relic draw from an exhausted pool) closes by itself on
// the next frame, through the ordinary close, so the fight still ends.
TEST_F(RewardFixture, AnEmptyLootPopupClosesOnTheNextFrame) {
    StartRewardFight("NORMAL");
    Loot().AddRelic1Loot(RelicType::NONE, true);
    EXPECT_EQ(Loot().count, 0);
    Loot().SetActive(true);
    EXPECT_TRUE(Loot().isActivated);
    game->RunFrames(1);
    EXPECT_FALSE(Loot().isActivated);
    EXPECT_TRUE(LeftForMap());
}

struct SiteCase {
    const char* name;
    MasterManager::State site;
    bool changeScene;  // the event asked to leave when the popup closes
    bool withRelic;    // one relic slot to claim; without it the popup opens empty
    MasterManager::State after;
};

// An event screen and a treasure room built with the reward popups, entered from the map.
class SitePopups : public RewardFixture, public ::testing::WithParamInterface<SiteCase> {};

// The treasure room always returns to the map; an event screen only for "loot and leave", also
// when its popup opened empty and closed by itself.
TEST_P(SitePopups, ClosingTheLootPopupEndsTheSiteAsItAsks) {
    const SiteCase& c = GetParam();
    const bool event = c.site == MasterManager::State::EVENT;
    engine::SceneManager::Register(event ? "EventScene" : "TreasureScene",
                                   [](engine::Scene&) { BuildRewardPopups(false); });
    SetUpRun(std::vector<std::string>(10, "Slash"));
    SaveLoadManager::Get().gameData.mapStateData = MapStateData{5, 6, std::vector<int>{0}};
    // Nothing loading, queued or fading: the screen the state names is up.
    const auto settled = [] {
        return !Master().isLoading && Master().lockCount == 0 && Master().sceneLoadQueue.empty() &&
               Master().sceneUnloadQueue.empty();
    };
    Master().StartMap();
    ASSERT_TRUE(game->RunUntil(settled));
    if (event)
        Master().StartEvent();
    else
        Master().StartTreasure();
    ASSERT_TRUE(game->RunUntil(settled));
    Loot().AddRelic1Loot(c.withRelic ? RelicType::BANDAID : RelicType::NONE, false);
    Loot().SetActive(true);
    if (c.changeScene) Loot().ChangeSceneWhenClosed();
    if (c.withRelic) {
        RunUntilLootOpen();
        EXPECT_EQ(Master().currentState, c.site);
        ASSERT_TRUE(game->Press("Relic1Panel"));
        EXPECT_NE(Player().GetRelicFromType(RelicType::BANDAID), nullptr);
    } else {
        game->RunFrames(1);
    }
    EXPECT_FALSE(Loot().isActivated);
    EXPECT_EQ(Master().currentState, c.after);
}

using State = MasterManager::State;
INSTANTIATE_TEST_SUITE_P(
    Sites, SitePopups,
    ::testing::Values(SiteCase{"EventLeaves", State::EVENT, true, true, State::MAP},
                      SiteCase{"EventStays", State::EVENT, false, true, State::EVENT},
                      SiteCase{"EmptyEventLeaves", State::EVENT, true, false, State::MAP},
                      SiteCase{"EmptyEventStays", State::EVENT, false, false, State::EVENT},
                      SiteCase{"Treasure", State::TREASURE, false, true, State::MAP}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty boss offer (a run pool without boss relics) is shown blank and cannot be taken; it is
// neither returned to the pool nor gained.
TEST_F(RewardFixture, AnEmptyBossOfferCannotBeTaken) {
    StartRewardFight("BOSS");
    const RelicType offered = Relic::GetRandomRelic(Relic::DropType::BOSS, false);
    Choice().relics = {RelicType::NONE, offered, RelicType::NONE};
    Choice().Open();
    ASSERT_TRUE(Choice().isOpen);
    EXPECT_EQ(InPool(offered), 1);
    EXPECT_EQ(InPool(RelicType::NONE), 0);
    EXPECT_TRUE(Choice().relicNames[0]->text.empty());
    EXPECT_FALSE(Choice().relicIcons[0]->gameObject().activeSelf());
    ASSERT_TRUE(game->RunUntil([] { return Choice().canvasGroup->alpha >= 1; }, 60));
    EXPECT_FALSE(game->Press("BossRelic0"));
    Choice().OnPressed(2);
    EXPECT_TRUE(Choice().isOpen);
    EXPECT_EQ(Player().relics.size(), 0u);
    ASSERT_TRUE(game->Press("BossRelic1"));
    EXPECT_NE(Player().GetRelicFromType(offered), nullptr);
    EXPECT_FALSE(Choice().isOpen);
}

TEST_F(RewardFixture, WithoutAnyBossRelicLeftTheChoiceDoesNotOpen) {
    StartRewardFight("BOSS");
    std::erase_if(Relic::availableRelics, [](RelicType type) { return Relic::IsBoss(type); });
    Encounter().EncounterWon();
    EXPECT_EQ(Choice().relics, (std::array{RelicType::NONE, RelicType::NONE, RelicType::NONE}));
    game->RunSeconds(EncounterManager::REWARD_DELAY);
    EXPECT_TRUE(Loot().isActivated);
    EXPECT_FALSE(Choice().isOpen);
    EXPECT_FALSE(Choice().gameObject().activeSelf());
}

}  // namespace
