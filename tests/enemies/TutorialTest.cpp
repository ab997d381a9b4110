// The first fight's tutorial bat: its three turns of hints, shines and hidden panels, the holds on
// the status areas, the texts the last card of a hand leaves, and the stored progress it writes;
// and the ordinary bat, which takes no part in any of it.
#include "../combat/FightFixture.hpp"

#include <string>
#include <vector>

#include "enemies/EnemyTemplate.hpp"
#include "enemies/RandomPatternEnemies.hpp"
#include "engine/Input.hpp"
#include "engine/Prefs.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"
#include "statuses/CharacterBuffDebuff.hpp"

namespace mb::test {
namespace {

using Event = ObserverManager::EventType;

const std::string kBlock =
    "Enemy intends to attack you for 13 damage.\nUse all of your Armor cards to block.";
const std::string kAttack =
    "Enemy intends to use both a buff and a debuff.\nUse all of your attack cards to deal damage.";
const std::string kPlayerStatus = "Tap and hold on your buff/debuff area.";
const std::string kEnemyStatus = "Tap and hold on enemies buff/debuff area.";
const std::string kSlug = "Use the Slug card to apply Exposed on enemy.";
const std::string kOutOfCards = "Out of cards. End your turn.";
const std::string kFinish = "Now finish off the enemy.";
const std::string kHidden = "(hidden)";

class TutorialTest : public FightFixture {
protected:
    // The tutorial's line-up entered directly, with the store as the test left it; runs until the
    // first turn's hint is written.
    CaveBat& StartTutorial() {
        SetUpRun(std::vector<std::string>(10, "Slash"));
        StartFight(std::string(kTutorialLineup));
        game->RunFrames(3);
        auto* bat = dynamic_cast<CaveBat*>(EnemyAt(0));
        EXPECT_NE(bat, nullptr);
        return *bat;
    }
    static std::string Hint() {
        return Board().tutorialTextCanvasGroup->gameObject().activeSelf() ? Board().tutorialText->text
                                                                          : kHidden;
    }
    static bool AllShining() {
        for (const engine::Ref<CardObject>& card : Board().hand)
            if (!card->rarityParticles->gameObject().activeSelf()) return false;
        return !Board().hand.empty();
    }
    static engine::CanvasGroup& Shine() { return *Player().tutorialShine; }
    static engine::Vec3 ShinePosition() { return Shine().transform().position(); }
    static engine::Vec3 ScreenAt(engine::GameObject& object) {
        const engine::Vec2 at = engine::UiSystem::ScreenCenterOf(object);
        return {at.x, at.y, 0};
    }
    static void ExpectNear(engine::Vec3 a, engine::Vec3 b) {
        EXPECT_NEAR(a.x, b.x, 0.01f);
        EXPECT_NEAR(a.y, b.y, 0.01f);
    }
    // Plays held cards while the energy pays for them; the number played.
    int PlayOut(Character* target) {
        int plays = 0;
        for (;;) {
            const std::vector<CardObject*> held = Board().GetCardsHeld();
            if (held.empty() || !held.front()->CheckCastCost()) return plays;
            held.front()->PlayCard(target);
            ++plays;
            RunUntilSettled();
            if (Game().currentState == GameState::ENDOFCOMBAT) return plays;
        }
    }
    void EndTurn() {
        ASSERT_TRUE(game->Press("EndTurnButton"));
        ASSERT_TRUE(game->RunUntil([] { return Game().currentState == GameState::ENEMYTURN; }));
        hintInEnemyTurn = Hint();
        ASSERT_TRUE(game->RunUntil([this] { return Idle(GameState::PLAYERTURN); }));
        game->RunFrames(3);
    }
    // The pointer pressed at a point and let go `seconds` later; the press time the board holds
    // just before the release.
    double Hold(engine::Vec2 at, float seconds) {
        engine::Input::QueuePointerMove(at);
        engine::Input::QueueButton(0, true);
        game->RunSeconds(seconds);
        const double pressedAt = Board().tutorialTapStartTime;
        engine::Input::QueueButton(0, false);
        game->RunFrames(3);
        return pressedAt;
    }
    static int Stored() { return SaveLoadManager::Get().tutorialState; }
    static int Saved() { return engine::Prefs::GetInt("tutorialState", -1); }

