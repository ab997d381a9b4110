/*
 * Maps property names to lists of setters in one registry shared by the whole program. Register
 * appends to a list, and Set walks it backwards until a setter accepts the object.
 */
#include "engine/media/AnimatedProperty.hpp"

#include <map>
#include <vector>

#include "engine/GameObject.hpp"

namespace engine {

namespace {
struct Entry {
    int id;
    AnimatedProperty::Setter setter;
};

struct Registry {
    std::map<std::string, std::vector<Entry>, std::less<>> setters;
    int nextId = 1;

    Registry() {
        Add("posX", [](GameObject& g, float v) {
            g.transform.localPosition.x = v;
            return true;
        });
        Add("posY", [](GameObject& g, float v) {
            g.transform.localPosition.y = v;
            return true;
        });
        Add("scale", [](GameObject& g, float v) {
            g.transform.localScale = Vec3{v, v, v};
            return true;
        });
    }
    int Add(std::string property, AnimatedProperty::Setter setter) {
        const int id = nextId++;
        setters[std::move(property)].push_back({id, std::move(setter)});
        return id;
    }
};

// Built on first use, so a Register call from another file's static initialiser already finds the
// transform setters in place.
Registry& Shared() {
    static Registry registry;
    return registry;
}
}  // namespace

int AnimatedProperty::Register(std::string property, Setter setter) {
    return Shared().Add(std::move(property), std::move(setter));
}

void AnimatedProperty::Unregister(int id) {
    // An id does not tell its property, so every list is searched; an unknown id changes nothing.
    for (auto& [name, list] : Shared().setters)
        std::erase_if(list, [id](const Entry& e) { return e.id == id; });
}

bool AnimatedProperty::Set(GameObject& target, std::string_view property, float value) {
    const auto& setters = Shared().setters;
    const auto it = setters.find(property);
    if (it == setters.end()) return false;
    // A setter must not register or unregister setters of this property while it runs: the walk
    // holds iterators into the vector.
    for (auto e = it->second.rbegin(); e != it->second.rend(); ++e)
        if (e->setter(target, value)) return true;
    return false;
}

}  // namespace engine
