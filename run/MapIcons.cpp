/*
 * Turns a node kind into a drawn icon. Draw lays down the plate, then looks for a picture under
 * the kind's name and, failing that, calls the glyph function for that kind. The glyph functions
 * build their shapes through Part, with offsets measured from the centre of the node they are
 * given. Later pieces cover earlier ones, so the order of the calls is part of each drawing.
 * PlateSize and IconName feed Draw, and the map screen also uses PlateSize for its press areas.
 */
#include "run/MapIcons.hpp"

#include <algorithm>
#include <iterator>

#include "combat/Shapes.hpp"
#include "core/IconArt.hpp"

namespace mb::mapicons {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using Kind = MapNode::MapNodeType;
using S = engine::Image::Shape;

constexpr Color kSteel = Color::Hex(0xdcd6cc);
constexpr Color kBrass = Color::Hex(0xd9a441);
constexpr Color kBone = Color::Hex(0xe8dcc4);
constexpr Color kBlood = Color::Hex(0xc0453a);
constexpr Color kWood = Color::Hex(0x8a5a2b);
constexpr Color kDarkWood = Color::Hex(0x5e3a1c);
constexpr Color kFlame = Color::Hex(0xf08a24);
constexpr Color kEmber = Color::Hex(0xf7d35c);
constexpr Color kSky = Color::Hex(0x8fb8e8);

// Anchors a piece at the parent's centre and turns it by `angle` degrees in the screen plane. A
// ROUNDED piece gets half its shorter side as corner radius, which makes it a pill: the 24 by 7
// sword guard gets 3.5. A caller that wants squarer corners sets the radius afterwards.
engine::Image* Part(const char* name, GameObject* parent, Vec2 at, Vec2 size, Color color,
                    S shape = S::ROUNDED, float angle = 0) {
    engine::Image* part = shapes::Shape(name, parent, {0.5f, 0.5f}, at, size, color, shape);
    if (shape == S::ROUNDED) part->cornerRadius = std::min(size.x, size.y) * 0.5f;
    if (angle != 0) part->gameObject().transform.SetLocalEulerAngles({0, 0, angle});
    return part;
}

void Swords(GameObject* p) {
    for (const float side : {-1.0f, 1.0f}) {
        GameObject* sword =
            shapes::Node(side < 0 ? "SwordLeft" : "SwordRight", p, {0.5f, 0.5f}, {0, 0}, {10, 10});
        // The whole sword node is turned, so its pieces can be laid out upright. The blade spans
        // -19 to 31, and the tip is a square on its corner centred on that upper end, so only its
        // top half shows as a point.
        sword->transform.SetLocalEulerAngles({0, 0, 40 * side});
        Part("Blade", sword, {0, 6}, {9, 50}, kSteel, S::RECT);
        Part("Tip", sword, {0, 31}, {7, 7}, kSteel, S::RECT, 45);
        Part("Guard", sword, {0, -20}, {24, 7}, kBrass);
        Part("Grip", sword, {0, -28}, {6, 12}, kDarkWood, S::RECT);
        Part("Pommel", sword, {0, -35}, {9, 9}, kBrass, S::CIRCLE);
    }
}

// The horns come first so that the head covers their roots. The jaw reaches down to -22, 7 units
// below the head's lower edge.
void Skull(GameObject* p) {
    Part("HornLeft", p, {-20, 16}, {9, 30}, kBlood, S::ROUNDED, 35);
    Part("HornRight", p, {20, 16}, {9, 30}, kBlood, S::ROUNDED, -35);
    Part("Head", p, {0, 4}, {40, 38}, kBone, S::CIRCLE);
    Part("Jaw", p, {0, -14}, {26, 16}, kBone);
    Part("EyeLeft", p, {-8, 4}, {11, 11}, shapes::kDeep, S::CIRCLE);
    Part("EyeRight", p, {8, 4}, {11, 11}, shapes::kDeep, S::CIRCLE);
    Part("Nose", p, {0, -6}, {5, 6}, shapes::kDeep, S::RECT);
}

void Question(GameObject* p) {
    engine::Text* mark = shapes::Label("Mark", p, {0.5f, 0.5f}, {0, 2}, {60, 60}, "?", 54, true);
    mark->color = kSky;
}

void Coin(GameObject* p) {
    engine::Image* coin = Part("Coin", p, {0, 0}, {48, 48}, kBrass, S::CIRCLE);
    coin->outlineWidth = 3;
    coin->outlineColor = Color::Hex(0x8a6420);
    engine::Image* face = Part("Face", p, {0, 0}, {32, 32}, kBrass, S::CIRCLE);
    face->outlineWidth = 2;
    face->outlineColor = Color::Hex(0x8a6420);
    Part("Mark", p, {0, 0}, {6, 18}, Color::Hex(0x8a6420));
}

void Campfire(GameObject* p) {
    Part("LogLeft", p, {0, -18}, {48, 9}, kWood, S::ROUNDED, 18);
    Part("LogRight", p, {0, -18}, {48, 9}, kDarkWood, S::ROUNDED, -18);
    Part("Flame", p, {0, -2}, {30, 30}, kFlame, S::CIRCLE);
    // A square turned by 45 degrees reaches about 15 units from its centre, so it rises to about
    // 23 where the round flame ends at 13.
    Part("FlameTip", p, {0, 8}, {21, 21}, kFlame, S::RECT, 45);
    Part("Ember", p, {0, -5}, {14, 14}, kEmber, S::CIRCLE);
}

void Chest(GameObject* p) {
    Part("Body", p, {0, -8}, {50, 28}, kWood, S::RECT);
    engine::Image* lid = Part("Lid", p, {0, 12}, {50, 16}, kDarkWood);
    // Replaces the radius of 8 that Part derives from the lid's height of 16.
    lid->cornerRadius = 6;
    // Covers the seam: the body ends at 6 and the lid begins at 4.
    Part("Band", p, {0, 4}, {50, 4}, kBrass, S::RECT);
    Part("Lock", p, {0, 0}, {10, 12}, kBrass, S::RECT);
}

void Crown(GameObject* p) {
    for (const float x : {-24.0f, 0.0f, 24.0f}) {
        // Raises the middle point and its jewel by 8. The exact comparison with 0 holds because x
        // takes its values straight from the list.
        const float lift = x == 0 ? 8 : 0;
        Part("Point", p, {x, 4 + lift}, {22, 22}, kBrass, S::RECT, 45);
        Part("Jewel", p, {x, 20 + lift}, {10, 10}, kBlood, S::CIRCLE);
    }
    // Drawn after the points so that it hides their lower corners.
    Part("Band", p, {0, -14}, {66, 24}, kBrass, S::RECT);
    Part("Gem", p, {0, -14}, {12, 12}, kBlood, S::CIRCLE);
}

Color PlateColor(Kind type) {
    switch (type) {
        case Kind::ELITE:
            return Color::Hex(0x4a2326);
        case Kind::EVENT:
            return Color::Hex(0x23334a);
        case Kind::SHOP:
        case Kind::CHEST:
            return Color::Hex(0x3d3420);
        case Kind::REST:
            return Color::Hex(0x3a2a1e);
        case Kind::BOSS:
            return Color::Hex(0x4a1f22);
        // Fights take the general panel colour, as does a value outside the enum.
        case Kind::NORMAL:
            break;
    }
    return shapes::kPanel;
}
}  // namespace

