/*
 * Plays whole fights headless and checks the order, the frame and the outcome of what happens in
 * them. A test usually sets up a run record, registers listeners, enters a line-up, and then acts
 * through cards, the end-turn button or direct calls on the managers. Actions become records in
 * the board's effect queue, which advances only while the master lock is free, so the tests run
 * frames until both are clear before they read results. Listeners share one log, from which event
 * order and frame distances are taken. Frame counts follow 60 frames a second.
 */
#include "FightFixture.hpp"

#include "engine/Input.hpp"
#include "engine/Prefs.hpp"
#include "engine/Screen.hpp"
#include "engine/ui/UiSystem.hpp"

using namespace mb;
using namespace mb::test;
using Event = ObserverManager::EventType;

// Entering a fight directly also switches the tutorial off, taking tutorialState from 1 to 0. Of
// the ten cards five are dealt, which leaves five in the library.
TEST_F(FightFixture, AFightEnteredDirectlyDealsTheFirstHand) {
    EXPECT_EQ(SaveLoadManager::Get().tutorialState, 1);  // a fresh store
    SetUpRun(std::vector<std::string>(10, "Slash"));
    StartFight();
    EXPECT_EQ(SaveLoadManager::Get().tutorialState, 0);
    EXPECT_EQ(Board().GetCurrentHandSize(), 5);
    EXPECT_EQ(Board().enemyList.size(), 1u);
    EXPECT_EQ(Game().turnCount, 1);
    EXPECT_EQ(Board().energyText->text, "3/3");
    EXPECT_EQ(Deck::library.size(), 5u);
}

TEST_F(FightFixture, OneTurnAsTheBusSeesIt) {
    SetUpRun(std::vector<std::string>(10, "Slash"));
    // Registered before StartFight, since STARTOFCOMBAT and the first draws are raised while the
    // fight is being entered. The recorders survive the scene loads.
    Listen({Event::STARTOFCOMBAT, Event::STARTOFPLAYERTURN, Event::STARTOFPLAYERTURN2, Event::ONCARDDRAW,
            Event::PLAYERTURNPROCS, Event::PLAYERTURNPROCS2, Event::ENDOFPLAYERTURN0, Event::ONCARDDISCARD,
            Event::ENDOFPLAYERTURN, Event::ENDOFPLAYERTURN2, Event::STARTOFENEMYTURN,
            Event::DIRECTDAMAGETAKEN, Event::ENDOFENEMYTURN});
    StartFight("TwoEnemies");
    // The run then goes on through the discard, the enemy turn and the next deal until the player
    // can act again.
    ASSERT_TRUE(game->Press("EndTurnButton"));
    ASSERT_TRUE(game->RunUntil([this] { return Idle(GameState::PLAYERTURN); }));
    const std::vector<std::string> draw(5, "ONCARDDRAW");
    const std::vector<std::string> discard(5, "ONCARDDISCARD");
    // Draws come after both turn-start events and before the procs; discards come between
    // ENDOFPLAYERTURN0 and ENDOFPLAYERTURN.
    std::vector<std::string> expected = {"STARTOFCOMBAT", "STARTOFPLAYERTURN", "STARTOFPLAYERTURN2"};
    expected.insert(expected.end(), draw.begin(), draw.end());
    expected.insert(expected.end(), {"PLAYERTURNPROCS", "PLAYERTURNPROCS2", "ENDOFPLAYERTURN0"});
    expected.insert(expected.end(), discard.begin(), discard.end());
    // Both enemies hit the player, in list order, before the turn ends.
    expected.insert(expected.end(),
                    {"ENDOFPLAYERTURN", "ENDOFPLAYERTURN2", "STARTOFENEMYTURN", "DIRECTDAMAGETAKEN",
                     "DIRECTDAMAGETAKEN", "ENDOFENEMYTURN", "STARTOFPLAYERTURN", "STARTOFPLAYERTURN2"});
    // Turn 2 draws the other five of the ten cards, so the discard pile is not needed yet.
    expected.insert(expected.end(), draw.begin(), draw.end());
    expected.insert(expected.end(), {"PLAYERTURNPROCS", "PLAYERTURNPROCS2"});
    EXPECT_EQ(Keys(), expected);

    // Cards come 0.2 s apart and leave one per frame; the enemies act after a 0.3 s pause, each
    // action holding the lock 0.15 s after its hit.
    for (int i = 1; i < 5; ++i) {
        // 0.2 s at 60 frames a second is 12 frames.
        EXPECT_EQ(FrameOf("ONCARDDRAW", i) - FrameOf("ONCARDDRAW", i - 1), 12);
        EXPECT_EQ(FrameOf("ONCARDDISCARD", i) - FrameOf("ONCARDDISCARD", i - 1), 1);
    }
    EXPECT_EQ(FrameOf("ONCARDDISCARD"), FrameOf("ENDOFPLAYERTURN0"));
    // 18 frames are the 0.3 s pause; the other three pass outside it.
    EXPECT_EQ(FrameOf("DIRECTDAMAGETAKEN") - FrameOf("STARTOFENEMYTURN"), 2 + 18 + 1);
    // The first enemy's lock lasts 0.15 s, or 9 frames, and the next action starts a frame later.
    EXPECT_EQ(FrameOf("DIRECTDAMAGETAKEN", 1) - FrameOf("DIRECTDAMAGETAKEN"), 9 + 1);
    EXPECT_EQ(Game().turnCount, 2);
    // Each of the two enemies pokes once for 2.
    EXPECT_EQ(Player().currentHealth, 70 - 4);
}

