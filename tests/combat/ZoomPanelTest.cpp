// The inspect panel: which statuses, intention and keywords it lists, and how presses, the held
// card and the release open, move and close it.
#include "FightFixture.hpp"

#include "core/FightView.hpp"
#include "core/LanguageManager.hpp"
#include "engine/Input.hpp"
#include "engine/Screen.hpp"
#include "engine/ui/GridLayout.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"
#include "statuses/Power.hpp"
#include "statuses/StatusTemplates.hpp"
#include "statuses/Toughness.hpp"

using namespace mb;
using namespace mb::test;
using T = BuffDebuffType;

namespace {
// Runs a fight on the real board and checks the inspect panel along two paths. Some tests call the
// view or the board directly to open the panel; the others queue pointer events and step frames,
// so that the board itself decides what to open. Both read the result from the board's list of
// panel items, whose order matters, and from the hovered character. The helpers leave the button
// held between calls, so a press has to be followed by Release before the next press.
class InspectPanel : public FightFixture {
public:
    void SetUp() override {
        FightFixture::SetUp();
        SetUpRun(std::vector<std::string>(10, "Slash"));
        StartFight("TwoEnemies");
        game->RunFrames(60);
        // The counter kept outside the list, as a player template with one carries it.
        if (!Player().toughness) {
            // The copy is made under the player's object, and the two pointers below tie counter
            // and player together. The tests set toughness->X without a null check, so this has to
            // happen during set-up.
            engine::GameObject* counter =
                engine::Instantiate(*StatusTemplates::Get(T::TOUGHNESS), &Player().gameObject());
            Player().toughness = counter->GetComponent<Toughness>();
            Player().toughness->character = &Player();
        }
    }

    // Reads the text of a named child of a panel item. A missing child gives an empty string, so
    // the test fails on a comparison instead of a null pointer; a child that is found must have a
    // Text component.
    static std::string Part(const engine::Ref<engine::GameObject>& item, const char* name) {
        const engine::GameObject* part = item->Find(name);
        return part ? part->GetComponent<engine::Text>()->text : "";
    }
    // Keeps the order of the items, so comparing with an expected list checks position and count
    // as well as names.
    static std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (const engine::Ref<engine::GameObject>& item : Board().buffDebuffZoomItems)
            titles.push_back(Part(item, "Title"));
        return titles;
    }
    static bool Shown() { return Board().IsZoomPanelShown(); }
    static engine::Vec2 CentreOf(engine::Component& c) {
        return engine::UiSystem::ScreenCenterOf(c.gameObject());
    }
    // HAND_LINE is a share of the screen height, so this turns it into pixels. Y grows upwards:
    // adding to the result gives a point above the line, subtracting one in the hand's area.
    static float HandLine() { return BoardManager::HAND_LINE * static_cast<float>(engine::Screen::height()); }

    // The move is queued before the button, so the press lands at the new place within the same
    // frame. The button stays down afterwards.
    void PressAt(engine::Vec2 at) {
        engine::Input::QueuePointerMove(at);
        engine::Input::QueueButton(0, true);
        game->RunFrames(1);
    }
    // Leaves the button as it is, so after PressAt this is a drag.
    void MoveTo(engine::Vec2 at) {
        engine::Input::QueuePointerMove(at);
        game->RunFrames(2);
    }
    void Release() {
        engine::Input::QueueButton(0, false);
        game->RunFrames(1);
    }

    // Five statuses on the player, each with a name of its own in the panel.
    std::vector<CharacterBuffDebuff*> GivePlayerFive() {
        for (T type : {T::FEEBLE, T::FRAGILE, T::BARRIER, T::CAUTION, T::THORN})
            Player().ApplyBuffDebuff(type, 2);
        // A frame passes before the list is read. The returned pointers are borrowed from the
        // player's list and hold only as long as the player keeps those statuses.
        game->RunFrames(1);
        std::vector<CharacterBuffDebuff*> list;
        for (const auto& s : Player().buffDebuffs)
            list.push_back(s.get());
        return list;
    }
};
}  // namespace

