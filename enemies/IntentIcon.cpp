/*
 * Builds the enemy intent icons out of plain shapes and switches between them and picture files.
 * Build adds one child group per intention type under the icon, lets Draw fill it through the
 * small shape helpers, and hides it. Show then picks the picture or the group whose index equals
 * the type's value. Both go by the same name table, which gives the groups the names Show looks
 * them up by, so a drawn icon appears only if Build has run on that image first.
 */
#include "enemies/IntentIcon.hpp"

#include <string>

#include "combat/Shapes.hpp"
#include "core/IconArt.hpp"

namespace mb {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using Type = EnemyAttack::IntentionType;
using S = engine::Image::Shape;

constexpr Color kInk = Color::Hex(0xece6d9);
constexpr Color kDark = Color::Hex(0x16151c);
// The dark rim around a drawn stand-in's ground.
constexpr float kRim = 3;

void Bar(GameObject* g, Vec2 at, Vec2 size, Color c = kInk, S shape = S::RECT) {
    shapes::Shape("Bar", g, {0.5f, 0.5f}, at, size, c, shape);
}

// Positive y is toward the tip. At scale 1 the blade spans -11 to 19 and the grip ends at -23; at
// 1.2 with an offset of 2, as for ATTACK, the whole runs from about -25.6 to 24.8, inside the
// 64-unit group.
void Sword(GameObject* g, Vec2 o, float s) {
    Bar(g, {o.x, o.y + 4 * s}, {7 * s, 30 * s});
    Bar(g, {o.x, o.y - 12 * s}, {22 * s, 5 * s});
    Bar(g, {o.x, o.y - 19 * s}, {6 * s, 8 * s}, Color::Hex(0x9a7a2c));
}

void Shield(GameObject* g, Vec2 o, float s) {
    engine::Image* face = shapes::Shape("Shield", g, {0.5f, 0.5f}, o, {30 * s, 34 * s}, Color::Hex(0x7fa7c9));
    // The radius scales with the body, so the outline keeps its shape at 1.2 and at 0.9.
    face->cornerRadius = 12 * s;
    Bar(g, o, {6 * s, 24 * s}, kDark);
}

// Arrows as stepped pyramids: three bars narrowing toward the point, over a stem.
void Arrow(GameObject* g, Vec2 o, float s, bool up, Color c) {
    const float dir = up ? 1.0f : -1.0f;
    Bar(g, {o.x, o.y - dir * 8 * s}, {8 * s, 18 * s}, c);
    // At scale 1 the bars sit 3, 8 and 13 from the centre with widths 24, 16 and 8. The step of 5
    // equals their height, so they touch without gaps.
    for (int i = 0; i < 3; ++i)
        Bar(g, {o.x, o.y + dir * (3 + 5 * i) * s}, {(24 - 8 * i) * s, 5 * s}, c);
}

void Skull(GameObject* g, Vec2 o) {
    Bar(g, {o.x, o.y + 4}, {34, 32}, kInk, S::CIRCLE);
    Bar(g, {o.x, o.y - 12}, {20, 12});
    Bar(g, {o.x - 7, o.y + 4}, {9, 9}, kDark, S::CIRCLE);
    Bar(g, {o.x + 7, o.y + 4}, {9, 9}, kDark, S::CIRCLE);
}

void BrokenChain(GameObject* g, Vec2 o) {
    // The two sides put the links at (-11, -6) and (11, 6). The fill is clear, so only the
    // outlines show.
    for (const float side : {-1.0f, 1.0f}) {
        engine::Image* ring = shapes::Shape("Link", g, {0.5f, 0.5f}, {o.x + side * 11, o.y + side * 6},
                                            {22, 16}, Color::Clear(), S::ROUNDED);
        ring->cornerRadius = 8;
        ring->outlineWidth = 4;
        ring->outlineColor = kInk;
    }
}

// Paired types share a ground with one of their halves: both attack pairs take the attack colour,
// BUFFANDARMOR the armour colour and BUFFANDDEBUFF the debuff colour.
Color Ground(Type type) {
    switch (type) {
        case Type::ATTACK:
        case Type::ATTACKANDDEBUFF:
        case Type::ATTACKANDBUFF:
            return Color::Hex(0x8e3b33);
        case Type::ARMOR:
        case Type::BUFFANDARMOR:
            return Color::Hex(0x35597a);
        case Type::BUFF:
            return Color::Hex(0x2f6a3a);
        case Type::DEBUFF:
        case Type::BUFFANDDEBUFF:
            return Color::Hex(0x5a3a7a);
        case Type::SUMMON:
            return Color::Hex(0x4b4559);
        default:
            return Color::Hex(0x2b2836);
    }
}

// Pairs shrink both halves and move them apart sideways. There is no default case, so a type
// without one here gets an empty group.
void Draw(GameObject* g, Type type) {
    const Color buff = Color::Hex(0x5fd068);
    const Color debuff = Color::Hex(0xe0524a);
    switch (type) {
        case Type::ATTACK:
            return Sword(g, {0, 2}, 1.2f);
        case Type::ARMOR:
            return Shield(g, {0, 0}, 1.2f);
        case Type::BUFF:
            return Arrow(g, {0, 0}, 1.2f, true, buff);
        case Type::DEBUFF:
            return Arrow(g, {0, 0}, 1.2f, false, debuff);
        case Type::ATTACKANDDEBUFF:
            Sword(g, {-9, 2}, 0.9f);
            return Arrow(g, {13, -4}, 0.7f, false, debuff);
        case Type::QUESTIONMARK:
            shapes::Label("Mark", g, {0.5f, 0.5f}, {0, 0}, {64, 64}, "?", 44, true);
            return;
        case Type::BUFFANDDEBUFF:
            Arrow(g, {-10, 0}, 0.8f, true, buff);
            return Arrow(g, {10, 0}, 0.8f, false, debuff);
        case Type::BUFFANDARMOR:
            Shield(g, {-9, 0}, 0.9f);
            return Arrow(g, {14, 4}, 0.7f, true, buff);
        case Type::placeholder:
            for (const float x : {-14.0f, 0.0f, 14.0f})
                Bar(g, {x, 0}, {8, 8}, kInk, S::CIRCLE);
            return;
        case Type::ATTACKANDBUFF:
            Sword(g, {-9, 2}, 0.9f);
            return Arrow(g, {13, 4}, 0.7f, true, buff);
        case Type::SUMMON:
            return Skull(g, {0, 0});
        case Type::INTERRUPTED:
            return BrokenChain(g, {0, 0});
    }
}
}  // namespace

