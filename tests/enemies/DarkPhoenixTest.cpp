// The dark phoenix: its first lethal loss leaves an egg, which is reborn at the next enemy turn
// start while holding the lock until its animation raises "rebornComplete".
#include "../combat/FightFixture.hpp"

#include "enemies/EscapeEnemies.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace mb::test {
namespace {

using T = BuffDebuffType;

class DarkPhoenixTest : public FightFixture {
protected:
    DarkPhoenix& StartWithPhoenix() {
        const std::string lineup =
            R"({"encounterType": "NORMAL", "enemies": [{"template": "DarkPhoenix", "position": [480, 430]}]})";
        RegisterLineupScene("Phoenix", *engine::ParseJson(lineup), "Phoenix");
        SetUpRun(std::vector<std::string>(10, "Slash"));
        SaveLoadManager::Get().gameData.maxHp = SaveLoadManager::Get().gameData.currentHp = 500;
        StartFight("Phoenix");
        auto* phoenix = dynamic_cast<DarkPhoenix*>(EnemyAt(0));
        EXPECT_NE(phoenix, nullptr);
        return *phoenix;
    }
};

TEST_F(DarkPhoenixTest, ALethalLossLeavesAnEggThatIsRebornWithTheLockHeldUntilItsEvent) {
    DarkPhoenix& phoenix = StartWithPhoenix();
    ASSERT_NE(phoenix.GetBuffDebuffFromType(T::RISEFROMASHES), nullptr);
    ASSERT_NE(phoenix.GetBuffDebuffFromType(T::PRECAUTION), nullptr);
    phoenix.currentHealth = 30;
    phoenix.LoseHealth(50, &Player(), true, false);
    EXPECT_FALSE(phoenix.isDead);
    EXPECT_EQ(phoenix.currentHealth, DarkPhoenix::EGG_HEALTH - 1);
    EXPECT_EQ(phoenix.nextAttack, phoenix.Intent("interrupted"));
    EXPECT_EQ(phoenix.canvasGroup->alpha, 0);
    phoenix.ApplyBuffDebuff(T::FEEBLE, 2);
    phoenix.ApplyBuffDebuff(T::CAUTION, 3);

    ASSERT_TRUE(game->Press("EndTurnButton"));
    ASSERT_TRUE(game->RunUntil([&] { return phoenix.GetBuffDebuffFromType(T::RISEFROMASHES) == nullptr; }));
    EXPECT_FALSE(phoenix.isReborn);
    EXPECT_GT(Lock(), 0);
    EXPECT_EQ(phoenix.GetBuffDebuffFromType(T::PRECAUTION), nullptr);
    EXPECT_EQ(phoenix.GetBuffDebuffFromType(T::FEEBLE), nullptr);  // debuffs go, buffs stay
    EXPECT_NE(phoenix.GetBuffDebuffFromType(T::CAUTION), nullptr);
    const long long rebirthStarted = engine::Time::frameCount;
    ASSERT_TRUE(game->RunUntil([&] { return phoenix.isReborn; }));
    // The lock is held for the animation's 1.1 s up to its event.
    EXPECT_GE(engine::Time::frameCount - rebirthStarted, 60);
    EXPECT_EQ(phoenix.currentHealth, phoenix.baseMaxHealth);
    EXPECT_EQ(phoenix.canvasGroup->alpha, 1);
    ASSERT_TRUE(game->RunUntil([this] { return Idle(GameState::PLAYERTURN); }));
    EXPECT_EQ(phoenix.nextAttack, phoenix.Intent("flameBurst"));

    // Reborn, it dies of its next lethal blow.
    phoenix.LoseHealth(phoenix.currentHealth + 5, &Player(), true, false);
    EXPECT_TRUE(phoenix.isDead);
}

}  // namespace
}  // namespace mb::test
