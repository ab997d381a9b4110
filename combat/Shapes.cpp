/*
 * Builds interface objects in layers: Box sets an object's rectangle, Node creates an object with
 * one, and Shape and Label add a picture or text to a Node. Panel, Coin, TextButton and
 * CombatantBars combine these into finished pieces. Apart from Box, each call creates new objects
 * under the given parent. Most return a raw pointer to the part a caller may adjust further;
 * CombatantBars instead stores references in the character.
 */
#include "combat/Shapes.hpp"

#include "combat/Character.hpp"
#include "core/IconArt.hpp"
#include "engine/ui/Button.hpp"

namespace mb::shapes {

engine::RectTransform* Box(engine::GameObject* object, engine::Vec2 anchor, engine::Vec2 position,
                           engine::Vec2 size) {
    auto* rt = object->AddComponent<engine::RectTransform>();
    // With both anchors on one point the box doesn't stretch with its parent, so sizeDelta is its
    // full size.
    rt->anchorMin = rt->anchorMax = anchor;
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(position);
    return rt;
}

engine::GameObject* Node(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                         engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    Box(object, anchor, position, size);
    return object;
}

engine::Image* Shape(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                     engine::Vec2 position, engine::Vec2 size, engine::Color color,
                     engine::Image::Shape shape) {
    auto* image = Node(name, parent, anchor, position, size)->AddComponent<engine::Image>();
    image->color = color;
    image->shape = shape;
    // Decoration must not catch clicks meant for what lies beneath; TextButton turns this back on
    // for its face.
    image->raycastTarget = false;
    return image;
}

engine::Image* Panel(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                     engine::Vec2 position, engine::Vec2 size) {
    engine::Image* panel = Shape(name, parent, anchor, position, size, kPanel);
    panel->outlineWidth = 3;
    panel->outlineColor = kBorder;
    return panel;
}

engine::Text* Label(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                    engine::Vec2 position, engine::Vec2 size, const std::string& text, float fontSize,
                    bool bold, engine::Alignment alignment) {
    auto* label = Node(name, parent, anchor, position, size)->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->bold = bold;
    label->alignment = alignment;
    label->raycastTarget = false;
    return label;
}

void CombatantBars(engine::GameObject* side, Character& character, const BarLook& look) {
    // Leaves 3 on each side for the border: a 300 by 30 bar gets a 294 by 24 fill.
    const engine::Vec2 inner{look.size.x - 6, look.size.y - 6};
    engine::Image* back = Shape("HealthBar", side, {0.5f, 0.5f}, {0, -40}, look.size, kHealthBack);
    back->outlineWidth = 3;
    back->outlineColor = kBorder;
    engine::Image* fill = Shape("Fill", &back->gameObject(), {0.5f, 0.5f}, {0, 0}, inner, kHealth);
    // Lets the bar shorten along its width by fill amount, without changing its rectangle.
    fill->fillMethod = engine::Image::FillMethod::HORIZONTAL;
    character.healthBarFill = engine::Ref<engine::Image>(fill);
    character.healthBarText = engine::Ref<engine::Text>(
        Label("HealthText", &back->gameObject(), {0.5f, 0.5f}, {0, 0}, look.size, "", look.textSize, true));

    // The combatant base whitens these plates as armor and overheal come and go, so the colour
    // sits on an inner shape of their own.
    engine::Image* armor =
        Shape("Armor", &back->gameObject(), {0, 0.5f}, {look.armorX, 0}, {look.armor, look.armor},
              engine::Color::White(), engine::Image::Shape::CIRCLE);
    // A child of the plate, so it moves and hides with it. A plate of 60 gets a shield of 50,
    // leaving a rim of 5 all round.
    engine::Image* shield = Shape("Shield", &armor->gameObject(), {0.5f, 0.5f}, {0, 0},
                                  {look.armor - 10, look.armor - 10}, kArmorDeep);
    shield->outlineWidth = 4;
    shield->outlineColor = kArmor;
    shield->cornerRadius = look.shieldCorner;
    character.armorImage = engine::Ref<engine::Image>(armor);
    character.armorText =
        engine::Ref<engine::Text>(Label("ArmorText", &armor->gameObject(), {0.5f, 0.5f}, {0, 0},
                                        {look.armor, look.armor}, "0", look.armorTextSize, true));
    // Hides the shield and the number as well, since both are children of the plate.
    armor->gameObject().SetActive(false);

    // Anchored to the bar's right end, as the armor plate is to the left, so both offsets hold for
    // any bar width.
    engine::Image* overheal =
        Shape("Overheal", &back->gameObject(), {1, 0.5f}, {look.overhealX, 0}, {look.overheal, look.overheal},
              engine::Color::White(), engine::Image::Shape::CIRCLE);
    Shape("Glow", &overheal->gameObject(), {0.5f, 0.5f}, {0, 0}, {look.overheal - 10, look.overheal - 10},
          kOverheal, engine::Image::Shape::CIRCLE);
    character.overhealImage = engine::Ref<engine::Image>(overheal);
    overheal->gameObject().SetActive(false);
}

engine::Image* Coin(engine::GameObject* parent, engine::Vec2 anchor, engine::Vec2 position, float size) {
    engine::Image* coin =
        Shape("Coin", parent, anchor, position, {size, size}, kGold, engine::Image::Shape::CIRCLE);
    // Once the gold picture is applied, the drawn rim and face would cover it, so they are
    // skipped.
    if (IconArt::Dress(*coin, "UI", "Gold")) return coin;
    // Rim and face scale with the coin: size 64 gives an outline of 4 and a face of 28.8.
    coin->outlineWidth = size / 16;
    coin->outlineColor = engine::Color::Hex(0x8a6420);
    Shape("Face", &coin->gameObject(), {0.5f, 0.5f}, {0, 0}, {size * 0.45f, size * 0.45f},
          engine::Color::Hex(0xf2d16b), engine::Image::Shape::CIRCLE);
    return coin;
}

engine::Button* TextButton(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                           engine::Vec2 position, engine::Vec2 size, const std::string& text,
                           engine::Color color) {
    engine::Image* face = Shape(name, parent, anchor, position, size, color);
    // Shape switches this off; without it the button would get no clicks.
    face->raycastTarget = true;
    face->outlineWidth = 3;
    face->outlineColor = kBorder;
    // The label ignores raycasts, so a click on the text reaches the face.
    Label("Label", &face->gameObject(), {0.5f, 0.5f}, {0, 0}, size, text, 32, true);
    return face->gameObject().AddComponent<engine::Button>();
}

}  // namespace mb::shapes
