#pragma once
// A bare PlayerManager whose proc flashes and floating texts can be seen: each flash is a copy of
// a template named "Flash" with an Image, under the object that flashed (else the canvas), and
// each floating text a copy of "Floating" with a Text under the canvas.
#include <string>
#include <vector>

#include "combat/PlayerManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace mb::test {

inline PlayerManager& MakeFlashingPlayer(const std::string& name = "Player") {
    auto* player = engine::GameObject::Create(name)->AddComponent<PlayerManager>();
    engine::GameObject* flash = engine::GameObject::CreateTemplate("Flash");
    flash->AddComponent<engine::Image>();
    player->procEffectPrefab = flash;
    engine::GameObject* floating = engine::GameObject::CreateTemplate("Floating");
    floating->AddComponent<engine::Text>();
    player->floatingStatusTextPrefab = floating;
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
        if (auto* text = child->GetComponent<engine::Text>(); text && child->name.starts_with("Floating"))
            out.push_back(text);
    return out;
}

}  // namespace mb::test
