#pragma once
// UnlockedCardView: a card shown outside fights on the game-over screen, rendered from its own
// deep copy with the plain values of its effects: cost, title, description, the frame of its type
// and the rarity gem. Owned by the screen's card row; made by copying the screen's template.
#include <memory>
#include <string>

#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace mb {

struct Card;

class UnlockedCardView : public engine::Component {
    ENGINE_COMPONENT(UnlockedCardView)
public:
    engine::Ref<engine::Text> energyText;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Image> frameImage;
    engine::Ref<engine::Image> emblemImage;
    engine::Ref<engine::Image> rarityImage;
    engine::Ref<engine::Image> rarityShine;
    std::shared_ptr<Card> card;
    int shopIndex = 0;
    bool isInitialized = false;

    // Renders a deep copy of `cardP`; the shine shows with `showEffect`. `count` is the number of
    // copies a badge would show (a single card shows none).
    void Initialize(const std::shared_ptr<Card>& cardP, int shopIndex, bool showEffect, int count);

    // The description with the appended keyword lines and each "{N}" / "{rN}" replaced by the
    // value / repeat count of effect N in white, before the keywords are coloured.
    static std::string DescriptionWithValues(const Card& card);
};

}  // namespace mb
