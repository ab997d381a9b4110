// The relics that answer the turn and fight events, in a real fight: the relic comes from the run
// record as on a continued run, the turn machine posts the events and the board's queue resolves
// what the relic queued. Every step is advanced a frame at a time, so that the wait before the
// flash and the order of flash and effect are part of what is checked.
#include "../combat/FightFixture.hpp"

#include <functional>
#include <optional>
#include <set>

#include "combat/ProcEffect.hpp"
#include "relics/Relic.hpp"
#include "relics/TurnRelics.hpp"
#include "statuses/Toughness.hpp"

namespace mb::test {
namespace {

using R = RelicType;
using T = BuffDebuffType;
using E = ObserverManager::EventType;

// One boss training enemy, for the relics that ask what kind of fight this is.
const char* kBoss = R"({
  "encounterType": "BOSS",
  "enemies": [
    {"kind": "Scarecrow", "creatureName": "Boss", "hpFrom": 40, "position": [460, 430],
     "intents": [{"name": "Poke", "intentionType": "ATTACK",
                  "effects": [{"targetType": "PICKEDTARGET", "effectType": "DAMAGE", "value": "2"}]}]}
  ]
})";

// What a row does to reach its event: the fight's start up to the first player turn, one end of
// turn up to the next player turn (or, for the turn-end relics, up to the enemies' turn), or a
// won fight.
enum class Step { FIGHT_START, END_TURN, END_TURN_TO_ENEMIES, WIN };

int Stacks(const Character& who, T type) {
    if (type == T::TOUGHNESS && who.toughness) return who.toughness->X;
    return who.StatusStacks(type);
}

int EnemyStacks(T type) {
    int sum = 0;
    for (const engine::Ref<Enemy>& enemy : BoardManager::instance->enemyList)
        if (enemy) sum += Stacks(*enemy, type);
    return sum;
}

int PlayerStacks(T type) {
    return Stacks(*PlayerManager::instance, type);
}

int Health() {
    return PlayerManager::instance->currentHealth;
}

struct Row {
    R type;
    int x;
    Step step;
    E event;
    // The quantity the relic changes and by how much; 0 and no flash for a relic that must not fire.
    std::function<int()> observe;
    int change;
    int xAfter;
    std::function<void(GameData&)> run = [](GameData&) {};
    std::function<void()> beforeStep = [] {};
    std::string lineup = "Training";
    bool flashes = true;
    // PURPLEPILL joins the fight start's group: no flash and no wait.
    bool waits = true;
};

struct Watched {
    long long eventFrame = -1;
    long long flashFrame = -1;
    long long changeFrame = -1;
    std::optional<int> atEvent;
    int last = 0;
};

class TurnRelicsInAFight : public FightFixture {
protected:
    void SetUpRunWith(R type, int x, const std::vector<std::string>& deck) {
        SetUpRun(deck);
        SaveLoadManager::Get().gameData.relicDataList->emplace_back(static_cast<int>(type), x);
    }
    static Relic* Held(R type) { return Player().GetRelicFromType(type); }
    static bool Flashing(const Relic* relic) {
        return relic != nullptr && relic->gameObject().GetComponentInChildren<ProcEffect>(true) != nullptr;
    }
    bool Logged(E event) const { return FrameOf(ObserverManager::Key(event)) >= 0; }

    // Runs a frame at a time until `done`, noting the frame of the event, of the relic's first
    // flash after it and of the first change of the observed quantity after it.
    Watched Watch(R type, E event, const std::function<int()>& observe, const std::function<bool()>& done,
                  int limit = 1200) {
        Watched w;
        for (int frame = 0; frame < limit && !(Logged(event) && done()); ++frame) {
            game->RunFrames(1);
            if (!Logged(event) || !PlayerManager::instance || !BoardManager::instance) continue;
            const int now = observe();
            if (!w.atEvent) {
                w.eventFrame = FrameOf(ObserverManager::Key(event));
                w.atEvent = now;
            }
            if (w.flashFrame < 0 && Flashing(Held(type))) w.flashFrame = engine::Time::frameCount;
            if (w.changeFrame < 0 && now != *w.atEvent) w.changeFrame = engine::Time::frameCount;
            w.last = now;
        }
        return w;
    }

