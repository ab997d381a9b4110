#pragma once
// StatusTemplates: the template object of each status kind, built once from its content file
// "BuffDebuffs/<TYPE>" with the kind's component, an icon and a stack counter. Status
// application copies them; localisation writes the kinds' names and descriptions into them. The
// templates belong to the engine runtime, so a runtime reset makes them load again.
#include <vector>

#include "cards/BuffDebuffType.hpp"
#include "core/TextTargets.hpp"
#include "engine/GameObject.hpp"

namespace mb {

class StatusTemplates {
public:
    // The template of a type, loaded on first use; null when the content has no file for it.
    // Throws engine::ContentError naming the file and field when the file is broken.
    static const engine::GameObject* Get(BuffDebuffType type);
    // As Get, but a missing file is a content error too.
    static const engine::GameObject& Require(BuffDebuffType type);
    // Every type the content has a file for, in type order.
    static std::vector<const engine::GameObject*> LoadAll();
    // Forgets the built templates (after the content folder or a kind's class changed).
    static void Clear();
    // Every template, for the language to write its name and description into.
    static std::vector<StatusTextTarget> LocalisableTemplates();
};

}  // namespace mb
