// Pointer routing: top-most targets, canvas groups, interactable flags, bubbling, press areas,
// dropdowns and masks, all through engine::Input the way the backends feed it.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.hpp"
#include "engine/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/PointerHandler.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"

using namespace engine;

namespace {

// A game component that handles the pointer through its method table.
class Tally : public Component {
    ENGINE_COMPONENT(Tally)
public:
    // One counter per route: the first two are raised by pointer events, hits by a button binding
    // that names the method.
    int downs = 0, clicks = 0, hits = 0;
    void OnPointerDown() { ++downs; }
    void OnPointerClick() { ++clicks; }
    void Hit() { ++hits; }
    // Handlers are found by these strings, so a renamed method must keep its entry here. The table
    // is a function static, built on the first call and shared by every Tally.
    const MethodTable& Methods() const override {
        static const MethodTable t = MethodTable()
                                         .Add("OnPointerDown", &Tally::OnPointerDown)
                                         .Add("OnPointerClick", &Tally::OnPointerClick)
                                         .Add("Hit", &Tally::Hit);
        return t;
    }
};

// Tests queue input, run frames and then compare the whole list of clicks, so an extra click fails
// a test just as a missing one does.
class UiPointer : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Input and the pressed object are static, so both are cleared before a test can see what
        // the previous one left.
        Input::Reset();
        UiSystem::ResetPointer();
        Canvas::SetScreenSize({1920, 1080});  // scale 1: reference units are pixels
        // Routes the pointer at the start of each frame. BeginFrame() comes first so that
        // ProcessPointer() works on the input queued since the last frame; without this hook
        // queued taps would reach no object.
        Runtime::Get().onFrameBegin = [] {
            Input::BeginFrame();
            UiSystem::ProcessPointer();
        };
        canvas = MakeCanvas("Canvas", 0);
    }
    void TearDown() override {
        EngineTest::TearDown();
        Input::Reset();
        Canvas::SetScreenSize({1280, 720});
    }

    static GameObject* MakeCanvas(const std::string& name, int order) {
        GameObject* o = GameObject::Create(name);
        o->AddComponent<Canvas>()->sortingOrder = order;
        return o;
    }
    // A box by its bottom-left corner and size, with a picture.
    static GameObject* Panel(const std::string& name, GameObject* parent, Rect r) {
        GameObject* o = GameObject::Create(name, parent);
        auto* rt = o->AddComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = rt->pivot = Vec2{0, 0};
        rt->sizeDelta = {r.width, r.height};
        rt->SetAnchoredPosition({r.x, r.y});
        o->AddComponent<Image>();
        return o;
    }
    Button* MakeButton(const std::string& name, GameObject* parent, Rect r) {
        auto* b = Panel(name, parent, r)->AddComponent<Button>();
        // The name is captured by value because the listener runs long after this call has
        // returned.
        b->onClick.AddListener([this, name] { clicked.push_back(name); });
        return b;
    }
    // Move, press and release are queued together, and the frames run here deliver them, so the
    // results can be checked as soon as Tap() returns.
    void Tap(Vec2 at) {
        Input::QueuePointerMove(at);
        Input::QueueButton(0, true);
        Input::QueueButton(0, false);
        RunFrames(2);
    }
    // Presses by object name instead of by position. The result says whether the press was
    // accepted and is taken before the frames run; listeners and state changes are complete only
    // afterwards.
    bool PressAndRun(const std::string& name) {
        const bool ok = UiSystem::Press(name);
        RunFrames(2);
        return ok;
    }

    GameObject* canvas = nullptr;
    // Names of the clicked buttons, in the order their listeners ran.
    std::vector<std::string> clicked;
};

TEST_F(UiPointer, TheLastDrawnTargetUnderThePointerWins) {
    MakeButton("A", canvas, {100, 100, 200, 200});
    MakeButton("B", canvas, {200, 200, 200, 200});
    GameObject* parent = &MakeButton("Parent", canvas, {600, 100, 300, 300})->gameObject();
    // Placed relative to Parent, so on the screen it covers 650 to 750 by 150 to 250.
    MakeButton("Child", parent, {50, 50, 100, 100});
    Tap({250, 250});   // both A and B
    Tap({150, 150});   // A only
    Tap({700, 200});   // the child, over its parent
    Tap({850, 350});   // the parent only
    Tap({1500, 900});  // nothing
    // The tap on empty space must add nothing, so five taps give four names.
    EXPECT_EQ(clicked, (std::vector<std::string>{"B", "A", "Child", "Parent"}));
}

