/*
 * Exercises curses on a bare engine, from creation out of JSON templates to the effects they queue
 * when combat events are posted. The fixture points the content directory at test data, installs a
 * recording queue and makes a parent object for the curses. A typical test creates a curse, runs a
 * frame so that its handlers register, posts an event and reads what the queue recorded. The
 * content path, loaded resources, engine and installed queue are shared by the whole process, so
 * each test sets them up and tears them down again.
 */
#include "relics/Curse.hpp"

#include "Fixtures.hpp"
#include "FlashingPlayer.hpp"
#include "RecordingQueue.hpp"
#include "RecordingSound.hpp"
#include "Seams.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "BareEngine.hpp"
#include "combat/EffectQueue.hpp"
#include "core/LanguageManager.hpp"
#include "core/ObserverManager.hpp"
#include "core/Sound.hpp"
#include "engine/Paths.hpp"
#include "engine/Resources.hpp"
#include "engine/Runtime.hpp"
#include "engine/ui/Text.hpp"
#include "relics/LiveRelicCatalogue.hpp"

namespace mb {
namespace {

using Type = Curse::Type;
using Event = ObserverManager::EventType;

std::string FixtureRoot(const std::string& name) {
    return mb::test::FixturePath("relics/fixtures/" + name);
}

class CurseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Kept so that TearDown can put the path back; tests that run later in the same process
        // would otherwise load from the fixture directory.
        previousContent = engine::Paths::ContentDir();
        UseContent("run");
        test::StartBareEngine();
        EffectQueue::Install(queue);
        bar = engine::GameObject::Create("CurseBar");
    }
    void TearDown() override {
        test::ResetSeams();
        test::StopBareEngine();
        engine::Paths::SetContentDir(previousContent);
        engine::Resources::UnloadAll();
    }
    // Switches the content directory and unloads what was read from the former one, so that the
    // next template load reads the new files. A test may call it again halfway, as the one for
    // broken content does.
    static void UseContent(const std::string& name) {
        engine::Paths::SetContentDir(FixtureRoot(name));
        engine::Resources::UnloadAll();
    }
    static void Frame() { engine::Runtime::Get().Frame(1.0f / 60); }
    // Handlers run within the post itself: the tests read the queue straight afterwards, with no
    // frame between.
    static void Post(Event event) { ObserverManager::GetInstance().PostMessage(ObserverManager::Key(event)); }
    // A gained curse that has had its first run.
    engine::Ref<Curse> Gain(Type type, int X) {
        engine::Ref<Curse> curse = Curse::CreateCurse(type, bar, X);
        // Handlers register during this frame; an event posted before it would go unheard.
        Frame();
        return curse;
    }

    std::string previousContent;
    // The same object is handed to EffectQueue, so whatever a curse queues can be read here.
    std::shared_ptr<test::RecordingQueue> queue = std::make_shared<test::RecordingQueue>();
    engine::GameObject* bar = nullptr;
};

TEST_F(CurseTest, EachKindIsItsOwnClassFromItsTemplate) {
    for (size_t i = 0; i < curseTypeNames.size(); ++i) {
        // The cast relies on the enumerators counting up from 0 in the order of curseTypeNames.
        const auto type = static_cast<Type>(i);
        // A counter of -1 asks for the template's own value, which the check below expects to be
        // 0.
        const engine::Ref<Curse> curse = Curse::CreateCurse(type, bar, -1);
        EXPECT_EQ(curse->type, type);
        std::string upper(curse->TypeName());
        for (char& ch : upper)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        EXPECT_EQ(upper, curseTypeNames[i]) << "the class is the member name in mixed case";
        EXPECT_EQ(curse->X, 0);
        EXPECT_EQ(curse->gameObject().parent(), bar);
    }
    EXPECT_EQ(Curse::CreateCurse(Type::REALITY, bar, 2)->X, 2);
    EXPECT_EQ(Curse::CreateCurse(Type::REALITY, bar, 0)->X, 0);
}

TEST_F(CurseTest, TemplateOfAnotherKindIsAContentError) {
    UseContent("broken");
    try {
        // Caught by hand instead of with EXPECT_THROW because the message matters too: it must
        // name both the file and the field at fault.
        Curse::GetTemplate(Type::STONED);
        FAIL() << "a WEARY file was taken for STONED";
    } catch (const engine::ContentError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("STONED.json"), std::string::npos) << message;
        EXPECT_NE(message.find("'type'"), std::string::npos) << message;
    }
    EXPECT_THROW(Curse::GetTemplate(Type::FOOL), engine::ContentError);
}

