/*
 * Checks the ObserverManager message bus on a bare engine. Receivers are registered under a text
 * key with the name of a method, and a post calls that method on the components that have it. The
 * test components write every call into one shared journal, and Delivered posts a key and returns
 * the journal as a line of text, so a single comparison covers who was called, with what data and
 * in which order. A log hook collects messages alongside, for the cases where a receiver is
 * missing, fails or has no such method.
 */
#include <gtest/gtest.h>

#include "BareEngine.hpp"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ObserverManager.hpp"
#include "core/ObserverRemover.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Runtime.hpp"
#include "engine/Scene.hpp"

using mb::ObserverManager;
using EventType = mb::ObserverManager::EventType;

namespace {

// Shared by all components because the bus calls them by name and they hold no link to the
// fixture. It has to be cleared before each post that is to be read alone.
std::vector<std::string> journal;

// Puts one space between the items and none at the ends; an empty list gives "", which is how the
// tests express that nobody was called.
std::string Joined(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& s : items)
        out += (out.empty() ? "" : " ") + s;
    return out;
}

// Writes "<object>.<method>[=<data>]" for every call it gets, then runs its optional action.
class Listener : public engine::Component {
    ENGINE_COMPONENT(Listener)
public:
    std::function<void()> action;

    // A post without data is noted as plain "Hear", while the number 5 is noted as "Hear=5".
    void Hear(engine::Value data) {
        if (data.IsNone()) return Note("Hear");
        Note("Hear=" + (data.IsInt()      ? std::to_string(data.AsInt())
                        : data.IsString() ? data.AsString()
                                          : data.Describe()));
    }
    void Heed() { Note("Heed"); }
    // Takes an int, so text data fails before the body runs and leaves no note in the journal.
    void Count(int n) { Note("Count=" + std::to_string(n)); }
    // The bus finds handlers by the names given here, so a method left out of the table cannot be
    // reached. The table extends the base class's one and is built once for all instances.
    const engine::MethodTable& Methods() const override {
        static const engine::MethodTable t = engine::MethodTable(Component::Methods())
                                                 .Add("Hear", &Listener::Hear)
                                                 .Add("Heed", &Listener::Heed)
                                                 .Add("Count", &Listener::Count);
        return t;
    }

private:
    // The note is written before the action runs, so it stands in the journal even if the action
    // throws, and ahead of anything a nested post adds.
    void Note(const std::string& what) {
        journal.push_back(name() + "." + what);
        if (action) action();
    }
};

// A second component with a handler of the same name, to show that every component is called.
class Echo : public engine::Component {
    ENGINE_COMPONENT(Echo)
public:
    // Takes no argument, so it is called in the same way whether or not the post carries data.
    void Hear() { journal.push_back(name() + ".EchoHear"); }
    const engine::MethodTable& Methods() const override {
        static const engine::MethodTable t =
            engine::MethodTable(Component::Methods()).Add("Hear", &Echo::Hear);
        return t;
    }
};

// Adds no methods of its own, so an object holding only this component cannot answer to "Hear".
class Plain : public engine::Component {
    ENGINE_COMPONENT(Plain)
};

}  // namespace

class ObserverManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        mb::test::StartBareEngine();
        engine::Log::SetEcho(false);
        // The hook captures the fixture, so TearDown must remove it before the fixture is
        // destroyed.
        hook = engine::Log::AddHook([this](const engine::LogMessage& m) { logLines.push_back(m.text); });
        journal.clear();
    }
    void TearDown() override {
        engine::Log::RemoveHook(hook);
        engine::Log::SetEcho(true);
        mb::test::StopBareEngine();
    }

    // The bus comes into being on first use, so a test that has not called this has no host object
    // yet.
    static ObserverManager& Bus() { return ObserverManager::GetInstance(); }
    static Listener* MakeListener(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<Listener>();
    }
    static void Frame() { engine::Runtime::Get().Frame(1.0f / 60); }
    // Clears the journal first, so the result holds the calls of this post alone, nested posts
    // included.
    std::string Delivered(const std::string& key, const engine::Value& data = {}) {
        journal.clear();
        Bus().PostMessage(key, data);
        return Joined(journal);
    }

    std::vector<std::string> logLines;
    int hook = 0;
};

