// The card-event relics on the real board: the relic's record waits with its icon flashing before
// it applies, the counters restored from the run record, and the board's own answers (the hand
// size while a card is played, the mirror's second cast, the turn end's discards).
#include "../combat/FightFixture.hpp"

#include <functional>

#include "combat/CurseType.hpp"
#include "combat/ProcEffect.hpp"
#include "core/SaveRecords.hpp"
#include "relics/Relic.hpp"

namespace mb::test {
namespace {

using R = RelicType;
using T = BuffDebuffType;
using Event = ObserverManager::EventType;

class CardEventRelicsInAFight : public FightFixture {
protected:
    // A run with a deck of Slashes and these relics in its record, as a continued run has them.
    void SetUpRunWith(const std::vector<RelicData>& relics, int drawCount = 5) {
        SetUpRun(std::vector<std::string>(10, "Slash"), drawCount);
        for (const RelicData& relic : relics)
            SaveLoadManager::Get().gameData.relicDataList->push_back(relic);
    }
    static Relic& Held(R type) {
        Relic* relic = Player().GetRelicFromType(type);
        if (relic == nullptr) throw std::logic_error("the relic is not held");
        return *relic;
    }
    void ExpectFlashThenReadiness(bool fastMode, int framesAfterThePlay);
    static int FlashesOn(const Relic& relic) {
        int flashes = 0;
        for (const auto& child : relic.gameObject().children())
            if (child->GetComponent<ProcEffect>()) ++flashes;
        return flashes;
    }
};

// The flash comes once the wait is over, and the status with it, never before.
void CardEventRelicsInAFight::ExpectFlashThenReadiness(bool fastMode, int framesAfterThePlay) {
    SaveLoadManager::Get().settingsSaveData.fastMode = fastMode;
    SetUpRunWith({RelicData(Stored(R::COGWHEEL), 0)});
    StartFight();
    Listen({Event::EARLYONCARDUSE});
    const Relic& cogwheel = Held(R::COGWHEEL);
    HandAt(0)->PlayCard(EnemyAt(0));
    long long flashed = -1;
    long long applied = -1;
    for (int frame = 0; frame < 120 && applied < 0; ++frame) {
        game->RunFrames(1);
        if (flashed < 0 && FlashesOn(cogwheel) > 0) flashed = engine::Time::frameCount;
        if (applied < 0 && Player().GetBuffDebuffFromType(T::READINESS)) applied = engine::Time::frameCount;
    }
    EXPECT_EQ(flashed - FrameOf("EARLYONCARDUSE"), framesAfterThePlay);
    EXPECT_EQ(applied, flashed);
    ASSERT_NE(Player().GetBuffDebuffFromType(T::READINESS), nullptr);
    EXPECT_EQ(Player().GetBuffDebuffFromType(T::READINESS)->X, 2);
}

TEST_F(CardEventRelicsInAFight, TheRecordWaitsFourTenthsThenFlashesAndApplies) {
    ExpectFlashThenReadiness(false, 1 + 24);
}

TEST_F(CardEventRelicsInAFight, InFastModeTheWaitIsATenth) {
    ExpectFlashThenReadiness(true, 1 + 6);
}

int StatusX(const Character& owner, T type) {
    return owner.StatusStacks(type);
}

// One row: the relic and its counter, what the fight holds first, the event
// posted, the counter after it, and the one quantity its record changes, by how much.
struct FightRow {
    const char* what;
    R type;
    int X;
    std::function<void()> setUp;
    std::function<void()> fire;
    int XAfter;
    std::function<int()> probe;
    int change;
};

void Post(Event event, const engine::Value& data = {}) {
    ObserverManager::GetInstance().PostMessage(ObserverManager::Key(event), data);
}
void PostAboutPlayer(Event event) {
    ObserverManager::GetInstance().PostMessage(ObserverManager::Key(event, PlayerManager::instance->id));
}

// Each row in a fight of its own, frame by frame: the quantity stays as it was through the wait
// and changes in the frame the icon flashes, 0.4 s after the record was taken up.
TEST_F(CardEventRelicsInAFight, EachRelicsRecordAppliesWhenItsIconFlashes) {
    auto player = [] { return &Player(); };
    auto enemy = [] { return static_cast<Character*>(EnemyAt(0)); };
    auto none = [] {};
    const std::vector<FightRow> rows = {
        {"katana", R::KATANA, 3, none, [] { Post(Event::ONATTACKCARDUSE); }, 0,
         [=] { return StatusX(*player(), T::POWER); }, 1},
        {"kama", R::KAMA, 3, none, [] { Post(Event::ONABILITYCARDPLAYED); }, 0,
         [=] { return StatusX(*player(), T::TOUGHNESS); }, 1},
        {"rapier", R::RAPIER, 2, none, [] { PostAboutPlayer(Event::DIRECTDAMAGEGIVEN); }, 0,
         [=] { return player()->currentArmor; }, 3},
        {"sansetsukon", R::SANSETSUKON, 4, none, [] { Post(Event::ONATTACKCARDUSE); }, 0,
         [=] { return Player().currentEnergy; }, 1},
        {"bloodstone", R::BLOODSTONE, 0, [=] { player()->currentHealth = 60; },
         [=] { Post(Event::ONENEMYDEATH, enemy()); }, 0,
         [=] {
             return Player().currentEnergy * 100 + Board().GetCurrentHandSize() * 10 +
                    player()->currentHealth;
         },
         100 + 10 + 1},
        {"shredder", R::SHREDDER, 0, none, [] { Post(Event::ONCARDDEPLETED); }, 0,
         [=] { return enemy()->currentHealth; }, -3},
        {"coal", R::COAL, 0, none, [] { Post(Event::ONCARDDEPLETED); }, 0,
         [] { return Board().GetCurrentHandSize(); }, 1},
        {"goat horn", R::GOATHORN, 0, none, [] { Post(Event::ONDEMONICPROC); }, 0,
         [=] { return StatusX(*enemy(), T::DISEASE); }, 3},
        {"patogen", R::PATOGEN, 0, [=] { enemy()->ApplyBuffDebuff(T::DISEASE, 4); },
         [=] { Post(Event::ONENEMYDEATH, enemy()); }, 0, [=] { return StatusX(*enemy(), T::DISEASE); }, 4},
        {"chain whip", R::CHAINWHIP, 0, none, [=] { Post(Event::DIRECTDAMAGETAKEN, enemy()); }, 0,
         [=] { return StatusX(*enemy(), T::CRIPPLED); }, 1},
        {"black cat", R::BLACKCAT, 1, none, [] { Post(Event::ONCARDUSE); }, 0,
         [=] { return StatusX(*player(), T::DEMONIC); }, 1},
        {"cross", R::CROSS, 0, [=] { player()->currentHealth = 35; },
         [] { PostAboutPlayer(Event::DIRECTDAMAGETAKEN); }, 0,
         [=] { return StatusX(*player(), T::HOLYPOWER); }, 1},
        {"holy water", R::HOLYWATER, 0,
         [=] {
             player()->currentHealth = 40;
             player()->ApplyBuffDebuff(T::HOLYPOWER, 3);
         },
         [] { PostAboutPlayer(Event::ONHOLYPOWERGAINED); }, 0, [=] { return player()->currentHealth; }, 3},
        {"gabriel's pendant", R::GABRIELSPENDANT, 0, none, [] { Post(Event::ONARCHANGELSBLESSINGGAINED); }, 0,
         [=] { return StatusX(*player(), T::INVINCIBLE); }, 1},
        {"book of creation", R::BOOKOFCREATION, 0,
         [=] { player()->ApplyBuffDebuff(T::ARCHANGELSBLESSING, 1); },
         [] { PostAboutPlayer(Event::ONHEALGAINED); }, 0, [] { return Player().currentEnergy; }, 1},
        {"tinfoil hat", R::TINFOILHAT, 0, none, [] { PostAboutPlayer(Event::HPDAMAGETAKEN); }, 0,
         [] { return Board().GetCurrentHandSize(); }, 1},
        {"ritual candle", R::RITUALCANDLE, 0, [=] { player()->GainCurse(CurseType::STINGY, 1); },
         [] { Post(Event::ONCARDDEPLETED); }, 0,
         [=] { return player()->currentHealth * 10 + Board().GetCurrentHandSize(); }, -10 + 1},
        {"vitamins", R::VITAMINS, 0, [=] { player()->ApplyBuffDebuff(T::FEEBLE, 2); },
         [] {
             Post(Event::ONPASSIVECARDUSE);
             Post(Event::ONABILITYCARDPLAYED);
             Post(Event::ONATTACKCARDUSE);
         },
         0, [=] { return StatusX(*player(), T::FEEBLE); }, -2},
    };
    bool first = true;
    for (const FightRow& row : rows) {
        SCOPED_TRACE(row.what);
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
        SetUpRunWith({RelicData(Stored(row.type), 0)}, 3);
        StartFight();
        // Set once the turn has begun: the turn's own resets would take a restored count away.
        Relic& relic = Held(row.type);
        relic.X = row.X;
        row.setUp();
        RunUntilSettled();
        game->RunFrames(1);
        const int before = row.probe();
        const long long fired = engine::Time::frameCount;
        const int flashesBefore = FlashesOn(relic);
        row.fire();
        EXPECT_EQ(relic.X, row.XAfter);
        long long flashed = -1;
        for (int frame = 0; frame < 60 && flashed < 0; ++frame) {
            game->RunFrames(1);
            if (FlashesOn(relic) > flashesBefore)
                flashed = engine::Time::frameCount;
            else
                ASSERT_EQ(row.probe(), before) << "changed before the flash, frame " << frame;
        }
        EXPECT_EQ(flashed - fired, 1 + 24);
        RunUntilSettled();
        EXPECT_EQ(row.probe() - before, row.change);
    }
}

TEST_F(CardEventRelicsInAFight, AMirrorRestoredAtNineBlinksAndCastsTheNextAttackTwice) {
    SetUpRunWith({RelicData(Stored(R::MIRROR), 9)});
    StartFight();
    Relic& mirror = Held(R::MIRROR);
    EXPECT_TRUE(mirror.isBlinking);
    const int health = EnemyAt(0)->currentHealth;
    HandAt(0)->PlayCard(EnemyAt(0));
    RunUntilSettled();
    EXPECT_EQ(health - EnemyAt(0)->currentHealth, 12);
    // The second cast is an attack card played too: it is the first of the next ten.
    EXPECT_EQ(mirror.X, 1);
    EXPECT_FALSE(mirror.isBlinking);
    EXPECT_FALSE(Board().mirrorUsed);
}

// The played card is still in the hand when the play is announced.
TEST_F(CardEventRelicsInAFight, FidgetSpinnerDrawsTwoWhenTheOnlyCardInTheHandIsPlayed) {
    SetUpRunWith({RelicData(Stored(R::FIDGETSPINNER), 0)}, 1);
    StartFight();
    ASSERT_EQ(Board().GetCurrentHandSize(), 1);
    HandAt(0)->PlayCard(EnemyAt(0));
    RunUntilSettled();
    EXPECT_EQ(Board().GetCurrentHandSize(), 2);
    EXPECT_EQ(FlashesOn(Held(R::FIDGETSPINNER)), 1);
}

TEST_F(CardEventRelicsInAFight, TheTurnEndsDiscardsGiveSacrificeWithoutAFlash) {
    SetUpRunWith({RelicData(Stored(R::BOOKOFPRAYERS), 0)});
    StartFight();
    HandAt(0)->PlayCard(EnemyAt(0));  // a discard during the turn does not count
    RunUntilSettled();
    const Relic& book = Held(R::BOOKOFPRAYERS);
    ASSERT_TRUE(game->Press("EndTurnButton"));
    ASSERT_TRUE(game->RunUntil([] { return Game().currentState == GameState::ENEMYTURN; }));
    ASSERT_NE(Player().GetBuffDebuffFromType(T::SACRIFICE), nullptr);
    EXPECT_EQ(Player().GetBuffDebuffFromType(T::SACRIFICE)->X, 4 * 2);
    EXPECT_EQ(FlashesOn(book), 0);
}

}  // namespace
}  // namespace mb::test
