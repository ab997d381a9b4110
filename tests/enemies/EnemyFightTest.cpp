// Enemies in real fights: every template builds, every act line-up plays to its end, an animated
// action's timing and lock, death, the health roll and damage bonus, and the cards the
// card-adding kinds put into the player's piles.
#include <gtest/gtest.h>

#include "../combat/FightFixture.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "cards/Deck.hpp"
#include "enemies/EnemyTemplate.hpp"
#include "enemies/FixedCycleEnemies.hpp"
#include "enemies/RandomPatternEnemies.hpp"
#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "engine/media/Skeleton.hpp"

namespace mb::test {
namespace {

// Adds an error list to the fight fixture: log messages of kind ERROR or EXCEPTION land in errors,
// and several tests check at their end that none came. Some tests call TearDown and SetUp by hand
// to get a new game for the next row. SetUp does not empty errors, so what was logged before such
// a change stays in the list unless the test clears it.
class EnemyFightTest : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        hook = engine::Log::AddHook([this](const engine::LogMessage& m) {
            if (m.kind == engine::LogKind::ERROR || m.kind == engine::LogKind::EXCEPTION)
                errors.push_back(m.text);
        });
    }
    void TearDown() override {
        // The hook captures this, so it has to be gone before the fixture is destroyed. Removing
        // it first also keeps messages from the shutdown itself out of errors.
        engine::Log::RemoveHook(hook);
        FightFixture::TearDown();
    }
    // One enemy of a template alone in a line-up.
    void StartAlone(const std::string& kind) {
        // The template name is pasted into the JSON and into the scene name, so Cyclops gives the
        // scene AloneCyclops and each template registers a name of its own.
        const std::string lineup = R"({"encounterType": "NORMAL", "enemies": [{"template": ")" + kind +
                                   R"(", "position": [480, 430]}]})";
        RegisterLineupScene("Alone" + kind, *engine::ParseJson(lineup), "Alone" + kind);
        StartFight("Alone" + kind);
    }
    bool TurnOver() const {
        // The end of combat counts too, because a fight that ends during the enemy turn does not
        // come back to an idle player turn and the wait would run out.
        return Idle(GameState::PLAYERTURN) || Game().currentState == GameState::ENDOFCOMBAT;
    }
    void EndTurn() {
        // A failed ASSERT leaves only this helper; the test that called it carries on with the
        // next statement.
        ASSERT_TRUE(game->Press("EndTurnButton"));
        ASSERT_TRUE(game->RunUntil([this] { return TurnOver(); }));
    }
    // Copies of a card in the draw pile, the discard pile and the hand.
    static size_t Count(const std::string& name) {
        size_t n = 0;
        // Only these two piles and the hand are searched, so a card kept anywhere else is not
        // counted. Empty references are skipped.
        for (const std::vector<Deck::CardRef>* pile : {&Deck::library, &Deck::discardPile})
            n += static_cast<size_t>(std::count_if(
                pile->begin(), pile->end(), [&](const Deck::CardRef& c) { return c && c->name == name; }));
        if (BoardManager::instance)
            for (const engine::Ref<CardObject>& held : Board().hand)
                if (held && held->card && held->card->name == name) ++n;
        return n;
    }

    int hook = 0;
    std::vector<std::string> errors;
};

