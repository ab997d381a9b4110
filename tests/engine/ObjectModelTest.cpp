#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EngineFixture.hpp"
#include "engine/GameObject.hpp"

using namespace engine;

namespace {
std::vector<std::string> journal;

// Writes each step it runs into the journal, tagged with its object's name and the frame.
class Recorder : public Component {
    ENGINE_COMPONENT(Recorder)
public:
    void Awake() override { Note("Awake"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("Late"); }
    void OnEnable() override { Note("Enable"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void Ping() { Note("Ping"); }
    void Hear(int v) { Note("Hear" + std::to_string(v)); }
    const MethodTable& Methods() const override {
        static const MethodTable t = MethodTable().Add("Ping", &Recorder::Ping).Add("Hear", &Recorder::Hear);
        return t;
    }
    void Note(const std::string& what) {
        journal.push_back(name() + "." + what + "@" + std::to_string(Time::frameCount));
    }
};

class Other : public Component {
    ENGINE_COMPONENT(Other)
public:
    int pings = 0;
    void Ping() { ++pings; }
    const MethodTable& Methods() const override {
        static const MethodTable t = MethodTable().Add("Ping", &Other::Ping);
        return t;
    }
};

// Holds references into its own hierarchy and to something outside it.
class Linker : public Component {
    ENGINE_COMPONENT(Linker)
public:
    int value = 0;
    Ref<GameObject> child;
    Ref<Other> sibling;
    Ref<GameObject> outside;
    std::vector<Ref<GameObject>> list;
};

class ThrowsInUpdate : public Component {
    ENGINE_COMPONENT(ThrowsInUpdate)
public:
    void Update() override { throw std::runtime_error("boom"); }
};
}  // namespace

class ObjectModel : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
        Log::SetEcho(false);
    }
    void TearDown() override {
        EngineTest::TearDown();
        Log::SetEcho(true);
    }
};

TEST_F(ObjectModel, CreationStepAtOnceFirstRunNextFrameInCreationOrder) {
    GameObject::Create("a")->AddComponent<Recorder>();
    GameObject::Create("b")->AddComponent<Recorder>();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake@0", "a.Enable@0", "b.Awake@0", "b.Enable@0"}));
    journal.clear();
    RunFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Start@1", "b.Start@1", "a.Update@1", "b.Update@1",
                                                 "a.Late@1", "b.Late@1"}));
}

TEST_F(ObjectModel, ObjectCreatedDuringUpdateFirstRunsNextFrame) {
    struct Spawner : Component {
        ENGINE_COMPONENT(Spawner)
    public:
        bool done = false;
        void Update() override {
            if (done) return;
            done = true;
            GameObject::Create("late")->AddComponent<Recorder>();
        }
    };
    GameObject::Create("spawner")->AddComponent<Spawner>();
    RunFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Awake@1", "late.Enable@1"}));
    journal.clear();
    RunFrames(1);
    EXPECT_EQ(journal.front(), "late.Start@2");
}

TEST_F(ObjectModel, InactiveObjectWaitsForActivationBeforeAnyStep) {
    GameObject* o = GameObject::Create("hidden");
    o->SetActive(false);
    o->AddComponent<Recorder>();
    RunFrames(2);
    EXPECT_TRUE(journal.empty());
    o->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"hidden.Awake@2", "hidden.Enable@2"}));
    RunFrames(1);
    EXPECT_EQ(journal[2], "hidden.Start@3");
}

TEST_F(ObjectModel, DestructionAtEndOfFrameRefsGoNullAndCallsStillArriveBefore) {
    GameObject* o = GameObject::Create("doomed");
    Recorder* r = o->AddComponent<Recorder>();
    Ref<Recorder> ref(r);
    RunFrames(1);
    journal.clear();
    Destroy(o);
    EXPECT_TRUE(ref != nullptr);
    o->SendMessage("Ping");  // still reachable this frame
    RunFrames(1);            // its steps run in this frame too, then it goes
    EXPECT_EQ(ref, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"doomed.Ping@1", "doomed.Update@2", "doomed.Late@2",
                                                 "doomed.Disable@2", "doomed.Destroy@2"}));
}

