/*
 * Builds the event screen in code and hands it to the scene manager as the builder for its scene
 * name. The builder creates the canvas, attaches an EventManager to it and gives that manager
 * references to the title, the story text and the three choice buttons. Only then does it start
 * the event, so the manager finds its widgets in place. From there a click passes its button's
 * index to EventAction on the current manager.
 */
#include "run/EventScene.hpp"

#include <string>

#include "combat/Shapes.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "run/EventManager.hpp"
#include "run/RewardPopups.hpp"

namespace mb {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace shapes;

// The player's figure stands in the left third and the player's bar runs along the top, so the
// event keeps to the right of the one and below the other.
constexpr float kColumnX = 296;
constexpr Vec2 kStorySize{1232, 340};
constexpr Vec2 kButtonSize{1100, 96};
constexpr Color kButtonFace = Color::Hex(0x3a3547);

// The index sets the button's height on screen, the action it sends and its slot in the manager's
// arrays, so it must stay within their size. The tops are 110 apart for a height of 96, which
// leaves a gap of 14: y is 345, 235 and 125.
void ChoiceButton(GameObject* root, EventManager& manager, int index) {
    const float y = 345 - static_cast<float>(index) * 110;
    engine::Image* face = Shape("EventButton" + std::to_string(index), root, {0.5f, 0}, {kColumnX, y},
                                kButtonSize, kButtonFace);
    face->raycastTarget = true;
    face->outlineWidth = 3;
    face->outlineColor = kBorder;
    face->cornerRadius = 20;
    engine::Text* label =
        Label("Label", &face->gameObject(), {0.5f, 0.5f}, {0, 0}, kButtonSize - Vec2{60, 12}, "", 30, true);
    auto* button = face->gameObject().AddComponent<engine::Button>();
    // The index is captured by value because the listener outlives this call. The manager is
    // looked up at the click, and a click with no manager does nothing.
    button->onClick.AddListener([index] {
        if (EventManager* events = EventManager::instance.get()) events->EventAction(index);
    });
    manager.buttons[static_cast<size_t>(index)] = engine::Ref<engine::Button>(button);
    manager.buttonTexts[static_cast<size_t>(index)] = engine::Ref<engine::Text>(label);
    // Starts hidden, with an empty label, until the event needs this choice.
    face->gameObject().SetActive(false);
}

void BuildEventScreen() {
    GameObject* root = GameObject::Create("EventCanvas");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->matchWidthOrHeight = 0.5f;
    // Dims the background so the story reads.
    engine::Image* shade = Shape("Shade", root, {0.5f, 0.5f}, {0, 0}, {1920, 1080},
                                 Color{0.086f, 0.082f, 0.11f, 0.55f}, engine::Image::Shape::RECT);
    shade->gameObject().GetComponent<engine::RectTransform>()->Stretch();

    auto* manager = root->AddComponent<EventManager>();
    engine::Text* title = Label("Title", root, {0.5f, 1}, {kColumnX, -300}, {kStorySize.x, 80}, "", 56, true);
    title->color = kGold;
    manager->titleText = engine::Ref<engine::Text>(title);
    // Half the panel's height is added to the offset of 340 to place its centre: -340 - 170 =
    // -510.
    engine::Image* panel =
        Panel("StoryPanel", root, {0.5f, 1}, {kColumnX, -340 - kStorySize.y / 2}, kStorySize);
    engine::Text* story = Label("Story", &panel->gameObject(), {0.5f, 0.5f}, {0, 0},
                                kStorySize - Vec2{72, 44}, "", 28, false, engine::Alignment::MIDDLE_LEFT);
    story->lineSpacing = 1.15f;
    manager->eventText = engine::Ref<engine::Text>(story);
    for (int i = 0; i < 3; ++i)
        ChoiceButton(root, *manager, i);

    // The popups are built after the screen's own widgets and before the event starts.
    BuildRewardPopups(false);
    manager->StartEvent(false);
}

}  // namespace

void RegisterEventScene() {
    engine::SceneManager::Register(kEventSceneName, [](engine::Scene&) { BuildEventScreen(); });
}

}  // namespace mb
