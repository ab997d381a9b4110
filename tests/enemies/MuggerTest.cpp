// The mugger: its stab, stab, slash, vanish, smoke cycle, and an escape that ends the fight only
// when it is the last listed enemy.
#include "../combat/FightFixture.hpp"
#include "BareEngine.hpp"
#include "ScriptedEnemy.hpp"

#include "enemies/EscapeEnemies.hpp"
#include "engine/media/Skeleton.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace mb::test {
namespace {

using Picks = std::vector<std::string>;

class MuggerTest : public FightFixture {
protected:
    // The mugger about to throw its smoke, listed after or before one training enemy.
    Mugger& StartWithMugger(bool muggerLast) {
        const std::string mugger = R"({"template": "Mugger", "position": [650, 430]})";
        const std::string other =
            R"({"kind": "Scarecrow", "creatureName": "Other", "hpFrom": 30, "position": [250, 430],
            "intents": [{"name": "Poke", "intentionType": "ATTACK",
                         "effects": [{"targetType": "PICKEDTARGET", "effectType": "DAMAGE", "value": "2"}]}]})";
        const std::string lineup = R"({"encounterType": "NORMAL", "enemies": [)" +
                                   (muggerLast ? other + "," + mugger : mugger + "," + other) + "]}";
        RegisterLineupScene("Mugging", *engine::ParseJson(lineup), "Mugging");
        SetUpRun(std::vector<std::string>(10, "Slash"));
        StartFight("Mugging");
        auto* m = dynamic_cast<Mugger*>(EnemyAt(muggerLast ? 1 : 0));
        EXPECT_NE(m, nullptr);
        m->turnCounter = 3;
        m->previousAttack = m->Intent("kawarimi");
        m->nextAttack = m->Intent("smoke");
        return *m;
    }
};

TEST(MuggerRule, ItStabsTwiceSlashesThenVanishesAndSmokesOverAndOver) {
    StartBareEngine();
    auto& mugger = MakeScripted<Mugger>();
    EXPECT_EQ(test::Run(mugger, 8),
              (Picks{"stab", "stab", "longSlash", "kawarimi", "smoke", "kawarimi", "smoke", "kawarimi"}));
    EXPECT_TRUE(mugger.draws.empty());
    StopBareEngine();
}

TEST_F(MuggerTest, ALastListedMuggerEndsTheFightWhenItEscapes) {
    Listen({ObserverManager::EventType::ENDOFCOMBAT});
    StartWithMugger(true);
    ASSERT_TRUE(game->Press("EndTurnButton"));
    ASSERT_TRUE(game->RunUntil([] { return Game().currentState == GameState::ENDOFCOMBAT; }));
    EXPECT_EQ(Keys(), Picks{"ENDOFCOMBAT"});
}

TEST_F(MuggerTest, AMuggerListedBeforeAnotherEnemyOnlyHidesAndStaysListed) {
    Mugger& mugger = StartWithMugger(false);
    ASSERT_TRUE(game->Press("EndTurnButton"));
    ASSERT_TRUE(game->RunUntil([this] { return Idle(GameState::PLAYERTURN); }));
    ASSERT_EQ(Board().enemyList.size(), 2u);
    EXPECT_EQ(EnemyAt(0), &mugger);
    EXPECT_FALSE(mugger.isDead);
    EXPECT_EQ(mugger.canvasGroup->alpha, 0);
    EXPECT_FALSE(mugger.skeletalAnimation->gameObject().activeSelf());
    // It keeps its cycle: the next smoke may still end the fight once it is last.
    EXPECT_EQ(mugger.nextAttack, mugger.Intent("kawarimi"));
}

}  // namespace
}  // namespace mb::test
