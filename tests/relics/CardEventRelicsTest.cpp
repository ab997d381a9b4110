// The relics that answer card, damage, death and status events, one table row per case: the
// counter the relic starts with, the events posted on the bus, the counter after them and what
// it asked the queue for. The queue only records here; the fight tests resolve it.
#include <gtest/gtest.h>

#include "FlashingPlayer.hpp"
#include "RecordingSound.hpp"
#include "Seams.hpp"
#include "StubFight.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BareEngine.hpp"
#include "combat/BoardManager.hpp"
#include "combat/Character.hpp"
#include "combat/CurseType.hpp"
#include "combat/EffectQueue.hpp"
#include "combat/PlayerManager.hpp"
#include "core/FightView.hpp"
#include "core/ObserverManager.hpp"
#include "core/RandomManager.hpp"
#include "core/Sound.hpp"
#include "engine/Paths.hpp"
#include "engine/Resources.hpp"
#include "engine/Runtime.hpp"
#include "relics/CardEventRelics.hpp"
#include "relics/Curse.hpp"
#include "relics/Relic.hpp"
#include "relics/RelicKinds.hpp"
#include "statuses/CharacterBuffDebuff.hpp"
#include "statuses/StatusTemplates.hpp"

namespace mb::test {
namespace {

using R = RelicType;
using E = ObserverManager::EventType;
using T = BuffDebuffType;

// Keeps every record and named effect, each as one line per effect.
class LineQueue final : public EffectQueue {
public:
    // Gain points this at the relic under test. The recorder compares it with the callback object,
    // so a record handed in on behalf of another component shows up in its line.
    const Relic* relic = nullptr;
    // Calls append here and nothing in the recorder empties it, so a test clears the list before
    // the part it wants to check.
    std::vector<std::string> lines;

