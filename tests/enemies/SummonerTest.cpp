// Summoners: their minions join the fight's list on the frame after the summons (the vampire at
// once), do not act in the turn they were summoned, and die with their summoner.
#include "../combat/FightFixture.hpp"
#include "BareEngine.hpp"
#include "ScriptedEnemy.hpp"

#include "enemies/SummonerEnemies.hpp"
#include "engine/ui/RectTransform.hpp"

namespace mb::test {
namespace {

using Picks = std::vector<std::string>;
using T = BuffDebuffType;

class SummonerTest : public FightFixture {
protected:
    template <class K>
    K& StartAlone(const std::string& kind) {
        const std::string lineup = R"({"encounterType": "NORMAL", "enemies": [{"template": ")" + kind +
                                   R"(", "position": [480, 430]}]})";
        RegisterLineupScene("Alone" + kind, *engine::ParseJson(lineup), "Alone" + kind);
        SetUpRun(std::vector<std::string>(10, "Slash"));
        StartFight("Alone" + kind);
        auto* summoner = dynamic_cast<K*>(EnemyAt(0));
        EXPECT_NE(summoner, nullptr);
        return *summoner;
    }
    // Frames from the press of the end-turn button until `pred`, one frame at a time.
    template <class P>
    long long FramesUntil(P pred) {
        long long frames = 0;
        while (!pred() && frames < 1200) {
            game->RunFrames(1);
            ++frames;
        }
        return frames;
    }
};

TEST_F(SummonerTest, SkeletonsJoinOnTheNextFrameSitOutTheirFirstTurnAndDieWithTheSkeletor) {
    Skeletor& skeletor = StartAlone<Skeletor>("Skeletor");
    ASSERT_EQ(skeletor.nextAttack, skeletor.Intent("summonSkeleton"));
    ASSERT_TRUE(game->Press("EndTurnButton"));
    const long long summoned = FramesUntil([&] { return skeletor.skeleton1 != nullptr; });
    EXPECT_EQ(Board().enemyList.size(), 1u);
    const long long joined = summoned + FramesUntil([] { return Board().enemyList.size() == 3; });
    EXPECT_EQ(joined, summoned + 1);
    ASSERT_TRUE(game->RunUntil([this] { return Idle(GameState::PLAYERTURN); }));
    EXPECT_EQ(Player().currentHealth, 70);  // the new skeletons did not act
    for (const engine::Ref<Enemy>& skeleton : {skeletor.skeleton1, skeletor.skeleton2}) {
        ASSERT_NE(skeleton, nullptr);
        EXPECT_EQ(skeleton->summonerId, skeletor.id);
        EXPECT_NE(skeleton->GetBuffDebuffFromType(T::MINION), nullptr);
        EXPECT_EQ(skeleton->nextAttack, skeleton->Intent("slash"));
    }
    // The skeletons stand either side of their master.
    const auto x = [](const Enemy& e) {
        return e.GetComponent<engine::RectTransform>()->anchoredPosition().x;
    };
    EXPECT_EQ(x(*skeletor.skeleton1) - x(skeletor), skeletor.splitXOffSet);
    EXPECT_EQ(x(*skeletor.skeleton2) - x(skeletor), -skeletor.splitXOffSet);

    Listen({ObserverManager::EventType::ENDOFCOMBAT});
    skeletor.LoseHealth(skeletor.currentHealth, &Player(), true, false);
    RunUntilSettled();
    EXPECT_TRUE(skeletor.skeleton1 == nullptr || skeletor.skeleton1->isDead);
    EXPECT_TRUE(skeletor.skeleton2 == nullptr || skeletor.skeleton2->isDead);
    EXPECT_EQ(Keys(), Picks{"ENDOFCOMBAT"});
}

TEST_F(SummonerTest, TheVampireJoinsAtOnce) {
    VampireLord& lord = StartAlone<VampireLord>("VampireLord");
    ASSERT_EQ(lord.nextAttack, lord.Intent("summonVampire"));
    ASSERT_TRUE(game->Press("EndTurnButton"));
    FramesUntil([&] { return lord.vampireRef != nullptr; });
    EXPECT_EQ(Board().enemyList.size(), 2u);
    ASSERT_TRUE(game->RunUntil([this] { return Idle(GameState::PLAYERTURN); }));
    EXPECT_EQ(Player().currentHealth, 70);
    EXPECT_NE(lord.vampireRef->nextAttack, nullptr);  // chosen when the enemy turn ended
}

TEST(SummonerRules, DecisionsAgainstAScriptedStream) {
    StartBareEngine();
    {
        auto& skeletor = MakeScripted<Skeletor>();
        // First a summons; at the third decision a turn after summoning is always the word of ending.
        EXPECT_EQ(test::Run(skeletor, 2), (Picks{"summonSkeleton", "summonSkeleton"}));  // no skeleton lives
        EXPECT_EQ(test::Run(skeletor, 1), (Picks{"powerWordKill"}));
        EXPECT_TRUE(skeletor.draws.empty());
    }
    {
        auto& treant = MakeScripted<Treant>();
        EXPECT_EQ(test::Run(treant, 5),
                  (Picks{"awakenNature", "branchAttack", "slam", "entangle", "branchAttack"}));
        EXPECT_TRUE(treant.draws.empty());
    }
    {
        auto& saproling = MakeScripted<Saproling>();
        saproling.isStartingWithStealStrength = true;
        saproling.script = {4, 3, 1};
        // Two leaf attacks force a support; two supports force a leaf attack.
        EXPECT_EQ(test::Run(saproling, 6),
                  (Picks{"stealPower", "leafAttack", "leafAttack", "support", "support", "leafAttack"}));
        EXPECT_EQ(saproling.draws.size(), 3u);
    }
    {
        auto& lord = MakeScripted<VampireLord>();
        EXPECT_EQ(test::Run(lord, 1), (Picks{"summonVampire"}));
        EXPECT_FALSE(lord.isFirstTurn);
    }
    StopBareEngine();
}

}  // namespace
}  // namespace mb::test