TEST_F(CurseTest, RepeatedGainStacksOnlyTheCountingKinds) {
    // The expected X also tells the two groups apart. Each curse starts at 2 and is gained again
    // with 1, so a counting kind ends at 3 and the others stay at 2.
    const std::pair<Type, int> cases[] = {
        {Type::WEARY, 3},  {Type::REALITY, 3},  {Type::UNFORTUNATE, 3}, {Type::PHANTOM, 3},
        {Type::STINGY, 2}, {Type::NECROTIC, 2}, {Type::STONED, 2},      {Type::FOOL, 2},
    };
    for (const auto& [type, expected] : cases) {
        const engine::Ref<Curse> curse = Curse::CreateCurse(type, bar, 2);
        curse->Regain(1);
        EXPECT_EQ(curse->X, expected) << curseTypeNames.MemberName(type);
        EXPECT_EQ(Curse::StacksOnRegain(type), expected == 3);
    }
}

TEST_F(CurseTest, CurseStacksCountStonedAsOneAndZeroAsOne) {
    const engine::Ref<Curse> weary = Curse::CreateCurse(Type::WEARY, bar, 2);
    const engine::Ref<Curse> stoned = Curse::CreateCurse(Type::STONED, bar, 4);
    // WEARY counts its X of 2, while STONED counts as one whatever its X, here 4, because that
    // number tracks turns: 2 + 1 = 3.
    EXPECT_EQ(Curse::CurseStacks({weary, stoned}), 3);
    const engine::Ref<Curse> stingy = Curse::CreateCurse(Type::STINGY, bar, -1);
    const engine::Ref<Curse> phantom = Curse::CreateCurse(Type::PHANTOM, bar, 5);
    // STINGY has X 0 and still counts as one, so the sum is 2 + 1 + 1 + 5 = 9.
    EXPECT_EQ(Curse::CurseStacks({weary, stoned, stingy, phantom}), 9);
    EXPECT_EQ(Curse::CurseStacks({}), 0);
}

TEST_F(CurseTest, FightStartCursesQueueTheirStatusOnThePlayer) {
    struct Case {
        Type type;
        int X;
        BuffDebuffType status;
        const char* value;
    };
    // WEARY's stack goes out negated, as a loss of TOUGHNESS, while REALITY's goes out unchanged
    // as FEEBLE.
    const Case cases[] = {
        {Type::WEARY, 1, BuffDebuffType::TOUGHNESS, "-1"},
        {Type::REALITY, 2, BuffDebuffType::FEEBLE, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(curseTypeNames.MemberName(c.type)));
        queue->records.clear();
        const engine::Ref<Curse> curse = Gain(c.type, c.X);
        Post(Event::STARTOFCOMBAT);
        // Has to be an ASSERT, since the next line indexes the first record.
        ASSERT_EQ(queue->records.size(), 1u);
        const test::RecordingQueue::Record& r = queue->records[0];
        ASSERT_EQ(r.effects.size(), 1u);
        EXPECT_EQ(r.effects[0]->targetType, CardEffect::TargetType::SELF);
        EXPECT_EQ(r.effects[0]->effectType, CardEffect::EffectType::BUFFDEBUFF);
        EXPECT_EQ(r.effects[0]->buffDebuffType, c.status);
        EXPECT_EQ(r.effects[0]->value, c.value);
        EXPECT_EQ(r.effects[0]->repeatAmount, 1);
        // The end of the current group, flashing this curse, nothing removed, no new group.
        EXPECT_FALSE(r.addFirst);
        EXPECT_EQ(r.callbackObject, curse.get());
        EXPECT_EQ(r.callbackMethodName, "Proc");
        EXPECT_FALSE(r.removeBuffDebuff);
        EXPECT_FALSE(r.newGroup);
        Post(Event::STARTOFPLAYERTURN);
        EXPECT_EQ(queue->records.size(), 1u) << "only the fight start";
        // The curse must be gone before the next case: a WEARY still listening would answer the
        // next fight start as well, and two records would arrive instead of one.
        engine::Destroy(curse);
        Frame();
    }
}

TEST_F(CurseTest, StackValueIsTakenWhenTheFightStarts) {
    const engine::Ref<Curse> reality = Gain(Type::REALITY, 2);
    reality->Regain(1);
    Post(Event::STARTOFCOMBAT);
    ASSERT_EQ(queue->records.size(), 1u);
    // The effect carries its value as text fixed at the fight start. X was 2 + 1 = 3 then, and
    // raising it to 7 now must not alter the queued "3".
    reality->Regain(4);
    EXPECT_EQ(queue->records[0].effects[0]->value, "3");
}