    // Turns each effect into words in a fixed order: target type, target's object name if one was
    // passed, effect type, status type, amount, then any oddities. Chain whip gives "PICKEDTARGET
    // Enemy BUFFDEBUFF CRIPPLED 1". It only writes text and never calls the callback, so nothing
    // that depends on the callback happens in these tests.
    void ResolveEffects(const std::vector<std::shared_ptr<CardEffect>>& effects, Character* target,
                        engine::Component*, bool addFirst, engine::Component* callbackObject,
                        const std::string& callbackMethodName, bool removeBuffDebuff,
                        bool newGroup) override {
        // One call with three effects leaves the same lines as three calls with one effect, so the
        // expected lists say nothing about grouping.
        for (const auto& e : effects) {
            std::string line = std::string(CardEffect::targetTypeNames.MemberName(e->targetType));
            // The name appears only for a non-null target. An expected "RANDOM DAMAGE 3" therefore
            // also checks that the relic passed no target of its own.
            if (target != nullptr) line += " " + target->gameObject().name;
            line += " " + std::string(CardEffect::effectTypeNames.MemberName(e->effectType));
            if (e->effectType == CardEffect::EffectType::BUFFDEBUFF)
                line += " " + std::string(buffDebuffTypeNames.MemberName(e->buffDebuffType));
            // A draw is described by its repeat count, not its value, and "x1" is written out even
            // for a single card. An energy cost of -1 adds nothing to the line; another cost is
            // marked.
            if (e->effectType == CardEffect::EffectType::DRAWCARD)
                line += " x" + std::to_string(e->repeatAmount) +
                        (e->cardDrawEnergyCost == -1 ? "" : " (cost set)");
            else
                line += " " + e->value + (e->repeatAmount == 1 ? "" : " x" + std::to_string(e->repeatAmount));
            // "Proc" is the usual callback and stays unwritten. Book of prayers names "Empty"
            // instead, and its row expects to see that.
            if (callbackMethodName != "Proc") line += " (calls " + callbackMethodName + ")";
            // One marker covers four arguments: a line without it was added first, with the tested
            // relic as callback object, without the status removal flag and without a new group.
            // When the marker turns up in a failure, any of the four may be the cause.
            if (!addFirst || callbackObject != relic || removeBuffDebuff || newGroup)
                line += " (not at the head)";
            lines.push_back(line);
        }
    }
    // Custom effects carry only a name, so the line can show no amounts. The last flag is left out
    // of the record.
    void ResolveCustomEffect(const std::string& name, engine::Component* callbackObject,
                             const std::string& callbackMethodName, bool) override {
        // "(odd)" stands for a wrong callback object or a method other than "Proc". The plain
        // "custom Coal" in a row therefore checks both.
        lines.push_back("custom " + name +
                        (callbackObject == relic && callbackMethodName == "Proc" ? "" : " (odd)"));
    }
};

// The members are public because the table's steps are free functions and lambdas outside the
// class that work on the fixture they are handed.
class CardEventRelics : public ::testing::Test {
public:
    void SetUp() override {
        // The engine is started before the first object is created, and the recording doubles are
        // installed before the managers and characters exist, so whatever those ask for during
        // set-up already reaches the doubles.
        StartBareEngine();
        engine::Resources::UnloadAll();
        engine::Paths::SetContentDir(MARROWBECK_CONTENT_DIR);
        StatusTemplates::Clear();
        ResetSeams();
        EffectQueue::Install(queue);
        Sound::Install(sound);
        FightView::Install(fight);
        engine::GameObject* managers = engine::GameObject::Create("Managers");
        // The singletons are assigned by hand here.
        RandomManager::instance = engine::Ref<RandomManager>(managers->AddComponent<RandomManager>());
        board = managers->AddComponent<BoardManager>();
        BoardManager::instance = engine::Ref<BoardManager>(board);
        player = &MakeFlashingPlayer();
        // With 50 as the maximum, half health is exactly 25. The cross rows use 25, which counts
        // as half, and 26, which does not.
        player->baseMaxHealth = player->currentHealth = 50;
        player->relicContainer = engine::GameObject::Create("Relics");
        player->Initialize(false);
        enemy = engine::GameObject::Create("Enemy")->AddComponent<Character>();
        enemy->baseMaxHealth = enemy->currentHealth = 50;
        enemy->Initialize(false);
        // The stub fight has its own enemy list, separate from the engine's objects, so the enemy
        // must be entered in it by hand.
        fight->enemies.emplace_back(enemy);
        Relic::InitializeDictionary();
    }
    void TearDown() override {
        // The static reference would otherwise outlast the board it points to, so it is dropped
        // before the engine stops.
        BoardManager::instance = nullptr;
        ResetSeams();
        Relic::relicDictionary.clear();
        StatusTemplates::Clear();
        StopBareEngine();
        engine::Resources::UnloadAll();
    }

    // The relic as gained with `X` (-1 fresh), after its first run so that it hears its events.
    Relic& Gain(R type, int X) {
        // The new relic is taken from the end of the player's list, which holds only if gaining
        // appends.
        player->GainRelic(type, X);
        Relic& relic = *player->relics.back();
        RunFrame();
        queue->relic = &relic;
        // Whatever the gain itself or the first frame queued is discarded, so the lines that
        // follow belong to the events of the test.
        queue->lines.clear();
        return relic;
    }
    // The key holds the event type alone. PostAbout adds a character's id, which makes it a
    // different key: a relic that listens for one form is not reached by the other.
    static void Post(E event, const engine::Value& data = {}) {
        ObserverManager::GetInstance().PostMessage(ObserverManager::Key(event), data);
    }
    // The id in the key says whom the event concerns. The rapier row for an enemy's hit relies on
    // it: same event, other id, and the counter stays at 2.
    static void PostAbout(E event, const Character* about, const engine::Value& data = {}) {
        ObserverManager::GetInstance().PostMessage(ObserverManager::Key(event, about->id), data);
    }
    static void RunFrame() { engine::Runtime::Get().Frame(1.0f / 60); }

