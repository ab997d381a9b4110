// Summoners: their minions join the fight's list on the frame after the summons (the vampire at
// once), do not act in the turn they were summoned, and die with their summoner.
#include "../combat/FightFixture.hpp"
#include "BareEngine.hpp"
#include "ScriptedEnemy.hpp"

#include <algorithm>

#include "cards/Deck.hpp"
#include "combat/BoardManager.hpp"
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

TEST_F(SummonerTest, KnivesTakeTheFirstFreeSlotAndCutAReelingIntoTheDiscardPile) {
    KnifeJuggler& juggler = StartAlone<KnifeJuggler>("KnifeJuggler");
    const auto x = [](const Enemy& e) {
        return e.GetComponent<engine::RectTransform>()->anchoredPosition().x;
    };
    juggler.previousAttack = nullptr;
    juggler.nextAttack = juggler.Intent("juggle");
    juggler.PlayAdditionalEffects();
    juggler.PlayAdditionalEffects();
    ASSERT_EQ(juggler.knifeRefs.size(), 2u);
    EXPECT_EQ(x(*juggler.knifeRefs[0]) - x(juggler), juggler.availableSlots[0]);
    EXPECT_EQ(x(*juggler.knifeRefs[1]) - x(juggler), juggler.availableSlots[1]);
    for (const engine::Ref<Enemy>& knife : juggler.knifeRefs) {
        EXPECT_EQ(knife->summonerId, juggler.id);
        EXPECT_NE(knife->GetBuffDebuffFromType(T::MINION), nullptr);
    }
    game->RunFrames(1);
    EXPECT_EQ(Board().enemyList.size(), 3u);
    // Every slot held by a living knife: the next one hovers over the juggler, at 0.
    juggler.PlayAdditionalEffects();
    juggler.PlayAdditionalEffects();
    ASSERT_EQ(juggler.knifeRefs.size(), 4u);
    EXPECT_EQ(x(*juggler.knifeRefs[2]) - x(juggler), juggler.availableSlots[2]);
    EXPECT_EQ(x(*juggler.knifeRefs[3]) - x(juggler), 0);

    auto& knife = dynamic_cast<Knife&>(*juggler.knifeRefs[0]);
    const auto reeling = [] {
        return std::count_if(Deck::discardPile.begin(), Deck::discardPile.end(),
                             [](const Deck::CardRef& c) { return c && c->name == "Reeling"; });
    };
    knife.nextAttack = knife.Intent("cut");
    knife.PlayAdditionalEffects();
    game->RunFrames(120);
    EXPECT_EQ(reeling(), 1);
}

TEST_F(SummonerTest, TheWarchiefCallsTwoKoboldsIntoTheFirstFreeSlotsAndTheyDieWithIt) {
    KoboldLeader& leader = StartAlone<KoboldLeader>("KoboldLeader");
    ASSERT_EQ(leader.nextAttack, leader.Intent("summonKobold"));  // the first draw of one in four shanks
    ASSERT_TRUE(game->Press("EndTurnButton"));
    ASSERT_TRUE(game->RunUntil([this] { return Idle(GameState::PLAYERTURN); }));
    ASSERT_EQ(leader.koboldRefs.size(), 2u);
    EXPECT_EQ(Board().enemyList.size(), 3u);
    EXPECT_EQ(Player().currentHealth, 70);  // the new kobolds did not act
    const auto x = [](const Enemy& e) {
        return e.GetComponent<engine::RectTransform>()->anchoredPosition().x;
    };
    for (size_t i = 0; i < 2; ++i) {
        const Enemy& kobold = *leader.koboldRefs[i];
        EXPECT_EQ(x(kobold) - x(leader), leader.availableSlots[i]);
        EXPECT_EQ(kobold.summonerId, leader.id);
        EXPECT_NE(std::find(leader.kobolds.begin(), leader.kobolds.end(), kobold.gameObject().name),
                  leader.kobolds.end());
    }
    leader.LoseHealth(leader.currentHealth, &Player(), true, false);
    RunUntilSettled();
    for (const engine::Ref<Enemy>& kobold : leader.koboldRefs)
        EXPECT_TRUE(kobold == nullptr || kobold->isDead);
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
        auto& juggler = MakeScripted<KnifeJuggler>();
        // A juggle straight after a juggle, and a third attack of one kind, each cost a new draw.
        juggler.script = {0, 0, 1, 1, 1, 2, 0};
        EXPECT_EQ(test::Run(juggler, 4), (Picks{"juggle", "doubleArc", "doubleArc", "knifeThrow"}));
        EXPECT_EQ(juggler.draws.size(), 6u);
        EXPECT_EQ(test::Run(juggler, 1), (Picks{"juggle"}));
        EXPECT_EQ(juggler.draws, std::vector<Draw>(7, Draw{0, 3}));
    }
    {
        auto& knife = MakeScripted<Knife>();
        // Two cuts force a thrust, two thrusts a cut; the forced picks draw nothing.
        knife.script = {0, 0, 1, 1};
        EXPECT_EQ(test::Run(knife, 6), (Picks{"cut", "cut", "thrust", "thrust", "cut", "thrust"}));
        EXPECT_EQ(knife.draws, std::vector<Draw>(4, Draw{0, 2}));
    }
    {
        // Alone (under 3 listed) the leader summons on three draws of four; with 3 listed it never does.
        auto& leader = MakeScripted<KoboldLeader>();
        leader.script = {1, 2, 3, 0};
        EXPECT_EQ(test::Run(leader, 4), (Picks{"summonKobold", "summonKobold", "summonKobold", "shank"}));
        auto* board = engine::GameObject::Create("Board")->AddComponent<BoardManager>();
        BoardManager::instance = engine::Ref<BoardManager>(board);
        for (int i = 0; i < 3; ++i)
            board->enemyList.emplace_back(&MakeScripted<Skeleton>());
        leader.script = {1, 2, 3, 0};
        EXPECT_EQ(test::Run(leader, 4), (Picks{"shank", "shank", "shank", "rally"}));
        EXPECT_EQ(leader.draws, std::vector<Draw>(8, Draw{0, 4}));
        // With 4 listed the juggler never juggles.
        board->enemyList.emplace_back(&MakeScripted<Skeleton>());
        auto& juggler = MakeScripted<KnifeJuggler>();
        juggler.script = {0, 1};
        EXPECT_EQ(test::Run(juggler, 1), (Picks{"doubleArc"}));
        BoardManager::instance = nullptr;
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
