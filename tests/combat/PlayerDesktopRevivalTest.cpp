// The revival offer end to end on the booted game with the desktop's stand-in ads: the offer,
// the press on "Revive", the stand-in's five seconds, its close button, and the player alive.
#include <gtest/gtest.h>

#include "TestGame.hpp"
#include "combat/PlayerManager.hpp"
#include "combat/PlayerScene.hpp"
#include "core/AdManager.hpp"
#include "core/MasterManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "engine/Scene.hpp"
#include "engine/Time.hpp"
#include "engine/services/RewardedAdsStandIn.hpp"
#include "engine/services/Services.hpp"

namespace mb::test {
namespace {

class PlayerDesktopRevivalTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterPlayerScene();
        engine::SceneManager::LoadSceneAsync(kPlayerSceneName);
        ASSERT_TRUE(game.RunUntil([] { return PlayerManager::instance.get() != nullptr; }, 30));
        player = PlayerManager::instance.get();
        // The base scene reads the stored run when it starts; this run replaces it.
        GameData& run = SaveLoadManager::instance->gameData;
        run.maxHp = 60;
        run.currentHp = 60;
        run.maxEnergy = 3;
        run.drawCount = 5;
        run.isResurrected = false;
        run.relicDataList.emplace();
        run.curseDataList.emplace();
        player->Initialize();
        ASSERT_TRUE(
            game.RunUntil([] { return AdManager::instance && AdManager::instance->IsRewardedReady(); }, 60));
    }

    TestGame game;
    PlayerManager* player = nullptr;
};

TEST_F(PlayerDesktopRevivalTest, WatchRewardRevive) {
    auto* standIn = dynamic_cast<engine::RewardedAdsStandIn*>(&engine::Services::Ads());
    ASSERT_NE(standIn, nullptr);
    player->TakeDamage(75, nullptr, true, true);
    ASSERT_TRUE(player->resurrectionPanel->gameObject().activeSelf());
    EXPECT_EQ(engine::Time::timeScale, 0);
    game.RunSeconds(1.5f);
    ASSERT_TRUE(game.Press("ReviveButton"));
    ASSERT_TRUE(standIn->Showing());
    // The ad outlasts none of the offer's ten seconds: the countdown waits while it shows.
    game.RunSeconds(9.5f);
    EXPECT_FALSE(player->isDead);
    ASSERT_TRUE(standIn->CloseButtonShown());
    const engine::Rect close = standIn->CloseButtonRect();
    game.Tap(close.x + close.width / 2, close.y + close.height / 2);
    game.RunFrames(3);
    EXPECT_FALSE(standIn->Showing());
    EXPECT_FALSE(player->isDead);
    EXPECT_TRUE(SaveLoadManager::instance->gameData.isResurrected);
    EXPECT_EQ(player->GetCurrentHealth(), 19);
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_FALSE(player->resurrectionPanel->gameObject().activeSelf());
}

TEST_F(PlayerDesktopRevivalTest, GivingUpEndsTheRun) {
    player->TakeDamage(75, nullptr, true, true);
    game.RunFrames(2);
    ASSERT_TRUE(game.Press("DeclineButton"));
    EXPECT_TRUE(player->isDead);
    EXPECT_EQ(engine::Time::timeScale, 1);
}

}  // namespace
}  // namespace mb::test