TEST_F(ObserverManagerTest, EventTypeMembersKeepTheirOrderAndNames) {
    // The spelling is part of the contract, because keys are built from these names and compared
    // as text. The position of each name is its enum value, from 0 for STARTOFCOMBAT to 51 for
    // ONCARDDRAW.
    const std::string expected =
        "STARTOFCOMBAT ENDOFCOMBAT STARTOFPLAYERTURN ENDOFPLAYERTURN STARTOFENEMYTURN ENDOFENEMYTURN "
        "ONPASSIVECARDUSE ONATTACKCARDUSE ONCARDUSE DIRECTDAMAGETAKEN DIRECTDAMAGEGIVEN HPDAMAGETAKEN "
        "HPDAMAGEGIVEN DIRECTHPDAMAGETAKEN DIRECTHPDAMAGEGIVEN ONENEMYDEATH ONPLAYERDEATH ONCARDDISCARD "
        "ONBUFFDEBUFFUPDATED ONARMORUPDATED ONCARDDEPLETED STARTOFPLAYERTURN2 ONABILITYCARDPLAYED PLAYERTURN "
        "ENDOFCOMBAT2 EARLYONCARDUSE ENDOFPLAYERTURN2 PLAYERTURNPROCS2 ONARMORGAINED PLAYERLOSEHP "
        "ENDOFPLAYERTURN0 ONNONMINIONENEMYDEATH ONMININONENEMYDEATH ONARMORCARDPLAYED PLAYERTURNPROCS "
        "ONDISEASEAPPLIED ONNONDISEASEDEBUFFAPPLIED ONDEBUFFAPPLIED ONCRIPPLEDAPPLIED ONDEMONICPROC "
        "ONMULTICAST ONENEMYSPAWN ONOVERHEALGAINED ONAURAGAINED ONARCHANGELSBLESSINGGAINED ONSACRIFICEGAINED "
        "ONHEALGAINED ONBUFFGAINED ONPAINGAINED ONHOLYPOWERGAINED ONSACRIFICECONSUMED ONCARDDRAW";
    std::vector<std::string> names;
    for (int v = 0; v < ObserverManager::EVENT_TYPE_COUNT; ++v)
        names.emplace_back(ObserverManager::EventName(static_cast<EventType>(v)));
    EXPECT_EQ(Joined(names), expected);
    EXPECT_EQ(static_cast<int>(EventType::ONCARDDRAW), 51);
    // 52 is the first value past the end and must throw rather than read beyond the names.
    EXPECT_THROW(ObserverManager::EventName(static_cast<EventType>(52)), std::out_of_range);
}

TEST_F(ObserverManagerTest, KeyFormsAppendTheIdAndTheStatusType) {
    EXPECT_EQ(ObserverManager::Key(EventType::ONCARDUSE), "ONCARDUSE");
    EXPECT_EQ(ObserverManager::Key(EventType::DIRECTDAMAGETAKEN, 3), "DIRECTDAMAGETAKEN3");
    // The parts are joined without a separator, so a poster and a receiver must give the same
    // parts to meet under one key.
    EXPECT_EQ(ObserverManager::Key(EventType::ONBUFFDEBUFFUPDATED, 12, "FEEBLE"),
              "ONBUFFDEBUFFUPDATED12FEEBLE");
}

TEST_F(ObserverManagerTest, HostIsMadeOnceInTheBaseSceneAndOutlivesSceneChanges) {
    engine::SceneManager::Register("Fight", [](engine::Scene&) {});
    engine::SceneManager::LoadSceneAsync("Fight");
    Frame();
    // Makes another scene active before the bus exists, to show that its host goes into the base
    // scene and not into the active one.
    ASSERT_TRUE(engine::SceneManager::SetActiveScene("Fight"));

    ObserverManager& bus = Bus();
    EXPECT_EQ(&Bus(), &bus);
    EXPECT_EQ(ObserverManager::instance.get(), &bus);
    EXPECT_EQ(bus.gameObject().name, "ObserverCenter");
    EXPECT_EQ(bus.gameObject().scene(), engine::SceneManager::BaseScene());

    engine::SceneManager::UnloadSceneAsync("Fight");
    // The unload is asynchronous, so frames are run before checking that the bus has survived it.
    Frame();
    Frame();
    EXPECT_EQ(ObserverManager::instance.get(), &bus);
    EXPECT_EQ(&Bus(), &bus);
}

