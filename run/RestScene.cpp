/*
 * Builds the rest screen's object tree and hands RestManager the parts it works with later.
 * BuildRestScreen adds the manager before the buttons, since Choice binds each press to it by
 * method name, and then stores the heal text, the raise button and the card grid in its fields.
 * The small helpers only place shapes and labels. The layout hangs on kColumnX, the centre line of
 * the title, the fire and the choices.
 */
#include "run/RestScene.hpp"

#include <string>

#include "cards/CardRemoval.hpp"
#include "combat/Shapes.hpp"
#include "core/TextLanguageSetter.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "run/RestManager.hpp"

namespace mb {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace shapes;

// The player stands in the left third and the player's bar runs along the top, as at an event.
constexpr float kColumnX = 296;
// Two of these stand 520 apart, 260 to each side of the column, which leaves 60 between them; the
// 980 wide removal button below spans both: 460 + 60 + 460.
constexpr Vec2 kChoiceSize{460, 330};
constexpr Color kChoiceFace = Color::Hex(0x3a3547);
constexpr Color kEmber = Color::Hex(0xe0752f);
constexpr Color kFlame = Color::Hex(0xf2b33d);
constexpr Color kLog = Color::Hex(0x5b3b26);

// Returns the label so that a caller can go on to set its colour in the same statement.
engine::Text* Localised(engine::Text* label, const std::string& key) {
    label->gameObject().AddComponent<TextLanguageSetter>()->key = key;
    return label;
}

// The press is bound by name, so method must be one that RestManager's Methods table holds.
// raycastTarget is what lets the face receive the press.
engine::Image* Choice(const std::string& name, GameObject* root, Vec2 position, Vec2 size, RestManager& rest,
                      const std::string& method) {
    engine::Image* face = Shape(name, root, {0.5f, 0.5f}, position, size, kChoiceFace);
    face->raycastTarget = true;
    face->outlineWidth = 3;
    face->outlineColor = kBorder;
    face->cornerRadius = 22;
    face->gameObject().AddComponent<engine::Button>()->onClick.AddBinding(&rest, method);
    return face;
}

// Two crossed logs under a flame of two tongues.
void Campfire(GameObject* root, Vec2 position) {
    GameObject* fire = Node("Campfire", root, {0.5f, 0.5f}, position, {240, 200});
    // One log for each angle, turned 14 degrees either way about the same spot, makes the cross.
    for (const float angle : {14.0f, -14.0f}) {
        engine::Image* log = Shape("Log", fire, {0.5f, 0}, {0, 28}, {220, 34}, kLog);
        log->cornerRadius = 14;
        log->gameObject().transform.localRotation = engine::Quaternion::Euler(0, 0, angle);
    }
    engine::Image* outer =
        Shape("Flame", fire, {0.5f, 0}, {0, 104}, {110, 140}, kEmber, engine::Image::Shape::CIRCLE);
    outer->color.a = 0.9f;
    Shape("Core", fire, {0.5f, 0}, {0, 88}, {60, 84}, kFlame, engine::Image::Shape::CIRCLE);
}

// A cross for the heal, a heart-red plate with an arrow up for the raise.
void HealIcon(GameObject* face) {
    Shape("Bar", face, {0.5f, 1}, {0, -100}, {110, 34}, kBuff, engine::Image::Shape::RECT);
    Shape("Post", face, {0.5f, 1}, {0, -100}, {34, 110}, kBuff, engine::Image::Shape::RECT);
}

void RaiseIcon(GameObject* face) {
    engine::Image* plate =
        Shape("Plate", face, {0.5f, 1}, {0, -100}, {110, 110}, kDebuff, engine::Image::Shape::CIRCLE);
    // The text is a literal that matches RestManager::MAX_HP_RAISE; the two have to change
    // together.
    Label("Arrow", &plate->gameObject(), {0.5f, 0.5f}, {0, 4}, {110, 110}, "+4", 46, true);
}

void BuildRestScreen() {
    GameObject* root = GameObject::Create("RestCanvas");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->matchWidthOrHeight = 0.5f;
    engine::Image* ground =
        Shape("Ground", root, {0.5f, 0.5f}, {0, 0}, {1920, 1080}, kDeep, engine::Image::Shape::RECT);
    // Stretched over the whole canvas, so a screen of another shape than 1920 by 1080 is covered
    // too.
    ground->gameObject().GetComponent<engine::RectTransform>()->Stretch();
    engine::Image* glow =
        Shape("Glow", root, {0.5f, 0.5f}, {kColumnX, 170}, {900, 520}, kEmber, engine::Image::Shape::CIRCLE);
    glow->color.a = 0.08f;

    auto* rest = root->AddComponent<RestManager>();
    Localised(Label("Title", root, {0.5f, 1}, {kColumnX, -300}, {1100, 80}, "Rest Site", 56, true),
              "restTitle")
        ->color = kGold;
    Campfire(root, {kColumnX, 140});

    engine::Image* heal =
        Choice("HealButton", root, {kColumnX - 260, -150}, kChoiceSize, *rest, "OnHealPressed");
    HealIcon(&heal->gameObject());
    Localised(Label("Caption", &heal->gameObject(), {0.5f, 0}, {0, 120}, {420, 56}, "Rest", 40, true),
              "restHeal");
    // Left empty here: RestManager's Start writes the heal number into it.
    engine::Text* amount =
        Label("HealText", &heal->gameObject(), {0.5f, 0}, {0, 60}, {420, 50}, "", 30, false);
    amount->color = kBuff;
    rest->healthText = engine::Ref<engine::Text>(amount);

    engine::Image* raise =
        Choice("MaxHpButton", root, {kColumnX + 260, -150}, kChoiceSize, *rest, "OnMaxHpPressed");
    RaiseIcon(&raise->gameObject());
    Localised(Label("Caption", &raise->gameObject(), {0.5f, 0}, {0, 120}, {420, 56}, "Strengthen", 40, true),
              "restMaxHp");
    Localised(Label("Text", &raise->gameObject(), {0.5f, 0}, {0, 60}, {420, 50}, "", 30, false),
              "restMaxHpText")
        ->color = kMuted;
    // Start hides this whole button, icon and captions included, when the player holds the
    // CAFFEINEPILLS relic.
    rest->maxHpOption = engine::Ref<GameObject>(&raise->gameObject());

    engine::Image* meditate =
        Choice("MeditateButton", root, {kColumnX, -415}, {980, 110}, *rest, "OnMeditatePressed");
    Localised(
        Label("Caption", &meditate->gameObject(), {0.5f, 0.5f}, {0, 0}, {940, 100}, "Remove cards", 36, true),
        "restRemoveCards");

    // This is the grid OnMeditatePressed opens; when it is empty, that press does nothing.
    rest->deckMenu = CardRemoval::Current().Build();
}

}  // namespace

void RegisterRestScene() {
    // Only hands over the builder; the tree is created when the scene manager runs it for a scene.
    engine::SceneManager::Register("RestScene", [](engine::Scene&) { BuildRestScreen(); });
}

}  // namespace mb
