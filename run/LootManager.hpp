#pragma once
// LootManager: the loot popup of a site that gives rewards. Its caller fills up to six slots
// (gold, extra gold, stolen gold paid back, the card choice, two relics) and opens it; the player
// claims them one by one, and the popup closes when none is left. One per site scene, reached
// through `instance`.
#include <string>

#include "core/RelicType.hpp"
#include "run/PopupManager.hpp"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace mb {

class LootManager : public PopupManager {
    ENGINE_COMPONENT(LootManager)
public:
    static inline engine::Ref<LootManager> instance;

    // A slot is open while its panel is shown.
    engine::Ref<engine::GameObject> goldLootPanel;
    engine::Ref<engine::GameObject> extraGoldPanel;
    engine::Ref<engine::GameObject> muggerGoldPanel;
    engine::Ref<engine::GameObject> pickCardLootPanel;
    engine::Ref<engine::GameObject> relic1Panel;
    engine::Ref<engine::GameObject> relic2Panel;
    int goldAmount = 0;
    int extraGoldAmount = 0;
    int muggerGoldAmount = 0;
    engine::Ref<engine::Text> goldAmountText;
    engine::Ref<engine::Text> extraGoldAmountText;
    engine::Ref<engine::Text> muggerGoldAmountText;
    RelicType relic1 = RelicType::NONE;
    RelicType relic2 = RelicType::NONE;
    // Whether each slot's relic was drawn from the run pool: only those go back to it. A fixed
    // relic (an event's, a line-up's) was never taken out.
    bool relic1Drawn = false;
    bool relic2Drawn = false;
    engine::Ref<engine::Image> relicImage1;
    engine::Ref<engine::Image> relicImage2;
    engine::Ref<engine::Text> relicText1;
    engine::Ref<engine::Text> relicText2;
    // Slots opened and not yet claimed.
    int count = 0;
    // An event screen returns to the map when this popup closes.
    bool changeSceneWhenClosed = false;
    engine::Ref<engine::GameObject> zoomedRelicPanel;
    engine::Ref<engine::Image> zoomedRelicImage;
    engine::Ref<engine::Text> zoomedRelicNameText;
    engine::Ref<engine::Text> zoomedRelicDescriptionText;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    const engine::MethodTable& Methods() const override;

    void DeactivateCompleted() override;
    void SetActive(bool isActive) override;

    void AddGoldLoot(int amount);
    void AddExtraGoldLoot(int amount, const std::string& extraString);
    void AddMuggerGoldLoot(int amount, const std::string& extraString);
    void AddPickCardLoot();
    // `isDrawn`: the relic came from a draw of the run pool. NONE opens no slot.
    void AddRelic1Loot(RelicType type, bool isDrawn);
    void AddRelic2Loot(RelicType type, bool isDrawn);
    void ChangeSceneWhenClosed() { changeSceneWhenClosed = true; }

    void OnGoldLootPressed();
    void OnExtraGoldLootPressed();
    void OnMuggedGoldLootPressed();
    void OnPickCardLootPressed();
    void OnRelicLootPressed();
    void OnRelicLoot2Pressed();
    void OnZoomRelicPressed(int index);
    void PlaySound(int option);

    // The amount a gold slot pays: the curse STINGY takes a quarter, the relic PIGGYBANK adds a
    // third; each flashes when it acts.
    static int ApplyGoldModifiers(int amount);

private:
    bool TakesClaims() const;
    void ClaimGold(engine::Ref<engine::GameObject>& panel, int amount);
    void ClaimRelic(engine::Ref<engine::GameObject>& panel, RelicType& relic, bool drawn);
    void AddRelicLoot(engine::Ref<engine::GameObject>& panel, RelicType& relic, bool& drawn,
                      engine::Ref<engine::Image>& image, engine::Ref<engine::Text>& text, RelicType type,
                      bool isDrawn);
    void CloseWhenEmpty();
    // The frame in which the popup was opened with no slot: it closes from the next one on.
    long long openedEmptyFrame = -1;
};

}  // namespace mb