    void Check(const Row& row) {
        SCOPED_TRACE(std::string(relicTypeNames.MemberName(row.type)) + " at " + std::to_string(row.x));
        SetUpRunWith(row.type, row.x, std::vector<std::string>(10, "Slash"));
        row.run(SaveLoadManager::Get().gameData);
        Listen({row.event});
        std::function<bool()> done = [this] { return Idle(GameState::PLAYERTURN); };
        if (row.step == Step::FIGHT_START) {
            StartFightDirectly(row.lineup);
        } else {
            StartFight(row.lineup);
            // A flash of the fight start would hide the one this step is about.
            ASSERT_TRUE(game->RunUntil([&] { return !Flashing(Held(row.type)); }));
            log->clear();
            row.beforeStep();
            game->RunFrames(1);
            if (row.step == Step::WIN) {
                for (const engine::Ref<Enemy>& enemy : Board().enemyList)
                    enemy->currentHealth = 1;
                HandAt(0)->PlayCard(EnemyAt(0));
                done = [this] {
                    return Logged(E::ENDOFCOMBAT) && Board().effectQueue.empty() && Lock() == 0;
                };
            } else {
                ASSERT_TRUE(game->Press("EndTurnButton"));
                if (row.step == Step::END_TURN_TO_ENEMIES)
                    done = [] { return Game().currentState == GameState::ENEMYTURN; };
            }
        }
        const Watched w = Watch(row.type, row.event, row.observe, done);
        ASSERT_TRUE(w.atEvent) << "the event never came";
        EXPECT_EQ(w.last - *w.atEvent, row.change);
        EXPECT_EQ(Held(row.type)->X, row.xAfter);
        if (!row.flashes) {
            EXPECT_EQ(w.flashFrame, -1) << "flashed though it should not fire";
            return;
        }
        ASSERT_GE(w.flashFrame, 0) << "never flashed";
        if (row.waits) {
            // 0.4 s at 60 frames a second, counted from the frame the event was posted in.
            EXPECT_GE(w.flashFrame - w.eventFrame, 24);
            EXPECT_LE(w.flashFrame - w.eventFrame, 40);
        } else {
            // With no enemy left on the board the flash comes at once.
            EXPECT_LT(w.flashFrame - w.eventFrame, 24);
        }
        if (row.change != 0) EXPECT_GE(w.changeFrame, w.flashFrame) << "applied before the flash";
    }
};