TEST_F(UiPointer, CanvasesStackBySortingOrderThenSceneThenCreation) {
    // The canvas is made inside the scene's own callback, which is what puts it in the loaded
    // scene and not in the base one.
    SceneManager::Register("Overlay", [this](Scene&) {
        MakeButton("Loaded", MakeCanvas("OverlayCanvas", 0), {0, 0, 400, 400});
    });
    SceneManager::LoadSceneAsync("Overlay");
    // The load is asynchronous, so a frame has to run before the scene's canvas exists. Doing it
    // here also makes that canvas older than the Base button and the other canvases below.
    RunFrames(1);
    MakeButton("Base", canvas, {0, 0, 400, 400});
    MakeButton("LaterBase", MakeCanvas("LaterCanvas", 0), {0, 0, 300, 300});
    // Larger than the other buttons, so it shows at (450, 450), where nothing with a higher order
    // covers it.
    MakeButton("Low", MakeCanvas("LowCanvas", -1), {0, 0, 500, 500});
    MakeButton("High", MakeCanvas("HighCanvas", 3), {0, 0, 100, 100});
    Tap({50, 50});    // High over everything
    Tap({200, 200});  // the loaded scene's canvas over the base scene's, though created first
    Tap({350, 350});  // ties in one scene: the later canvas
    Tap({450, 450});  // only the low one reaches here
    EXPECT_EQ(clicked, (std::vector<std::string>{"High", "Loaded", "Loaded", "Low"}));
}

TEST_F(UiPointer, AGroupThatDoesNotBlockLetsThePressThrough) {
    MakeButton("Under", canvas, {100, 100, 200, 200});
    GameObject* overlay = Panel("Overlay", canvas, {0, 0, 600, 600});
    auto* group = overlay->AddComponent<CanvasGroup>();
    // Inner and its parent both cover Under and are drawn after it. Neither handles clicks, so a
    // press they catch ends there and records nothing.
    GameObject* inner = Panel("Inner", overlay, {0, 0, 600, 600});
    auto* innerGroup = inner->AddComponent<CanvasGroup>();

    group->blocksRaycasts = false;
    Tap({200, 200});  // through both: the inner group's own flag is ANDed with its parent's
    // Cut off from its parent, the inner group is judged by its own blocksRaycasts, which this
    // test never turns off. The outer group still lets presses through at this point, so only
    // Inner can be stopping the tap.
    innerGroup->ignoreParentGroups = true;
    Tap({200, 200});  // the inner group now blocks on its own
    innerGroup->ignoreParentGroups = false;
    group->blocksRaycasts = true;
    Tap({200, 200});
    // One entry for three taps: only the first got through.
    EXPECT_EQ(clicked, (std::vector<std::string>{"Under"}));
}

TEST_F(UiPointer, NonInteractableButtonsDoNotFireButStillBlock) {
    MakeButton("Under", canvas, {100, 100, 200, 200});
    GameObject* box = Panel("Box", canvas, {0, 0, 600, 600});
    Button* own = MakeButton("Own", canvas, {1000, 100, 200, 200});
    Button* inGroup = MakeButton("InGroup", box, {100, 100, 200, 200});
    own->interactable = false;
    // Takes the box itself out of hit testing. The tap at (200, 200) must then be stopped by the
    // disabled InGroup button, which lies exactly over Under.
    box->GetComponent<Image>()->raycastTarget = false;
    box->AddComponent<CanvasGroup>()->interactable = false;

    Tap({1100, 200});
    Tap({200, 200});
    EXPECT_TRUE(clicked.empty());
    // Pressing by name obeys the same rule as the pointer, both for the button's own flag and for
    // one inherited from a group.
    EXPECT_FALSE(UiSystem::Press("Own"));
    EXPECT_FALSE(UiSystem::Press("InGroup"));
    EXPECT_FALSE(inGroup->IsInteractable());
    // The taps above have run frames, so the tint already shows the disabled state. The group's
    // flag is enough for that; the button's own flag was not changed.
    EXPECT_EQ(inGroup->GetComponent<Image>()->stateTint, inGroup->disabledColor);

    // Enabling the group again is enough to make the button fire and, after the frames run, to
    // bring back its normal tint.
    box->GetComponent<CanvasGroup>()->interactable = true;
    EXPECT_TRUE(PressAndRun("InGroup"));
    EXPECT_EQ(clicked, (std::vector<std::string>{"InGroup"}));
    EXPECT_EQ(inGroup->GetComponent<Image>()->stateTint, inGroup->normalColor);
}

