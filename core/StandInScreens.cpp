/*
 * Registers one builder per screen name; when such a scene is built, the builder makes a canvas
 * and a centred label that shows the name.
 */
#include "core/StandInScreens.hpp"

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace mb {

const std::vector<std::string>& ScreenSceneNames() {
    static const std::vector<std::string> names = {"PlayerScene", "BoardScene", "EncounterBg1",
                                                   "EncounterBg2", "EncounterBg3"};
    return names;
}

// Has to run before the subsystems register their real scenes: a later registration under a name
// replaces the earlier one.
void RegisterStandInScreens() {
    for (const std::string& name : ScreenSceneNames()) {
        // The builder holds its own copy of the name, since it uses it when the scene is built and
        // not during this loop.
        engine::SceneManager::Register(name, [name](engine::Scene&) {
            engine::GameObject* root = engine::GameObject::Create(name + "Canvas");
            root->AddComponent<engine::Canvas>();
            engine::GameObject* label = engine::GameObject::Create("SceneName", root);
            auto* rt = label->AddComponent<engine::RectTransform>();
            rt->sizeDelta = {1600, 120};
            auto* text = label->AddComponent<engine::Text>();
            text->text = name;
            text->fontSize = 64;
            text->bold = true;
            text->alignment = engine::Alignment::MIDDLE_CENTER;
            text->raycastTarget = false;
        });
    }
}

}  // namespace mb