TEST_F(CurseTest, HandlersRegisterAtTheFirstRunNotAtCreation) {
    const engine::Ref<Curse> weary = Curse::CreateCurse(Type::WEARY, bar, 1);
    // No frame has run since creation, so nobody is listening yet.
    Post(Event::STARTOFCOMBAT);
    EXPECT_TRUE(queue->records.empty());
    Frame();
    Post(Event::STARTOFCOMBAT);
    EXPECT_EQ(queue->records.size(), 1u);
}

TEST_F(CurseTest, StonedHitsEveryFifthPlayerTurn) {
    // Restored at 4: the first turn hits, then the count starts again from 0.
    const engine::Ref<Curse> stoned = Gain(Type::STONED, 4);
    std::vector<int> hitTurns;
    // From 4, turn 1 brings the count to five, hits and resets it to 0. Turns 2 to 5 count 1 to 4,
    // turn 6 hits, and turn 11 hits in the same way, leaving X at 0.
    for (int turn = 1; turn <= 11; ++turn) {
        const size_t before = queue->records.size();
        Post(Event::STARTOFPLAYERTURN);
        if (queue->records.size() > before) hitTurns.push_back(turn);
    }
    EXPECT_EQ(hitTurns, (std::vector{1, 6, 11}));
    EXPECT_EQ(stoned->X, 0);
    const auto& effect = *queue->records[0].effects[0];
    EXPECT_EQ(effect.targetType, CardEffect::TargetType::SELF);
    EXPECT_EQ(effect.effectType, CardEffect::EffectType::DAMAGE);
    EXPECT_EQ(effect.value, "2");
    EXPECT_EQ(queue->records[0].callbackObject, stoned.get());
    Post(Event::STARTOFCOMBAT);
    // Still the three hits from the turns above: a fight start queues nothing for STONED.
    EXPECT_EQ(queue->records.size(), 3u);
}

TEST_F(CurseTest, StonedCounterAboveFourStillComesRound) {
    // A count already past the threshold must hit on the next turn and reset; a test for exactly
    // five would never be met from here.
    const engine::Ref<Curse> stoned = Gain(Type::STONED, 9);
    Post(Event::STARTOFPLAYERTURN);
    EXPECT_EQ(queue->records.size(), 1u);
    EXPECT_EQ(stoned->X, 0);
}

TEST_F(CurseTest, MarkerCursesAnswerNoEvent) {
    for (const Type type : {Type::STINGY, Type::NECROTIC, Type::UNFORTUNATE, Type::PHANTOM, Type::FOOL})
        Gain(type, 3);
    // Posts every event value in turn, so a handler added to one of these kinds shows up as a
    // record.
    for (int e = 0; e < ObserverManager::EVENT_TYPE_COUNT; ++e)
        Post(static_cast<Event>(e));
    EXPECT_TRUE(queue->records.empty());
}

TEST_F(CurseTest, CounterTextHidesZero) {
    const engine::Ref<Curse> curse = Gain(Type::PHANTOM, 3);
    EXPECT_EQ(curse->xText->text, "3");
    curse->X = 0;
    // The text follows X only when a frame runs, so each direct change to X needs one before the
    // check.
    Frame();
    EXPECT_EQ(curse->xText->text, "");
    curse->X = -1;
    Frame();
    // Only 0 is hidden; a negative counter is still shown.
    EXPECT_EQ(curse->xText->text, "-1");
}

TEST_F(CurseTest, ProcFlashesOnThePlayerAndPressOpensItsZoomPanel) {
    const engine::Ref<Curse> curse = Gain(Type::FOOL, -1);
    auto sound = std::make_shared<test::RecordingSound>();
    Sound::Install(sound);
    PlayerManager& player = test::MakeFlashingPlayer();
    // Called by name because that is how the queue refers to it: its records hold the string
    // "Proc" as the callback.
    EXPECT_TRUE(curse->Call("Proc"));
    EXPECT_EQ(sound->played, std::vector<std::string>{"PlayProcSound"});
    EXPECT_NE(test::FindFlash(curse->gameObject()), nullptr);
    EXPECT_TRUE(curse->gameObject().SendMessage("OnPointerDown"));
    EXPECT_EQ(player.hoveredCurse.get(), curse.get());
}

TEST_F(CurseTest, LocalisedTextsReachLaterCopies) {
    // The targets write into the templates, so the texts must be written before the curse is
    // created to appear in its copy.
    const auto targets = LiveRelicCatalogue().LocalisableCurses();
    // One target for each of the eight curse kinds.
    ASSERT_EQ(targets.size(), 8u);
    for (const NamedTextTarget& target : targets)
        target.write(target.key + " name", target.key + " text");
    const engine::Ref<Curse> curse = Curse::CreateCurse(Type::STONED, bar, -1);
    EXPECT_EQ(curse->name, "STONED name");
    EXPECT_EQ(curse->description, "STONED text");
}

}  // namespace
}  // namespace mb
