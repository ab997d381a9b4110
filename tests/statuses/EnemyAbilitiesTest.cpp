// The enemies' abilities and the side-dependent buffs: what each answers (the trigger), its
// stacks before and after, and what it changed at once or queued.
#include <gtest/gtest.h>

#include "FlashingPlayer.hpp"
#include "RecordingQueue.hpp"
#include "RecordingSound.hpp"
#include "Seams.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BareEngine.hpp"
#include "combat/Character.hpp"
#include "combat/EffectQueue.hpp"
#include "core/ObserverManager.hpp"
#include "core/Sound.hpp"
#include "engine/Paths.hpp"
#include "engine/Resources.hpp"
#include "engine/Runtime.hpp"
#include "statuses/EnemyAbilities.hpp"
#include "statuses/StatusTemplates.hpp"

namespace mb::test {
namespace {

using T = BuffDebuffType;
using E = ObserverManager::EventType;

// An enemy whose deaths, with their damage, can be seen.
class Mortal : public Character {
    ENGINE_COMPONENT(Mortal)
public:
    std::vector<float> deaths;
    // Takes the place of the base class's death. It does nothing beyond noting the damage and
    // setting isDead, so a test can go on reading the enemy afterwards, and an empty list means
    // that it never died.
    void Die(float damage) override {
        deaths.push_back(damage);
        isDead = true;
    }
};

// An enemy kind that answers the shell breaking and the stance running out.
class ShelledMortal final : public Mortal {
    ENGINE_COMPONENT(ShelledMortal)
public:
    int interruptions = 0;
    int defenseSwitches = 0;
    void GetInterrupted() { ++interruptions; }
    void SwitchDefenseMode() { ++defenseSwitches; }
    const engine::MethodTable& Methods() const override {
        // Starts from a copy of the parent's table and adds the two methods under the names that
        // the statuses define, so they can be called by name on a character whose class the status
        // does not know. The table is a static local, built at the first call and shared by all
        // instances.
        static const engine::MethodTable table =
            engine::MethodTable(Mortal::Methods())
                .Add(HardShell::GET_INTERRUPTED, &ShelledMortal::GetInterrupted)
                .Add(SwitchStance::SWITCH_DEFENSE_MODE, &ShelledMortal::SwitchDefenseMode);
        return table;
    }
};

// Sets up one player and one enemy with 50 health each on a bare engine, with recorders in place
// of the effect queue and the sound. Tests give a status, post the event it should answer, and
// read the result from the characters or the recorders. The members are public because the
// triggers in the table are plain lambdas outside the class that need Post and the player.
class EnemyAbilities : public ::testing::Test {
public:
    // The order matters: the engine must run before objects are made in it, and the recorders are
    // installed after ResetSeams and before the first character exists. Resources and templates
    // are emptied first so that nothing cached by an earlier test is used.
    void SetUp() override {
        StartBareEngine();
        engine::Resources::UnloadAll();
        engine::Paths::SetContentDir(MARROWBECK_CONTENT_DIR);
        StatusTemplates::Clear();
        ResetSeams();
        EffectQueue::Install(queue);
        Sound::Install(sound);
        PlayerManager& made = MakeFlashingPlayer();
        // Health is set before Initialize, here as in MakeEnemy, so that the character is
        // initialized with its 50 already in place.
        made.baseMaxHealth = made.currentHealth = 50;
        made.Initialize(false);
        player = &made;
        enemy = MakeEnemy<Mortal>("Enemy");
    }
    // Takes things down in turn: the recorders and templates go while the engine still runs, and
    // the resources are unloaded once it has stopped.
    void TearDown() override {
        ResetSeams();
        StatusTemplates::Clear();
        StopBareEngine();
        engine::Resources::UnloadAll();
    }

