#pragma once
// The properties an animation clip can drive by name ("alpha", "posX", "posY", "scale"). The
// transform ones are built in; components that own a value (a CanvasGroup's or an Image's alpha)
// register a setter, so this folder needs to know nothing of the interface toolkit.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

class AnimatedProperty {
public:
    // Applies the value to the object when it has what the setter drives; false otherwise.
    using Setter = std::function<bool(GameObject&, float)>;

    // Setters of one property are tried newest first until one applies. Returns an id for
    // Unregister.
    static int Register(std::string property, Setter setter);
    static void Unregister(int id);
    // False when no setter of that property applied to the object.
    static bool Set(GameObject& target, std::string_view property, float value);
};

}  // namespace engine
