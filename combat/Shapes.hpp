#pragma once
// Small builders for the screens drawn by code: boxes placed by their centre from an anchor of the
// parent's box, plain shapes and labels. Shared by the fight board and the line-up scenes.
#include <string>

#include "engine/GameObject.hpp"
#include "engine/Math.hpp"
#include "engine/ui/Alignment.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace mb {
class Character;
}

namespace engine {
class Button;
}

namespace mb::shapes {

inline constexpr engine::Color kPanel = engine::Color::Hex(0x2b2836);
inline constexpr engine::Color kBorder = engine::Color::Hex(0x4b4559);
inline constexpr engine::Color kDeep = engine::Color::Hex(0x16151c);
inline constexpr engine::Color kFloor = engine::Color::Hex(0x221f2b);
inline constexpr engine::Color kText = engine::Color::Hex(0xece6d9);
inline constexpr engine::Color kMuted = engine::Color::Hex(0xa59e92);
inline constexpr engine::Color kHealth = engine::Color::Hex(0x4caf50);
inline constexpr engine::Color kHealthBack = engine::Color::Hex(0x3a1f22);
inline constexpr engine::Color kArmor = engine::Color::Hex(0x7fa7c9);
inline constexpr engine::Color kArmorDeep = engine::Color::Hex(0x35597a);
inline constexpr engine::Color kOverheal = engine::Color::Hex(0xf2d16b);
inline constexpr engine::Color kBuff = engine::Color::Hex(0x5fd068);
inline constexpr engine::Color kDebuff = engine::Color::Hex(0xe0524a);
inline constexpr engine::Color kWarrior = engine::Color::Hex(0xc0453a);
inline constexpr engine::Color kGold = engine::Color::Hex(0xd9a441);

engine::RectTransform* Box(engine::GameObject* object, engine::Vec2 anchor, engine::Vec2 position,
                           engine::Vec2 size);
engine::GameObject* Node(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                         engine::Vec2 position, engine::Vec2 size);
engine::Image* Shape(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                     engine::Vec2 position, engine::Vec2 size, engine::Color color,
                     engine::Image::Shape shape = engine::Image::Shape::ROUNDED);
// A panel in the game's look: rounded, with the border colour.
engine::Image* Panel(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                     engine::Vec2 position, engine::Vec2 size);
engine::Text* Label(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                    engine::Vec2 position, engine::Vec2 size, const std::string& text, float fontSize,
                    bool bold, engine::Alignment alignment = engine::Alignment::MIDDLE_CENTER);

// A gold coin: the gold picture, or a coin drawn from two circles without one.
engine::Image* Coin(engine::GameObject* parent, engine::Vec2 anchor, engine::Vec2 position, float size);

// A button in the game's look: a rounded face with a bold label.
engine::Button* TextButton(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                           engine::Vec2 position, engine::Vec2 size, const std::string& text,
                           engine::Color color);

// The sizes of a combatant's health bar and of the armor and overheal plates at its ends.
struct BarLook {
    engine::Vec2 size;
    float textSize;
    float armor;  // the armor plate's diameter; its shield is 10 smaller
    float armorX;
    float armorTextSize;
    float shieldCorner;
    float overheal;  // the overheal plate's diameter; its glow is 10 smaller
    float overhealX;
};

// A combatant's health bar with its fill and numbers, and the armor and overheal plates, hidden
// until the combatant shows them; wires the combatant's display references to them.
void CombatantBars(engine::GameObject* side, Character& character, const BarLook& look);

}  // namespace mb::shapes