    template <class K>
    K* MakeEnemy(const std::string& name) {
        // The name given here is the one Queued prints for a record's target, as in "Enemy ARMOR
        // 5", so the expected strings depend on it.
        auto* made = engine::GameObject::Create(name)->AddComponent<K>();
        made->baseMaxHealth = made->currentHealth = 50;
        made->Initialize(false);
        return made;
    }
    // The status after its first run, so that it hears its events.
    CharacterBuffDebuff* Give(Character* owner, T type, int stacks) {
        owner->ApplyBuffDebuff(type, stacks);
        RunFrame();
        // Applying a status and running it once may already queue effects or play sounds. Clearing
        // both recorders here means that a test sees only what its own trigger caused.
        queue->records.clear();
        sound->played.clear();
        return owner->GetBuffDebuffFromType(type);
    }
    // Without data the message names nobody, which is what the Precaution row "nobody named"
    // relies on.
    static void Post(const std::string& key, const engine::Value& data = {}) {
        ObserverManager::GetInstance().PostMessage(key, data);
    }
    static std::string Plain(E event) { return ObserverManager::Key(event); }
    // The character's id is part of the key, so a status listening for its owner's hits or death
    // does not hear those of another character.
    static std::string Of(E event, const Character* c) { return ObserverManager::Key(event, c->id); }
    static void RunFrame() { engine::Runtime::Get().Frame(1.0f / 60); }

    // Each queued effect as "<target> <effect> [<status>] <value>", marked when the record removes
    // its status, and when it is not a status record at the head calling `status` back.
    std::vector<std::string> Queued(const CharacterBuffDebuff* status) const {
        std::vector<std::string> out;
        for (const RecordingQueue::Record& r : queue->records)
            for (const auto& e : r.effects) {
                // A SELF effect prints as SELF whatever target the record holds. Otherwise the
                // line starts with the name of the target's object, or "none" if there is no
                // target.
                std::string line = e->targetType == CardEffect::TargetType::SELF ? "SELF"
                                   : r.target != nullptr                         ? r.target->gameObject().name
                                                                                 : "none";
                line += " " + std::string(CardEffect::effectTypeNames.MemberName(e->effectType));
                if (e->effectType == CardEffect::EffectType::BUFFDEBUFF)
                    line += " " + std::string(buffDebuffTypeNames.MemberName(e->buffDebuffType));
                line += " " + e->value;
                if (r.removeBuffDebuff) line += " +remove";
                // A normal status record goes to the head, stays in the current group and calls
                // Proc on the given status; it gets no mark. The first branch names the one other
                // known shape, and any other difference gets the second mark. Comparing the
                // strings therefore checks the placement and the callback as well as the effect.
                if (!r.addFirst && r.callbackObject == nullptr && !r.newGroup)
                    line += " (behind the group, no callback)";
                else if (!r.addFirst || r.callbackObject != status || r.callbackMethodName != "Proc" ||
                         r.newGroup)
                    line += " (not a status record)";
                out.push_back(line);
            }
        return out;
    }

