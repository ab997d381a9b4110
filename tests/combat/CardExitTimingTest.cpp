// How long a card takes to leave when it fades out, in frames at 60 per second, and what the
// lock does meanwhile; and the duplicate cast, whose numbers are frozen when it is made.
#include "FightFixture.hpp"

#include "engine/ui/CanvasGroup.hpp"
#include "statuses/Power.hpp"

using namespace mb;
using namespace mb::test;

namespace {
class CardExitTiming : public FightFixture {
public:
    void SetUp() override {
        FightFixture::SetUp();
        SetUpRun(std::vector<std::string>(10, "Slash"));
        StartFight();
        game->RunFrames(30);
    }
    struct Exit {
        int frames = 0;
        int framesLocked = 0;
        int lockWhenGone = -1;
    };
    // Frames until the card object is gone, and in how many of them the lock was taken.
    Exit Watch(CardObject* card) {
        const engine::Ref<CardObject> ref(card);
        Exit exit;
        while (ref && exit.frames < 200) {
            game->RunFrames(1);
            ++exit.frames;
            if (ref && Lock() > 0) ++exit.framesLocked;
        }
        exit.lockWhenGone = Lock();
        return exit;
    }
};
}  // namespace

TEST_F(CardExitTiming, ADepletedCardFadesForThirtyFramesWithoutTakingTheLock) {
    CardObject* card = HandAt(0);
    card->Deplete();
    EXPECT_FALSE(Board().IsInHand(card));
    const float before = card->canvasGroup->alpha;
    game->RunFrames(1);
    EXPECT_FLOAT_EQ(card->canvasGroup->alpha, before - 2.0f / 60);
    const Exit exit = Watch(card);
    EXPECT_EQ(exit.frames + 1, 30);
    EXPECT_EQ(exit.framesLocked, 0);
}

TEST_F(CardExitTiming, APassiveCardHoldsTheLockForItsWholeFadeAndReleasesItAsItGoes) {
    CardObject* card = HandAt(1);
    card->DiscardPassive();
    EXPECT_EQ(Lock(), 1);
    const Exit exit = Watch(card);
    EXPECT_EQ(exit.frames, 30);
    EXPECT_EQ(exit.framesLocked, 29);  // every frame but the one it went in
    EXPECT_EQ(exit.lockWhenGone, 0);
}

TEST_F(CardExitTiming, ADuplicateCarriesTheNumbersThePlayedCardsExpressionsGaveWhenItWasMade) {
    auto card = MakeCard(
        {MakeEffect(CardEffect::EffectType::DAMAGE, CardEffect::TargetType::PICKEDTARGET, "{POWER}+2"),
         MakeEffect(CardEffect::EffectType::ARMOR, CardEffect::TargetType::SELF, "4")},
        1);
    card->multicast = 2;
    CardObject* played = GiveCard(card);
    Player().power->X = 3;
    played->UpdateCardEffectParameter();
    ASSERT_EQ(played->copyOfCard->effects[0]->value, "8");  // the expression's 5 and 3 power
    CardObject* duplicate = Board().CreateDuplicate(*played);
    ASSERT_NE(duplicate, nullptr);
    ASSERT_EQ(duplicate->copyOfCard->effects.size(), 2u);
    EXPECT_EQ(duplicate->copyOfCard->effects[0]->value, "5");
    EXPECT_EQ(duplicate->card->effects[0]->value, "5");
    EXPECT_EQ(duplicate->copyOfCard->effects[1]->value, "4");
    // Dealt now, it hits like the played card: power is counted once.
    EXPECT_EQ(duplicate->GetEffectValue(0, nullptr), played->GetEffectValue(0, nullptr));

    // Later the placeholder reads more for the played card, never for the duplicate, whose
    // values are never refreshed.
    Player().power->X = 7;
    played->UpdateCardEffectParameter();
    duplicate->UpdateCardEffectParameter();
    EXPECT_EQ(played->copyOfCard->effects[0]->value, "16");
    EXPECT_EQ(duplicate->copyOfCard->effects[0]->value, "5");
    EXPECT_EQ(duplicate->GetEffectValue(0, nullptr), 12);
    EXPECT_EQ(card->effects[0]->value, "{POWER}+2");
    EXPECT_NE(duplicate->copyOfCard->effects[0], played->copyOfCard->effects[0]);
    EXPECT_NE(duplicate->card->effects[0], played->card->effects[0]);
    EXPECT_TRUE(duplicate->isDuplicate);
    EXPECT_EQ(duplicate->copyOfCard->energyCost, 0);
    EXPECT_EQ(duplicate->copyOfCard->multicast, 0);
    EXPECT_FALSE(duplicate->copyOfCard->isMulticast);
    EXPECT_FALSE(Board().IsInHand(duplicate));
}
