// Floating numbers and status words, and the proc flash: what they play, how far and how long,
// and that every copy goes by itself.
#include "FightFixture.hpp"

#include "combat/FloatingText.hpp"
#include "combat/ProcEffect.hpp"
#include "engine/Random.hpp"
#include "engine/media/Animator.hpp"
#include "engine/ui/CanvasGroup.hpp"

using namespace mb;
using namespace mb::test;

namespace {
class FloatingTexts : public FightFixture {
public:
    // The base SetUp goes first, since SetUpRun and StartFight work on the game it prepares. Each
    // test then begins inside a running fight.
    void SetUp() override {
        FightFixture::SetUp();
        SetUpRun(std::vector<std::string>(10, "Slash"));
        StartFight();
    }
    static engine::Vec3 Above() { return Player().transform().position() + engine::Vec3{0, 200, 0}; }
    // The frames until the object is gone.
    int FramesUntilGone(const engine::Ref<engine::GameObject>& object) {
        // The Ref turns false once its object is destroyed, which ends the loop. An object that
        // never goes stops it at 400, far above the limits the tests allow, so the test fails
        // instead of hanging.
        int frames = 0;
        while (object && frames < 400) {
            game->RunFrames(1);
            ++frames;
        }
        return frames;
    }
};
}  // namespace

TEST_F(FloatingTexts, ADamageNumberDriftsTheWayTheEnginesGeneratorChooses) {
    for (int seed = 1; seed <= 6; ++seed) {
        engine::Random::InitState(seed);
        // This draw uses up the first value of the seeded sequence. Seeding again below rewinds
        // it, so RandomizeDamageText meets the same value: 1 means right, 0 means left.
        const bool right = engine::Random::Range(0, 2) == 1;
        engine::Random::InitState(seed);
        FloatingText* floating = Player().ShowFloatingNumber("7", Above());
        ASSERT_NE(floating, nullptr);
        floating->RandomizeDamageText();
        EXPECT_EQ(floating->animator->GetCurrentStateName(), right ? "TextFloaterRight" : "TextFloaterLeft");
        floating->RandomizeHealText();
        // The generator is not rewound before the heal call, so either side is accepted here.
        EXPECT_TRUE(floating->animator->IsInState("TextFloaterHealRight") ||
                    floating->animator->IsInState("TextFloaterHealLeft"));
    }
}

TEST_F(FloatingTexts, ANumberRisesEightyPixelsAndFadesInPointEightSecondsThenGoes) {
    FloatingText* floating = Player().ShowFloatingNumber("12", Above());
    floating->RandomizeDamageText();
    EXPECT_EQ(floating->text->text, "12");
    EXPECT_EQ(floating->outline.front()->text, "12");
    EXPECT_EQ(floating->text->color, engine::Color::Hex(0xffffff));
    // The parent stays at the spawn point while the child carries the drift, hence one Ref for
    // each.
    const engine::Ref<engine::GameObject> root(floating->gameObject().parent());
    const engine::Ref<engine::GameObject> moving(&floating->gameObject());
    game->RunFrames(1);
    EXPECT_NEAR(root->transform.position().x, Above().x, 1);
    EXPECT_NEAR(root->transform.position().y, Above().y, 1);
    // With the frame above this makes 47 frames, about 0.78 s at 60 a second: almost the whole
    // rise, yet the object must still exist to be measured.
    game->RunFrames(46);
    ASSERT_TRUE(moving);
    EXPECT_NEAR(moving->transform.localPosition.y, 80, 3);
    EXPECT_LT(moving->GetComponent<engine::CanvasGroup>()->alpha, 0.1f);
    EXPECT_LE(FramesUntilGone(root), 2);
}

TEST_F(FloatingTexts, StatusWordsTakeTheBuffOrDebuffColourAndAHealedEnemyAGreenNumber) {
    Player().ShowFloatingStatusText("Feeble", false, Above());
    Player().ShowFloatingStatusText("Power", true, Above());
    Enemy* enemy = EnemyAt(0);
    // Lowering health by 5 leaves room for the whole heal of 4, so the cap cannot change the
    // number shown.
    enemy->currentHealth -= 5;
    enemy->Heal(4);
    std::vector<FloatingText*> shown;
    // The enemy's heal number is found on the player's canvas too. Children come in creation
    // order, which the indexes below rely on.
    for (const auto& child : Player().floatingCanvas->children())
        if (engine::GameObject* text = child->Find("Text"))
            if (auto* floating = text->GetComponent<FloatingText>()) shown.push_back(floating);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0]->animator->GetCurrentStateName(), "NegativeFloatingScene");
    EXPECT_EQ(shown[0]->text->color, engine::Color::Hex(0xe0524a));
    EXPECT_EQ(shown[1]->animator->GetCurrentStateName(), "PositiveFloatingText");
    EXPECT_EQ(shown[1]->text->color, engine::Color::Hex(0x5fd068));
    EXPECT_EQ(shown[2]->text->text, "4");
    EXPECT_EQ(shown[2]->text->color, engine::Color::Hex(0x5fd068));
}

TEST_F(FloatingTexts, AProcFlashShowsItsOwnIconAndGoesOneAndAHalfSecondsAfterItsFirstRun) {
    // The sprite is compared by pointer, so only this very icon passes.
    const auto icon = std::make_shared<const engine::Sprite>(engine::Sprite{"relic icon", "", {64, 64}});
    engine::GameObject* flash = Player().StartProcEffect(icon, Above());
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->GetComponent<ProcEffect>()->image->sprite, icon);
    const engine::Ref<engine::GameObject> ref(flash);
    const int frames = FramesUntilGone(ref);
    // 1.5 s at 60 frames a second is 90 frames; two more are allowed.
    EXPECT_GE(frames, 90);
    EXPECT_LE(frames, 92);
}