TEST_F(ObjectModel, ComponentAloneCanBeDestroyed) {
    GameObject* o = GameObject::Create("keeper");
    Ref<Recorder> r(o->AddComponent<Recorder>());
    Ref<GameObject> keep(o);
    Destroy(r.get());
    RunFrames(1);
    EXPECT_EQ(r, nullptr);
    EXPECT_NE(keep, nullptr);
    EXPECT_FALSE(o->SendMessage("Ping"));
}

TEST_F(ObjectModel, SendMessageReachesEveryComponentThatHasTheMethod) {
    GameObject* o = GameObject::Create("multi");
    o->AddComponent<Recorder>();
    Other* a = o->AddComponent<Other>();
    Other* b = o->AddComponent<Other>();
    EXPECT_TRUE(o->SendMessage("Ping"));
    EXPECT_FALSE(o->SendMessage("Nobody"));
    EXPECT_EQ(a->pings, 1);
    EXPECT_EQ(b->pings, 1);
    EXPECT_EQ(journal.back(), "multi.Ping@0");
    o->SendMessage("Hear", 7);
    EXPECT_EQ(journal.back(), "multi.Hear7@0");
    EXPECT_THROW(o->SendMessage("Hear", std::string("seven")), ArgumentError);
}

TEST_F(ObjectModel, TemplateCopyCarriesWrittenValuesAndRemapsInternalReferences) {
    GameObject* outsider = GameObject::Create("outsider");
    GameObject* tmpl = GameObject::CreateTemplate("card");
    GameObject* child = GameObject::Create("art", tmpl);
    Linker* link = tmpl->AddComponent<Linker>();
    Other* other = tmpl->AddComponent<Other>();
    link->child = child;
    link->sibling = other;
    link->outside = outsider;
    link->list = {child, outsider};
    link->value = 5;  // written into the template at run time: copies made later carry it
    GameObject* copy = Instantiate(*tmpl);
    Linker* cl = copy->GetComponent<Linker>();
    ASSERT_NE(cl, nullptr);
    EXPECT_EQ(cl->value, 5);
    EXPECT_EQ(cl->child.get(), copy->Find("art"));
    EXPECT_EQ(cl->sibling.get(), copy->GetComponent<Other>());
    EXPECT_EQ(cl->outside.get(), outsider);
    EXPECT_EQ(cl->list[0].get(), copy->Find("art"));
    EXPECT_EQ(cl->list[1].get(), outsider);
    EXPECT_FALSE(copy->isTemplate());
    EXPECT_TRUE(tmpl->isTemplate());
}

TEST_F(ObjectModel, TemplatesNeverRun) {
    GameObject* tmpl = GameObject::CreateTemplate("t");
    tmpl->AddComponent<Recorder>();
    RunFrames(2);
    EXPECT_TRUE(journal.empty());
    GameObject* copy = Instantiate(*tmpl);
    copy->name = "copy";
    EXPECT_EQ(journal, (std::vector<std::string>{"t.Awake@2", "t.Enable@2"}));
}

TEST_F(ObjectModel, SiblingOrderIsVisibleAndSettable) {
    GameObject* parent = GameObject::Create("p");
    GameObject* a = GameObject::Create("a", parent);
    GameObject* b = GameObject::Create("b", parent);
    GameObject* c = GameObject::Create("c", parent);
    a->SetAsLastSibling();
    EXPECT_EQ(parent->GetChild(0), b);
    EXPECT_EQ(parent->GetChild(2), a);
    c->SetAsFirstSibling();
    EXPECT_EQ(c->GetSiblingIndex(), 0);
    EXPECT_EQ(parent->Find("a"), a);
    GameObject::Create("leaf", b);
    EXPECT_EQ(parent->Find("b/leaf")->name, "leaf");
    EXPECT_EQ(parent->Find("b/none"), nullptr);
}

TEST_F(ObjectModel, ExceptionInOneStepIsLoggedAndTheFrameGoesOn) {
    std::vector<LogMessage> logged;
    const int hook = Log::AddHook([&](const LogMessage& m) { logged.push_back(m); });
    GameObject::Create("bad")->AddComponent<ThrowsInUpdate>();
    GameObject::Create("good")->AddComponent<Recorder>();
    RunFrames(1);
    Log::RemoveHook(hook);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].kind, LogKind::EXCEPTION);
    EXPECT_NE(logged[0].text.find("boom"), std::string::npos);
    EXPECT_FALSE(logged[0].stackTrace.empty());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "good.Update@1"), journal.end());
}