TEST_F(TurnRelicsInAFight, EachRelicAnswersItsEvent) {
    const auto armor = [] { return Player().currentArmor; };
    const auto hand = [] { return static_cast<int>(Board().hand.size()); };
    const auto energy = [] { return Player().currentEnergy; };
    const auto power = [] { return PlayerStacks(T::POWER); };
    const auto atHealth = [](int health) { return [health](GameData& run) { run.currentHp = health; }; };
    const auto cursed = [](GameData& run) {
        run.curseDataList->emplace_back(static_cast<int>(CurseType::STONED), 0);
        run.curseDataList->emplace_back(static_cast<int>(CurseType::STINGY), 2);
    };
    const std::vector<Row> rows = {
        {R::BANDAID, 0, Step::WIN, E::ENDOFCOMBAT2, Health, 5, 0, atHealth(40), [] {}, "Training", true,
         false},
        {R::BUCKLER, 0, Step::FIGHT_START, E::STARTOFCOMBAT, armor, 12, 0},
        {R::CAPACITOR, 0, Step::FIGHT_START, E::STARTOFPLAYERTURN, energy, 0, 0, [](GameData&) {}, [] {},
         "Training", false},
        {R::CAPACITOR, 0, Step::END_TURN, E::STARTOFPLAYERTURN, energy, 1, 0},
        {R::MANDRAKE, 0, Step::FIGHT_START, E::STARTOFCOMBAT, [] { return EnemyStacks(T::FEEBLE); }, 1, 0},
        {R::TRICKSTERSSLEEVE, 0, Step::FIGHT_START, E::STARTOFCOMBAT, hand, 8, 0},
        {R::SPIKEDSHIELD, 0, Step::FIGHT_START, E::STARTOFCOMBAT, [] { return PlayerStacks(T::THORN); }, 3,
         0},
        {R::POCKETWATCH, 0, Step::FIGHT_START, E::STARTOFCOMBAT, [] { return PlayerStacks(T::TOUGHNESS); }, 1,
         0},
        {R::MOSS, 0, Step::END_TURN_TO_ENEMIES, E::ENDOFPLAYERTURN0, armor, 5, 0},
        {R::ARROWHEAD, 0, Step::FIGHT_START, E::STARTOFCOMBAT, power, 1, 0},
        {R::EXCHANGETOKEN, 0, Step::FIGHT_START, E::STARTOFPLAYERTURN, hand, 6, 0},
        {R::REDPOTION, 0, Step::WIN, E::ENDOFCOMBAT, Health, 15, 0, atHealth(28), [] {}, "Training", true,
         false},
        {R::REDPOTION, 0, Step::WIN, E::ENDOFCOMBAT, Health, 0, 0, atHealth(29), [] {}, "Training", false},
        {R::KIWI, 0, Step::FIGHT_START, E::STARTOFCOMBAT, Health, 17, 0, atHealth(40), [] {}, "Boss"},
        {R::KIWI, 0, Step::FIGHT_START, E::STARTOFCOMBAT, Health, 0, 0, atHealth(40), [] {}, "Training",
         false},
        {R::SPIKEDMACE, 0, Step::END_TURN, E::STARTOFPLAYERTURN, [] { return EnemyStacks(T::EXPOSED); }, 1, 0,
         [](GameData&) {},
         [] {
             EnemyAt(0)->baseMaxHealth = 100;
             EnemyAt(0)->currentHealth = 33;
         }},
        {R::SPIKEDMACE, 0, Step::END_TURN, E::STARTOFPLAYERTURN, [] { return EnemyStacks(T::EXPOSED); }, 0, 0,
         [](GameData&) {},
         [] {
             EnemyAt(0)->baseMaxHealth = 100;
             EnemyAt(0)->currentHealth = 34;
         },
         "Training", false},
        {R::RUNICCUBE, 0, Step::FIGHT_START, E::STARTOFPLAYERTURN, power, 1, 0},
        {R::RUNICCUBE, 0, Step::FIGHT_START, E::STARTOFPLAYERTURN, power, 0, 0, atHealth(69), [] {},
         "Training", false},
        {R::VALYRIANSHIELD, 4, Step::FIGHT_START, E::STARTOFPLAYERTURN,
         [] { return PlayerStacks(T::INVINCIBLE); }, 1, 0},
        {R::VALYRIANSHIELD, 1, Step::FIGHT_START, E::STARTOFPLAYERTURN,
         [] { return PlayerStacks(T::INVINCIBLE); }, 0, 2, [](GameData&) {}, [] {}, "Training", false},
        {R::GASOLINE, 0, Step::FIGHT_START, E::PLAYERTURNPROCS, hand, -1, 0},
        {R::BROKENWAND, 0, Step::FIGHT_START, E::STARTOFCOMBAT, [] { return EnemyStacks(T::BARRIER); }, 1, 0},
        {R::PHANTOMRING, 0, Step::END_TURN_TO_ENEMIES, E::ENDOFPLAYERTURN, power, 2, 0, atHealth(17)},
        {R::PHANTOMRING, 0, Step::END_TURN_TO_ENEMIES, E::ENDOFPLAYERTURN, power, 0, 0, atHealth(18), [] {},
         "Training", false},
        {R::PURPLEPILL, 0, Step::FIGHT_START, E::STARTOFCOMBAT,
         [] { return (Player().GetBuffDebuffFromType(T::DISORIENT) != nullptr) ? 1 : 0; }, 1, 0,
         [](GameData&) {}, [] {}, "Training", false},
        {R::CURSEDRING, 0, Step::FIGHT_START, E::STARTOFPLAYERTURN2,
         [] { return 100 * PlayerStacks(T::POWER) - Health(); }, 100 + 2, 0},
        {R::MAGICLAMB, 0, Step::FIGHT_START, E::STARTOFPLAYERTURN, hand, 6, 0},
        {R::STEROID, 0, Step::FIGHT_START, E::STARTOFCOMBAT, power, 4, 0},
        {R::STEROID, 0, Step::END_TURN, E::ENDOFPLAYERTURN, power, -4, 0},
        {R::LIONAMULET, 0, Step::FIGHT_START, E::STARTOFCOMBAT, [] { return EnemyStacks(T::POWER); }, -1, 0},
        {R::HEXBAG, 0, Step::FIGHT_START, E::STARTOFCOMBAT, power, 3, 0, cursed},
        {R::HEXBAG, 0, Step::FIGHT_START, E::STARTOFCOMBAT, power, 0, 0, [](GameData&) {}, [] {}, "Training",
         false},
        {R::ALHAZREDSRING, 0, Step::FIGHT_START, E::STARTOFCOMBAT, [] { return PlayerStacks(T::TOUGHNESS); },
         3, 0, cursed},
        {R::SOULJAR, 0, Step::FIGHT_START, E::STARTOFCOMBAT, [] { return PlayerStacks(T::SOULSHARD); }, 5, 0},
        {R::TABLELEG, 0, Step::FIGHT_START, E::STARTOFCOMBAT, [] { return EnemyStacks(T::PAIN); }, 9, 0},
        {R::BARBEDWIRE, 0, Step::END_TURN, E::STARTOFPLAYERTURN, [] { return EnemyStacks(T::FEEBLE); }, 1, 0,
         [](GameData&) {}, [] { EnemyAt(0)->ApplyBuffDebuff(T::PAIN, 30); }},
        {R::ANGELSTATUE, 0, Step::FIGHT_START, E::STARTOFCOMBAT, [] { return PlayerStacks(T::SACRIFICE); },
         10, 0},
        {R::SACREDBONE, 0, Step::FIGHT_START, E::STARTOFCOMBAT,
         [] {
             int distinct = 0;
             for (const T aura :
                  {T::AVENGERAURA, T::ENERGYAURA, T::HEALAURA, T::HOLYAURA, T::MIGHTAURA, T::WISDOMAURA})
                 distinct += (Player().GetBuffDebuffFromType(aura) != nullptr) ? 1 : 0;
             return distinct;
         },
         2, 0},
    };
    RegisterLineupScene("Boss", *engine::ParseJson(kBoss), "Boss");
    for (const Row& row : rows) {
        TearDown();
        SetUp();
        RegisterLineupScene("Boss", *engine::ParseJson(kBoss), "Boss");
        log->clear();
        Check(row);
    }
}