void IntentIcon::Build(engine::Image& icon) {
    icon.cornerRadius = 16;
    icon.outlineColor = kDark;
    for (size_t i = 0; i < EnemyAttack::intentionTypeNames.Names().size(); ++i) {
        // The index is cast straight to the type, so the enum values must run from 0 in the same
        // order as the name table.
        const auto type = static_cast<Type>(i);
        GameObject* group = shapes::Node(std::string(EnemyAttack::intentionTypeNames[i]), &icon.gameObject(),
                                         {0.5f, 0.5f}, {0, 0}, {64, 64});
        Draw(group, type);
        group->SetActive(false);
    }
}

void IntentIcon::Show(engine::Image& icon, EnemyAttack::IntentionType type) {
    const auto shown = static_cast<size_t>(type);
    const auto& names = EnemyAttack::intentionTypeNames;
    // The type's picture, when there is one, replaces the drawn group, its ground and its rim: the
    // picture reads on its own.
    icon.sprite = IconArt::Find("Intents", names.MemberName(type));
    // A sprite whose file is absent counts as no picture, and the drawn group is used.
    const bool picture = icon.sprite && icon.sprite->HasFile();
    for (size_t i = 0; i < names.Names().size(); ++i)
        if (GameObject* group = icon.gameObject().Find(names[i])) group->SetActive(!picture && i == shown);
    // White leaves the picture's own colours untinted. Each call sets every group, the colour and
    // the rim, so nothing remains from the type shown before.
    icon.color = picture ? Color::White() : Ground(type);
    icon.outlineWidth = picture ? 0 : kRim;
    icon.preserveAspect = true;
}

}  // namespace mb