// The whole fight against the training enemy, played as a player would: Slash while energy
// lasts, then end the turn.
TEST_F(FightFixture, AWholeFightIsWonByPlayingCardsAndEndingTurns) {
    SetUpRun(std::vector<std::string>(10, "Slash"));
    Listen({Event::STARTOFPLAYERTURN, Event::EARLYONCARDUSE, Event::ONCARDUSE, Event::ONATTACKCARDUSE,
            Event::ONCARDDISCARD, Event::ONENEMYDEATH, Event::ENDOFCOMBAT, Event::ENDOFCOMBAT2});
    StartFight();
    Enemy* enemy = EnemyAt(0);
    // Health is rolled between 20 and 24, so the expected number of plays is worked out from this
    // value, read before the first hit.
    const int health = enemy->currentHealth;
    ASSERT_GE(health, 20);
    ASSERT_LE(health, 24);
    EXPECT_EQ(enemy->creatureName, "Straw Warden");
    // The shown intent is the first in the enemy's list, an attack for 6.
    EXPECT_EQ(enemy->intentionText->text, "6");

    int plays = 0;
    // The limit of 40 steps makes a fight that never ends fail at the assertion below instead of
    // looping forever.
    for (int step = 0; step < 40 && Game().currentState != GameState::ENDOFCOMBAT; ++step) {
        // The hand is read again at each step, since a play or a new turn changes which card is in
        // front.
        CardObject* card = Board().GetCardsHeld().empty() ? nullptr : Board().GetCardsHeld().front();
        if (card && card->CheckCastCost()) {
            card->PlayCard(enemy);
            ++plays;
            RunUntilSettled();
        } else {
            ASSERT_TRUE(game->Press("EndTurnButton"));
            // Accepts either outcome, so a fight that ends during the enemy turn would not leave
            // this waiting for a player turn.
            ASSERT_TRUE(game->RunUntil([this] {
                return Idle(GameState::PLAYERTURN) || Game().currentState == GameState::ENDOFCOMBAT;
            }));
        }
    }
    ASSERT_EQ(Game().currentState, GameState::ENDOFCOMBAT);
    // Gives the deferred ENDOFCOMBAT2 time to arrive; without it in the log, FrameOf would return
    // -1.
    game->RunFrames(2);
    // Division rounded up: 20 health gives 25 / 6 = 4 and 24 gives 29 / 6 = 4, so the roll does
    // not change the number of plays. Energy for three of them is there in turn 1, and the fourth
    // kills in turn 2.
    EXPECT_EQ(plays, (health + 5) / 6);  // six damage a Slash; the armor of turn 2 comes after the kill
    EXPECT_EQ(Game().turnCount, 2);
    EXPECT_TRUE(Board().enemyList.empty());

    // Every play pays at once and resolves in its frame; its exit comes next frame.
    for (int i = 0; i < plays; ++i) {
        // Occurrence i of an event belongs to play i, as a play raises each of these events once.
        EXPECT_EQ(FrameOf("ONCARDUSE", i), FrameOf("EARLYONCARDUSE", i));
        EXPECT_EQ(FrameOf("ONATTACKCARDUSE", i), FrameOf("ONCARDUSE", i));
    }
    // The last hit kills; the card's exit runs, then the end of combat, then its deferred event.
    const long long death = FrameOf("ONENEMYDEATH");
    EXPECT_EQ(death, FrameOf("ONCARDUSE", plays - 1));
    const auto keys = Keys();
    // Position of the key's first entry, or the size of the log when it is absent.
    const auto at = [&keys](const std::string& k) {
        return std::find(keys.begin(), keys.end(), k) - keys.begin();
    };
    EXPECT_LT(at("ONENEMYDEATH"), at("ENDOFCOMBAT"));
    EXPECT_EQ(FrameOf("ENDOFCOMBAT"), death + 2);
    EXPECT_EQ(FrameOf("ENDOFCOMBAT2"), death + 3);
    // The entry directly before ENDOFCOMBAT is the killing card's discard, so the card has left
    // the hand before combat closes.
    EXPECT_EQ(keys[static_cast<size_t>(at("ENDOFCOMBAT") - 1)], "ONCARDDISCARD");
}