TEST_F(EnemyFightTest, EveryTemplateNamesARegisteredKindAndGivesItsIntents) {
    SetUpRun(std::vector<std::string>(10, "Slash"));
    StartFight();
    const std::vector<engine::AssetFile> files = engine::Resources::List("Enemies");
    ASSERT_FALSE(files.empty());
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    for (const engine::AssetFile& file : files) {
        SCOPED_TRACE(file.filePath);
        std::shared_ptr<EnemyTemplate> t;
        ASSERT_NO_THROW(t = EnemyTemplate::Get(file.name));
        EXPECT_EQ(t->kind, file.name);
        EXPECT_NO_THROW(t->Create(holder, {0, 0}));
        EXPECT_FALSE(t->creatureName.empty());
    }
    engine::Destroy(holder);
    // GoogleTest evaluates the streamed message only when the check fails, so front() is not
    // called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Each act line-up: three rounds of enemy actions, then every enemy falls; the fight ends with the
// lock free and nothing logged.
TEST_F(EnemyFightTest, EveryActLineupPlaysToTheEndOfTheFight) {
    for (const engine::AssetFile& file : engine::Resources::List("Scenes/Lineups")) {
        SCOPED_TRACE(file.name);
        SetUpRun(std::vector<std::string>(10, "Slash"));
        SaveLoadManager::Get().gameData.maxHp = SaveLoadManager::Get().gameData.currentHp = 999;
        StartFight(file.name);
        for (int turn = 0; turn < 3 && Game().currentState != GameState::ENDOFCOMBAT; ++turn)
            EndTurn();
        ASSERT_FALSE(Board().enemyList.empty());
        // The loop needs the list to shrink. LoseHealth normally unlists the enemy at the front;
        // if the same one is still there, Die is called on it, since repeating the loss on an egg
        // would not end the loop.
        while (!Board().enemyList.empty()) {
            Enemy* first = EnemyAt(0);
            first->LoseHealth(99999, &Player(), false, false);
            // The phoenix's egg shrugs off every lethal loss until it is reborn.
            if (!Board().enemyList.empty() && EnemyAt(0) == first) first->Die(0);
        }
        ASSERT_TRUE(
            game->RunUntil([] { return GameManager::instance->currentState == GameState::ENDOFCOMBAT; }));
        RunUntilSettled();
        EXPECT_EQ(Lock(), 0);
        EXPECT_TRUE(errors.empty()) << errors.front();
        errors.clear();
        // Back to the menu for the next line-up.
        TearDown();
        // This also runs after the last line-up, because the framework calls TearDown once more
        // and needs a game that is set up.
        SetUp();
    }
}

// The action starts with the attack clip's "attackConnect" and holds the lock for its 0.15 s
// steps: two hits one step apart, then the closing step, then the lock is free.
TEST_F(EnemyFightTest, AnAnimatedActionLandsOnItsEventAndHoldsTheLockToTheEnd) {
    SetUpRun(std::vector<std::string>(10, "Slash"));
    StartAlone("CaveBat");
    Enemy* bat = EnemyAt(0);
    ASSERT_TRUE(bat->skeletalAnimation);
    // Replaces the intent picked at the start of the fight. It has to happen before the turn ends,
    // since the enemy acts on nextAttack.
    bat->nextAttack = bat->Intent("scratch");  // two claws
    const int health = Player().currentHealth;
    // Listening starts before the turn ends so that both hits are recorded. FrameOf takes a
    // zero-based index: 0 is the first claw, 1 the second, and the result is negative until that
    // hit has happened.
    ListenKey(ObserverManager::Key(ObserverManager::EventType::HPDAMAGETAKEN, Player().id));
    ASSERT_TRUE(game->Press("EndTurnButton"));
    ASSERT_TRUE(game->RunUntil([] { return Game().currentState == GameState::ENEMYTURN; }));
    ASSERT_TRUE(game->RunUntil([bat] { return bat->skeletalAnimation->currentAnimationName() == "Attack"; }));
    const long long start = engine::Time::frameCount;
    ASSERT_TRUE(game->RunUntil([health] { return Player().currentHealth < health; }));
    // The clip's event sits at 0.15 s, nine frames at 60 a second; the clip already played the
    // frame it started in, so the blow lands eight frames after that one.
    EXPECT_EQ(engine::Time::frameCount - start, 8);
    const std::string key = ObserverManager::Key(ObserverManager::EventType::HPDAMAGETAKEN, Player().id);
    ASSERT_TRUE(game->RunUntil([this, &key] { return FrameOf(key, 1) >= 0; }));
    // One 0.15 s step is nine frames. From the frame in which the clip is first seen, this gives 8
    // frames to the first hit, 9 to the second and 9 to the free lock, 26 in all.
    EXPECT_EQ(FrameOf(key, 1) - FrameOf(key, 0), 9);
    EXPECT_GT(Lock(), 0);
    const long long second = FrameOf(key, 1);
    ASSERT_TRUE(game->RunUntil([] { return MasterManager::instance->lockCount == 0; }));
    EXPECT_EQ(engine::Time::frameCount - second, 9);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(EnemyFightTest, DeathPostsItsEventsUnlistsAndEndsTheFightAfterThem) {
    SetUpRun(std::vector<std::string>(10, "Slash"));
    StartFight("Act1_3");
    Listen({ObserverManager::EventType::ONENEMYDEATH, ObserverManager::EventType::ONNONMINIONENEMYDEATH,
            ObserverManager::EventType::ENDOFCOMBAT});
    Enemy* first = EnemyAt(0);
    // A reference turns null once its object is destroyed, whereas the plain pointer first would
    // dangle. Both references are taken now because the enemy component is gone by the time they
    // are checked at the end.
    const engine::Ref<Enemy> firstRef(first);
    const engine::Ref<engine::Image> part(
        first->gameObject().Find("Figure/Body")->GetComponentInChildren<engine::Image>());
    ASSERT_TRUE(part != nullptr);
    first->LoseHealth(9999, &Player(), false, false);
    // No frame has run since the blow, so the enemy leaves the list within LoseHealth itself. From
    // here on EnemyAt(0) is the second enemy.
    EXPECT_EQ(Board().enemyList.size(), 1u);
    EXPECT_TRUE(first->isDead);
    EXPECT_EQ(first->skeletalAnimation->currentAnimationName(), "Death");
    EnemyAt(0)->ApplyBuffDebuff(BuffDebuffType::MINION, 0);
    EnemyAt(0)->LoseHealth(9999, &Player(), false, false);
    ASSERT_TRUE(game->RunUntil([] { return GameManager::instance->currentState == GameState::ENDOFCOMBAT; }));
    game->RunFrames(2);
    // The minion posts no non-minion death; the fight ends after both deaths.
    EXPECT_EQ(Keys(), (std::vector<std::string>{"ONENEMYDEATH", "ONNONMINIONENEMYDEATH", "ONENEMYDEATH",
                                                "ENDOFCOMBAT"}));
    // The fade-out takes the component away.
    game->RunFrames(90);
    EXPECT_TRUE(firstRef == nullptr);
    // The figure sank and faded with its death clip, and stays gone.
    ASSERT_TRUE(part != nullptr);
    EXPECT_EQ(part->color.a, 0);
}

TEST_F(EnemyFightTest, HealthAndDamageBonusGrowWithDifficultyActAndVisitedNodes) {
    struct Row {
        int difficulty, act, nodes, rolled, health;
    };
    // The first two rows differ by a single visited node, which alone lifts 40 to 43. The third
    // grows from 50 to 60 in act 1 with no node visited, and the last shows that difficulty 0 adds
    // nothing even in act 2.
    for (const Row& row :
         {Row{4, 0, 11, 40, 40}, Row{4, 0, 12, 40, 43}, Row{5, 1, 0, 50, 60}, Row{0, 2, 0, 50, 50}}) {
        SCOPED_TRACE(testing::Message() << row.difficulty << " " << row.act << " " << row.nodes);
        SetUpRun(std::vector<std::string>(10, "Slash"));
        GameData& run = SaveLoadManager::Get().gameData;
        run.difficultyLevel = row.difficulty;
        run.currentAct = row.act;
        run.mapStateData.emplace();
        run.mapStateData->nodeIds.emplace(std::vector<int>(static_cast<size_t>(row.nodes), 1));
        StartFight();
        Enemy* enemy = EnemyAt(0);
        // With the random roll off, hpFrom is the rolled health, so the expected value is exact.
        enemy->isRandomHp = false;
        enemy->hpFrom = row.rolled;
        // StartFight has already set this enemy up once. It is taken off the list before
        // Initialize runs on it a second time.
        std::erase_if(Board().enemyList, [enemy](const engine::Ref<Enemy>& e) { return e.get() == enemy; });
        enemy->Initialize(false);
        EXPECT_EQ(enemy->baseMaxHealth, row.health);
        // The damage bonus: difficulty x 0.015 x (act + 1) x the intent's damage, in the first act
        // times the share of 13 nodes visited.
        const float share = row.act == 0 ? static_cast<float>(row.nodes) / 13.0f : 1.0f;
        // For the first row the factor is 4 x 0.015 x 1 x 11/13, about 0.051 of the intent's
        // damage; for the third it is 5 x 0.015 x 2, or 0.15, with no share of nodes.
        EXPECT_FLOAT_EQ(enemy->CalculateAdditionalDamage(),
                        row.difficulty * 0.015f * (row.act + 1) * enemy->PreCalculateDamage() * share);
        TearDown();
        SetUp();
    }
}

TEST_F(EnemyFightTest, CardAddingKindsPutTheirCardsIntoThePiles) {
    SetUpRun(std::vector<std::string>(10, "Slash"));
    SaveLoadManager::Get().gameData.maxHp = SaveLoadManager::Get().gameData.currentHp = 999;
    StartAlone("Banshee");
    Enemy* banshee = EnemyAt(0);
    banshee->nextAttack = banshee->Intent("forceNightmare");
    const std::string name = banshee->CardOf("deadWeight")->name;
    const size_t before = Count(name);
    EndTurn();
    RunUntilSettled();
    EXPECT_EQ(Count(name), before + 2);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A blow that kills the player ends the fight: no card flies into the piles after it, and the
// lock is free soon after the death is accepted.
TEST_F(EnemyFightTest, NoCardIsAddedOnceTheIntentKilledThePlayer) {
    SetUpRun(std::vector<std::string>(10, "Slash"));
    StartAlone("StoneGolem");
    // At 1 health the thrown stone kills, so the card that the same intent would add comes after
    // the death.
    Player().currentHealth = 1;
    Enemy* golem = EnemyAt(0);
    golem->nextAttack = golem->Intent("throwStone");
    ASSERT_TRUE(game->Press("EndTurnButton"));
    // The revival offer stops the clock; no card has set off meanwhile.
    ASSERT_TRUE(game->RunUntil([] { return engine::Time::timeScale == 0; }));
    game->RunFrames(10);
    EXPECT_EQ(static_cast<StoneGolem*>(golem)->pebblesCount, 0);
    Player().OnDeathPressed();
    EXPECT_TRUE(game->RunUntil([] { return MasterManager::instance->lockCount == 0; }, 30));
}

// Three training enemies; the first heals the most wounded ally, the others poke.
const char* kHealers = R"({"encounterType": "NORMAL", "enemies": [
  {"kind": "Scarecrow", "creatureName": "Mender", "hpFrom": 40, "position": [200, 430],
   "intents": [{"name": "Heal", "intentionType": "BUFF",
                "effects": [{"targetType": "NONE", "effectType": "HEAL", "value": "10"}]}]},
  {"kind": "Scarecrow", "creatureName": "Second", "hpFrom": 40, "position": [480, 430],
   "intents": [{"name": "Poke", "effects": [{"targetType": "SELF", "effectType": "ARMOR", "value": "1"}]}]},
  {"kind": "Scarecrow", "creatureName": "Third", "hpFrom": 40, "position": [760, 430],
   "intents": [{"name": "Poke", "effects": [{"targetType": "SELF", "effectType": "ARMOR", "value": "1"}]}]}
]})";

