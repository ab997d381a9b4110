#pragma once
// DeckMenuManager: the card grid screen. It shows cards in a fixed grid of 65 places per class,
// in one of three uses set by the screen that holds it: the main menu's collection (every card of
// a class, the counter, the zoom view with its keywords and the permanent upgrades), the run deck
// view (the run deck's cards with their copy counts) and, at the rest site, card removal for a
// price that rises with each removal. Created and destroyed with the screen that holds it;
// `instance` is the last one created.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cards/Card.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/media/Tween.hpp"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace mb {

class CardPicker;

class DeckMenuManager : public engine::Component {
    ENGINE_COMPONENT(DeckMenuManager)
public:
    using PlaceTable = std::map<std::string, int, std::less<>>;
    static constexpr int PLACES = 65;
    static inline engine::Ref<DeckMenuManager> instance;

    engine::Ref<engine::CanvasGroup> canvasGroup;
    // Indexed by place; each widget's object is the place itself, hidden while it shows nothing.
    std::vector<engine::Ref<CardPicker>> cardPickerArray;
    std::vector<int> cardCount;
    engine::Ref<engine::Text> cardCountText;
    PlaceTable warriorCardIndexDictionary;
    PlaceTable warlockCardIndexDictionary;
    PlaceTable paladinCardIndexDictionary;
    const PlaceTable* cardIndexDictionary = &warriorCardIndexDictionary;
    engine::Ref<engine::GameObject> zoomedCardPanel;
    engine::Ref<CardPicker> zoomedCardPicker;
    engine::Ref<CardPicker> upgradePreviewCard;
    // Absent where the screen offers no upgrades.
    engine::Ref<engine::Button> upgradeButton;
    engine::TweenHandle upgradeTween;
    engine::Ref<engine::Text> upgradePointsText;
    engine::Ref<engine::GameObject> buffDebuffZoomPanel;
    engine::Ref<engine::GameObject> buffDebuffZoomGroup;
    engine::Ref<engine::Image> buffDebuffZoomImage;
    engine::Ref<engine::Text> buffDebuffZoomTitle;
    engine::Ref<engine::Text> buffDebuffZoomDescription;
    std::vector<engine::Ref<engine::GameObject>> buffDebuffZoomItems;
    bool cardRemoval = false;
    engine::Ref<engine::GameObject> cardRemovePanel;
    engine::Ref<engine::Text> cardRemoveText;
    engine::Ref<engine::Button> cardRemoveYesButton;
    int cardRemoveCost = 0;
    std::shared_ptr<Card> cardToBeRemoved;

    // The places of one class's cards, in the order the collection walks them.
    static const std::vector<std::string>& PlaceNames(Card::Class characterClass);
    // The next removal's price after one at `cost`.
    static int NextRemovalCost(int cost);

    DeckMenuManager();
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    const engine::MethodTable& Methods() const override;

    void InitializeAll(Card::Class characterClass);
    void InitializeLibrary();
    void Open();
    void Close();
    void OnZoomCardPressed(int index);
    void OnZoomCardClosePressed();
    void ShowKeywordZoomPanel(const std::string& description);
    void HideKeywordZoomPanel();
    void ResetBuffDebuffZoomPanel();
    void CardRemoveButtonPressed(bool isYes);
    void CardUpgraded(int index);
    void UpdateUgradePointsText();
    void PlaySound(int option);

    // The grid's fill has placed every card it was asked to show.
    bool IsFilled() const { return filled_; }

private:
    void UseTableOf(Card::Class characterClass);
    void SetCounter(const std::string& text);
    CardPicker* PlaceAt(int index) const;
    engine::Routine FadeInRoutine();
    engine::Routine FadeOutRoutine();
    engine::Routine InitializeLibraryRoutine();
    engine::Routine CollectionRoutine(std::vector<std::string> names);
    // The names of the table in use, in its order.
    const std::vector<std::string>* placeNames_ = &PlaceNames(Card::Class::WARRIOR);
    // The collection's fill, started directly rather than by name.
    engine::RoutineHandle fill_;
    bool filled_ = false;
};

}  // namespace mb
