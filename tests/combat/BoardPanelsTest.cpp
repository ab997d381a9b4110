// The board's informing parts: the screen flashes on health and armor damage.
#include "FightFixture.hpp"

#include "engine/ui/Image.hpp"

using namespace mb;
using namespace mb::test;

namespace {
class BoardPanels : public FightFixture {
public:
    void SetUp() override {
        FightFixture::SetUp();
        SetUpRun(std::vector<std::string>(10, "Slash"));
        StartFight();
    }
    // Frames until the flash is hidden again.
    int FramesShown(engine::Image& flash) {
        int frames = 0;
        while (flash.gameObject().activeSelf() && frames < 600) {
            game->RunFrames(1);
            ++frames;
        }
        return frames;
    }
};
}  // namespace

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

TEST_F(BoardPanels, AHitOnTheArmorFlashesTheShieldAndAHitOnHealthTheScreen) {
    Player().GainArmor(50);
    Player().TakeDamage(5, EnemyAt(0), true, false);
    EXPECT_TRUE(Board().shieldDamagedImage->gameObject().activeSelf());
    EXPECT_FALSE(Board().damagedImage->gameObject().activeSelf());
    Player().HardResetArmor();
    Player().TakeDamage(5, EnemyAt(0), true, false);
    EXPECT_TRUE(Board().damagedImage->gameObject().activeSelf());
}
