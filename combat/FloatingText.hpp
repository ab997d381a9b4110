#pragma once
// FloatingText: a number or a status word that rises over a combatant and fades, played by its
// animator; the clip's last event destroys the copy. It sits on the "Text" child of the player's
// floating-text templates, so the copy's root stays where it was placed while the child moves.
// Owned by that copy.
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace mb {

class FloatingText : public engine::Component {
    ENGINE_COMPONENT(FloatingText)
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Text> text;
    // Copies of the text drawn behind it, a few pixels off each way: the outline.
    std::vector<engine::Ref<engine::Text>> outline;

    const engine::MethodTable& Methods() const override;

    // A damage number drifts right or left, one or the other by the engine's generator.
    void RandomizeDamageText();
    void RandomizeHealText();
    void SetText(const std::string& str);
    void SetAnimation(const std::string& animationName);
    void DestroyFloatingText();
    void DestroySelf();

private:
    void Colour(engine::Color fill, engine::Color edge);
};

}  // namespace mb
