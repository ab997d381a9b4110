/*
 * Registers four scene builders by name; each, when its scene is built, sets up the camera rig and
 * then one canvas of flat shapes. The three ordinary backgrounds differ only in the Lighting
 * handed to the shared builder, while the boss's hall also asks for the arch. Shapes are created
 * from back to front, so moving a call changes what covers what.
 */
#include "combat/FightBackgrounds.hpp"

#include <array>
#include <string>

#include "combat/Shapes.hpp"
#include "core/AutomaticCanvasScaler.hpp"
#include "core/CameraManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/Canvas.hpp"

namespace mb {
namespace {
using engine::Color;
using namespace shapes;

// The vault colour fills the back wall and the arch's opening; the glow colour tints the large
// light and the ember.
struct Lighting {
    Color vault;
    Color glow;
};

constexpr std::array<Lighting, 3> kLightings = {{
    {Color::Hex(0x1b1922), Color::Hex(0x3a2b22)},  // candlelit
    {Color::Hex(0x171a21), Color::Hex(0x22303a)},  // cold
    {Color::Hex(0x1d1820), Color::Hex(0x34223a)},  // dusky
}};

// The boss's hall: ember-lit, and the one background with an arch, so a boss fight, an event and
// the shop are told from the ordinary fights at a glance.
constexpr Lighting kHall = {Color::Hex(0x1e1619), Color::Hex(0x4a2420)};

// The fight's camera rig lives with its background, which every fight loads.
void BuildBackground(const Lighting& light, bool arch) {
    BuildCameraRig();
    engine::GameObject* root = engine::GameObject::Create("BackgroundCanvas");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = -10;
    canvas->matchWidthOrHeight = 0.5f;
    canvas->followsMainCamera = true;
    root->AddComponent<AutomaticCanvasScaler>();
    Shape("Vault", root, {0.5f, 0.5f}, {0, 0}, {1920, 1080}, light.vault, engine::Image::Shape::RECT);
    engine::Image* glow =
        Shape("Glow", root, {0.5f, 0.5f}, {0, 120}, {1500, 760}, light.glow, engine::Image::Shape::CIRCLE);
    // Only the alpha is lowered, after creation, so the table can hold plain opaque colours.
    glow->color.a = 0.45f;
    if (arch) {
        engine::Image* vault =
            Shape("Arch", root, {0.5f, 0.5f}, {0, 60}, {1100, 1100}, kFloor, engine::Image::Shape::CIRCLE);
        vault->color.a = 0.5f;
        // A smaller disc in the vault's colour hollows out the arch. Its centre sits 40 lower, so
        // the band is 150 thick at the top (610 down to 460) and 70 at the bottom.
        Shape("ArchOpening", root, {0.5f, 0.5f}, {0, 20}, {880, 880}, light.vault,
              engine::Image::Shape::CIRCLE);
        engine::Image* ember = Shape("ArchEmber", root, {0.5f, 0.5f}, {0, 0}, {620, 620}, light.glow,
                                     engine::Image::Shape::CIRCLE);
        ember->color.a = 0.35f;
    }
    // Measured from the left edge, the centres fall at 160, 560, 960, 1360 and 1760, leaving equal
    // margins on a width of 1920.
    for (int i = 0; i < 5; ++i) {
        engine::Image* pillar = Shape("Pillar" + std::to_string(i), root, {0, 0.5f},
                                      {160.0f + 400.0f * static_cast<float>(i), 180}, {70, 900}, kFloor);
        pillar->cornerRadius = 8;
        pillar->color.a = 0.6f;
    }
    // Centred at 190 with a height of 380, the floor rests on the bottom edge and its top meets
    // the edge line at 380. Made after the pillars, it covers their feet.
    Shape("Floor", root, {0.5f, 0}, {0, 190}, {1920, 380}, kFloor, engine::Image::Shape::RECT);
    engine::Image* edge =
        Shape("FloorEdge", root, {0.5f, 0}, {0, 380}, {1920, 6}, kBorder, engine::Image::Shape::RECT);
    edge->color.a = 0.7f;
}
}  // namespace

void RegisterFightBackgrounds() {
    for (size_t i = 0; i < kLightings.size(); ++i) {
        const Lighting light = kLightings[i];
        // The lighting is captured by value because the builder outlives this loop pass. Index 0
        // gives "EncounterBg1".
        engine::SceneManager::Register("EncounterBg" + std::to_string(i + 1),
                                       [light](engine::Scene&) { BuildBackground(light, false); });
    }
    engine::SceneManager::Register("BossBg", [](engine::Scene&) { BuildBackground(kHall, true); });
}

}  // namespace mb
