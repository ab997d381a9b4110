#pragma once
// TreasureManager: the treasure room's screen. A second after it opens the chest can be tapped
// (and CURSEDCROWN lays its curse); the tap plays the chest's "Open" animation, whose event at the
// lid's opening calls OpenLoot: gold and a relic, or extra gold when the pool is empty, and a second
// relic while PINATA has charges, in the loot popup that returns to the map when it closes. It
// sits on the chest, beside the chest's animator. One per treasure scene, reached through
// `instance`.
#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace engine {
class Animator;
}

namespace mb {

class TreasureManager : public engine::Component {
    ENGINE_COMPONENT(TreasureManager)
public:
    static constexpr float CLICKABLE_DELAY = 1;
    static constexpr const char* OPEN_TRIGGER = "Open";

    static inline engine::Ref<TreasureManager> instance;

    engine::Ref<engine::Animator> chestAnimator;
    bool isClickable = false;
    bool lootOpened = false;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;
    const engine::MethodTable& Methods() const override;

    void CheckCursedCrown();
    void OpenLoot();

private:
    // A relic for a loot slot, or extra gold when the pool has none left; true when a relic was found.
    static bool AddRelicOrExtraGold(bool secondSlot);
};

}  // namespace mb