TEST_F(InspectPanel, APlayerStatusListsItsNeighboursAndAtTheFrontTheToughnessOrPower) {
    const std::vector<CharacterBuffDebuff*> s = GivePlayerFive();
    ASSERT_EQ(s.size(), 5u);
    // Both counters are above zero, so the first part of the test also shows which of them takes
    // the front place.
    Player().toughness->X = 2;
    Player().power->X = 3;
    struct Case {
        size_t pressed;
        std::vector<std::string> titles;
    };
    // Pressing index 2 lists 1, 2 and 3. Index 4 is the last and has no right neighbour, so two
    // remain. Index 0 has no left neighbour, and toughness takes that place; power stays out
    // although its X is 3.
    const std::vector<Case> cases = {
        {2, {s[1]->name, s[2]->name, s[3]->name}},
        {4, {s[3]->name, s[4]->name}},
        {0, {Player().toughness->name, s[0]->name, s[1]->name}},
    };
    for (const Case& c : cases) {
        // The panel is not closed between cases, so each call has to replace the items of the one
        // before.
        FightView::Current().ShowBuffDebuffZoomPanel(Player(), *s[c.pressed]);
        EXPECT_EQ(Titles(), c.titles) << "pressed " << c.pressed;
        EXPECT_TRUE(Shown());
    }
    // With toughness at zero the same press puts power in front.
    Player().toughness->X = 0;
    FightView::Current().ShowBuffDebuffZoomPanel(Player(), *s[0]);
    EXPECT_EQ(Titles(), (std::vector{Player().power->name, s[0]->name, s[1]->name}));
}

TEST_F(InspectPanel, ThePowerAndToughnessIconsListThemselvesWithTheOtherCounterOrTheFirstStatus) {
    const std::vector<CharacterBuffDebuff*> s = GivePlayerFive();
    const std::string power = Player().power->name;
    const std::string toughness = Player().toughness->name;
    struct Case {
        int powerX, toughnessX;
        bool pressPower;
        std::vector<std::string> titles;
    };
    // The pressed counter is listed even when its X is 0. Pressing power adds toughness if that is
    // above zero, otherwise the first status, so {0, 4} gives two titles and no status. Pressing
    // toughness keeps the first status in both cases and puts power in front of itself when power
    // is above zero, so {2, 4} gives three.
    const std::vector<Case> cases = {
        {0, 0, true, {power, s[0]->name}},
        {0, 4, true, {power, toughness}},
        {0, 4, false, {toughness, s[0]->name}},
        {2, 4, false, {power, toughness, s[0]->name}},
    };
    for (const Case& c : cases) {
        Player().power->X = c.powerX;
        Player().toughness->X = c.toughnessX;
        if (c.pressPower)
            FightView::Current().ShowPowerZoomPanel(Player(), *Player().power);
        else
            FightView::Current().ShowToughnessZoomPanel(Player(), *Player().toughness);
        EXPECT_EQ(Titles(), c.titles) << c.powerX << " " << c.toughnessX << " " << c.pressPower;
    }
}

TEST_F(InspectPanel, ATitleTakesTheBuffOrDebuffColourAndTheDescriptionItsNumbersInWhite) {
    // The order of the two calls matters: the buff is pressed as the front status and the debuff
    // follows as its right neighbour, which gives one title of each colour.
    Player().ApplyBuffDebuff(T::PAYWITHBLOOD, 3);
    Player().ApplyBuffDebuff(T::FEEBLE, 2);
    game->RunFrames(1);
    FightView::Current().ShowBuffDebuffZoomPanel(Player(), *Player().buffDebuffs.front());
    ASSERT_EQ(Board().buffDebuffZoomItems.size(), 2u);
    const std::string description = Part(Board().buffDebuffZoomItems[0], "Description");
    // The number has to sit inside the colour and bold tags; a bare 6 or 18 in the text would not
    // match.
    EXPECT_NE(description.find("<color=#ffffff><b>6</b></color>"), std::string::npos) << description;
    EXPECT_NE(description.find("<color=#ffffff><b>18</b></color>"), std::string::npos) << description;
    const auto colour = [](size_t i) {
        return Board().buffDebuffZoomItems[i]->Find("Title")->GetComponent<engine::Text>()->color;
    };
    EXPECT_EQ(colour(0), LanguageManager::instance->buffColor);
    EXPECT_EQ(colour(1), LanguageManager::instance->debuffColor);
}