TEST_F(FightFixture, EndOfCombatEmptiesTheQueueAndIgnoresLaterRequests) {
    SetUpRun(std::vector<std::string>(10, "Slash"));
    StartFight();
    // Holding the lock lets all the requests below pile up in the queue before the first of them
    // runs.
    MasterManager::Lock();
    // Queued first, so that the attack and the enemy turn stand behind it and are thrown away when
    // the queue is emptied.
    Game().ChangeState(GameState::ENDOFCOMBAT);
    Board().ResolveEnemyAttack(EnemyAt(0));
    HandAt(0)->PlayCard(EnemyAt(0));  // refused: a state change waits at the tail
    Game().ChangeState(GameState::STARTOFENEMYTURN);
    MasterManager::Unlock();
    // One frame is enough for the state change and still leaves its deferred event waiting to be
    // inspected.
    game->RunFrames(1);
    EXPECT_EQ(Game().currentState, GameState::ENDOFCOMBAT);
    // The deferred ENDOFCOMBAT2 was queued after the queue was emptied.
    ASSERT_EQ(Board().effectQueue.size(), 1u);
    EXPECT_EQ(Board().effectQueue.front().callbackMethodName, "ENDOFCOMBAT2");
    // Asked for after the end of combat, when the state no longer changes.
    Game().ChangeState(GameState::STARTOFPLAYERTURN);
    RunUntilSettled();
    EXPECT_EQ(Game().currentState, GameState::ENDOFCOMBAT);
    // Full health shows that the queued attack for 6 never ran.
    EXPECT_EQ(Player().currentHealth, 70);
}

// Five draws are asked for with three cards in the deck; the deal stops at three and the fight
// still reaches the player's turn.
TEST_F(FightFixture, TheDrawTakesNoMoreThanThePilesHold) {
    SetUpRun({"Slash", "Slash", "Slash"});
    StartFight();
    EXPECT_EQ(Board().GetCurrentHandSize(), 3);
    EXPECT_TRUE(Deck::library.empty());
}

TEST_F(FightFixture, AThirteenthCardGoesStraightToTheDiscardPile) {
    SetUpRun(std::vector<std::string>(10, "Slash"));
    Listen({Event::ONCARDDISCARD});
    StartFight();
    // Taken from the card dictionary, so the extra draws do not depend on what is left in the
    // library.
    const auto slash = Deck::cardsDictionary.at("Slash");
    for (int i = 0; i < 7; ++i)
        Board().DrawNewCard(slash);
    // Five dealt and seven added make 12, the hand's limit. The empty log then shows that none of
    // these was discarded.
    ASSERT_EQ(Board().GetCurrentHandSize(), 12);
    EXPECT_TRUE(log->empty());
    Board().DrawNewCard(slash);
    EXPECT_EQ(Board().GetCurrentHandSize(), 12);
    EXPECT_EQ(Keys(), std::vector<std::string>{"ONCARDDISCARD"});
    EXPECT_EQ(Deck::discardPile.size(), 1u);
}

