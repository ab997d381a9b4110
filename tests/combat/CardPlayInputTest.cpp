// The card in the hand as a player handles it: pressed, held, dragged above the hand line and let
// go, all through the pointer routing.
#include "FightFixture.hpp"

#include "engine/Input.hpp"
#include "engine/Screen.hpp"
#include "engine/ui/UiSystem.hpp"

using namespace mb;
using namespace mb::test;
using State = CardObject::State;

namespace {
// Queued pointer events are handled when a frame runs, so each input helper ends by running one.
class CardPlayInput : public FightFixture {
public:
    void SetUp() override {
        FightFixture::SetUp();
        SetUpRun(std::vector<std::string>(10, "Slash"));
        StartFight("TwoEnemies");
        game->RunFrames(60);  // the dealt cards reach their places in the fan
    }

    static engine::Vec2 CentreOf(engine::Component& c) {
        return engine::UiSystem::ScreenCenterOf(c.gameObject());
    }
    // HAND_LINE is a fraction of the screen height; the product is the line's height in pixels.
    static float HandLine() { return BoardManager::HAND_LINE * static_cast<float>(engine::Screen::height()); }

    void PressAt(engine::Vec2 at) {
        // Queued before the button, so the press lands on the target and not at the pointer's old
        // place.
        engine::Input::QueuePointerMove(at);
        engine::Input::QueueButton(0, true);
        game->RunFrames(1);
    }
    // The button stays down until Release. The pointer jumps to the target at once, and the
    // repeated frames give the board time to react.
    void DragTo(engine::Vec2 at, int frames = 4) {
        for (int i = 0; i < frames; ++i) {
            engine::Input::QueuePointerMove(at);
            game->RunFrames(1);
        }
    }
    void Release() {
        engine::Input::QueueButton(0, false);
        game->RunFrames(1);
    }
};
}  // namespace

TEST_F(CardPlayInput, ACardDraggedAboveTheLineIsPlayedOnTheEnemyNearestThePointer) {
    CardObject* card = HandAt(2);
    PressAt(CentreOf(*card));
    ASSERT_EQ(Board().selectedCard.get(), card);
    EXPECT_EQ(card->currentState, State::SELECTED);
    Enemy* right = EnemyAt(1);
    DragTo(CentreOf(*right) + engine::Vec2{40, 0});
    EXPECT_EQ(Board().hoveredCharacter.get(), right);
    const int before = right->currentHealth;
    Release();
    EXPECT_EQ(card->currentState, State::INQUEUEPLAYED);
    // The release only queues the card, so its effects are checked after the queue has run: 6
    // damage to the right enemy, none to the other, and 1 of 3 energy spent.
    RunUntilSettled();
    EXPECT_EQ(right->currentHealth, before - 6);
    EXPECT_EQ(EnemyAt(0)->currentHealth, EnemyAt(0)->GetMaxHealth());
    EXPECT_EQ(Player().GetCurrentEnergy(), 2);
}

TEST_F(CardPlayInput, ReleasedAtOrBelowTheLineTheCardReturnsToTheHand) {
    CardObject* card = HandAt(0);
    PressAt(CentreOf(*card));
    ASSERT_EQ(card->currentState, State::SELECTED);
    // Exactly on the line does not count as above it, even with the pointer at an enemy's x.
    DragTo({CentreOf(*EnemyAt(0)).x, HandLine()});
    Release();
    EXPECT_EQ(card->currentState, State::INHAND);
    EXPECT_EQ(Board().selectedCard.get(), nullptr);
    RunUntilSettled();
    EXPECT_EQ(Player().GetCurrentEnergy(), 3);
    EXPECT_EQ(Board().GetCurrentHandSize(), 5);
}

TEST_F(CardPlayInput, ACardThatCannotBePaidReturnsFromAboveTheLineWithItsReasonShown) {
    // An unpayable card can still be picked up and dragged; the missing energy only keeps it from
    // being queued.
    Player().currentEnergy = 0;
    CardObject* card = HandAt(1);
    PressAt(CentreOf(*card));
    DragTo(CentreOf(*EnemyAt(0)));
    ASSERT_TRUE(Board().cardTargetDescriptionObject->gameObject().activeSelf());
    EXPECT_EQ(Board().cardTargetDescriptionText->text, "Not enough energy.");
    EXPECT_EQ(Board().cardTargetDescriptionText->color, engine::Color(1, 0, 0, 1));
    Release();
    EXPECT_EQ(card->currentState, State::INHAND);
    EXPECT_TRUE(Board().effectQueue.empty());
}

TEST_F(CardPlayInput, APressSelectsOnlyInTheOpenPlayerTurnWithNoOtherCardHeld) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    const std::vector<Case> cases = {
        {"another card is held", [] { HandAt(0)->ChangeState(State::SELECTED); }},
        {"the end-turn button was pressed", [] { Game().turnEnded = true; }},
        {"the enemies' turn", [] { Game().currentState = GameState::ENEMYTURN; }},
        {"the tutorial teaches inspecting", [] { SaveLoadManager::Get().tutorialState = 4; }},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        if (i > 0) {
            // The test framework sets up a fixture once per test, so the fight is rebuilt by hand
            // here. Otherwise one case's change could block the press in the next and hide whether
            // that case blocks it too.
            TearDown();
            SetUp();
        }
        cases[i].arrange();
        // Not index 0, which the first case has already selected.
        CardObject* card = HandAt(3);
        PressAt(CentreOf(*card));
        EXPECT_EQ(card->currentState, State::INHAND);
        Release();
    }
}

TEST_F(CardPlayInput, SelectingRaisesTheCardAndReleasingLetsItFlyBackIntoItsSlot) {
    CardObject* card = HandAt(2);
    // Read before the press, while the card rests in the fan; the flight back must end here.
    const engine::Vec3 slot = Board().GetCardPlaceholderTransform(card)->transform.position();
    PressAt(CentreOf(*card));
    // The scale doubles within the frame of the press, while the rise gets 60 frames.
    EXPECT_EQ(card->transform().localScale, (engine::Vec3{2, 2, 1}));
    game->RunFrames(60);  // rate 6 at or below the line
    EXPECT_NEAR(card->transform().localPosition.y, 685, 1);
    Release();
    game->RunFrames(60);
    // Compared in world space because slot is a world position, unlike the localPosition checked
    // above.
    EXPECT_NEAR((card->transform().position() - slot).Length(), 0, 2);
    EXPECT_NEAR(card->transform().localScale.x, 1, 0.01);
}
