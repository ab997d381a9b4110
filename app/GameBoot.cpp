#include "app/GameBoot.hpp"

#include "engine/Device.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace mb {
namespace {
constexpr const char* kBaseScene = "BaseScene";

engine::GameObject* Label(engine::GameObject* parent, const char* name, std::string text, float size,
                          bool bold, engine::Color color, engine::Vec2 position) {
    engine::GameObject* o = engine::GameObject::Create(name, parent);
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->sizeDelta = {1600, size * 1.6f};
    rt->SetAnchoredPosition(position);
    auto* t = o->AddComponent<engine::Text>();
    t->text = std::move(text);
    t->fontSize = size;
    t->bold = bold;
    t->color = color;
    t->alignment = engine::Alignment::MIDDLE_CENTER;
    t->raycastTarget = false;
    return o;
}

// The title card shown until the game's own screens exist.
void BuildBaseScene(engine::Scene&) {
    engine::GameObject* root = engine::GameObject::Create("TitleCanvas");
    root->AddComponent<engine::Canvas>();
    engine::GameObject* panel = engine::GameObject::Create("TitlePanel", root);
    auto* rt = panel->AddComponent<engine::RectTransform>();
    rt->sizeDelta = {1100, 420};
    auto* image = panel->AddComponent<engine::Image>();
    image->color = engine::Color::Hex(0x2b2836);
    image->outlineWidth = 3;
    Label(panel, "Title", "Marrowbeck", 64, true, engine::Color::Hex(0xece6d9), {0, 60});
    Label(panel, "Version", "version " + engine::Device::AppVersion(), 28, false,
          engine::Color::Hex(0xa59e92), {0, -60});
}
}  // namespace

bool BootGame(std::string& error) {
    engine::SceneManager::Register(kBaseScene, BuildBaseScene);
    try {
        engine::SceneManager::LoadBaseScene(kBaseScene);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return true;
}

}  // namespace mb
