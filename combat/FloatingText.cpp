/*
 * Writes, colours and animates one floating label together with its outline copies. A caller sets
 * the text first and then picks an animation, directly or through one of the random pairs; that
 * step colours the label, copies its words to the outline and starts the clip. The two destroying
 * methods are in the method table so that they can be called by name, as a clip event does.
 */
#include "combat/FloatingText.hpp"

#include "engine/GameObject.hpp"
#include "engine/MethodTable.hpp"
#include "engine/Random.hpp"
#include "engine/media/Animator.hpp"
#include "engine/ui/Text.hpp"

namespace mb {
namespace {
constexpr engine::Color kDamageFill = engine::Color::Hex(0xffffff);
constexpr engine::Color kDamageEdge = engine::Color::Hex(0xb3261e);
constexpr engine::Color kHealFill = engine::Color::Hex(0x5fd068);
constexpr engine::Color kBuffFill = engine::Color::Hex(0x5fd068);
constexpr engine::Color kDebuffFill = engine::Color::Hex(0xe0524a);
constexpr engine::Color kDarkEdge = engine::Color::Hex(0x16151c);

// The look of each animation: damage white on red, heal and buffs green, debuffs red.
struct Look {
    const char* animation;
    engine::Color fill, edge;
};
// Rows are matched by exact animation name. Left and right variants share a look, so the direction
// never changes the colours.
constexpr Look kLooks[] = {
    {"TextFloaterRight", kDamageFill, kDamageEdge}, {"TextFloaterLeft", kDamageFill, kDamageEdge},
    {"TextFloaterHealRight", kHealFill, kDarkEdge}, {"TextFloaterHealLeft", kHealFill, kDarkEdge},
    {"PositiveFloatingText", kBuffFill, kDarkEdge}, {"NegativeFloatingScene", kDebuffFill, kDarkEdge},
};
}  // namespace

const engine::MethodTable& FloatingText::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Component::Methods())
            .Add("DestroyFloatingText", &FloatingText::DestroyFloatingText)
            .Add("DestroySelf", &FloatingText::DestroySelf);
    return table;
}

void FloatingText::RandomizeDamageText() {
    // A draw of 1 picks the right-hand clip, anything else the left-hand one.
    SetAnimation(engine::Random::Range(0, 2) == 1 ? "TextFloaterRight" : "TextFloaterLeft");
}

void FloatingText::RandomizeHealText() {
    SetAnimation(engine::Random::Range(0, 2) == 1 ? "TextFloaterHealRight" : "TextFloaterHealLeft");
}

// Label and copies must hold the same string, or the outline would show other words behind the
// label. Empty references are skipped.
void FloatingText::SetText(const std::string& str) {
    if (text) text->text = str;
    for (const engine::Ref<engine::Text>& copy : outline)
        if (copy) copy->text = str;
}

// A name without a row in the table keeps the present colours but is still played. Without an
// animator the text is only coloured and synchronised.
void FloatingText::SetAnimation(const std::string& animationName) {
    for (const Look& look : kLooks)
        if (animationName == look.animation) Colour(look.fill, look.edge);
    // The outline follows whatever the caller wrote into the label.
    if (text) SetText(text->text);
    if (animator) animator->Play(animationName);
}

void FloatingText::Colour(engine::Color fill, engine::Color edge) {
    if (text) text->color = fill;
    for (const engine::Ref<engine::Text>& copy : outline)
        if (copy) copy->color = edge;
}

// Destroys the parent, since this component sits on a child and the placed root would otherwise
// stay behind. An object with no parent is destroyed itself.
void FloatingText::DestroyFloatingText() {
    engine::GameObject* parent = gameObject().parent();
    engine::Destroy(parent ? parent : &gameObject());
}

// Removes just this object; a parent stays in the scene.
void FloatingText::DestroySelf() {
    engine::Destroy(&gameObject());
}

}  // namespace mb