TEST_F(FightFixture, TheHandFansAtMostFourDegreesApart) {
    SetUpRun(std::vector<std::string>(12, "Slash"), 5);
    StartFight();
    const auto angles = [] {
        std::vector<int> out;
        for (const auto& pivot : Board().cardPlaceholderPivotList) {
            // Euler angles are read as 0 to 360, so values above 180 are brought back below zero:
            // 356 becomes -4. Tenths of a degree, rounded to integers, allow an exact comparison.
            const float z = pivot->GetChild(0)->transform.localEulerAngles().z;
            out.push_back(static_cast<int>(std::lround((z > 180 ? z - 360 : z) * 10)));
        }
        return out;
    };
    // Five cards have four gaps of 4 degrees, 16 in all, centred on zero: from 8.0 down to -8.0.
    EXPECT_EQ(angles(), (std::vector<int>{80, 40, 0, -40, -80}));
    for (int i = 0; i < 2; ++i)
        Board().DrawNewCard(-1, false, false);
    // The angles are read after a frame has passed. At four degrees seven cards would spread over
    // 24, so the gaps have to shrink.
    game->RunFrames(1);
    // Seven cards: 3.5 degrees apart, 21 in all.
    EXPECT_EQ(angles(), (std::vector<int>{105, 70, 35, 0, -35, -70, -105}));
}

TEST_F(FightFixture, ASecondEndTurnPressInTheSameTurnChangesNothing) {
    SetUpRun(std::vector<std::string>(10, "Slash"));
    Listen({Event::ENDOFPLAYERTURN0, Event::STARTOFENEMYTURN});
    StartFight();
    // Calls the handler directly, because the first press hides the button and the second must
    // still reach the code behind it.
    Game().OnEndTurnButtonPressed();
    EXPECT_TRUE(Game().turnEnded);
    EXPECT_FALSE(Game().endTurnButton->activeSelf());
    Game().OnEndTurnButtonPressed();
    ASSERT_TRUE(game->RunUntil([this] { return Idle(GameState::PLAYERTURN); }));
    // One entry of each key means that the second press queued no second end of turn.
    EXPECT_EQ(Keys(), (std::vector<std::string>{"ENDOFPLAYERTURN0", "STARTOFENEMYTURN"}));
    EXPECT_EQ(Game().turnCount, 2);
    EXPECT_TRUE(Game().endTurnButton->activeSelf());
}

// A store that never saw a run deals the tutorial's hands and holds the turn until the hand is
// played out.
TEST_F(FightFixture, TheTutorialDealsItsOwnHands) {
    SetUpRun(std::vector<std::string>(10, "Slash"));
    // Uses StartEncounter because StartFight would switch the tutorial off. The deck of Slashes
    // above is ignored: the hand is four Guards.
    MasterManager::instance->StartEncounter("Act1_1", false);
    ASSERT_TRUE(game->RunUntil([this] { return Idle(GameState::PLAYERTURN); }));
    ASSERT_EQ(Board().GetCurrentHandSize(), 4);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(HandAt(i)->card->name, "Guard");
    EXPECT_EQ(SaveLoadManager::Get().tutorialState, 2);
    // The default of -1 tells a value that was never stored from the stored 2.
    EXPECT_EQ(engine::Prefs::GetInt("tutorialState", -1), 2);
    // Refused while the tutorial's cards are still in the hand, so turnEnded stays false.
    Game().OnEndTurnButtonPressed();
    EXPECT_FALSE(Game().turnEnded);
}