TEST_F(EnemyFightTest, AHealWithoutATargetMendsTheMostWoundedFirstListedAlly) {
    SetUpRun(std::vector<std::string>(10, "Slash"));
    RegisterLineupScene("Healers", *engine::ParseJson(kHealers), "Healers");
    StartFight("Healers");
    // The three start at 35, 28 and 28. Second and Third are equally wounded, so the one listed
    // first gets the 10 and ends at 38, while Third stays at 28. Mender is 5 short and does not
    // heal itself.
    const int missing[] = {5, 12, 12};
    for (size_t i = 0; i < 3; ++i)
        EnemyAt(i)->currentHealth = 40 - missing[i];
    EndTurn();
    EXPECT_EQ(EnemyAt(0)->currentHealth, 35);
    EXPECT_EQ(EnemyAt(1)->currentHealth, 38);
    EXPECT_EQ(EnemyAt(2)->currentHealth, 28);
}

TEST_F(EnemyFightTest, TheIntentNumberCountsPowerFeebleAndRepeats) {
    SetUpRun(std::vector<std::string>(10, "Slash"));
    StartFight("TwoEnemies");
    Enemy* enemy = EnemyAt(0);
    auto attack = std::make_shared<EnemyAttack>();
    attack->effects.push_back(
        MakeEffect(CardEffect::EffectType::DAMAGE, CardEffect::TargetType::PICKEDTARGET, "6", 3));
    enemy->nextAttack = attack;
    // Both statuses are needed for the 6 shown: without FEEBLE it would be 8, and without POWER
    // 0.75 x 6 = 4.5, cut to 4. The 3 is the number of repeats and is not multiplied in.
    enemy->ApplyBuffDebuff(BuffDebuffType::POWER, 2);
    enemy->ApplyBuffDebuff(BuffDebuffType::FEEBLE, 1);
    enemy->UpdateIntention();
    EXPECT_EQ(enemy->intentionText->text, "6x3");  // truncate(0.75 x (6 + 2))
    // A record nobody filled in: the defaults, and no number.
    enemy->nextAttack = std::make_shared<EnemyAttack>();
    enemy->UpdateIntention();
    EXPECT_EQ(enemy->nextAttack->name, "New Attack");
    EXPECT_EQ(enemy->nextAttack->animationName, "Attack");
    EXPECT_EQ(enemy->intentionText->text, "");
}

