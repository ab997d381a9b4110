/*
 * Builds the shop's canvas and wires its widgets to the ShopManager, without choosing goods or
 * prices itself. The registered builder creates the root, puts the manager on it, and then draws
 * the card slots, relic slots, exit button and zoom panels. Each slot stores its widgets in the
 * manager's arrays at its own index and passes that same index to the buy and zoom handlers, so a
 * press and the texts it concerns stay matched. Price and name labels start empty, and card
 * widgets and zoom panels start hidden.
 */
#include "run/ShopScene.hpp"

#include <string>

#include "cards/CardPicker.hpp"
#include "combat/Shapes.hpp"
#include "core/TextLanguageSetter.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/PointerHandler.hpp"
#include "run/CardFace.hpp"
#include "run/ShopManager.hpp"

namespace mb {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace shapes;

// The free part of the screen, right of the player's figure and below the player's bar, measured
// from the screen's centre.
constexpr float kCentreX = 316;
constexpr Vec2 kCardSize = CardFace::SIZE;
constexpr float kShelfScale = 0.8f;
// Distance between card centres. With offsets of -1.5 to 1.5 steps around kCentreX, the four cards
// stand at x = -104, 176, 456 and 736.
constexpr float kCardSpacing = 280;
constexpr float kShelfY = 96;
constexpr float kTagY = -124;
constexpr Vec2 kTagSize{200, 56};
// Slot 1 sits on kCentreX, so the centres are -74, 316 and 706; panels 360 wide leave a gap of 30
// between neighbours.
constexpr float kRelicSpacing = 390;
constexpr float kRelicY = -250;
constexpr Vec2 kRelicSize{360, 140};
constexpr Color kTag = Color::Hex(0x3a3547);

// A card widget in the card's look. Shop cards come one at a time, so there is no count badge or
// keyword hint.
CardPicker* CardWidget(const std::string& name, GameObject* parent, Vec2 position, float scale) {
    GameObject* card = Node(name, parent, {0.5f, 0.5f}, position, kCardSize);
    card->transform.localScale = {scale, scale, 1};
    auto* picker = card->AddComponent<CardPicker>();
    picker->canvasGroup = engine::Ref<engine::CanvasGroup>(card->AddComponent<engine::CanvasGroup>());
    CardFace::Draw(*picker, card, false);
    // Hidden until something activates it, so an unfilled widget never shows as a blank card.
    card->SetActive(false);
    return picker;
}

engine::Button* Pressable(GameObject& object, ShopManager& shop, const std::string& method, int index) {
    auto* button = object.AddComponent<engine::Button>();
    // The method is bound by its name, which the compiler doesn't check: the string has to match
    // an entry in ShopManager's method table, and that method has to take the slot index.
    button->onClick.AddBinding(&shop, method, engine::Value(index));
    return button;
}

// Holding the object reads the good; the zoom closes with the release.
void HoldToRead(engine::Image& image, ShopManager& shop, void (ShopManager::*zoom)(int), int index) {
    image.raycastTarget = true;
    // The handler keeps a Ref and asks it for the manager at each press, so a press does nothing
    // once the Ref yields null.
    const engine::Ref<ShopManager> owner(&shop);
    image.gameObject().AddComponent<engine::PointerHandler>()->onPointerDown = [owner, zoom, index] {
        if (ShopManager* s = owner.get()) (s->*zoom)(index);
    };
}

// A price with its coin, on a plate that buys when pressed.
engine::Text* PriceTag(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size,
                       ShopManager& shop, const std::string& method, int index) {
    engine::Image* plate = Shape(name, parent, anchor, position, size, kTag);
    plate->raycastTarget = true;
    plate->outlineWidth = 3;
    plate->outlineColor = kBorder;
    Pressable(plate->gameObject(), shop, method, index);
    Coin(&plate->gameObject(), {0, 0.5f}, {34, 0}, 38);
    // The text takes what the coin leaves free. On a plate 200 wide it is 130 wide and centred at
    // 125, so it runs from 60 to 190, clear of the coin that ends at 53.
    return Label("Price", &plate->gameObject(), {0, 0.5f}, {60 + (size.x - 70) / 2, 0}, {size.x - 70, size.y},
                 "", 34, true);
}

void CardSlot(GameObject* root, ShopManager& shop, int index) {
    const auto i = static_cast<size_t>(index);
    const float x = kCentreX + (static_cast<float>(index) - 1.5f) * kCardSpacing;
    CardPicker* picker = CardWidget("ShopCard" + std::to_string(index), root, {x, kShelfY}, kShelfScale);
    // A fully transparent image over the whole card, there only to catch the pointer. As a child
    // of the card it shrinks with the shelf scale and is hidden along with it.
    engine::Image* face =
        Shape("Face", &picker->gameObject(), {0.5f, 0.5f}, {0, 0}, kCardSize, Color{0, 0, 0, 0});
    HoldToRead(*face, shop, &ShopManager::OnZoomCardPressed, index);
    shop.cardPickers[i] = engine::Ref<CardPicker>(picker);
    // The tag hangs on the root, not on the card, so it keeps its full size and stays visible when
    // the card is hidden.
    shop.cardPriceTexts[i] =
        engine::Ref<engine::Text>(PriceTag("BuyCard" + std::to_string(index), root, {0.5f, 0.5f}, {x, kTagY},
                                           kTagSize, shop, "OnBuyCardPressed", index));
}

void RelicSlot(GameObject* root, ShopManager& shop, int index) {
    const auto i = static_cast<size_t>(index);
    const float x = kCentreX + static_cast<float>(index - 1) * kRelicSpacing;
    engine::Image* panel =
        Panel("BuyRelic" + std::to_string(index), root, {0.5f, 0.5f}, {x, kRelicY}, kRelicSize);
    panel->raycastTarget = true;
    GameObject* slot = &panel->gameObject();
    // The whole panel buys, while the icon inside it has its own pointer handler for reading the
    // relic.
    Pressable(*slot, shop, "OnBuyRelicPressed", index);
    engine::Image* icon = Shape("RelicIcon", slot, {0, 0.5f}, {70, 0}, {88, 88}, kText);
    HoldToRead(*icon, shop, &ShopManager::OnZoomRelicPressed, index);
    shop.relicImages[i] = engine::Ref<engine::Image>(icon);
    shop.relicNameTexts[i] = engine::Ref<engine::Text>(
        Label("Name", slot, {0, 1}, {240, -40}, {220, 56}, "", 26, true, engine::Alignment::MIDDLE_LEFT));
    Coin(slot, {0, 0}, {150, 38}, 36);
    shop.relicPriceTexts[i] = engine::Ref<engine::Text>(
        Label("Price", slot, {0, 0}, {250, 38}, {160, 50}, "", 34, true, engine::Alignment::MIDDLE_LEFT));
}

void Zooms(GameObject* root, ShopManager& shop) {
    engine::Image* cardPanel = Panel("ZoomedCardPanel", root, {0.5f, 0.5f}, {kCentreX, 60}, {400, 520});
    // Drawn at full size, against 0.8 on the shelf. CardWidget leaves the card itself inactive, so
    // showing this zoom takes activating the card as well as the panel around it.
    shop.zoomedCardPicker =
        engine::Ref<CardPicker>(CardWidget("ZoomedCard", &cardPanel->gameObject(), {0, 0}, 1));
    shop.zoomedCardPanel = engine::Ref<GameObject>(&cardPanel->gameObject());
    cardPanel->gameObject().SetActive(false);

    engine::Image* relicPanel = Panel("ZoomedRelicPanel", root, {0.5f, 0.5f}, {kCentreX, 96}, {760, 220});
    GameObject* relic = &relicPanel->gameObject();
    shop.zoomedRelicImage =
        engine::Ref<engine::Image>(Shape("Image", relic, {0, 0.5f}, {100, 0}, {128, 128}, kText));
    shop.zoomedRelicNameText = engine::Ref<engine::Text>(
        Label("Name", relic, {0, 1}, {470, -40}, {520, 52}, "", 40, true, engine::Alignment::MIDDLE_LEFT));
    shop.zoomedRelicDescriptionText = engine::Ref<engine::Text>(Label(
        "Description", relic, {0, 1}, {470, -130}, {520, 120}, "", 28, false, engine::Alignment::UPPER_LEFT));
    shop.zoomedRelicPanel = engine::Ref<GameObject>(relic);
    relic->SetActive(false);
}

void BuildShopScreen() {
    GameObject* root = GameObject::Create("ShopCanvas");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->matchWidthOrHeight = 0.5f;
    // Dims the background so the goods stand out.
    engine::Image* shade = Shape("Shade", root, {0.5f, 0.5f}, {0, 0}, {1920, 1080},
                                 Color{0.086f, 0.082f, 0.11f, 0.85f}, engine::Image::Shape::RECT);
    shade->gameObject().GetComponent<engine::RectTransform>()->Stretch();
    // The counter the relics lie on.
    engine::Image* counter = Shape("Counter", root, {0.5f, 0.5f}, {kCentreX, kRelicY}, {1220, 190}, kFloor);
    counter->cornerRadius = 24;

    // Has to exist before the slots are built, because they write their references into it and
    // bind their buttons to it.
    auto* shop = root->AddComponent<ShopManager>();
    for (int i = 0; i < ShopManager::CARD_SLOTS; ++i)
        CardSlot(root, *shop, i);
    for (int i = 0; i < ShopManager::RELIC_SLOTS; ++i)
        RelicSlot(root, *shop, i);

    // Anchored to the bottom right corner; with a centred pivot, the offset and size leave a
    // margin of 48 to both screen edges.
    engine::Button* leave =
        TextButton("ReturnToMapButton", root, {1, 0}, {-258, 103}, {420, 110}, "", kPanel);
    // The button is made with an empty label, and the language setter looks the text up by key.
    // This relies on TextButton placing a Text beneath the button.
    leave->gameObject()
        .GetComponentInChildren<engine::Text>()
        ->gameObject()
        .AddComponent<TextLanguageSetter>()
        ->key = "returnToMap";
    leave->onClick.AddBinding(shop, "Close");
    Zooms(root, *shop);
}

}  // namespace

void RegisterShopScene() {
    // Only stores the builder under the scene's name, so this must run before the shop scene is
    // first loaded.
    engine::SceneManager::Register(kShopSceneName, [](engine::Scene&) { BuildShopScreen(); });
}

}  // namespace mb