float PlateSize(Kind type) {
    return type == Kind::BOSS ? 120 : 80;
}

std::string_view IconName(Kind type) {
    // The order must match the enum's numbers, as the kind is used as the index: CHEST is 2 and so
    // is its name here. A value past the end yields an empty name instead of a read outside the
    // array.
    static constexpr std::string_view names[] = {"NORMAL", "ELITE", "CHEST", "EVENT", "SHOP", "REST", "BOSS"};
    const auto index = static_cast<size_t>(type);
    return index < std::size(names) ? names[index] : std::string_view{};
}

engine::Image* Draw(Kind type, GameObject* parent) {
    const float size = PlateSize(type);
    engine::Image* plate = Part("Plate", parent, {0, 0}, {size, size}, PlateColor(type), S::CIRCLE);
    plate->outlineWidth = 4;
    plate->outlineColor = shapes::kBorder;
    if (engine::SpritePtr picture = IconArt::Find("MapNodes", IconName(type))) {
        // The picture is fitted into 72 percent of the plate: 57.6 units on a plate of 80, 86.4 on
        // the boss's 120.
        engine::Image* glyph = Part("Glyph", parent, {0, 0}, {size * 0.72f, size * 0.72f}, Color::White());
        glyph->sprite = std::move(picture);
        glyph->preserveAspect = true;
        glyph->raycastTarget = false;
        return plate;
    }
    GameObject* glyph = shapes::Node("Glyph", parent, {0.5f, 0.5f}, {0, 0}, {size, size});
    // The glyphs are laid out for a plate of 80. At 1.4 the crown's band corners lie about 59
    // units from the centre, just inside the boss plate's radius of 60.
    if (type == Kind::BOSS) glyph->transform.localScale = {1.4f, 1.4f, 1};
    switch (type) {
        case Kind::NORMAL:
            Swords(glyph);
            break;
        case Kind::ELITE:
            Skull(glyph);
            break;
        case Kind::EVENT:
            Question(glyph);
            break;
        case Kind::SHOP:
            Coin(glyph);
            break;
        case Kind::REST:
            Campfire(glyph);
            break;
        case Kind::CHEST:
            Chest(glyph);
            break;
        case Kind::BOSS:
            Crown(glyph);
            break;
    }
    return plate;
}

}  // namespace mb::mapicons