TEST_F(EnemyFightTest, EvangelizeCancelsTheBlowButNotTheHexAndABarrierTakesItInstead) {
    SetUpRun(std::vector<std::string>(10, "Slash"));
    StartAlone("GreenWorm");
    Enemy* worm = EnemyAt(0);
    worm->nextAttack = worm->Intent("spit");  // damage, then a hex on the player
    // Called after the intent is set, since the shown number is expected to drop to 0 at once. The
    // flag lasts for one action: it is cleared again by the end of the turn.
    worm->Evangelize();
    EXPECT_EQ(worm->intentionText->text, "0");
    const int health = Player().currentHealth;
    EndTurn();
    EXPECT_EQ(Player().currentHealth, health);
    EXPECT_NE(Player().GetBuffDebuffFromType(BuffDebuffType::FEEBLE), nullptr);
    EXPECT_FALSE(worm->evangelized);

    TearDown();
    SetUp();
    SetUpRun(std::vector<std::string>(10, "Slash"));
    StartAlone("Demogorgon");
    Enemy* demon = EnemyAt(0);
    ASSERT_NE(demon->GetBuffDebuffFromType(BuffDebuffType::BARRIER), nullptr);
    // The barrier is spent in place of the effect: the flag stays off and the single stack of
    // BARRIER is gone.
    demon->Evangelize();
    RunUntilSettled();
    EXPECT_FALSE(demon->evangelized);
    EXPECT_EQ(demon->GetBuffDebuffFromType(BuffDebuffType::BARRIER), nullptr);
}

