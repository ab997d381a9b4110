#pragma once
// MapScreen: the "MapScene" screen. It owns the act's MapGenerator, draws the built map (one icon
// per node kind, dashed paths, the node states, the act title) and scrolls it by dragging when
// it is taller than the screen. The single instance is reached through `instance` while the map
// screen is loaded.
//
// From the outside (the simulator's bot, tests): AvailableNodes() lists the nodes that can be
// pressed now, each with its press area (an engine::Button) and the screen point a tap must hit.
// The map opens scrolled so that those nodes are on screen. Each node's object is named after the
// node (rowId + ": " + id, as MapNode::name), so a test can also press one by name.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "run/MapGenerator.hpp"

namespace engine {
class Canvas;
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

namespace mb {

inline constexpr const char* kMapSceneName = "MapScene";

class MapScreen : public engine::Component {
    ENGINE_COMPONENT(MapScreen)
public:
    static inline engine::Ref<MapScreen> instance;

    struct AvailableNode {
        engine::Ref<MapNode> node;
        engine::Ref<engine::GameObject> button;  // the press area, with its engine::Button
        engine::Vec2 screenPosition;             // pixels, y from the bottom
    };

    MapScreen() = default;
    // A copy starts without a map of its own.
    MapScreen(const MapScreen& o);

    // Set by the scene's builder.
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::GameObject> viewport;
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::GameObject> pathLayer;
    engine::Ref<engine::GameObject> nodeLayer;
    engine::Ref<engine::Text> actText;
    // The map's menu: its settings panel and the retire confirmation the panel's builder made.
    engine::Ref<engine::CanvasGroup> settingsCanvasGroup;
    engine::Ref<engine::GameObject> retireCheckWindow;
    static constexpr const char* FADE_IN_SETTINGS = "FadeInSettings";
    static constexpr const char* FADE_OUT_SETTINGS = "FadeOutSettings";

    // The map of the current run: built, drawn and scrolled to the nodes that can be taken.
    void StartGeneration();
    const MapGenerator* Generator() const { return generator_.get(); }

    std::vector<AvailableNode> AvailableNodes() const;
    // While the pointer drags the map, its release presses nothing.
    bool IsDragging() const { return dragging_; }
    float Scroll() const { return scroll_; }
    float MaxScroll() const;
    void SetScroll(float scroll);

    // "actX" with the act, after "torment" and the difficulty above 0.
    static std::string ActTitle(int currentAct, int difficultyLevel);

    // 0 opens the settings panel, 1 closes it.
    void OnMenuButtonPressed(int option);
    void PlaySound(int option) const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    const engine::MethodTable& Methods() const override;

private:
    engine::Routine FadeInSettings();
    engine::Routine FadeOutSettings();
    void DrawMap();
    void DrawPath(MapNode& from, MapNode& to);
    void Fit();
    float FocusScroll() const;

    std::unique_ptr<MapGenerator> generator_;
    float scale_ = 1;
    float mapTop_ = 0;
    float scroll_ = 0;
    bool dragging_ = false;
    bool pointerHeld_ = false;
    float pressY_ = 0;
    float pressScroll_ = 0;
};

// Registers the map screen's builder under "MapScene", replacing its stand-in.
void RegisterMapScene();

}  // namespace mb
