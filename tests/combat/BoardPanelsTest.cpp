// The board's informing parts: the screen flashes on health and armor damage, the tutorial hint
// and the card shines.
#include "FightFixture.hpp"

#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

using namespace mb;
using namespace mb::test;

namespace {
class BoardPanels : public FightFixture {
public:
    void SetUp() override {
        FightFixture::SetUp();
        // Ten copies of one card make the opening hand the same whatever order they are drawn in.
        SetUpRun(std::vector<std::string>(10, "Slash"));
        StartFight();
    }
    // Frames until the flash is hidden again.
    int FramesShown(engine::Image& flash) {
        int frames = 0;
        // The cap ends the loop if the flash never hides; the caller then gets 600 instead of a
        // hang.
        while (flash.gameObject().activeSelf() && frames < 600) {
            game->RunFrames(1);
            ++frames;
        }
        return frames;
    }
};
}  // namespace

// With timeScale at 0, a fade on game time would stand still and run into the 600-frame cap. Once
// the flash is hidden its alpha is back at 0.5, ready for the next one.
TEST_F(BoardPanels, TheDamageFlashFadesOnRealTimeAndStartsAgainAtHalf) {
    engine::Image& flash = *Board().damagedImage;
    Board().PlayTakeDamageAnimation();
    EXPECT_TRUE(flash.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(flash.color.a, 0.5f);
    engine::Time::timeScale = 0;  // the revival offer stops the game's time, not this flash
    EXPECT_EQ(FramesShown(flash), 68);
    engine::Time::timeScale = 1;
    EXPECT_FLOAT_EQ(flash.color.a, 0.5f);
}

// The 50 armor absorbs the first 5 damage, so only the shield flashes; with the armor gone, the
// same hit reaches health.
TEST_F(BoardPanels, AHitOnTheArmorFlashesTheShieldAndAHitOnHealthTheScreen) {
    Player().GainArmor(50);
    Player().TakeDamage(5, EnemyAt(0), true, false);
    EXPECT_TRUE(Board().shieldDamagedImage->gameObject().activeSelf());
    EXPECT_FALSE(Board().damagedImage->gameObject().activeSelf());
    Player().HardResetArmor();
    Player().TakeDamage(5, EnemyAt(0), true, false);
    EXPECT_TRUE(Board().damagedImage->gameObject().activeSelf());
}

TEST_F(BoardPanels, TheHintShowsItsTextOnTheNextFrameAndFadesInOverOneSecond) {
    engine::CanvasGroup& hint = *Board().tutorialTextCanvasGroup;
    Board().tutorialText->text = "before";
    Board().ShowTutorialText("Drag a card above the line to play it.");
    EXPECT_TRUE(hint.gameObject().activeSelf());
    EXPECT_EQ(hint.alpha, 0.0f);
    EXPECT_EQ(Board().tutorialText->text, "before");
    game->RunFrames(1);
    EXPECT_EQ(Board().tutorialText->text, "Drag a card above the line to play it.");
    // Starts at 1 for the frame already run above. That frame and 60 of fading make 61, at 60
    // frames per second.
    int frames = 1;
    while (hint.alpha < 1 && frames < 200) {
        game->RunFrames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 61, 1);
    Board().ShowTutorialText("");  // an empty text keeps the one shown
    game->RunFrames(3);
    EXPECT_EQ(Board().tutorialText->text, "Drag a card above the line to play it.");
    Board().HideTutorialText();
    EXPECT_FALSE(hint.gameObject().activeSelf());
    EXPECT_EQ(hint.alpha, 0.0f);
    // A fade-in still running after the hide would raise the alpha during these frames.
    game->RunFrames(5);
    EXPECT_EQ(hint.alpha, 0.0f);
}

TEST_F(BoardPanels, ShinesReachEveryHandCardOrOnlyTheSlugs) {
    const std::shared_ptr<Card> slug = Deck::cardsDictionary.at("Slug");
    // The deck holds only Slash, so this is the one slug in hand and ShineSlug must light exactly
    // one card.
    CardObject* slugCard = Board().DrawCardFromMainDeck(slug, -1, false, false);
    game->RunFrames(1);
    const auto shining = [] {
        int n = 0;
        for (const auto& card : Board().hand)
            n += card->rarityParticles->gameObject().activeSelf() ? 1 : 0;
        return n;
    };
    ASSERT_EQ(shining(), 0);
    Board().ShineSlug();
    EXPECT_EQ(shining(), 1);
    EXPECT_TRUE(slugCard->rarityParticles->gameObject().activeSelf());
    // The slug is already shining and still counts, so the total must equal the hand size.
    Board().ShineAllCardsInHand();
    EXPECT_EQ(shining(), static_cast<int>(Board().hand.size()));
}