TEST_F(ObserverManagerTest, AnEngineResetLeavesNoDanglingBus) {
    Bus().AddObserver("K", "Hear", &MakeListener("a")->gameObject());
    engine::Runtime::Reset();
    // The reset took the base scene away with the rest, and a new host needs one to live in.
    engine::SceneManager::LoadBaseScene("Base");
    EXPECT_FALSE(ObserverManager::instance);
    // Delivered asks for the bus and so creates a new one, which knows nothing of the registration
    // made before the reset.
    EXPECT_EQ(Delivered("K"), "");
    EXPECT_TRUE(ObserverManager::instance);
}

// Ops: "+x" registers x with "Hear", "^x" registers x with "Heed", "-x" removes x, "*" empties.
struct OrderCase {
    const char* name;
    std::vector<std::string> ops;
    const char* delivered;
};

class ObserverTableOrder : public ObserverManagerTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(ObserverTableOrder, FollowsFirstRegistrationWithFreedPlacesReusedNewestFirst) {
    std::map<std::string, engine::GameObject*> objects;
    // All six objects exist before any registration, so the delivery order cannot come from the
    // order in which they were created.
    for (const char* n : {"a", "b", "c", "d", "e", "f"})
        objects[n] = &MakeListener(n)->gameObject();
    for (const std::string& op : GetParam().ops) {
        // Tested first because "*" carries no object name; in the other forms the text after the
        // first character is the name, and an unknown one throws.
        if (op == "*") {
            Bus().RemoveAll();
        } else if (op[0] == '+' || op[0] == '^') {
            Bus().AddObserver("K", op[0] == '+' ? "Hear" : "Heed", objects.at(op.substr(1)));
        } else {
            Bus().RemoveObserver(objects.at(op.substr(1)));
        }
    }
    EXPECT_EQ(Delivered("K"), GetParam().delivered);
}

