/*
 * Draws the treasure room and gives its chest an animatable lid. The builder first registers the
 * "lidOpen" property, then assembles the chest from named shapes, and puts the animator and the
 * TreasureManager on that same object. The animation only changes one number; the property's
 * setter turns it into lid position, tilt, inside and glow by finding the chest's children by
 * name. The reward popups are built last.
 */
#include "run/TreasureScene.hpp"

#include "combat/Shapes.hpp"
#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/Scene.hpp"
#include "engine/media/AnimatedProperty.hpp"
#include "engine/media/Animator.hpp"
#include "engine/media/AnimatorController.hpp"
#include "engine/ui/Canvas.hpp"
#include "run/RewardPopups.hpp"
#include "run/TreasureManager.hpp"

namespace mb {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace shapes;

// Right of where the loot popup opens, so the open chest shows beside it.
constexpr Vec2 kChestAt{646, -60};
constexpr Vec2 kChestSize{440, 380};
constexpr Vec2 kLidClosed{0, 70};
// How far the lid rises, slides back and tilts when fully open.
constexpr Vec2 kLidTravel{-70, 110};
constexpr float kLidTilt = 22;
constexpr Color kWood = Color::Hex(0x6b4527);
constexpr Color kWoodDark = Color::Hex(0x3b2614);
constexpr Color kGlow = Color::Hex(0xf2d16b);

// "lidOpen" on the chest: the lid rises and tilts back, the inside shows and glows.
void RegisterLidProperty() {
    // The static's initialiser runs once per program, so building the scene again doesn't register
    // the property a second time.
    static const bool registered = [] {
        engine::AnimatedProperty::Register("lidOpen", [](GameObject& chest, float v) {
            // The pieces are found by name, so the names given in Chest have to stay the same as
            // the ones here. An object without a lid reports false.
            GameObject* lid = chest.Find("Lid");
            if (!lid) return false;
            // At v = 0.5 the lid stands at (-35, 125) with a tilt of 11 degrees, and the glow has
            // an alpha of 0.35; at v = 1 it stands at (-70, 180) with the full 22 degrees.
            lid->GetComponent<engine::RectTransform>()->SetAnchoredPosition(kLidClosed + kLidTravel * v);
            lid->transform.SetLocalEulerAngles({0, 0, kLidTilt * v});
            if (GameObject* inside = chest.Find("Inside")) inside->SetActive(v > 0);
            if (GameObject* glow = chest.Find("Glow"))
                glow->GetComponent<engine::Image>()->color.a = 0.7f * v;
            return true;
        });
        return true;
    }();
    (void)registered;
}

void Band(GameObject* parent, const char* name, Vec2 at, Vec2 size) {
    engine::Image* band = Shape(name, parent, {0.5f, 0.5f}, at, size, kGold, engine::Image::Shape::RECT);
    band->outlineWidth = 2;
    band->outlineColor = Color::Hex(0x8a6420);
}

GameObject* Chest(GameObject* root) {
    GameObject* chest = Node("Chest", root, {0.5f, 0.5f}, kChestAt, kChestSize);
    engine::Image* glow =
        Shape("Glow", chest, {0.5f, 0.5f}, {0, 60}, {420, 300}, kGlow, engine::Image::Shape::CIRCLE);
    // The chest is drawn in the state that lidOpen 0 gives, with no glow, the inside hidden and
    // the lid at kLidClosed, so nothing jumps when the animation starts.
    glow->color.a = 0;
    Shape("Shadow", chest, {0.5f, 0.5f}, {0, -150}, {460, 60}, Color{0, 0, 0, 0.35f},
          engine::Image::Shape::CIRCLE);

    engine::Image* inside = Shape("Inside", chest, {0.5f, 0.5f}, {0, 58}, {360, 44}, kWoodDark);
    inside->cornerRadius = 8;
    // A child of the inside, so the gold appears and disappears with it and needs no handling in
    // the property.
    Shape("Gold", &inside->gameObject(), {0.5f, 0.5f}, {0, 4}, {300, 24}, kGold);
    inside->gameObject().SetActive(false);

    engine::Image* body = Shape("Body", chest, {0.5f, 0.5f}, {0, -50}, {380, 200}, kWood);
    body->cornerRadius = 14;
    body->outlineWidth = 5;
    body->outlineColor = kWoodDark;
    Band(&body->gameObject(), "BandLeft", {-120, 0}, {34, 200});
    Band(&body->gameObject(), "BandRight", {120, 0}, {34, 200});
    engine::Image* lock = Shape("Lock", &body->gameObject(), {0.5f, 1}, {0, -40}, {56, 70}, kGold);
    lock->outlineWidth = 3;
    lock->outlineColor = Color::Hex(0x8a6420);
    Shape("Keyhole", &lock->gameObject(), {0.5f, 0.5f}, {0, -4}, {14, 26}, kWoodDark);

    // Closed, the lid covers y 15 to 125: it overlaps the body, whose top is at 50, by 35 and
    // covers the inside at 36 to 80. Changing its height or kLidClosed has to keep that overlap,
    // or a gap opens.
    engine::Image* lid = Shape("Lid", chest, {0.5f, 0.5f}, kLidClosed, {400, 110}, kWood);
    lid->cornerRadius = 40;
    lid->outlineWidth = 5;
    lid->outlineColor = kWoodDark;
    Band(&lid->gameObject(), "BandLeft", {-120, 0}, {34, 110});
    Band(&lid->gameObject(), "BandRight", {120, 0}, {34, 110});
    // Bands are placed from their parent's centre and move with it, so this one stays along the
    // lid's lower edge as the lid tilts.
    Band(&lid->gameObject(), "Rim", {0, -45}, {400, 16});
    return chest;
}

void BuildTreasureScreen() {
    // Comes before the chest gets its animator, since the animation drives the chest through this
    // property.
    RegisterLidProperty();
    GameObject* root = GameObject::Create("TreasureCanvas");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->matchWidthOrHeight = 0.5f;
    engine::Image* ground =
        Shape("Ground", root, {0.5f, 0.5f}, {0, 0}, {1920, 1080}, kDeep, engine::Image::Shape::RECT);
    ground->gameObject().GetComponent<engine::RectTransform>()->Stretch();
    // Takes its x from the chest's position, so the floor follows when the chest is moved.
    engine::Image* floor = Shape("Floor", root, {0.5f, 0.5f}, {kChestAt.x, -190}, {720, 300}, kFloor,
                                 engine::Image::Shape::CIRCLE);
    floor->color.a = 0.8f;

    GameObject* chest = Chest(root);
    auto* animator = chest->AddComponent<engine::Animator>(
        engine::Resources::Load<engine::AnimatorController>("Animations/Chest"));
    auto* treasure = chest->AddComponent<TreasureManager>();
    treasure->chestAnimator = engine::Ref<engine::Animator>(animator);

    // The popups are required here: OpenLoot throws when it finds no LootManager.
    BuildRewardPopups(false);
}

}  // namespace

void RegisterTreasureScene() {
    engine::SceneManager::Register(kTreasureSceneName, [](engine::Scene&) { BuildTreasureScreen(); });
}

}  // namespace mb