TEST_F(TurnRelicsInAFight, TheFlashWaitsOnlyATenthOfASecondInFastMode) {
    SetUpRunWith(R::BUCKLER, 0, std::vector<std::string>(10, "Slash"));
    SaveLoadManager::Get().settingsSaveData.fastMode = true;
    Listen({E::STARTOFCOMBAT});
    StartFightDirectly("Training");
    const Watched w = Watch(
        R::BUCKLER, E::STARTOFCOMBAT, [] { return Player().currentArmor; },
        [this] { return Idle(GameState::PLAYERTURN); });
    EXPECT_GE(w.flashFrame - w.eventFrame, 6);
    EXPECT_LE(w.flashFrame - w.eventFrame, 12);
    EXPECT_EQ(w.last - *w.atEvent, 12);
}

// A played ability card in a turn takes the next turn's energy away, and the blink stops with it.
TEST_F(TurnRelicsInAFight, CapacitorGivesNothingAfterATurnWithAnAbilityCard) {
    SetUpRunWith(R::CAPACITOR, 0, std::vector<std::string>(10, "Slash"));
    StartFight();
    Relic* capacitor = Held(R::CAPACITOR);
    EXPECT_TRUE(capacitor->isBlinking);
    GiveCard(MakeCard({MakeEffect(CardEffect::EffectType::ARMOR, CardEffect::TargetType::SELF, "1")}, 0,
                      Card::Type::ABILITY))
        ->PlayCard(nullptr);
    RunUntilSettled();
    EXPECT_FALSE(capacitor->isBlinking);
    ASSERT_TRUE(game->Press("EndTurnButton"));
    ASSERT_TRUE(game->RunUntil([this] { return Idle(GameState::PLAYERTURN); }));
    EXPECT_EQ(Player().currentEnergy, 3);
    EXPECT_TRUE(capacitor->isBlinking);
    ASSERT_TRUE(game->Press("EndTurnButton"));
    ASSERT_TRUE(game->RunUntil([this] { return Idle(GameState::PLAYERTURN); }));
    EXPECT_EQ(Player().currentEnergy, 4);
}