TEST_F(UiPointer, InactiveObjectsAreNeitherHitNorFound) {
    MakeButton("Under", canvas, {100, 100, 200, 200});
    // Would cover Under if it were active, so the first tap shows that an inactive panel does not
    // block.
    Panel("Overlay", canvas, {0, 0, 600, 600})->SetActive(false);
    Button* hidden = MakeButton("Hidden", canvas, {1000, 100, 200, 200});
    hidden->gameObject().SetActive(false);
    Tap({200, 200});
    Tap({1100, 200});
    EXPECT_EQ(clicked, (std::vector<std::string>{"Under"}));
    EXPECT_EQ(UiSystem::FindByName("Hidden"), nullptr);
    EXPECT_FALSE(UiSystem::Press("Hidden"));
    // An unknown name gives false, the same answer as a hidden object, and not an error.
    EXPECT_FALSE(UiSystem::Press("Nowhere"));
}

TEST_F(UiPointer, AClickNeedsTheReleaseOverThePressedObject) {
    GameObject* area = Panel("Area", canvas, {100, 100, 200, 200});
    auto* handler = area->AddComponent<PointerHandler>();
    std::vector<std::string> events;
    handler->onPointerDown = [&] { events.push_back("down"); };
    handler->onPointerUp = [&] { events.push_back("up"); };
    handler->onPointerClick = [&] { events.push_back("click"); };

    Input::QueuePointerMove({200, 200});
    Input::QueueButton(0, true);
    RunFrames(1);
    EXPECT_TRUE(handler->isHeld());
    // The press is remembered across frames, until the release.
    EXPECT_EQ(UiSystem::pressedObject(), area);
    Input::QueuePointerMove({900, 900});
    Input::QueueButton(0, false);
    RunFrames(1);
    EXPECT_FALSE(handler->isHeld());
    // The release happened away from the area, yet the pressed object still gets its up event, so
    // isHeld() cannot stay stuck. Only the click is withheld.
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));

    Tap({150, 150});
    // On a full tap the click arrives after the up event.
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "down", "up", "click"}));
}

TEST_F(UiPointer, EventsBubbleToTheNearestHandlingAncestor) {
    Button* button = MakeButton("Button", canvas, {100, 100, 300, 100});
    GameObject* label = GameObject::Create("Label", &button->gameObject());
    label->AddComponent<Text>()->text = "Play";  // fills its parent, catches the pointer

    // Card has no picture of its own; Art below it catches the pointer, and the events climb to
    // the Tally.
    GameObject* card = GameObject::Create("Card", canvas);
    auto* tally = card->AddComponent<Tally>();
    Panel("Art", card, {600, 100, 200, 300});

    // Label handles no clicks, so pressing it by name must bubble to the Button above, just as a
    // tap on Art does.
    EXPECT_TRUE(PressAndRun("Label"));
    Tap({700, 200});
    EXPECT_EQ(clicked, (std::vector<std::string>{"Button"}));
    EXPECT_EQ(tally->downs, 1);
    EXPECT_EQ(tally->clicks, 1);
}

TEST_F(UiPointer, AFailingListenerIsLoggedAndTheOthersStillRun) {
    // The hook fills this list by reference, so the hook has to be removed before the test
    // returns.
    std::vector<LogMessage> logged;
    const int hook = Log::AddHook([&](const LogMessage& m) { logged.push_back(m); });
    Log::SetEcho(false);
    Button* button = MakeButton("Button", canvas, {100, 100, 200, 200});
    // Drops the listener added by MakeButton(), so the throwing one is first and the counter after
    // it shows that the rest still run.
    button->onClick.RemoveAllListeners();
    int ran = 0;
    button->onClick.AddListener([] { throw std::runtime_error("listener broke"); });
    button->onClick.AddListener([&] { ++ran; });
    EXPECT_TRUE(PressAndRun("Button"));
    // Echo and hook are restored before ASSERT_EQ, which leaves the test at once on failure and
    // would skip any cleanup placed after it.
    Log::SetEcho(true);
    Log::RemoveHook(hook);
    EXPECT_EQ(ran, 1);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].kind, LogKind::EXCEPTION);
    EXPECT_NE(logged[0].text.find("listener broke"), std::string::npos);
}

TEST_F(UiPointer, CopiesKeepBindingsButNotCodeListeners) {
    GameObject* original = GameObject::CreateTemplate("Original");
    auto* rt = original->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = Vec2{0, 0};
    rt->sizeDelta = {200, 200};
    original->AddComponent<Image>();
    auto* tally = original->AddComponent<Tally>();
    auto* button = original->AddComponent<Button>();
    int codeCalls = 0;
    button->onClick.AddListener([&] { ++codeCalls; });
    // A binding keeps a target and a method name, so a copy can point it at its own Tally. A
    // lambda offers nothing to redirect and is left behind.
    button->onClick.AddBinding(tally, "Hit");

    GameObject* copy = Instantiate(*original, canvas);
    // Press() looks objects up by name, so the copy needs one that differs from the original's.
    copy->name = "Copy";
    EXPECT_TRUE(PressAndRun("Copy"));
    EXPECT_EQ(copy->GetComponent<Tally>()->hits, 1);
    // Zero here shows that the binding followed the copy and does not still call the original's
    // component.
    EXPECT_EQ(tally->hits, 0);
    EXPECT_EQ(codeCalls, 0);
}