TEST_F(InspectPanel, PressingTheBoardInspectsTheNearestEnemyWhichGlowsUntilTheRelease) {
    Enemy* right = EnemyAt(1);
    right->ApplyBuffDebuff(T::FEEBLE, 1);
    game->RunFrames(1);
    // The press is 30 pixels off the enemy's centre, so the board has to choose by distance and
    // not by an exact hit.
    PressAt(CentreOf(*right) + engine::Vec2{30, 0});
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Board().previousHoveredCharacter.get(), right);
    // The intention comes first and the enemy's single status second. The count is asserted
    // because both items are indexed below.
    ASSERT_EQ(Board().buffDebuffZoomItems.size(), 2u);
    EXPECT_EQ(Part(Board().buffDebuffZoomItems[0], "Title"), "Attack");
    EXPECT_EQ(Part(Board().buffDebuffZoomItems[0], "Description"),
              "This foe is about to strike for " + right->intentionText->text + " damage.");
    EXPECT_EQ(Part(Board().buffDebuffZoomItems[1], "Title"), right->buffDebuffs.front()->name);
    // Glow and opacity are read a few frames after the press. The opacity only has to be above
    // zero, so the test does not depend on how long a fade takes.
    game->RunFrames(3);
    EXPECT_TRUE(right->isGlowing);
    EXPECT_FALSE(EnemyAt(0)->isGlowing);
    EXPECT_GT(Board().buffDebuffCanvasGroup->alpha, 0.0f);
    // One frame after the release the panel, the glow and the remembered enemy must all be gone.
    Release();
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(right->isGlowing);
    EXPECT_EQ(Board().previousHoveredCharacter.get(), nullptr);
}

TEST_F(InspectPanel, ADeadEnemyOrNoOneShowsNothing) {
    Enemy* left = EnemyAt(0);
    // Only the flag is set, so the enemy object is still there and the board has to refuse it by
    // its state.
    left->isDead = true;
    Board().ShowBuffDebuffZoomPanel(left, nullptr);
    EXPECT_FALSE(Shown());
    Board().ShowBuffDebuffZoomPanel(nullptr, nullptr);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(Board().buffDebuffZoomItems.empty());
}

TEST_F(InspectPanel, AHeldCardListsItsKeywordsBesideItUntilDraggedAboveTheLine) {
    auto card = MakeCard({MakeEffect(CardEffect::EffectType::BUFFDEBUFF, CardEffect::TargetType::SELF, "2")},
                         0, Card::Type::ABILITY);
    // The bracketed words differ in case, yet both must lead to the lower-case keys "power" and
    // "armor". The deplete flag adds a third keyword that the text does not mention, and it comes
    // last.
    card->description = "Gain 2 [power] and [Armor].";
    card->deplete = true;
    CardObject* object = GiveCard(card);
    // The card's position is used for the press, so the hand gets time to settle first.
    game->RunFrames(60);
    PressAt(CentreOf(*object));
    // A one-pixel move after the press turns the card into a held one. The state is asserted here
    // because all later steps drag this card.
    MoveTo(CentreOf(*object) + engine::Vec2{0, -1});
    ASSERT_EQ(object->currentState, CardObject::State::SELECTED);
    // Twenty pixels below the line is still on the hand's side, so the keywords show while the
    // card is held.
    engine::Input::QueuePointerMove({CentreOf(*object).x, HandLine() - 20});
    game->RunFrames(2);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Board().buffDebuffZoomGroup->startAxis, engine::GridLayout::Axis::VERTICAL);
    EXPECT_FALSE(Board().keywordContainer->activeSelf());
    const LanguageManager& language = *LanguageManager::instance;
    EXPECT_EQ(Titles(), (std::vector<std::string>{language.keywordTitles.at("power"),
                                                  language.keywordTitles.at("armor"),
                                                  language.keywordTitles.at("deplete")}));
    game->RunFrames(60);  // the raised card comes to rest; the panel follows it
    // The offset is 500 canvas units to the left, scaled to the screen: at a scale of 0.5 the
    // panel would sit 250 pixels from the card.
    const float scale = Board().canvas->transform.localScale.x;
    EXPECT_NEAR(Board().buffDebuffZoomPanel->transform.position().x,
                object->transform().position().x - 500 * scale, 1);
    EXPECT_NEAR(Board().buffDebuffZoomPanel->transform.position().y, object->transform().position().y, 1);
    // The button stays down throughout, so crossing the line hides the panel and coming back shows
    // it again within one drag.
    MoveTo({CentreOf(*object).x, HandLine() + 40});
    EXPECT_FALSE(Shown());
    MoveTo({CentreOf(*object).x, HandLine() - 40});
    EXPECT_TRUE(Shown());
    Release();
    EXPECT_FALSE(Shown());
}