TEST_F(EnemyFightTest, KindsStartWithTheirStatusesAndFirstIntents) {
    struct Row {
        const char* kind;
        BuffDebuffType status;
        int stacks;
    };
    const std::vector<Row> rows = {
        {"BloodMage", BuffDebuffType::LIFELINK, 0},    {"Cyclops", BuffDebuffType::ENRAGE, 3},
        {"Mushi", BuffDebuffType::INFECT, 2},          {"Vampire", BuffDebuffType::VAMPIRIC, 0},
        {"LivingArmor", BuffDebuffType::VIBRANIUM, 5}, {"LivingArmor", BuffDebuffType::EXPLODE, 10},
        {"LivingArmor", BuffDebuffType::CAUTION, 5},   {"MadKobold", BuffDebuffType::GRUDGE, 1},
        {"Banshee", BuffDebuffType::EMPOWER, 2},       {"Demogorgon", BuffDebuffType::BARRIER, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        SetUpRun(std::vector<std::string>(10, "Slash"));
        StartAlone(row.kind);
        const CharacterBuffDebuff* status = EnemyAt(0)->GetBuffDebuffFromType(row.status);
        // Some kinds start with 0 stacks, so a status that is present has to be told apart from a
        // missing one before X is read.
        ASSERT_NE(status, nullptr);
        EXPECT_EQ(status->X, row.stacks);
        TearDown();
        SetUp();
    }
    SetUpRun(std::vector<std::string>(10, "Slash"));
    StartAlone("LivingArmor");
    // Compares pointers: nextAttack refers to the very record that Intent looks up by name, so an
    // equal copy would not pass.
    EXPECT_EQ(EnemyAt(0)->nextAttack, EnemyAt(0)->Intent("reap"));
}

TEST_F(EnemyFightTest, ClericHealsAWoundedAllyAtMostTwiceInARow) {
    SetUpRun(std::vector<std::string>(10, "Slash"));
    const std::string lineup = R"({"encounterType": "NORMAL", "enemies": [
        {"template": "GreenWorm", "position": [300, 430]}, {"template": "Cleric", "position": [680, 430]}]})";
    RegisterLineupScene("ClericAndWorm", *engine::ParseJson(lineup), "ClericAndWorm");
    StartFight("ClericAndWorm");
    auto* cleric = dynamic_cast<Cleric*>(EnemyAt(1));
    ASSERT_NE(cleric, nullptr);
    // 19 missing is one short of the 20 at which the cleric heals; the next case raises it to
    // exactly 20.
    EnemyAt(0)->currentHealth = EnemyAt(0)->baseMaxHealth - 19;
    cleric->previousAttack = nullptr;
    cleric->DecideNextIntention();
    EXPECT_NE(cleric->nextAttack, cleric->Intent("heal"));
    EnemyAt(0)->currentHealth = EnemyAt(0)->baseMaxHealth - 20;
    // One heal is already counted: the next choice may heal and brings the counter to 2. The
    // choice after that must be something else and resets it to 0, although the worm is still 20
    // short.
    cleric->healConsecutiveCounter = 1;
    cleric->DecideNextIntention();
    EXPECT_EQ(cleric->nextAttack, cleric->Intent("heal"));
    EXPECT_EQ(cleric->healConsecutiveCounter, 2);
    cleric->DecideNextIntention();
    EXPECT_NE(cleric->nextAttack, cleric->Intent("heal"));
    EXPECT_EQ(cleric->healConsecutiveCounter, 0);
}