TEST_F(FightFixture, TheDailyFightModifiersRegisterOnlyInADailyRun) {
    struct Case {
        int gameMode;
        bool applied;
    };
    for (const Case c : {Case{1, true}, Case{0, false}}) {
        // GoogleTest has already run SetUp once, so that game is closed before the next is booted;
        // its own TearDown closes the last one.
        TearDown();  // a fresh game for each case
        SetUp();
        SetUpRun(std::vector<std::string>(10, "Slash"));
        GameData& run = SaveLoadManager::Get().gameData;
        run.gameMode = c.gameMode;
        // Both cases carry the same challenge ids, which leaves gameMode as the only difference.
        run.activeDailyChallengeIds =
            std::vector<int>{static_cast<int>(GameManager::DailyChallengeId::POWER),
                             static_cast<int>(GameManager::DailyChallengeId::HERITAGE)};
        StartFight();
        // True when the GameManager's own object is registered for the event.
        const auto listens = [](Event event) {
            const auto receivers = ObserverManager::GetInstance().Receivers(ObserverManager::Key(event));
            return std::any_of(receivers.begin(), receivers.end(),
                               [](const auto& r) { return r.get() == &Game().gameObject(); });
        };
        EXPECT_EQ(listens(Event::STARTOFCOMBAT), c.applied);
        EXPECT_EQ(listens(Event::ONENEMYSPAWN), c.applied);
        const CharacterBuffDebuff* empower = Player().GetBuffDebuffFromType(BuffDebuffType::EMPOWER);
        EXPECT_EQ(empower != nullptr, c.applied);
        if (empower) EXPECT_EQ(empower->X, 1);
        // Called by hand, so that outside a daily run the check itself is shown to add nothing,
        // not merely to be unregistered.
        Game().ChallengeEnemySpawnCheck(EnemyAt(0));
        EXPECT_EQ(EnemyAt(0)->GetBuffDebuffFromType(BuffDebuffType::EMPOWER) != nullptr, c.applied);
        EXPECT_EQ(EnemyAt(0)->GetBuffDebuffFromType(BuffDebuffType::HERITAGE) != nullptr, c.applied);
    }
}

TEST_F(FightFixture, AWarlockEntersEveryFightWithEmptySoulShardAndDemonicStatuses) {
    SetUpRun(std::vector<std::string>(10, "Slash"));
    // Set after SetUpRun, which writes class 0.
    SaveLoadManager::Get().gameData.playerClass = 1;
    StartFight();
    for (BuffDebuffType type : {BuffDebuffType::SOULSHARD, BuffDebuffType::DEMONIC}) {
        const CharacterBuffDebuff* status = Player().GetBuffDebuffFromType(type);
        // The statuses must exist with zero stacks; a missing status and an empty one are
        // different here.
        ASSERT_NE(status, nullptr);
        EXPECT_EQ(status->X, 0);
    }
}

TEST_F(FightFixture, AHeldTargetingCardAboveTheHandLineTargetsTheNearestEnemy) {
    SetUpRun(std::vector<std::string>(10, "Slash"));
    StartFight("TwoEnemies");
    HandAt(0)->ChangeState(CardObject::State::SELECTED);
    ASSERT_EQ(Board().selectedCard.get(), HandAt(0));
    const float left = engine::UiSystem::ScreenCenterOf(EnemyAt(0)->gameObject()).x;
    const float right = engine::UiSystem::ScreenCenterOf(EnemyAt(1)->gameObject()).x;
    // Keeps the enemies more than 100 apart, so a point 40 from one is over 60 from the other and
    // the nearest is never in doubt.
    ASSERT_LT(left + 100, right);
    // HAND_LINE is a fraction of the screen height, turned into pixels here.
    const float line = BoardManager::HAND_LINE * static_cast<float>(engine::Screen::height());
    struct Case {
        float x, y;
        Character* expected;
    };
    bool held = false;
    // The last case is straight in line with the right enemy but below the line, so the target
    // found before must be dropped.
    for (const Case& c : {Case{right - 40, line + 50, EnemyAt(1)}, Case{left + 40, line + 50, EnemyAt(0)},
                          Case{right, line - 5, nullptr}}) {
        engine::Input::QueuePointerMove({c.x, c.y});
        // Queues the button press only on the first pass; later passes move the pointer with the
        // button still down.
        if (!std::exchange(held, true)) engine::Input::QueueButton(0, true);
        game->RunFrames(1);
        EXPECT_EQ(Board().hoveredCharacter.get(), c.expected) << c.x << "," << c.y;
    }
}