    std::shared_ptr<RecordingQueue> queue = std::make_shared<RecordingQueue>();
    std::shared_ptr<RecordingSound> sound = std::make_shared<RecordingSound>();
    Character* player = nullptr;
    Mortal* enemy = nullptr;
};

// One row of the table: who holds how many stacks, what happens, and what is left. The queued
// lines are compared in order and in full, so an empty list demands that the trigger queue
// nothing.
struct Case {
    const char* what;
    T type;
    bool onPlayer;
    int stacks;
    // Posts the trigger; given the fixture and the owner.
    std::function<void(EnemyAbilities&, Character&)> trigger;
    int stacksAfter;
    std::vector<std::string> queued;
};

// Builds the trigger for an event that belongs to no character. The event is captured by value
// because the returned function is called long after this one has ended.
std::function<void(EnemyAbilities&, Character&)> Turn(E event) {
    return [event](EnemyAbilities&, Character&) { EnemyAbilities::Post(ObserverManager::Key(event)); };
}
// Builds the trigger for an event about the holder. The key is put together only when the trigger
// runs, since the holder's id is not known until the row is played. The data carries the size of
// the hit where there is one; 0 stands for a hit that the armour stopped.
std::function<void(EnemyAbilities&, Character&)> OwnersEvent(E event, engine::Value data = {}) {
    return [event, data](EnemyAbilities&, Character& owner) {
        EnemyAbilities::Post(ObserverManager::Key(event, owner.id), data);
    };
}

TEST_F(EnemyAbilities, EachKindAnswersItsTriggerAsATable) {
    // Many answers are paired with a near miss, such as the other side's turn or a hit that took
    // no health, so a status that reacts too widely fails as well as one that does not react.
    const std::vector<Case> cases = {
        {"caution: the player's turn end",
         T::CAUTION,
         true,
         5,
         Turn(E::ENDOFPLAYERTURN),
         5,
         {"Player ARMOR 5"}},
        {"caution: not the player at the enemy turn start",
         T::CAUTION,
         true,
         5,
         Turn(E::STARTOFENEMYTURN),
         5,
         {}},
        {"caution: an enemy's own turn start",
         T::CAUTION,
         false,
         5,
         Turn(E::STARTOFENEMYTURN),
         5,
         {"Enemy ARMOR 5"}},
        {"caution: not an enemy at the player's turn end",
         T::CAUTION,
         false,
         5,
         Turn(E::ENDOFPLAYERTURN),
         5,
         {}},
        {"empower: the player's turn start",
         T::EMPOWER,
         true,
         2,
         Turn(E::STARTOFPLAYERTURN),
         2,
         {"Player BUFFDEBUFF POWER 2"}},
        {"empower: an enemy's turn end",
         T::EMPOWER,
         false,
         2,
         Turn(E::ENDOFENEMYTURN),
         2,
         {"Enemy BUFFDEBUFF POWER 2"}},
        {"empower: not an enemy at the player's turn start",
         T::EMPOWER,
         false,
         2,
         Turn(E::STARTOFPLAYERTURN),
         2,
         {}},
        {"enrage: a hit the armour stopped",
         T::ENRAGE,
         false,
         3,
         OwnersEvent(E::DIRECTDAMAGETAKEN, 0),
         3,
         {"Enemy BUFFDEBUFF POWER 3"}},
        {"grudge: a hit that takes health",
         T::GRUDGE,
         false,
         1,
         OwnersEvent(E::DIRECTHPDAMAGETAKEN, 4),
         1,
         {"Enemy BUFFDEBUFF POWER 1"}},
        {"grudge: not a hit the armour stopped",
         T::GRUDGE,
         false,
         1,
         OwnersEvent(E::DIRECTDAMAGETAKEN, 0),
         1,
         {}},
        {"hard shell: nothing on the player",
         T::HARDSHELL,
         true,
         4,
         OwnersEvent(E::DIRECTHPDAMAGETAKEN, 3),
         4,
         {}},
        {"hard shell: a hit spends a stack",
         T::HARDSHELL,
         false,
         4,
         OwnersEvent(E::DIRECTHPDAMAGETAKEN, 3),
         3,
         {}},
        {"infect: its enemy dies",
         T::INFECT,
         false,
         2,
         OwnersEvent(E::ONENEMYDEATH),
         2,
         {"SELF BUFFDEBUFF EXPOSED 2"}},
        {"infect: nothing on the player", T::INFECT, true, 2, OwnersEvent(E::ONENEMYDEATH), 2, {}},
        {"precaution: the player plays a passive card",
         T::PRECAUTION,
         false,
         5,
         [](EnemyAbilities& f, Character&) {
             // The data names who played the card. Precaution on an enemy answers because that is
             // the player, on the other side.
             EnemyAbilities::Post(EnemyAbilities::Plain(E::ONPASSIVECARDUSE), f.player);
         },
         5,
         {"Enemy BUFFDEBUFF REJUVENATION 5"}},
        {"precaution: its own side plays it",
         T::PRECAUTION,
         false,
         5,
         [](EnemyAbilities&, Character& owner) {
             // Same event, but the holder itself is named as the one who played the card, so
             // nothing may be queued.
             EnemyAbilities::Post(EnemyAbilities::Plain(E::ONPASSIVECARDUSE), &owner);
         },
         5,
         {}},
        {"precaution: nobody named", T::PRECAUTION, false, 5, Turn(E::ONPASSIVECARDUSE), 5, {}},
        {"precaution: the player's own card on the player",
         T::PRECAUTION,
         true,
         5,
         [](EnemyAbilities& f, Character&) {
             // Holder and card player are both the player here. The card being the player's is not
             // enough: it has to come from the side opposite the holder.
             EnemyAbilities::Post(EnemyAbilities::Plain(E::ONPASSIVECARDUSE), f.player);
         },
         5,
         {}},
        {"readiness: the player's turn start, once",
         T::READINESS,
         true,
         6,
         Turn(E::STARTOFPLAYERTURN),
         6,
         {"Player ARMOR 6 +remove"}},
        {"readiness: an enemy's own turn start",
         T::READINESS,
         false,
         6,
         Turn(E::STARTOFENEMYTURN),
         6,
         {"Enemy ARMOR 6 +remove"}},
        {"readiness: not an enemy at the player's turn start",
         T::READINESS,
         false,
         6,
         Turn(E::STARTOFPLAYERTURN),
         6,
         {}},
        {"rejuvenation: the player's turn end",
         T::REJUVENATION,
         true,
         4,
         Turn(E::ENDOFPLAYERTURN),
         4,
         {"Player HEAL 4"}},
        {"rejuvenation: an enemy's turn end",
         T::REJUVENATION,
         false,
         4,
         Turn(E::ENDOFENEMYTURN),
         4,
         {"Enemy HEAL 4"}},
        {"rejuvenation: not an enemy at the player's turn end",
         T::REJUVENATION,
         false,
         4,
         Turn(E::ENDOFPLAYERTURN),
         4,
         {}},
        {"vampiric: heals by the health its hit took, not by X",
         T::VAMPIRIC,
         false,
         0,
         OwnersEvent(E::DIRECTHPDAMAGEGIVEN, 7),
         0,
         {"Enemy HEAL 7"}},
        {"vibranium: the player's turn start",
         T::VIBRANIUM,
         true,
         5,
         Turn(E::STARTOFPLAYERTURN),
         5,
         {"Player BUFFDEBUFF CAUTION 5"}},
        {"vibranium: an enemy's turn end",
         T::VIBRANIUM,
         false,
         5,
         Turn(E::ENDOFENEMYTURN),
         5,
         {"Enemy BUFFDEBUFF CAUTION 5"}},
        {"explode: a turn start before the last", T::EXPLODE, false, 3, Turn(E::STARTOFENEMYTURN), 2, {}},
        {"explode: the last turn start",
         T::EXPLODE,
         false,
         1,
         Turn(E::STARTOFENEMYTURN),
         0,
         {"Enemy DAMAGE 9999 (behind the group, no callback)", "Player DAMAGE 100 +remove"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An enemy row gets a new enemy under the same name, so health or stacks from earlier rows
        // cannot affect it. The player is shared by all the rows.
        Character* owner = c.onPlayer ? player : MakeEnemy<Mortal>("Enemy");
        CharacterBuffDebuff* status = Give(owner, c.type, c.stacks);
        ASSERT_NE(status, nullptr);
        // Checks the starting point: the frame inside Give must not have spent a stack, or the
        // count after the trigger would prove nothing.
        ASSERT_EQ(status->X, c.stacks);
        c.trigger(*this, *owner);
        // Reading the status is valid even in the last Explode row, where it reaches 0. Its
        // removal is part of a queued record, and the recorder does not carry that out.
        EXPECT_EQ(status->X, c.stacksAfter);
        EXPECT_EQ(Queued(status), c.queued);
        // Without this, statuses from earlier rows would go on listening. The player's Caution
        // from the first row, for example, would also answer the turn end in the Rejuvenation row
        // and add an ARMOR line.
        owner->RemoveBuffDebuff(status);
        RunFrame();
    }
}

TEST_F(EnemyAbilities, EnrageKeepsItsTurnsPowerThroughTheEnemyTurnAndDropsItAtItsEnd) {
    auto* enrage = static_cast<Enrage*>(Give(enemy, T::ENRAGE, 3));
    // One hit of 0 and three of 5. Enrage counts hits and not damage, so four hits at 3 stacks
    // give 12, queued as four separate gains of 3.
    for (int hit = 0; hit < 4; ++hit)
        Post(Of(E::DIRECTDAMAGETAKEN, enemy), hit == 0 ? 0 : 5);
    EXPECT_EQ(enrage->powerGained, 12);
    EXPECT_EQ(Queued(enrage), std::vector<std::string>(4, "Enemy BUFFDEBUFF POWER 3"));

    queue->records.clear();
    // Neither of these two events may touch the gain. An enemy's Enrage drops its Power at the end
    // of its own side's turn, and the whole 12 then goes in a single record.
    Post(Plain(E::ENDOFPLAYERTURN));
    Post(Plain(E::STARTOFENEMYTURN));
    EXPECT_TRUE(queue->records.empty());
    Post(Plain(E::ENDOFENEMYTURN));
    EXPECT_EQ(Queued(enrage), std::vector<std::string>{"Enemy BUFFDEBUFF POWER -12"});
    EXPECT_EQ(enrage->powerGained, 0);

    // A turn without hits still queues its (empty) drop.
    queue->records.clear();
    Post(Plain(E::ENDOFENEMYTURN));
    EXPECT_EQ(Queued(enrage), std::vector<std::string>{"Enemy BUFFDEBUFF POWER 0"});
}

TEST_F(EnemyAbilities, APlayersEnrageDropsItsPowerAtThePlayersTurnEnd) {
    auto* enrage = static_cast<Enrage*>(Give(player, T::ENRAGE, 2));
    Post(Of(E::DIRECTDAMAGETAKEN, player), 3);
    // The other side's turn end must leave the tally alone. If it reset powerGained here, the drop
    // below would read 0 instead of -2.
    Post(Plain(E::ENDOFENEMYTURN));
    queue->records.clear();
    Post(Plain(E::ENDOFPLAYERTURN));
    EXPECT_EQ(Queued(enrage), std::vector<std::string>{"Player BUFFDEBUFF POWER -2"});
}

TEST_F(EnemyAbilities, ThePangolinsFourthHitInOneTurnBreaksTheShellAndInterruptsIt) {
    ShelledMortal* pangolin = MakeEnemy<ShelledMortal>("Pangolin");
    auto* shell = static_cast<HardShell*>(Give(pangolin, T::HARDSHELL, 4));
    // maxX keeps the stacks the shell was given, which is the value X returns to when the enemy
    // turn ends.
    EXPECT_EQ(shell->maxX, 4);
    EXPECT_EQ(shell->pangolin.get(), pangolin);

    // Three hits, then the enemy turn ends: the shell is whole again.
    for (int hit = 0; hit < 3; ++hit)
        Post(Of(E::DIRECTHPDAMAGETAKEN, pangolin), 2);
    // Three of the four stacks are spent, and the refill below brings X from 1 back to 4.
    EXPECT_EQ(shell->X, 1);
    Post(Plain(E::ENDOFENEMYTURN));
    EXPECT_EQ(shell->X, 4);
    EXPECT_EQ(pangolin->interruptions, 0);

    // Because of the refill it takes four more hits, 4 to 3 to 2 to 1 to 0. Had the earlier three
    // still counted, the first hit of this loop would have broken the shell.
    for (int hit = 0; hit < 4; ++hit)
        Post(Of(E::DIRECTHPDAMAGETAKEN, pangolin), 2);
    EXPECT_EQ(pangolin->interruptions, 1);
    EXPECT_EQ(pangolin->GetBuffDebuffFromType(T::HARDSHELL), nullptr);
}

TEST_F(EnemyAbilities, ABrokenShellInterruptsOnlyALivingPangolin) {
    struct ShellCase {
        const char* what;
        bool pangolin;
        int healthAtTheBreak;
        int interruptions;
    };
    for (const ShellCase& c :
         {ShellCase{"a living pangolin", true, 10, 1}, ShellCase{"a dead pangolin", true, 0, 0},
          ShellCase{"another kind", false, 10, 0}}) {
        SCOPED_TRACE(c.what);
        Mortal* owner = c.pangolin ? MakeEnemy<ShelledMortal>("Pangolin") : MakeEnemy<Mortal>("Other");
        auto* shell = static_cast<HardShell*>(Give(owner, T::HARDSHELL, 1));
        // The shell holds a reference to its owner only if the owner is of the kind it can
        // interrupt; for the plain Mortal it stays null.
        EXPECT_EQ(shell->pangolin.get(), c.pangolin ? owner : nullptr);
        // Lowered after Give, so the shell is set up on a healthy owner and meets the low health
        // only when it breaks. isDead is left alone: health of 0 is enough to hold back the
        // interruption.
        owner->currentHealth = c.healthAtTheBreak;
        Post(Of(E::DIRECTHPDAMAGETAKEN, owner), 2);
        EXPECT_EQ(owner->GetBuffDebuffFromType(T::HARDSHELL), nullptr);
        // Only a ShelledMortal has the counter, so the cast is valid in those cases alone. For the
        // other kind, the check is that the shell comes off without trouble.
        if (c.pangolin) EXPECT_EQ(static_cast<ShelledMortal*>(owner)->interruptions, c.interruptions);
    }
}

TEST_F(EnemyAbilities, PickpocketStealsNoMoreThanThePlayerHas) {
    struct GoldCase {
        int playerGold;
        int stacks;
        int playerAfter;
        int thiefAfter;
    };
    // The theft is the smaller of the stacks and the player's gold: with 10 stacks, 6 gold gives
    // up 6, 25 gives up 10 and keeps 15, and 0 gives up nothing.
    for (const GoldCase& c : {GoldCase{6, 10, 0, 6}, GoldCase{25, 10, 15, 10}, GoldCase{0, 10, 0, 0}}) {
        SCOPED_TRACE(c.playerGold);
        // A new thief for each case starts with no gold. The earlier ones keep their status but
        // stay quiet, since the hit is posted under the new thief's id.
        Mortal* mugger = MakeEnemy<Mortal>("Mugger");
        CharacterBuffDebuff* pickpocket = Give(mugger, T::PICKPOCKET, c.stacks);
        player->goldAmount = c.playerGold;
        Post(Of(E::DIRECTDAMAGEGIVEN, mugger), 0);  // also a hit the armour stopped
        EXPECT_EQ(player->goldAmount, c.playerAfter);
        EXPECT_EQ(mugger->goldAmount, c.thiefAfter);
        // One coin sound for each hit, even in the case where there was no gold to take.
        EXPECT_EQ(sound->played, std::vector<std::string>{std::string(Sound::COIN)});
        EXPECT_EQ(pickpocket->X, c.stacks);
        // The gold changes hands inside the event itself. Nothing is queued and no stack is spent.
        EXPECT_TRUE(queue->records.empty());
    }
}

TEST_F(EnemyAbilities, APlayersPickpocketStealsNothing) {
    Give(player, T::PICKPOCKET, 10);
    // Both start with 20 so that a theft in either direction would show.
    enemy->goldAmount = player->goldAmount = 20;
    Post(Of(E::DIRECTDAMAGEGIVEN, player), 5);
    EXPECT_EQ(player->goldAmount, 20);
    EXPECT_EQ(enemy->goldAmount, 20);
}

TEST_F(EnemyAbilities, ExplodeGoesOffAtTheTenthEnemyTurnStartAfterItWasApplied) {
    CharacterBuffDebuff* explode = Give(enemy, T::EXPLODE, 10);
    // Nine turn starts take the count from 10 to 1 with nothing queued. The tenth takes it to 0
    // and queues the two damage records.
    for (int turn = 1; turn < 10; ++turn)
        Post(Plain(E::STARTOFENEMYTURN));
    EXPECT_TRUE(queue->records.empty());
    EXPECT_EQ(explode->X, 1);
    Post(Plain(E::STARTOFENEMYTURN));
    EXPECT_EQ(queue->records.size(), 2u);
}

TEST_F(EnemyAbilities, ExplodeOnADeadOwnerStillBlastsThePlayer) {
    CharacterBuffDebuff* explode = Give(enemy, T::EXPLODE, 1);
    enemy->currentHealth = 0;
    // Both signs of death are set, health and flag, and still the blast must be queued.
    enemy->isDead = true;
    Post(Plain(E::STARTOFENEMYTURN));
    // The lines stand in the order they were queued. The 9999 for the owner waits behind the
    // group, while the 100 for the player goes to the head and carries the removal of the status.
    EXPECT_EQ(Queued(explode), (std::vector<std::string>{"Enemy DAMAGE 9999 (behind the group, no callback)",
                                                         "Player DAMAGE 100 +remove"}));
}

TEST_F(EnemyAbilities, MinionsDieWithDamageZeroWhenTheirSummonerDies) {
    Mortal* summoner = MakeEnemy<Mortal>("Summoner");
    Mortal* stranger = MakeEnemy<Mortal>("Stranger");
    std::vector<Mortal*> minions;
    for (const char* name : {"Minion A", "Minion B"}) {
        Mortal* minion = MakeEnemy<Mortal>(name);
        // summonerId is the only link between the two. It is set before the status is applied and
        // has its first run.
        minion->summonerId = summoner->id;
        Give(minion, T::MINION, 0);
        minions.push_back(minion);
    }
    // A death under another id must leave the minions alone, even though the same kind of event is
    // posted.
    Post(Of(E::ONENEMYDEATH, stranger), stranger);
    for (const Mortal* minion : minions)
        EXPECT_TRUE(minion->deaths.empty());
    Post(Of(E::ONENEMYDEATH, summoner), summoner);
    // Comparing the whole list checks two things at once: each minion died exactly once, and the
    // damage passed was 0.
    for (const Mortal* minion : minions)
        EXPECT_EQ(minion->deaths, std::vector<float>{0});
    // The minions die straight from the event, with no damage record in the queue.
    EXPECT_TRUE(queue->records.empty());
}

TEST_F(EnemyAbilities, TheStanceSwitchesTheTurtleWhenItsCountRunsOut) {
    ShelledMortal* turtle = MakeEnemy<ShelledMortal>("Turtle");
    auto* stance = static_cast<SwitchStance*>(Give(turtle, T::SWITCHSTANCE, 45));
    EXPECT_EQ(stance->dragonTurtle.get(), turtle);
    // The count is lowered first by a message with the method's name and then by a direct call;
    // both must reach DecreaseX. 45 less 30 leaves 15, so the stance holds.
    stance->gameObject().SendMessage(SwitchStance::DECREASE_X, 30);
    EXPECT_EQ(stance->X, 15);
    EXPECT_EQ(turtle->defenseSwitches, 0);
    // 20 is more than the 15 left. The count stops at 0 instead of going to -5, the turtle
    // switches once and the status comes off.
    stance->DecreaseX(20);
    EXPECT_EQ(stance->X, 0);
    EXPECT_EQ(turtle->defenseSwitches, 1);
    EXPECT_EQ(turtle->GetBuffDebuffFromType(T::SWITCHSTANCE), nullptr);
}

TEST_F(EnemyAbilities, AStanceWornOutBeforeItsFirstRunStillFindsItsTurtle) {
    ShelledMortal* turtle = MakeEnemy<ShelledMortal>("Turtle");
    // Applied directly and not through Give, so no frame passes before the count runs out. The
    // stance must then find its owner without having had its first run.
    turtle->ApplyBuffDebuff(T::SWITCHSTANCE, 45);
    auto* stance = static_cast<SwitchStance*>(turtle->GetBuffDebuffFromType(T::SWITCHSTANCE));
    stance->DecreaseX(45);
    EXPECT_EQ(turtle->defenseSwitches, 1);
}

}  // namespace
}  // namespace mb::test