TEST_F(EnemyFightTest, SpawnersBuildTheirGroupsLeftToRightInActingOrder) {
    SetUpRun(std::vector<std::string>(10, "Slash"));
    StartFight("Act1_5");
    ASSERT_EQ(Board().enemyList.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const Enemy* worm = EnemyAt(i);
        // Which worm stands in a place may vary, so both kinds are accepted; the number and the
        // order are fixed.
        EXPECT_TRUE(dynamic_cast<const GreenWorm*>(worm) || dynamic_cast<const RedWorm*>(worm));
        if (i > 0) EXPECT_LT(EnemyAt(i - 1)->transform().position().x, worm->transform().position().x);
    }

    TearDown();
    SetUp();
    SetUpRun(std::vector<std::string>(10, "Slash"));
    const std::string lineup =
        R"({"encounterType": "NORMAL", "enemies": [{"position": [480, 430], "spawner": {
        "caseNumber": 1, "greenWorm": "GreenWorm", "redWorm": "RedWorm", "kubiroh": "KubirohSmall",
        "mugger": "SneakyKobold", "kuoToa": "KuoToa"}}]})";
    RegisterLineupScene("Pair", *engine::ParseJson(lineup), "Pair");
    StartFight("Pair");
    ASSERT_EQ(Board().enemyList.size(), 2u);
    const Enemy* left = EnemyAt(0);
    const Enemy* right = EnemyAt(1);
    EXPECT_TRUE(dynamic_cast<const KubirohSmall*>(left) || dynamic_cast<const GreenWorm*>(left) ||
                dynamic_cast<const RedWorm*>(left));
    EXPECT_TRUE(dynamic_cast<const SneakyKobold*>(right) || dynamic_cast<const KuoToa*>(right));
    // List order is acting order, so the enemy further left acts first.
    EXPECT_LT(left->transform().position().x, right->transform().position().x);
}

}  // namespace
}  // namespace mb::test
