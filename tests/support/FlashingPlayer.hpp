#pragma once
// A bare PlayerManager whose proc flashes and floating texts can be seen: each flash is a copy of
// a template named "Flash" with an Image and its ProcEffect, under the object that flashed (else
// the canvas), and each floating text a copy of "Floating" (status words) or "FloatingNumber"
// under the canvas, whose child "Text" carries the FloatingText and its label.
#include <string>
#include <vector>

#include "combat/FloatingText.hpp"
#include "combat/PlayerManager.hpp"
#include "combat/ProcEffect.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace mb::test {

inline engine::GameObject* MakeFloatingTemplate(const std::string& name) {
    engine::GameObject* root = engine::GameObject::CreateTemplate(name);
    engine::GameObject* moving = engine::GameObject::Create("Text", root);
    auto* floating = moving->AddComponent<FloatingText>();
    floating->text = moving->AddComponent<engine::Text>();
    return root;
}

inline PlayerManager& MakeFlashingPlayer(const std::string& name = "Player") {
    auto* player = engine::GameObject::Create(name)->AddComponent<PlayerManager>();
    engine::GameObject* flash = engine::GameObject::CreateTemplate("Flash");
    flash->AddComponent<ProcEffect>()->image = flash->AddComponent<engine::Image>();
    player->procEffectPrefab = flash;
    player->floatingStatusTextPrefab = MakeFloatingTemplate("Floating");
    player->floatingText = MakeFloatingTemplate("FloatingNumber");
    player->canvas = engine::GameObject::Create("Canvas");
    return *player;
}

// The flashes under `object`, in order.
inline std::vector<engine::GameObject*> Flashes(const engine::GameObject& object) {
    std::vector<engine::GameObject*> out;
    for (const auto& child : object.children())
        if (child->name.starts_with("Flash") && child->GetComponent<engine::Image>())
            out.push_back(child.get());
    return out;
}

inline const engine::GameObject* FindFlash(const engine::GameObject& object) {
    const std::vector<engine::GameObject*> flashes = Flashes(object);
    return flashes.empty() ? nullptr : flashes.front();
}

// The floating texts on the player's canvas, in order.
inline std::vector<engine::Text*> FloatingTexts(const PlayerManager& player) {
    std::vector<engine::Text*> out;
    for (const auto& child : player.canvas->children())
        if (const engine::GameObject* moving = child->Find("Text");
            moving && child->name.starts_with("Floating"))
            if (auto* text = moving->GetComponent<engine::Text>()) out.push_back(text);
    return out;
}

}  // namespace mb::test
