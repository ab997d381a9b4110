#pragma once
// PickCardManager: the card choice popup of a site that gives rewards: two or three offered card
// widgets, of which the player takes at most one, a free reroll once per opening and a skip. It is
// opened from the loot popup's card slot. One per site scene, reached through `instance`.
#include <memory>
#include <string>
#include <vector>

#include "run/PopupManager.hpp"

namespace engine {
class Button;
}

namespace mb {

class CardPicker;
struct Card;

class PickCardManager : public PopupManager {
    ENGINE_COMPONENT(PickCardManager)
public:
    static inline engine::Ref<PickCardManager> instance;

    // The widget each offer is copied from, under the same parent; hidden itself.
    engine::Ref<CardPicker> cardPickerTemplate;
    std::vector<engine::Ref<CardPicker>> cardPickers;
    // The reroll.
    engine::Ref<engine::Button> watchAdButton;
    // The skip (Close).
    engine::Ref<engine::Button> skipButton;

    void Awake() override;
    void OnDestroy() override;
    const engine::MethodTable& Methods() const override;

    void SetActive(bool isActive) override;
    void AddCard(const std::shared_ptr<Card>& card);
    void ResetCards();
    // The skip.
    void Close() { SetActive(false); }
    void WatchAd() { RerollCards(); }
    void RerollCards();
    void PlaySound(int option);

    // The one keyword a card's hint explains: the card's own keywords win over the three general
    // ones (deplete, fading, multicast). Empty when there is none.
    static std::string HintKeyword(const Card& card);

private:
    void ShowKeywordHint(CardPicker& picker) const;
};

}  // namespace mb