    // The fixture keeps its own share of each double, so tests can read and change the very object
    // that was installed.
    std::shared_ptr<LineQueue> queue = std::make_shared<LineQueue>();
    std::shared_ptr<RecordingSound> sound = std::make_shared<RecordingSound>();
    std::shared_ptr<StubFight> fight = std::make_shared<StubFight>();
    BoardManager* board = nullptr;
    PlayerManager* player = nullptr;
    Character* enemy = nullptr;
};

using Fixture = CardEventRelics;
using Step = std::function<void(Fixture&)>;

// Only the event is captured. Posting waits until the table loop runs the step, so building the
// table sends nothing.
Step On(E event) {
    return [event](Fixture&) { Fixture::Post(event); };
}
// The player is looked up through the fixture when the step runs, and its id goes into the key.
Step OnPlayer(E event) {
    return [event](Fixture& f) { Fixture::PostAbout(event, f.player); };
}
Step OnEnemy(E event) {
    return [event](Fixture& f) { Fixture::PostAbout(event, f.enemy); };
}
// Here the enemy travels as the message's data under the plain key, unlike OnEnemy, where it is
// part of the key and the data is empty.
Step WithEnemy(E event) {
    return [event](Fixture& f) { Fixture::Post(event, f.enemy); };
}
// The cast makes the data a Character pointer, the same type that WithEnemy sends.
Step WithPlayer(E event) {
    return [event](Fixture& f) { Fixture::Post(event, static_cast<Character*>(f.player)); };
}

// A row is filled in member order, and the flash flag comes last with a default so that rows whose
// relic goes through the queue can leave it out.
struct Case {
    const char* what;
    R type;
    int X;  // as restored; -1 a fresh gain
    Step setUp;
    std::vector<Step> events;
    int XAfter;
    std::vector<std::string> queued;
    bool flashedAtOnce = false;
};

// Rows without preparation need a real function, because the loop calls setUp unchecked and an
// empty std::function throws when called.
const Step kNothing = [](Fixture&) {};

// All rows share one engine, player and enemy, so each must leave them as it found them. The end
// of the loop does that.
TEST_F(CardEventRelics, EachKindAnswersItsEventsWithItsCounterAndRecords) {
    const Step attack = On(E::ONATTACKCARDUSE);
    const Step ability = On(E::ONABILITYCARDPLAYED);
    const Step passive = On(E::ONPASSIVECARDUSE);
    // Counting relics get a row on either side of their limit: katana goes from 2 to 3 with
    // nothing queued, then from 3 to 0 with its record. Vitamins needs all three types within one
    // turn. In its second row the first three events complete the set; after the turn start,
    // attack and ability are forgotten at the next one, so the last passive completes nothing and
    // one record remains.
    const std::vector<Case> cases = {
        {"mirror counts an attack", R::MIRROR, 3, kNothing, {attack}, 4, {}},
        {"kama counts abilities", R::KAMA, 2, kNothing, {ability}, 3, {}},
        {"kama's fourth ability", R::KAMA, 3, kNothing, {ability}, 0, {"SELF BUFFDEBUFF TOUGHNESS 1"}},
        {"kama restarts at the enemy turn", R::KAMA, 3, kNothing, {On(E::STARTOFENEMYTURN), ability}, 1, {}},
        {"kama restarts at the fight end", R::KAMA, 3, kNothing, {On(E::ENDOFCOMBAT)}, 0, {}},
        {"bloodstone on a death",
         R::BLOODSTONE,
         -1,
         kNothing,
         {WithEnemy(E::ONENEMYDEATH)},
         0,
         {"SELF GAINENERGY 1", "SELF DRAWCARD x1", "SELF HEAL 1"}},
        {"rapier's second hit", R::RAPIER, 1, kNothing, {OnPlayer(E::DIRECTDAMAGEGIVEN)}, 2, {}},
        {"rapier's third hit", R::RAPIER, 2, kNothing, {OnPlayer(E::DIRECTDAMAGEGIVEN)}, 0, {"SELF ARMOR 3"}},
        {"rapier ignores an enemy's hits", R::RAPIER, 2, kNothing, {OnEnemy(E::DIRECTDAMAGEGIVEN)}, 2, {}},
        {"rapier restarts after the draw", R::RAPIER, 2, kNothing, {On(E::PLAYERTURNPROCS)}, 0, {}},
        {"cogwheel",
         R::COGWHEEL,
         -1,
         kNothing,
         {attack, attack},
         0,
         {"SELF BUFFDEBUFF READINESS 2", "SELF BUFFDEBUFF READINESS 2"}},
        {"katana's third attack", R::KATANA, 2, kNothing, {attack}, 3, {}},
        {"katana's fourth attack", R::KATANA, 3, kNothing, {attack}, 0, {"SELF BUFFDEBUFF POWER 1"}},
        {"katana restarts at the turn start",
         R::KATANA,
         3,
         kNothing,
         {On(E::STARTOFPLAYERTURN), attack},
         1,
         {}},
        {"shredder", R::SHREDDER, -1, kNothing, {On(E::ONCARDDEPLETED)}, 0, {"RANDOM DAMAGE 3"}},
        {"coal", R::COAL, -1, kNothing, {On(E::ONCARDDEPLETED)}, 0, {"custom Coal"}},
        {"sansetsukon's fifth attack", R::SANSETSUKON, 4, kNothing, {attack}, 0, {"SELF GAINENERGY 1"}},
        {"sansetsukon keeps counting over turns and fights",
         R::SANSETSUKON,
         2,
         kNothing,
         {On(E::STARTOFPLAYERTURN), On(E::ENDOFCOMBAT), attack},
         3,
         {}},
        {"fidget spinner on the last card",
         R::FIDGETSPINNER,
         -1,
         [](Fixture& f) { f.fight->handSize = 1; },
         {On(E::ONCARDUSE)},
         0,
         {"SELF DRAWCARD x2"}},
        {"fidget spinner with a card still held",
         R::FIDGETSPINNER,
         -1,
         [](Fixture& f) { f.fight->handSize = 2; },
         {On(E::ONCARDUSE)},
         0,
         {}},
        {"vitamins once all three types were played",
         R::VITAMINS,
         -1,
         kNothing,
         {attack, passive, attack, ability, passive},
         0,
         {"custom Vitamins"}},
        {"vitamins once a turn",
         R::VITAMINS,
         -1,
         kNothing,
         {attack, passive, ability, On(E::STARTOFPLAYERTURN), attack, ability, On(E::STARTOFPLAYERTURN),
          passive},
         0,
         {"custom Vitamins"}},
        {"tinfoil hat on lost health",
         R::TINFOILHAT,
         -1,
         kNothing,
         {OnPlayer(E::HPDAMAGETAKEN)},
         0,
         {"SELF DRAWCARD x1"}},
        {"tinfoil hat outside a fight",
         R::TINFOILHAT,
         -1,
         [](Fixture& f) { f.fight->exists = false; },
         {OnPlayer(E::HPDAMAGETAKEN)},
         0,
         {}},
        {"tinfoil hat ignores enemies", R::TINFOILHAT, -1, kNothing, {OnEnemy(E::HPDAMAGETAKEN)}, 0, {}},
        {"ritual candle without a curse", R::RITUALCANDLE, -1, kNothing, {On(E::ONCARDDEPLETED)}, 0, {}},
        {"ritual candle with a curse",
         R::RITUALCANDLE,
         -1,
         [](Fixture& f) { f.player->GainCurse(CurseType::STINGY, 1); },
         {On(E::ONCARDDEPLETED)},
         0,
         {"SELF DAMAGE 1", "SELF DRAWCARD x1"}},
        {"dark orb",
         R::DARKORB,
         -1,
         [](Fixture& f) { f.board->debuffTypeList = {T::FRAGILE}; },
         {On(E::ONDEMONICPROC)},
         0,
         {"AOE BUFFDEBUFF FRAGILE 1"}},
        {"dark orb's power lowers",
         R::DARKORB,
         -1,
         [](Fixture& f) { f.board->debuffTypeList = {T::POWER}; },
         {On(E::ONDEMONICPROC)},
         0,
         {"AOE BUFFDEBUFF POWER -1"}},
        {"goat horn", R::GOATHORN, -1, kNothing, {On(E::ONDEMONICPROC)}, 0, {"RANDOM BUFFDEBUFF DISEASE 3"}},
        {"patogen passes the disease on",
         R::PATOGEN,
         -1,
         [](Fixture& f) { f.enemy->ApplyBuffDebuff(T::DISEASE, 4); },
         {WithEnemy(E::ONENEMYDEATH)},
         0,
         {"RANDOM BUFFDEBUFF DISEASE 4"}},
        {"patogen without a disease", R::PATOGEN, -1, kNothing, {WithEnemy(E::ONENEMYDEATH)}, 0, {}},
        {"chain whip on a hit enemy",
         R::CHAINWHIP,
         -1,
         kNothing,
         {WithEnemy(E::DIRECTDAMAGETAKEN)},
         0,
         {"PICKEDTARGET Enemy BUFFDEBUFF CRIPPLED 1"}},
        {"chain whip ignores the player",
         R::CHAINWHIP,
         -1,
         kNothing,
         {WithPlayer(E::DIRECTDAMAGETAKEN)},
         0,
         {}},
        {"black cat every second card",
         R::BLACKCAT,
         1,
         kNothing,
         {On(E::ONCARDUSE), On(E::ONCARDUSE)},
         1,
         {"SELF BUFFDEBUFF DEMONIC 1"}},
        {"book of prayers at the turn end",
         R::BOOKOFPRAYERS,
         -1,
         kNothing,
         {On(E::ONCARDDISCARD)},
         0,
         {"SELF BUFFDEBUFF SACRIFICE 2 (calls Empty)"}},
        {"book of prayers in the player's turn",
         R::BOOKOFPRAYERS,
         -1,
         [](Fixture& f) { f.fight->playerTurn = true; },
         {On(E::ONCARDDISCARD)},
         0,
         {}},
        {"cross at half health",
         R::CROSS,
         -1,
         [](Fixture& f) { f.player->currentHealth = 25; },
         {OnPlayer(E::DIRECTDAMAGETAKEN)},
         0,
         {"SELF BUFFDEBUFF HOLYPOWER 1"}},
        {"cross above half health",
         R::CROSS,
         -1,
         [](Fixture& f) { f.player->currentHealth = 26; },
         {OnPlayer(E::DIRECTDAMAGETAKEN)},
         0,
         {}},
        {"cross ignores hits on enemies",
         R::CROSS,
         -1,
         [](Fixture& f) { f.player->currentHealth = 10; },
         {OnEnemy(E::DIRECTDAMAGETAKEN)},
         0,
         {}},
        {"holy water heals the stacks",
         R::HOLYWATER,
         -1,
         [](Fixture& f) { f.player->ApplyBuffDebuff(T::HOLYPOWER, 3); },
         {OnPlayer(E::ONHOLYPOWERGAINED)},
         0,
         {"SELF HEAL 3"}},
        {"gabriel's pendant",
         R::GABRIELSPENDANT,
         -1,
         kNothing,
         {On(E::ONARCHANGELSBLESSINGGAINED)},
         0,
         {"SELF BUFFDEBUFF INVINCIBLE 1"}},
        {"book of creation while blessed",
         R::BOOKOFCREATION,
         -1,
         [](Fixture& f) { f.player->ApplyBuffDebuff(T::ARCHANGELSBLESSING, 1); },
         {OnPlayer(E::ONHEALGAINED)},
         0,
         {"SELF GAINENERGY 1"}},
        {"book of creation unblessed", R::BOOKOFCREATION, -1, kNothing, {OnPlayer(E::ONHEALGAINED)}, 0, {}},
        {"infinity gauntlet acts at once", R::INFINITYGAUNTLET, -1, kNothing, {passive}, 0, {}, true},
        {"soulstone acts at once",
         R::SOULSTONE,
         -1,
         kNothing,
         {WithEnemy(E::ONNONMINIONENEMYDEATH)},
         0,
         {},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh gain of -1 starts counting from zero, which is why the fresh rows that never
        // count end with 0.
        Relic& relic = Gain(c.type, c.X);
        ASSERT_TRUE(RelicKinds::Registry().IsRegistered(c.type));
        c.setUp(*this);
        // Preparation may itself queue something, such as gaining a curse or a status, and that
        // must not count as the relic's answer.
        queue->lines.clear();
        // No frame runs between the events, so the relic has to change its counter and queue its
        // records while the message is being posted.
        for (const Step& event : c.events)
            event(*this);
        EXPECT_EQ(relic.X, c.XAfter);
        EXPECT_EQ(queue->lines, c.queued);
        // The recorder never calls "Proc", so a queued relic shows no flash here. A flash at this
        // point means the relic acted by itself, as the infinity gauntlet and soulstone rows
        // expect.
        EXPECT_EQ(Flashes(relic.gameObject()).size(), c.flashedAtOnce ? 1u : 0u);

        // A clean slate for the next row.
        ObserverManager::GetInstance().RemoveObserver(&relic.gameObject());
        engine::Destroy(&relic.gameObject());
        player->relics.clear();
        // The curse objects are destroyed before the list is cleared, because the list is what
        // leads to them.
        for (const engine::Ref<Curse>& curse : player->curses)
            engine::Destroy(&curse->gameObject());
        player->curses.clear();
        // Removing a status shortens the list being read, so the front one is taken until none is
        // left. The cast gives both entries of the braced list the same type, which the loop
        // needs.
        for (Character* owner : {static_cast<Character*>(player), enemy})
            while (!owner->buffDebuffs.empty())
                owner->RemoveBuffDebuff(owner->buffDebuffs.front().get());
        // The cross rows lower the current health. The maximum is not put back: the soulstone row
        // raises it, and that row stands last.
        player->currentHealth = 50;
        *fight = StubFight();
        // Assigning a new StubFight resets the hand size, turn and existence flags inside the
        // installed object, but it also empties the enemy list.
        fight->enemies.emplace_back(enemy);
        // The dark orb rows put a single type in this list, so picking from it can have only one
        // outcome.
        board->debuffTypeList.clear();
        RunFrame();
    }
}

// A raised maximum brings the current health along, and the heal comes on top.
TEST_F(CardEventRelics, SoulstoneRaisesTheMaximumAndHeals) {
    // Starting below the maximum leaves room for the heal to show.
    player->currentHealth = 40;
    Gain(R::SOULSTONE, -1);
    Post(E::ONNONMINIONENEMYDEATH, enemy);
    EXPECT_EQ(player->baseMaxHealth, 51);
    // 40 rises to 41 with the maximum, then to 42 with the heal of 1.
    EXPECT_EQ(player->currentHealth, 42);
    EXPECT_EQ(sound->played.back(), Sound::PROC);
}

// The tenth attack card arms the board's second cast; the blink shows the ninth is counted.
TEST_F(CardEventRelics, MirrorBlinksAtNineAndArmsTheBoardAtTheTenthAttack) {
    // Starting at eight puts both thresholds within two posts: the ninth attack starts the blink,
    // the tenth arms the board.
    Relic& mirror = Gain(R::MIRROR, 8);
    EXPECT_FALSE(mirror.isBlinking);
    Post(E::ONATTACKCARDUSE);
    EXPECT_EQ(mirror.X, 9);
    EXPECT_TRUE(mirror.isBlinking);
    EXPECT_FALSE(board->mirrorUsed);
    Post(E::ONATTACKCARDUSE);
    // The counter stays at 0 because nothing here casts the card again. In a real fight the second
    // cast is itself an attack and would bring it to 1.
    EXPECT_EQ(mirror.X, 0);
    EXPECT_FALSE(mirror.isBlinking);
    EXPECT_TRUE(board->mirrorUsed);
}

// The doll arms on the count of two, one step before it wraps, so the flag is already set when the
// third multicast arrives.
TEST_F(CardEventRelics, VoodooDollArmsAfterTwoCopiesAndRestartsAfterTheThird) {
    Relic& doll = Gain(R::VOODOODOLL, -1);
    Post(E::ONMULTICAST);
    EXPECT_EQ(doll.X, 1);
    EXPECT_FALSE(player->voodooDollUsed);
    Post(E::ONMULTICAST);
    EXPECT_EQ(doll.X, 2);
    EXPECT_TRUE(doll.isBlinking);
    EXPECT_TRUE(player->voodooDollUsed);
    player->voodooDollUsed = false;  // the resolution spends it on the next multicast card
    Post(E::ONMULTICAST);
    EXPECT_EQ(doll.X, 0);
    EXPECT_FALSE(doll.isBlinking);
    // This shows that the third multicast does not arm the doll again. It can only show it because
    // the flag was cleared by hand beforehand.
    EXPECT_FALSE(player->voodooDollUsed);
}

// A restored counter puts the relic back in the state the gain-by-counting left it in.
TEST_F(CardEventRelics, ARestoredArmedCounterArmsAgain) {
    struct Row {
        R type;
        int X;
        bool armed;
    };
    // Each relic has its armed count and the one just below it, so restoring must tell 9 from 8
    // and 2 from 1.
    for (const Row row : {Row{R::MIRROR, 9, true}, Row{R::MIRROR, 8, false}, Row{R::VOODOODOLL, 2, true},
                          Row{R::VOODOODOLL, 1, false}}) {
        SCOPED_TRACE(std::string(relicTypeNames.MemberName(row.type)) + " " + std::to_string(row.X));
        // The flag lives on the player and outlasts the relic, so an earlier row could otherwise
        // make a later one look armed.
        player->voodooDollUsed = false;
        Relic& relic = Gain(row.type, row.X);
        EXPECT_EQ(relic.X, row.X);
        EXPECT_EQ(relic.isBlinking, row.armed);
        // Only the doll sets its flag when restored at the armed count. For the mirror, nine means
        // blinking, and the board's flag waits for the tenth attack, so the blink is its only
        // check.
        if (row.type == R::VOODOODOLL) EXPECT_EQ(player->voodooDollUsed, row.armed);
        engine::Destroy(&relic.gameObject());
        player->relics.clear();
        RunFrame();
    }
}

// Once a fight, on the first turn only, with the card's own records.
TEST_F(CardEventRelics, NecronomiconRepeatsTheFirstPassiveCardOfTheFirstTurnOnly) {
    // The same relic goes through all three fights below, so its once-a-fight state has to be
    // renewed by the events alone.
    Relic& book = Gain(R::NECRONOMICON, -1);
    auto card = std::make_shared<Card>();
    auto effect = std::make_shared<CardEffect>();
    effect->targetType = CardEffect::TargetType::SELF;
    effect->effectType = CardEffect::EffectType::ARMOR;
    effect->value = "4";
    card->effects = {effect};
    // The passive event is posted without data, so the board's last played card is where the relic
    // can find the effects to repeat.
    board->lastCardPlayed = card;
    // Plays one fight in shorthand: the combat start, all turn starts, then all passive cards.
    // With two turns the cards therefore fall in the second.
    auto fightWith = [&](int turns, int passives) {
        queue->lines.clear();
        Post(E::STARTOFCOMBAT);
        for (int i = 0; i < turns; ++i)
            Post(E::STARTOFPLAYERTURN);
        for (int i = 0; i < passives; ++i)
            Post(E::ONPASSIVECARDUSE);
        // The lines are returned as a copy, so clearing the queue for the next fight does not
        // touch a result already taken.
        return queue->lines;
    };
    // The second passive card of the same turn adds nothing: two cards, one record.
    EXPECT_EQ(fightWith(1, 2), std::vector<std::string>{"SELF ARMOR 4"});
    EXPECT_EQ(fightWith(2, 1), std::vector<std::string>{});
    // A new combat start makes the relic ready again, even though the fight before it passed
    // without a repeat.
    EXPECT_EQ(fightWith(1, 1), std::vector<std::string>{"SELF ARMOR 4"});
    // What the relic remembers within a fight is kept apart from the counter, which stays at 0
    // throughout.
    EXPECT_EQ(book.X, 0);
}

}  // namespace
}  // namespace mb::test