TEST_F(ObjectModel, WorldPositionFollowsParents) {
    GameObject* p = GameObject::Create("p");
    p->transform.localPosition = {10, 0, 0};
    p->transform.localScale = {2, 2, 1};
    GameObject* c = GameObject::Create("c", p);
    c->transform.localPosition = {1, 1, 0};
    EXPECT_EQ(c->transform.position(), Vec3(12, 2, 0));
    c->transform.SetPosition({0, 0, 0});
    EXPECT_NEAR(c->transform.localPosition.x, -5, 1e-5);
    c->SetParent(nullptr, true);
    EXPECT_NEAR(c->transform.position().x, 0, 1e-5);
}

TEST_F(ObjectModel, OnDestroyRunsOnceWhenAChildAndItsParentGoInOneFrame) {
    struct Case {
        const char* name;
        bool childFirst;
        bool grandchild;
    };
    for (const Case c : {Case{"child then parent", true, false}, Case{"parent then child", false, false},
                         Case{"grandchild then root", true, true}}) {
        SetUp();
        GameObject* root = GameObject::Create("root");
        GameObject* mid = GameObject::Create("mid", root);
        GameObject* leaf = c.grandchild ? GameObject::Create("leaf", mid) : mid;
        leaf->AddComponent<Recorder>();
        const std::string leafDestroyed = leaf->name + ".Destroy@2";
        RunFrames(1);
        journal.clear();
        if (c.childFirst) Destroy(leaf);
        Destroy(root);
        if (!c.childFirst) Destroy(leaf);
        RunFrames(1);
        const auto destroyed = std::count(journal.begin(), journal.end(), leafDestroyed);
        EXPECT_EQ(destroyed, 1) << c.name;
        EXPECT_EQ(SceneManager::BaseScene()->roots().size(), 0u) << c.name;
        TearDown();
    }
}

TEST_F(ObjectModel, AChildMovedOutOfAParentAboutToGoCanStillBeDestroyed) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent);
    child->AddComponent<Recorder>();
    Ref<GameObject> childRef(child);
    Destroy(parent);
    child->SetParent(nullptr);
    EXPECT_FALSE(child->destroyPending());
    RunFrames(1);
    ASSERT_NE(childRef, nullptr);  // it left before the end of the frame
    Destroy(child);
    RunFrames(1);
    EXPECT_EQ(childRef, nullptr);
    EXPECT_TRUE(SceneManager::BaseScene()->roots().empty());

    // Moved under a parent that is about to go, it goes with it.
    GameObject* doomed = GameObject::Create("doomed");
    Ref<GameObject> joiner(GameObject::Create("joiner"));
    Destroy(doomed);
    joiner->SetParent(doomed);
    EXPECT_TRUE(joiner->destroyPending());
    RunFrames(1);
    EXPECT_EQ(joiner, nullptr);
}

TEST_F(ObjectModel, DestructionLeftForTheNextFrameIsLoggedAndFinishes) {
    // Each link's OnDestroy asks for the next: more rounds than one frame's destruction runs.
    struct Chain : Component {
        ENGINE_COMPONENT(Chain)
    public:
        int left = 0;
        void OnDestroy() override {
            if (left == 0) return;
            GameObject* next = GameObject::Create("link");
            next->AddComponent<Chain>()->left = left - 1;
            Destroy(next);
        }
    };
    std::vector<std::string> warnings;
    const int hook = Log::AddHook([&](const LogMessage& m) {
        if (m.kind == LogKind::WARNING) warnings.push_back(m.text);
    });
    GameObject* first = GameObject::Create("link");
    first->AddComponent<Chain>()->left = 100;
    Destroy(first);
    RunFrames(1);
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_FALSE(SceneManager::BaseScene()->roots().empty());
    RunFrames(1);
    Log::RemoveHook(hook);
    EXPECT_TRUE(SceneManager::BaseScene()->roots().empty());
}