TEST_F(UiPointer, DropdownChoosesFromItsListAndNotifiesOnlyWhenAsked) {
    GameObject* box = Panel("Difficulty", canvas, {100, 600, 300, 60});
    GameObject* caption = GameObject::Create("Caption", box);
    // The caption is never handed to the dropdown, which has to find this child Text and keep it
    // in step with the value.
    caption->AddComponent<Text>();
    auto* dropdown = box->AddComponent<Dropdown>();
    dropdown->options = {"Easy", "Normal", "Hard"};
    std::vector<int> notified;
    dropdown->onValueChanged.AddListener([&](int v) { notified.push_back(v); });

    dropdown->SetValueWithoutNotify(2);
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(caption->GetComponent<Text>()->text, "Hard");
    dropdown->SetValue(1);
    dropdown->SetValue(1);
    dropdown->SetValue(7);  // clamped to the last option
    // Three calls, two notifications: the repeated 1 is no change, and 7 is reported as the
    // clamped index 2.
    EXPECT_EQ(notified, (std::vector<int>{1, 2}));
    // Goes back to the first option silently, so that choosing Hard below is a real change and
    // must notify.
    dropdown->SetValueWithoutNotify(0);

    EXPECT_TRUE(PressAndRun("Difficulty"));
    ASSERT_TRUE(dropdown->isExpanded());
    ASSERT_NE(UiSystem::FindByName("Item 2: Hard"), nullptr);
    // List entries are objects named "Item", the index and the option text, and can be pressed
    // like any other. Choosing one also closes the list and removes the entries.
    EXPECT_TRUE(PressAndRun("Item 2: Hard"));
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(caption->GetComponent<Text>()->text, "Hard");
    EXPECT_EQ(notified, (std::vector<int>{1, 2, 2}));
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(UiSystem::FindByName("Item 2: Hard"), nullptr);

    // A press beside the list closes it without a change.
    EXPECT_TRUE(PressAndRun("Difficulty"));
    // While the list is open, an object named Blocker catches presses outside it.
    EXPECT_TRUE(PressAndRun("Blocker"));
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(notified.size(), 3u);
}

TEST_F(UiPointer, ADropdownListTooLongForEitherSideStaysOnTheScreen) {
    // Near the top of a 1080-high screen: nine 110-high options fit neither below nor above.
    GameObject* box = Panel("Language", canvas, {1400, 870, 380, 110});
    auto* dropdown = box->AddComponent<Dropdown>();
    // Nine options need 990 units, while 870 are free below the box and 100 above it. The whole
    // list still fits in 1080, so it can be shifted instead of cut.
    dropdown->options = std::vector<std::string>(9, "Option");
    dropdown->options.back() = "Last";
    EXPECT_TRUE(PressAndRun("Language"));
    // The first and last items are the two ends of the list; if both are on the screen, so is
    // everything between them.
    for (const char* item : {"Item 0: Option", "Item 8: Last"}) {
        GameObject* found = UiSystem::FindByName(item);
        ASSERT_NE(found, nullptr) << item;
        const Rect r = UiSystem::FrameOf(*found).ScreenBounds();
        EXPECT_GE(r.y, 0) << item;
        EXPECT_LE(r.y + r.height, 1080.5f) << item;
    }
    EXPECT_TRUE(PressAndRun("Item 8: Last"));
    EXPECT_EQ(dropdown->value(), 8);
}

TEST_F(UiPointer, AMaskClipsThePointerToItsBox) {
    GameObject* window = Panel("Window", canvas, {0, 0, 200, 200});
    window->AddComponent<RectMask>();
    // Without this the window's own picture could catch the taps, and the test would not show what
    // the mask does to the button.
    window->GetComponent<Image>()->raycastTarget = false;
    MakeButton("Inside", window, {150, 150, 200, 200});
    // The button covers 150 to 350 and the mask ends at 200, so only its lower left 50 x 50 corner
    // can be pressed.
    Tap({300, 300});  // on the button, outside the mask
    Tap({175, 175});
    EXPECT_EQ(clicked, (std::vector<std::string>{"Inside"}));
}

}  // namespace
