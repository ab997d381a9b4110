#pragma once
// PickRelicManager: the boss relic choice of a fight scene: three boss relics, of which the player
// takes one. It covers the loot popup until answered, but takes no part in ending the site. One
// per fight scene, reached through `instance`.
#include <array>

#include "core/RelicType.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace mb {

class PickRelicManager : public engine::Component {
    ENGINE_COMPONENT(PickRelicManager)
public:
    static inline engine::Ref<PickRelicManager> instance;
    // Alpha per second of both fades.
    static constexpr float FADE_SPEED = 5;

    // Written by the fight's rewards before the choice opens; NONE is an empty offer.
    std::array<RelicType, 3> relics{RelicType::NONE, RelicType::NONE, RelicType::NONE};
    std::array<engine::Ref<engine::Text>, 3> relicNames;
    std::array<engine::Ref<engine::Image>, 3> relicIcons;
    // The offers' press areas: an empty offer cannot be pressed.
    std::array<engine::Ref<engine::Button>, 3> relicButtons;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    bool isOpen = false;
    engine::Ref<engine::GameObject> zoomedRelicPanel;
    engine::Ref<engine::Image> zoomedRelicImage;
    engine::Ref<engine::Text> zoomedRelicText;
    engine::Ref<engine::Text> zoomedRelicDesc;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    const engine::MethodTable& Methods() const override;

    void Open();
    void Close();
    void OnPressed(int id);
    void OnHover(int id);

private:
    engine::Routine FadeIn();
    engine::Routine FadeOut();
};

}  // namespace mb