TEST_F(FightFixture, TheEndTurnButtonGlowsOnlyWhenNothingInTheHandCanBePaid) {
    SetUpRun(std::vector<std::string>(10, "Slash"));
    StartFight();
    game->RunFrames(1);
    EXPECT_FALSE(Board().isEndgameButtonGlowing);
    Player().currentEnergy = 0;
    // The glow is brought up to date as frames run, so a change of energy shows only after one.
    game->RunFrames(1);
    EXPECT_TRUE(Board().isEndgameButtonGlowing);
    EXPECT_TRUE(Board().endGameButtonGlow->activeSelf());
    Game().OnEndTurnButtonPressed();
    game->RunFrames(2);
    EXPECT_FALSE(Board().isEndgameButtonGlowing);
}

TEST_F(FightFixture, AnEnemyThatDiedBeforeItsTurnRecordCameUpDoesNothing) {
    SetUpRun(std::vector<std::string>(10, "Slash"));
    Listen({Event::ONENEMYDEATH, Event::ENDOFCOMBAT});
    StartFight("TwoEnemies");
    Enemy* left = EnemyAt(0);
    // Keeps the attack in the queue while its enemy is killed, so the record comes up with a dead
    // owner.
    MasterManager::Lock();
    Board().ResolveEnemyAttack(left);
    left->LoseHealth(100, &Player(), true, false);
    MasterManager::Unlock();
    RunUntilSettled();
    EXPECT_EQ(Player().currentHealth, 70);
    // ENDOFCOMBAT is listened for as well, so its absence shows that the fight goes on.
    EXPECT_EQ(Keys(), std::vector<std::string>{"ONENEMYDEATH"});  // one enemy is left
    ASSERT_EQ(Board().enemyList.size(), 1u);
    EXPECT_EQ(EnemyAt(0)->creatureName, "Right");
}

TEST_F(FightFixture, TheCountersFollowTheirTurnAndFightLifecycles) {
    SetUpRun(std::vector<std::string>(10, "Slash"));
    Listen({Event::ONABILITYCARDPLAYED, Event::ONARMORCARDPLAYED});
    StartFight();
    for (int i = 0; i < 2; ++i) {
        HandAt(0)->PlayCard(EnemyAt(0));
        RunUntilSettled();
    }
    GiveCard(Deck::cardsDictionary.at("Guard"))->PlayCard(&Player());
    RunUntilSettled();
    EXPECT_EQ(Keys(), (std::vector<std::string>{"ONABILITYCARDPLAYED", "ONARMORCARDPLAYED"}));
    EXPECT_EQ(Board().cardsPlayed, 3);
    EXPECT_EQ(Board().numberOfAttackCardsUsed, 2);
    EXPECT_EQ(Board().totalNumberOfAttackCardsUsed, 2);
    EXPECT_EQ(Board().totalAmorUsed, 5);
    EXPECT_EQ(Board().lastCardPlayed->name, "Guard");

    // Set by hand in place of the cards that would set them, to see what the change of turn does
    // with them.
    Board().focusAmount = 3;
    Board().isBalanced = true;
    Board().doubleUpUsed = true;
    ASSERT_TRUE(game->Press("EndTurnButton"));
    ASSERT_TRUE(game->RunUntil([this] { return Idle(GameState::PLAYERTURN); }));
    // The 3 points of focus are taken back as -3 POWER when the turn passes, and the amount is
    // cleared.
    EXPECT_EQ(Player().StatusStacks(BuffDebuffType::POWER), -3);
    EXPECT_EQ(Board().focusAmount, 0);
    EXPECT_FALSE(Board().doubleUpUsed);
    EXPECT_FALSE(Board().isBalanced);
    EXPECT_EQ(Board().cardsPlayed, 0);
    EXPECT_EQ(Board().numberOfAttackCardsUsed, 0);
    // The total lasts for the whole fight, while the counter above it starts again with the turn.
    EXPECT_EQ(Board().totalNumberOfAttackCardsUsed, 2);
    // The enemy's hit for 6 meets Guard's 5 armor, so 1 gets through and counts as a single loss.
    EXPECT_EQ(Board().numberOfTimesLostHp, 1);
}