// In the fourth case a, b and c take places 0, 1 and 2. Removing a and then c frees 0 and 2, so d
// takes 2, the place freed last, e takes 0, and f goes to the end at 3, which reads e b d f.
INSTANTIATE_TEST_SUITE_P(
    Cases, ObserverTableOrder,
    ::testing::Values(
        OrderCase{"FirstRegistrationOrder", {"+c", "+a", "+b"}, "c.Hear a.Hear b.Hear"},
        OrderCase{"SecondRegistrationReplacesNameKeepsPlace", {"+a", "+b", "^a"}, "a.Heed b.Hear"},
        OrderCase{"NewReceiverTakesTheFreedPlace", {"+a", "+b", "+c", "-b", "+d"}, "a.Hear d.Hear c.Hear"},
        OrderCase{"MostRecentlyFreedPlaceFirstThenTheEnd",
                  {"+a", "+b", "+c", "-a", "-c", "+d", "+e", "+f"},
                  "e.Hear b.Hear d.Hear f.Hear"},
        OrderCase{"FreedTrailingPlaceIsReused", {"+a", "+b", "-b", "+c", "+d"}, "a.Hear c.Hear d.Hear"},
        OrderCase{"ReturningReceiverGetsTheNewestFreedPlaceNotItsOld",
                  {"+a", "+b", "+c", "-a", "-c", "+a"},
                  "b.Hear a.Hear"},
        OrderCase{"RemoveAllStartsTheTableAfresh", {"+a", "+b", "-a", "*", "+c", "+b"}, "c.Hear b.Hear"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObserverManagerTest, NestedPostsCompleteBeforeTheOuterDeliveryMovesOn) {
    Listener* relay = MakeListener("relay");
    relay->action = [] { ObserverManager::GetInstance().PostMessage("INNER", 5); };
    Bus().AddObserver("OUTER", "Hear", &relay->gameObject());
    Bus().AddObserver("OUTER", "Hear", &MakeListener("after")->gameObject());
    Bus().AddObserver("INNER", "Hear", &MakeListener("x")->gameObject());
    Bus().AddObserver("INNER", "Count", &MakeListener("y")->gameObject());

    // Both INNER receivers stand between relay and after, so the nested post ran to its end inside
    // relay's handler.
    EXPECT_EQ(Delivered("OUTER"), "relay.Hear x.Hear=5 y.Count=5 after.Hear");
}

TEST_F(ObserverManagerTest, AHandlerNameNoComponentHasIsAnErrorAtRegistrationAndSkippedAtDelivery) {
    engine::GameObject* both = engine::GameObject::Create("both");
    both->AddComponent<Listener>();
    both->AddComponent<Plain>();
    both->AddComponent<Echo>();
    // Plain lacks the method, but one component that has it is enough for the registration to pass
    // without an error.
    Bus().AddObserver("K", "Hear", both);
    Bus().AddObserver("K", "Heed", &MakeListener("zeroArgs")->gameObject());
    EXPECT_TRUE(logLines.empty()) << Joined(logLines);

    Bus().AddObserver("K", "Hear", &engine::GameObject::Create("plain")->AddComponent<Plain>()->gameObject());
    Bus().AddObserver("K", "NoSuchMethod", &MakeListener("wrongName")->gameObject());
    ASSERT_EQ(logLines.size(), 2u);
    EXPECT_EQ(logLines[0],
              "ObserverManager: plain listens to K with Hear, a method none of its components has");
    EXPECT_NE(logLines[1].find("wrongName listens to K with NoSuchMethod"), std::string::npos) << logLines[1];

    logLines.clear();
    // Both matching components of one object are called. Echo's Hear and Heed take no argument and
    // simply go without the 7. The two bad registrations are passed over without being logged a
    // second time.
    EXPECT_EQ(Delivered("K", 7), "both.Hear=7 both.EchoHear zeroArgs.Heed");
    EXPECT_TRUE(logLines.empty()) << Joined(logLines);
}

TEST_F(ObserverManagerTest, KeysMatchOnlyTheExactText) {
    Bus().AddObserver("DIRECTDAMAGETAKEN", "Hear", &MakeListener("plain")->gameObject());
    Bus().AddObserver("DIRECTDAMAGETAKEN3", "Hear", &MakeListener("three")->gameObject());
    // Each key is the beginning of the next, so any matching by prefix would reach more than one
    // listener.
    Bus().AddObserver("DIRECTDAMAGETAKEN31", "Hear", &MakeListener("thirtyOne")->gameObject());

    EXPECT_EQ(Delivered("DIRECTDAMAGETAKEN3"), "three.Hear");
    EXPECT_EQ(Delivered("DIRECTDAMAGETAKEN"), "plain.Hear");
    EXPECT_EQ(Delivered("directdamagetaken3"), "");
    EXPECT_EQ(Delivered("NOBODYLISTENS"), "");
    EXPECT_TRUE(logLines.empty()) << Joined(logLines);
}

TEST_F(ObserverManagerTest, AFailingHandlerIsLoggedAndTheOthersStillRun) {
    Listener* broken = MakeListener("broken");
    broken->action = [] { throw std::runtime_error("cracked"); };
    Bus().AddObserver("K", "Hear", &broken->gameObject());
    // Fails in a different way from the one before: the handler itself is sound, but the posted
    // text cannot be passed as an int.
    Bus().AddObserver("K", "Count", &MakeListener("wrongData")->gameObject());
    Bus().AddObserver("K", "Hear", &MakeListener("fine")->gameObject());

    std::string delivered;
    EXPECT_NO_THROW(delivered = Delivered("K", "text"));
    EXPECT_EQ(delivered, "broken.Hear=text fine.Hear=text");
    ASSERT_EQ(logLines.size(), 2u);
    EXPECT_EQ(logLines[0], "K is inactive. Message: cracked");
    // Only the beginning is compared, as the wording of the conversion error is not part of what
    // is tested.
    EXPECT_EQ(logLines[1].rfind("K is inactive. Message: ", 0), 0u) << logLines[1];
}

TEST_F(ObserverManagerTest, ADestroyedReceiverHearsUntilTheEndOfTheFrameThenLeavesEveryKey) {
    Listener* doomed = MakeListener("doomed");
    Bus().AddObserver("A", "Hear", &doomed->gameObject());
    Bus().AddObserver("B", "Heed", &doomed->gameObject());
    Bus().AddObserver("A", "Hear", &MakeListener("stays")->gameObject());
    // Two registrations of the same object share a single remover component.
    EXPECT_EQ(doomed->gameObject().GetComponents<mb::ObserverRemover>().size(), 1u);

    engine::Destroy(&doomed->gameObject());
    // Destruction takes effect at the end of the frame, so a post made before that still reaches
    // the object.
    EXPECT_EQ(Delivered("A"), "doomed.Hear stays.Hear");
    Frame();

    EXPECT_EQ(Delivered("A"), "stays.Hear");
    EXPECT_EQ(Delivered("B"), "");
    EXPECT_EQ(Bus().Receivers("A").size(), 1u);
    EXPECT_TRUE(Bus().Receivers("B").empty());
    EXPECT_TRUE(logLines.empty()) << Joined(logLines);
}

TEST_F(ObserverManagerTest, AReceiverGoneWithoutUnregisteringIsLoggedAndKeepsItsPlace) {
    // An object that never became active never runs its removal step when destroyed.
    engine::GameObject* hidden = engine::GameObject::Create("hidden");
    // Deactivated before the component is added, so neither the listener nor anything added later
    // ever becomes active.
    hidden->SetActive(false);
    hidden->AddComponent<Listener>();
    Bus().AddObserver("K", "Hear", hidden);
    Bus().AddObserver("K", "Hear", &MakeListener("b")->gameObject());
    engine::Destroy(hidden);
    Frame();

    EXPECT_EQ(Delivered("K"), "b.Hear");
    EXPECT_EQ(Joined(logLines), "K has a null object");
    Bus().AddObserver("K", "Hear", &MakeListener("c")->gameObject());
    EXPECT_EQ(Delivered("K"), "b.Hear c.Hear");
    // The dead entry is still counted and its place is not handed out: c went to the end instead
    // of to the front, unlike after RemoveObserver.
    EXPECT_EQ(Bus().Receivers("K").size(), 3u);
}

TEST_F(ObserverManagerTest, RegistrationsMadeDuringADeliveryWaitForTheNextPost) {
    Listener* late = MakeListener("late");
    Listener* adder = MakeListener("adder");
    adder->action = [late] { ObserverManager::GetInstance().AddObserver("K", "Hear", &late->gameObject()); };
    engine::GameObject* const gone = &MakeListener("gone")->gameObject();
    Bus().AddObserver("K", "Hear", gone);
    Bus().AddObserver("K", "Hear", &adder->gameObject());
    Bus().AddObserver("K", "Hear", &MakeListener("tail")->gameObject());
    // The freed place lies ahead of the adder, so the newcomer lands where the delivery has
    // already been.
    Bus().RemoveObserver(gone);

    EXPECT_EQ(Delivered("K"), "adder.Hear tail.Hear");
    // The adder registers the same object again during this post, which keeps its place and adds
    // no second entry.
    EXPECT_EQ(Delivered("K"), "late.Hear adder.Hear tail.Hear");
}

TEST_F(ObserverManagerTest, RemoveAllInsideADeliveryStopsItCleanly) {
    Listener* clearer = MakeListener("clearer");
    clearer->action = [] { ObserverManager::GetInstance().RemoveAll(); };
    Bus().AddObserver("K", "Hear", &clearer->gameObject());
    Bus().AddObserver("K", "Hear", &MakeListener("next")->gameObject());

    // The second receiver was still due when the table was emptied, and it must not be called any
    // more.
    EXPECT_EQ(Delivered("K"), "clearer.Hear");
    EXPECT_EQ(Delivered("K"), "");
}

TEST_F(ObserverManagerTest, RegisteringWithoutAnObjectIsAProgrammingError) {
    // A missing object throws at once, whereas an unknown method name is only logged.
    EXPECT_THROW(Bus().AddObserver("K", "Hear", nullptr), std::invalid_argument);
}
