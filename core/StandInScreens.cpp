#include "core/StandInScreens.hpp"

#include <algorithm>

#include "core/MasterManager.hpp"
#include "core/TextLanguageSetter.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace mb {
namespace {
bool IsSite(const std::string& name) {
    static const std::vector<std::string> sites = {"RestScene"};
    return std::find(sites.begin(), sites.end(), name) != sites.end();
}

// The site's own ground, over the background scene loaded with it.
void Ground(engine::GameObject* root) {
    engine::GameObject* ground = engine::GameObject::Create("Ground", root);
    ground->AddComponent<engine::RectTransform>()->Stretch();
    auto* image = ground->AddComponent<engine::Image>();
    image->shape = engine::Image::Shape::RECT;
    image->color = engine::Color::Hex(0x16151c);
    image->raycastTarget = false;
}

void ReturnToMapButton(engine::GameObject* root) {
    engine::GameObject* button = engine::GameObject::Create("ReturnToMapButton", root);
    auto* rt = button->AddComponent<engine::RectTransform>();
    rt->sizeDelta = {560, 140};
    rt->SetAnchoredPosition({0, -200});
    auto* face = button->AddComponent<engine::Image>();
    face->color = engine::Color::Hex(0x2b2836);
    face->outlineWidth = 3;
    face->outlineColor = engine::Color::Hex(0x4b4559);
    button->AddComponent<engine::Button>()->onClick.AddListener([] {
        if (MasterManager* master = MasterManager::instance.get()) master->StartMap();
    });
    engine::GameObject* label = engine::GameObject::Create("Label", button);
    label->AddComponent<engine::RectTransform>()->Stretch();
    auto* text = label->AddComponent<engine::Text>();
    text->fontSize = 40;
    text->bold = true;
    text->alignment = engine::Alignment::MIDDLE_CENTER;
    text->raycastTarget = false;
    label->AddComponent<TextLanguageSetter>()->key = "returnToMap";
}
}  // namespace

const std::vector<std::string>& ScreenSceneNames() {
    static const std::vector<std::string> names = {"PlayerScene",  "BoardScene",   "EncounterBg1",
                                                   "EncounterBg2", "EncounterBg3", "RestScene"};
    return names;
}

void RegisterStandInScreens() {
    for (const std::string& name : ScreenSceneNames()) {
        engine::SceneManager::Register(name, [name](engine::Scene&) {
            engine::GameObject* root = engine::GameObject::Create(name + "Canvas");
            root->AddComponent<engine::Canvas>();
            if (IsSite(name)) Ground(root);
            engine::GameObject* label = engine::GameObject::Create("SceneName", root);
            auto* rt = label->AddComponent<engine::RectTransform>();
            rt->sizeDelta = {1600, 120};
            auto* text = label->AddComponent<engine::Text>();
            text->text = name;
            text->fontSize = 64;
            text->bold = true;
            text->alignment = engine::Alignment::MIDDLE_CENTER;
            text->raycastTarget = false;
            if (IsSite(name)) ReturnToMapButton(root);
        });
    }
}

}  // namespace mb
