#pragma once
// Finding what the bots press on screen. Test tooling.
#include <string_view>

#include "engine/GameObject.hpp"

namespace mb::sim {

// The first active object of that name at or below `root`, depth first.
inline engine::GameObject* FindBelow(engine::GameObject& root, std::string_view name) {
    if (!root.activeInHierarchy()) return nullptr;
    if (root.name == name) return &root;
    for (const auto& child : root.children())
        if (engine::GameObject* found = FindBelow(*child, name)) return found;
    return nullptr;
}

}  // namespace mb::sim