TEST_F(InspectPanel, PressingThePlayersIconsOpensThePanelAroundThem) {
    const std::vector<CharacterBuffDebuff*> s = GivePlayerFive();
    Player().ApplyBuffDebuff(T::POWER, 2);
    // An enemy is planted as the hovered character, so the null check after the press proves that
    // pressing an icon clears it.
    Board().previousHoveredCharacter = EnemyAt(0);
    game->RunFrames(2);  // the icons get their boxes and press areas, then their places
    PressAt(CentreOf(*s[3]));
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Titles(), (std::vector{s[2]->name, s[3]->name, s[4]->name}));
    EXPECT_EQ(Board().previousHoveredCharacter.get(), nullptr);
    Release();
    EXPECT_FALSE(Shown());
    // Toughness has not been raised here, so the power icon lists itself and then the first
    // status.
    PressAt(CentreOf(*Player().power));
    EXPECT_EQ(Titles(), (std::vector{Player().power->name, s[0]->name}));
    Release();
    // Between the icons, the status area itself: the first statuses, after the power.
    const engine::Rect area =
        Player().buffDebuffContainer->GetComponent<engine::RectTransform>()->ScreenBounds();
    // Four pixels inside the lower right corner of the status area, away from the icons.
    PressAt({area.x + area.width - 4, area.y + 4});
    EXPECT_EQ(Titles(), (std::vector{Player().power->name, s[0]->name, s[1]->name}));
    Release();
}

TEST_F(InspectPanel, AnEnemysStatusIconsAreCellsOfItsStatusRowLikeThePlayers) {
    Enemy* enemy = EnemyAt(0);
    enemy->ApplyBuffDebuff(T::FEEBLE, 2);
    enemy->ApplyBuffDebuff(T::THORN, 3);
    // The player's icon serves as the measure for the enemy's, so no size is written into the
    // test.
    Player().ApplyBuffDebuff(T::FEEBLE, 2);
    game->RunFrames(2);
    const auto bounds = [](const CharacterBuffDebuff& s) {
        return engine::UiSystem::FrameOf(s.image->gameObject()).ScreenBounds();
    };
    const engine::Rect mine = bounds(*Player().buffDebuffs.front());
    const engine::Rect area = engine::UiSystem::FrameOf(*enemy->buffDebuffContainer).ScreenBounds();
    ASSERT_EQ(enemy->buffDebuffs.size(), 2u);
    const engine::Rect first = bounds(*enemy->buffDebuffs[0]);
    const engine::Rect second = bounds(*enemy->buffDebuffs[1]);
    for (const engine::Rect& icon : {first, second}) {
        EXPECT_NEAR(icon.width, mine.width, 0.5f);
        EXPECT_NEAR(icon.height, mine.height, 0.5f);
        // Testing two opposite corners is enough to show that an upright rectangle lies wholly
        // inside the row.
        EXPECT_TRUE(area.Contains({icon.x, icon.y}) &&
                    area.Contains({icon.x + icon.width, icon.y + icon.height}));
    }
    EXPECT_GE(second.x, first.x + first.width) << "the second icon sits beside the first";
}
