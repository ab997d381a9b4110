#pragma once
// RestManager: the rest site's screen. It offers one rest per visit, a heal of a quarter of the
// maximum health or a raise of the maximum by 4, with the relics that change them, and until then
// the run deck in the card grid, where cards can be removed for gold. Created and destroyed with
// the "RestScene" screen; `instance` while it lives.
#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace mb {

class RestManager : public engine::Component {
    ENGINE_COMPONENT(RestManager)
public:
    static inline engine::Ref<RestManager> instance;
    static constexpr int MAX_HP_RAISE = 4;
    static constexpr int SILK_PILLOW_HEAL = 12;
    static constexpr float BAMBOO_DELAY = 1;

    engine::Ref<engine::Text> healthText;
    int healAmount = 0;
    bool isUsed = false;
    engine::Ref<engine::GameObject> maxHpOption;
    // The card grid screen with removal on; empty when no grid answers.
    engine::Ref<engine::GameObject> deckMenu;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    const engine::MethodTable& Methods() const override;

    void CheckStackedBamboo();
    void OnHealPressed();
    void OnMaxHpPressed();
    void OnMeditatePressed();
    void PlaySound(int option);
};

}  // namespace mb