// Restored at 2, the spring arms at the first enemy turn start: the next hand of 0-cost cards
// costs 1 each until the first of them is played, and the enemy turn after that does not arm it.
TEST_F(TurnRelicsInAFight, SpringArmedMakesTheNextHandCostOneUntilTheFirstCard) {
    SetUpRunWith(R::SPRING, 2, std::vector<std::string>(10, "Shiv"));
    StartFight();
    auto* spring = dynamic_cast<Spring*>(Held(R::SPRING));
    ASSERT_NE(spring, nullptr);
    EXPECT_FALSE(spring->isProcced);
    ASSERT_TRUE(game->Press("EndTurnButton"));
    ASSERT_TRUE(game->RunUntil([] { return Game().currentState == GameState::ENEMYTURN; }));
    EXPECT_TRUE(spring->isProcced);
    EXPECT_TRUE(spring->isBlinking);
    EXPECT_TRUE(Flashing(spring));
    EXPECT_EQ(spring->X, 0);
    ASSERT_TRUE(game->RunUntil([this] { return Idle(GameState::PLAYERTURN); }));
    ASSERT_EQ(Board().hand.size(), 5U);
    for (const engine::Ref<CardObject>& card : Board().hand)
        EXPECT_EQ(card->copyOfCard->energyCost, 1);
    HandAt(0)->PlayCard(EnemyAt(0));
    RunUntilSettled();
    EXPECT_FALSE(spring->isProcced);
    EXPECT_FALSE(spring->isBlinking);
    for (const engine::Ref<CardObject>& card : Board().hand)
        EXPECT_EQ(card->copyOfCard->energyCost, 0);
    EXPECT_EQ(Player().currentEnergy, 3 - 1);
    ASSERT_TRUE(game->Press("EndTurnButton"));
    ASSERT_TRUE(game->RunUntil([this] { return Idle(GameState::PLAYERTURN); }));
    EXPECT_EQ(spring->X, 1);
    EXPECT_FALSE(spring->isProcced);
}

// Left armed, the spring disarms at the next enemy turn start and gives the hand its costs back.
TEST_F(TurnRelicsInAFight, SpringLeftArmedDisarmsAtTheNextEnemyTurn) {
    SetUpRunWith(R::SPRING, 2, std::vector<std::string>(10, "Shiv"));
    StartFight();
    auto* spring = dynamic_cast<Spring*>(Held(R::SPRING));
    ASSERT_TRUE(game->Press("EndTurnButton"));
    ASSERT_TRUE(game->RunUntil([this] { return Idle(GameState::PLAYERTURN); }));
    EXPECT_TRUE(spring->isProcced);
    ASSERT_TRUE(game->Press("EndTurnButton"));
    ASSERT_TRUE(game->RunUntil([] { return Game().currentState == GameState::ENEMYTURN; }));
    EXPECT_FALSE(spring->isProcced);
    EXPECT_FALSE(spring->isBlinking);
    EXPECT_EQ(spring->X, 1);
}

// A counter of 3 arms the spring when it is gained, whether given now or restored from the record.
TEST_F(TurnRelicsInAFight, SpringGainedAtThreeIsArmedAlikeFreshOrRestored) {
    SetUpRunWith(R::SPRING, 3, std::vector<std::string>(10, "Shiv"));
    StartFight();
    auto* restored = dynamic_cast<Spring*>(Held(R::SPRING));
    ASSERT_NE(restored, nullptr);
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    auto* given = dynamic_cast<Spring*>(Relic::CreateRelic(R::SPRING, holder, 3).get());
    ASSERT_NE(given, nullptr);
    for (const Spring* spring : {restored, given}) {
        EXPECT_TRUE(spring->isProcced);
        EXPECT_TRUE(spring->isBlinking);
        EXPECT_EQ(spring->X, 0);
    }
}

// The bonus goes at the first turn end only; later turn ends take nothing more.
TEST_F(TurnRelicsInAFight, SteroidTakesItsPowerBackOnce) {
    SetUpRunWith(R::STEROID, 0, std::vector<std::string>(10, "Slash"));
    StartFight();
    EXPECT_EQ(PlayerStacks(T::POWER), 4);
    for (int turn = 0; turn < 2; ++turn) {
        ASSERT_TRUE(game->Press("EndTurnButton"));
        ASSERT_TRUE(game->RunUntil([this] { return Idle(GameState::PLAYERTURN); }));
        EXPECT_EQ(PlayerStacks(T::POWER), 0);
    }
}

// The counters count across fights: the run record keeps what the relic's X reached.
TEST_F(TurnRelicsInAFight, ValyrianShieldsCountIsSavedWithTheRun) {
    SetUpRunWith(R::VALYRIANSHIELD, 0, std::vector<std::string>(10, "Slash"));
    StartFight();
    ASSERT_TRUE(game->Press("EndTurnButton"));
    ASSERT_TRUE(game->RunUntil([this] { return Idle(GameState::PLAYERTURN); }));
    EXPECT_EQ(Held(R::VALYRIANSHIELD)->X, 2);
    SaveLoadManager::Get().SaveGameData();
    const std::vector<RelicData>& saved = *SaveLoadManager::Get().gameData.relicDataList;
    ASSERT_EQ(saved.size(), 1U);
    EXPECT_EQ(saved[0].X, 2);
}

}  // namespace
}  // namespace mb::test
