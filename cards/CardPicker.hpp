#pragma once
// CardPicker: a card as shown outside fights (the card choice, the shop, the card grid, the
// game-over screen, an achievement reward). It renders its own deep copy of the card with the
// plain values, and offers three presses: take the card as a reward, add a bought card, upgrade
// the card for good. Owned by the screen it is shown in.
#include <memory>
#include <string>

#include "cards/Card.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace mb {

class CardPicker : public engine::Component {
    ENGINE_COMPONENT(CardPicker)
public:
    engine::Ref<engine::Text> energyText;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::GameObject> attackBackground;
    engine::Ref<engine::GameObject> abilityBackground;
    engine::Ref<engine::GameObject> passiveBackground;
    engine::Ref<engine::GameObject> handicapBackground;
    std::shared_ptr<Card> card;
    engine::Ref<engine::Image> cardImage;
    // The art window's stand-in while the card has no artwork: the class colour in its type's shape.
    engine::Ref<engine::Image> emblemImage;
    engine::Ref<engine::Image> rarityImage;
    engine::Ref<engine::Image> rarityParticles;
    // The description with its keyword lines, before the value tokens are replaced.
    std::string description;
    bool isInitialized = false;
    int shopIndex = 0;
    engine::Ref<engine::GameObject> countImage;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::GameObject> keywordZoomPanel;
    engine::Ref<engine::Text> keywordName;
    engine::Ref<engine::Text> keywordDescription;
    bool isUpgradePreview = false;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    const engine::MethodTable& Methods() const override;

    void Initialize(const std::shared_ptr<Card>& cardP, int shopIndex, bool showEffect, int count);
    // A reward card: into the run deck before the card choice closes (a close may end the site).
    void OnPickPressed();
    void OnCardBought();
    void OnUpgradePressed();

    // The description with every "{N}" and "{rN}" of effect N replaced by its plain value.
    static std::string FillValues(const std::string& text, const Card& card);
};

}  // namespace mb