    std::string hintInEnemyTurn;
};

// A fresh store plays the tutorial line-up as the first fight: a block turn against a 13-damage
// scratch, an attack turn against the buff-and-debuff scream, then the third turn's lessons on
// holding the statuses, playing "Slug" and finishing the bat.
TEST_F(TutorialTest, TheTutorialFightRunsItsThreeTurnsOfLessons) {
    CaveBat& bat = StartTutorial();
    ASSERT_EQ(Board().GetCurrentHandSize(), 4);
    EXPECT_EQ(Stored(), 2);
    EXPECT_EQ(bat.nextAttack, bat.Intent("scratch"));
    EXPECT_EQ(bat.intentionText->text, "13");
    EXPECT_EQ(Hint(), kBlock);
    EXPECT_EQ(bat.tutorialState, 2);
    EXPECT_FLOAT_EQ(Player().tutorialShineTargetAlpha, 0.7f);
    EXPECT_TRUE(AllShining());
    ExpectNear(ShinePosition(), ScreenAt(bat.intentionText->gameObject()) - engine::Vec3{0, 15, 0});

    // Three energy pay for three of the four guards; the turn may end with the fourth held.
    EXPECT_EQ(PlayOut(&Player()), 3);
    EXPECT_EQ(Hint(), kBlock);
    EndTurn();
    EXPECT_EQ(hintInEnemyTurn, kHidden);
    EXPECT_EQ(Player().currentHealth, 70);  // fifteen armor took the scratch

    EXPECT_EQ(Game().turnCount, 2);
    EXPECT_EQ(Stored(), 3);
    EXPECT_EQ(bat.nextAttack, bat.Intent("sonicScream"));
    EXPECT_EQ(bat.tutorialState, 4);
    EXPECT_EQ(Hint(), kAttack);
    EXPECT_TRUE(AllShining());
    EXPECT_EQ(PlayOut(&bat), 3);
    EXPECT_EQ(bat.currentHealth, 12);
    EndTurn();

    EXPECT_EQ(Game().turnCount, 3);
    EXPECT_EQ(Stored(), 4);
    EXPECT_EQ(bat.nextAttack, bat.Intent("sonicScream"));
    EXPECT_EQ(bat.tutorialState, 5);
    EXPECT_EQ(Hint(), kPlayerStatus);
    EXPECT_FALSE(Board().energyContainer->activeSelf());
    EXPECT_EQ(Board().handContainer->alpha, 0);
    EXPECT_FALSE(Player().deckButton->activeSelf());
    EXPECT_FLOAT_EQ(Player().tutorialShineTargetAlpha, 0.9f);
    const auto& siblings = Shine().gameObject().parent()->children();
    EXPECT_EQ(siblings.back().get(), &Shine().gameObject());
    ASSERT_FALSE(Player().buffDebuffs.empty());
    CharacterBuffDebuff& first = *Player().buffDebuffs.front();
    EXPECT_TRUE(first.isBlinking);
    ExpectNear(ShinePosition(), ScreenAt(first.gameObject()));

    EXPECT_GT(Hold(engine::UiSystem::ScreenCenterOf(first.gameObject()), 0.5f), 0);
    EXPECT_EQ(Stored(), 5);
    EXPECT_EQ(Saved(), 5);
    EXPECT_EQ(Hint(), kEnemyStatus);
    EXPECT_FALSE(first.isBlinking);
    EXPECT_EQ(Shine().transform().localScale, (engine::Vec3{6, 6, 0}));
    EXPECT_FLOAT_EQ(Player().tutorialShineTargetAlpha, 0.7f);
    EXPECT_EQ(bat.tutorialState, 6);
    EXPECT_EQ(Board().tutorialTapStartTime, 0);
    ExpectNear(ShinePosition(), ScreenAt(bat.gameObject()) + engine::Vec3{0, 140, 0});

    EXPECT_GT(Hold(engine::UiSystem::ScreenCenterOf(bat.gameObject()), 0.5f), 0);
    EXPECT_EQ(Stored(), 6);
    EXPECT_EQ(Saved(), 6);
    EXPECT_EQ(Hint(), kSlug);
    EXPECT_TRUE(Board().energyContainer->activeSelf());
    EXPECT_EQ(Board().handContainer->alpha, 1);
    EXPECT_TRUE(Player().deckButton->activeSelf());
    EXPECT_FLOAT_EQ(Player().tutorialShineTargetAlpha, 0);
    EXPECT_EQ(bat.tutorialState, 7);
    CardObject* slug = nullptr;
    for (CardObject* card : Board().GetCardsHeld()) {
        const bool isSlug = card->card->name == "Slug";
        EXPECT_EQ(card->rarityParticles->gameObject().activeSelf(), isSlug) << card->card->name;
        if (isSlug) slug = card;
    }
    ASSERT_NE(slug, nullptr);

    slug->PlayCard(&bat);
    RunUntilSettled();
    game->RunFrames(3);
    EXPECT_EQ(bat.tutorialState, 8);
    EXPECT_EQ(Hint(), kFinish);
    EXPECT_EQ(Stored(), 7);
    EXPECT_EQ(Saved(), 7);
    PlayOut(&bat);
    EXPECT_EQ(Game().currentState, GameState::ENDOFCOMBAT);
    EXPECT_EQ(Game().turnCount, 3);
}

// A hold of 0.3 s or less at either hold step only clears the press time: the step, the stored
// progress and the hint stay.
TEST_F(TutorialTest, AShortHoldOnlyClearsThePressTime) {
    for (const int step : {5, 6}) {
        SCOPED_TRACE(step);
        TearDown();
        SetUp();
        CaveBat& bat = StartTutorial();
        SaveLoadManager::Get().tutorialState = step - 1;  // what the board's press areas react to
        bat.tutorialState = step;
        engine::GameObject& area = step == 5 ? *Player().buffDebuffContainer : bat.gameObject();
        EXPECT_GT(Hold(engine::UiSystem::ScreenCenterOf(area), 0.25f), 0);
        EXPECT_EQ(Board().tutorialTapStartTime, 0);
        EXPECT_EQ(bat.tutorialState, step);
        EXPECT_EQ(Stored(), step - 1);
        EXPECT_EQ(Hint(), kBlock);
    }
}

// Playing the last card of a hand: "Out of cards" through the sixth step, replaced at once by the
// finishing hint at the seventh, and no hint at all at the eighth.
TEST_F(TutorialTest, TheLastCardOfTheHandLeavesTheHintOfItsStep) {
    struct Case {
        int step;
        std::string hint;
        int stepAfter;
    };
    CaveBat& bat = StartTutorial();
    Player().currentEnergy = 99;
    for (int i = 0; i < 3; ++i) {
        Board().GetCardsHeld().front()->PlayCard(&Player());
        RunUntilSettled();
    }
    EXPECT_EQ(Hint(), kBlock);  // a card is still held
    for (const Case& c :
         {Case{1, kOutOfCards, 1}, Case{2, kOutOfCards, 2}, Case{3, kOutOfCards, 3}, Case{4, kOutOfCards, 4},
          Case{5, kOutOfCards, 5}, Case{6, kOutOfCards, 6}, Case{7, kFinish, 8}, Case{8, kHidden, 8}}) {
        SCOPED_TRACE(c.step);
        if (Board().hand.empty()) GiveCard(Deck::cardsDictionary.at("Guard"));
        ASSERT_EQ(Board().GetCurrentHandSize(), 1);
        bat.tutorialState = c.step;
        Board().ShowTutorialText("before");
        game->RunFrames(3);
        Board().hand.front()->PlayCard(&Player());
        RunUntilSettled();
        game->RunFrames(3);
        EXPECT_EQ(Hint(), c.hint);
        EXPECT_EQ(bat.tutorialState, c.stepAfter);
    }
}

// Only the template's positive step makes a tutorial bat: the ordinary one listens to none of the
// three tutorial events, and the turn's end leaves a shown hint alone.
TEST_F(TutorialTest, AnOrdinaryCaveBatTakesNoPartInTheTutorial) {
    struct Case {
        const char* lineup;
        int step;
        bool tutorial;
    };
    const char* ordinary = R"({"encounterType": "NORMAL",
                               "enemies": [{"template": "CaveBat", "position": [480, 430]}]})";
    for (const Case& c : {Case{"OrdinaryBat", 0, false}, Case{kTutorialLineup.data(), 2, true}}) {
        SCOPED_TRACE(c.lineup);
        TearDown();
        SetUp();
        RegisterLineupScene("OrdinaryBat", *engine::ParseJson(ordinary), "OrdinaryBat");
        SetUpRun(std::vector<std::string>(10, "Slash"));
        StartFight(c.lineup);
        game->RunFrames(3);
        auto* bat = dynamic_cast<CaveBat*>(EnemyAt(0));
        ASSERT_NE(bat, nullptr);
        EXPECT_EQ(bat->tutorialState, c.step);
        for (const Event event : {Event::PLAYERTURNPROCS2, Event::ONCARDUSE}) {
            const auto receivers = ObserverManager::GetInstance().Receivers(ObserverManager::Key(event));
            const bool listens = std::any_of(receivers.begin(), receivers.end(),
                                             [bat](const auto& r) { return r.get() == &bat->gameObject(); });
            EXPECT_EQ(listens, c.tutorial) << ObserverManager::EventName(event);
        }
        Board().ShowTutorialText("shown");
        game->RunFrames(3);
        ObserverManager::GetInstance().PostMessage(ObserverManager::Key(Event::ENDOFPLAYERTURN));
        EXPECT_EQ(Hint(), c.tutorial ? kHidden : "shown");
    }
}

TEST_F(TutorialTest, OnlyACaveBatTemplateMayCarryATutorialStep) {
    const auto parse = [](const char* kind) {
        return EnemyTemplate::Parse(*engine::ParseJson(std::string(R"({"kind": ")") + kind +
                                                       R"(", "hpFrom": 10, "tutorialState": 1, "intents": [
            {"name": "Poke", "effects": [{"targetType": "PICKEDTARGET", "effectType": "DAMAGE", "value": "1"}]}]})"),
                                    "fixture");
    };
    EXPECT_THROW(parse("Scarecrow"), engine::ContentError);
    EXPECT_EQ(parse("CaveBat")->tutorialState, 1);
}

}  // namespace
}  // namespace mb::test
