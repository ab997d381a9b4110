/*
 * Builds the reward canvas: a loot popup, an optional boss relic choice and a card choice, each a
 * full-screen shade with its own CanvasGroup and manager component. Each builder makes the root,
 * adds the manager, then creates the widgets and stores references to them in the manager's
 * fields, so that the manager can reach them later. Presses travel back by method name through
 * Pressable, or through pointer handlers where holding reads a relic. Relic names and descriptions
 * start blank, since nothing here knows the rewards. ShowRelicIcon copies a relic's look into a
 * picture.
 */
#include "run/RewardPopups.hpp"

#include <string>

#include "cards/CardPicker.hpp"
#include "combat/Shapes.hpp"
#include "core/TextLanguageSetter.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/GridLayout.hpp"
#include "engine/ui/PointerHandler.hpp"
#include "relics/Relic.hpp"
#include "run/CardFace.hpp"
#include "run/LootManager.hpp"
#include "run/PickCardManager.hpp"
#include "run/PickRelicManager.hpp"

namespace mb {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace shapes;

// Above the fight board and the player's bar, below the screen fade.
constexpr int kSortingOrder = 200;
// Shared by the card widget, its grid cell and the invisible press area, so the three keep the
// same size.
constexpr Vec2 kCardSize = CardFace::SIZE;
constexpr Vec2 kSlotSize{640, 96};
constexpr Color kShade{0.03f, 0.03f, 0.05f, 0.78f};
constexpr Color kButton = Color::Hex(0x3b5f3a);
constexpr Color kCardSlot = Color::Hex(0x2f6f7a);

// Meant for fixed captions: gold amounts and relic names are plain labels without a key, because
// their text depends on the reward.
engine::Text* Localised(engine::Text* label, const std::string& key) {
    label->gameObject().AddComponent<TextLanguageSetter>()->key = key;
    return label;
}

// A popup's root: the whole screen, shaded, faded and made to catch presses by its group.
GameObject* PopupRoot(const std::string& name, GameObject* canvas, engine::CanvasGroup*& group) {
    engine::Image* shade =
        Shape(name, canvas, {0.5f, 0.5f}, {0, 0}, {1920, 1080}, kShade, engine::Image::Shape::RECT);
    // Makes the shade itself a target for presses, so that once the group blocks raycasts, a press
    // beside the popup's buttons stops here and does not reach the screen behind.
    shade->raycastTarget = true;
    // Handed back through the reference parameter, because the manager that needs it is added by
    // the caller afterwards.
    group = shade->gameObject().AddComponent<engine::CanvasGroup>();
    // Starts invisible and out of the way of presses. The loot popup and the card choice are left
    // like this; the boss relic choice turns presses on after this call.
    group->alpha = 0;
    group->blocksRaycasts = false;
    group->interactable = false;
    return &shade->gameObject();
}

// Binds by name, so method has to be one the target's Methods table lists. The argument goes along
// with the press: the boss relic offers use it to send their index, the other buttons leave it
// empty.
engine::Button* Pressable(GameObject* object, engine::Component* target, const std::string& method,
                          engine::Value argument = {}) {
    auto* button = object->AddComponent<engine::Button>();
    button->onClick.AddBinding(target, method, std::move(argument));
    return button;
}

// Draws the face and its caption only; the caller turns it into a button with Pressable and picks
// the method.
engine::Image* TextButton(const std::string& name, GameObject* parent, Vec2 position, const std::string& key,
                          const std::string& fallback) {
    engine::Image* face = Shape(name, parent, {0.5f, 0}, position, {300, 110}, kButton);
    face->outlineWidth = 3;
    face->outlineColor = kBorder;
    face->raycastTarget = true;
    Localised(Label("Text", &face->gameObject(), {0.5f, 0.5f}, {0, 0}, {280, 100}, fallback, 40, true), key);
    return face;
}

// One loot slot: a panel that claims when pressed, hidden until filled.
GameObject* Slot(const std::string& name, GameObject* list, LootManager& loot, const std::string& method) {
    // The position is zero because the list's GridLayout places the slots.
    engine::Image* panel = Panel(name, list, {0.5f, 0.5f}, {0, 0}, kSlotSize);
    panel->raycastTarget = true;
    Pressable(&panel->gameObject(), &loot, method);
    panel->gameObject().SetActive(false);
    return &panel->gameObject();
}

// Centred 370 from the left edge and 500 wide, the text runs from 120 to 620. That keeps it inside
// the 640 wide slot and clear of a relic icon, which ends at 64 + 36 = 100.
engine::Text* SlotText(GameObject* slot, const std::string& text) {
    return Label("Text", slot, {0, 0.5f}, {370, 0}, {500, 80}, text, 34, true,
                 engine::Alignment::MIDDLE_LEFT);
}

engine::Image* RelicIcon(GameObject* slot, LootManager& loot, int index) {
    engine::Image* icon = Shape("RelicIcon", slot, {0, 0.5f}, {64, 0}, {72, 72}, kText);
    icon->raycastTarget = true;
    // Holding the icon reads the relic; pressing the rest of the slot takes it.
    auto* hold = icon->gameObject().AddComponent<engine::PointerHandler>();
    // The handler keeps a Ref and tests it at each press instead of holding a raw pointer, so a
    // press after the manager is gone does nothing.
    const engine::Ref<LootManager> owner(&loot);
    hold->onPointerDown = [owner, index] {
        if (LootManager* l = owner.get()) l->OnZoomRelicPressed(index);
    };
    return icon;
}

// The zoom of a relic: a panel with its icon, name and description.
GameObject* RelicZoom(GameObject* parent, Vec2 position, engine::Ref<engine::Image>& image,
                      engine::Ref<engine::Text>& name, engine::Ref<engine::Text>& description) {
    // Fills the three references passed in with the new picture and labels, so the loot popup and
    // the boss relic choice can each keep a zoom of their own.
    engine::Image* panel = Panel("ZoomedRelicPanel", parent, {0.5f, 0.5f}, position, {760, 220});
    image = engine::Ref<engine::Image>(
        Shape("Image", &panel->gameObject(), {0, 0.5f}, {100, 0}, {128, 128}, kText));
    name = engine::Ref<engine::Text>(Label("Name", &panel->gameObject(), {0, 1}, {470, -40}, {520, 52}, "",
                                           40, true, engine::Alignment::MIDDLE_LEFT));
    description = engine::Ref<engine::Text>(Label("Description", &panel->gameObject(), {0, 1}, {470, -130},
                                                  {520, 120}, "", 28, false, engine::Alignment::UPPER_LEFT));
    // Hidden at first, since the picture and both texts have no content until a relic is chosen
    // for reading.
    panel->gameObject().SetActive(false);
    return &panel->gameObject();
}

void BuildLootPopup(GameObject* canvas) {
    engine::CanvasGroup* group = nullptr;
    GameObject* root = PopupRoot("LootPopup", canvas, group);
    // Added before the slots, since each slot binds its press to this component.
    auto* loot = root->AddComponent<LootManager>();
    loot->canvasGroup = engine::Ref<engine::CanvasGroup>(group);
    engine::Image* panel = Panel("LootPanel", root, {0.5f, 0.5f}, {0, 0}, {760, 820});
    Localised(Label("Title", &panel->gameObject(), {0.5f, 1}, {0, -64}, {700, 80}, "Spoils", 64, true),
              "lootTitle");
    // Just high enough for all six slots at once: 6 * 96 + 5 * 16 = 656 of the 660. Another slot,
    // or a taller one, needs a higher list and panel.
    GameObject* list = Node("Slots", &panel->gameObject(), {0.5f, 0.5f}, {0, -50}, {kSlotSize.x, 660});
    auto* layout = list->AddComponent<engine::GridLayout>();
    layout->cellSize = kSlotSize;
    layout->spacing = {0, 16};
    layout->startAxis = engine::GridLayout::Axis::VERTICAL;
    layout->constraint = engine::GridLayout::Constraint::FIXED_COLUMN_COUNT;
    layout->constraintCount = 1;
    layout->childAlignment = engine::Alignment::UPPER_CENTER;

    // The three gold slots differ only in name, handler and the fields they fill. panelRef and
    // text refer straight to the LootManager's fields, so assigning them here sets the manager up.
    const auto goldSlot = [&](const std::string& name, const std::string& method,
                              engine::Ref<engine::GameObject>& panelRef, engine::Ref<engine::Text>& text) {
        GameObject* slot = Slot(name, list, *loot, method);
        Coin(slot, {0, 0.5f}, {64, 0}, 56);
        panelRef = engine::Ref<GameObject>(slot);
        text = engine::Ref<engine::Text>(SlotText(slot, "0"));
        text->color = kGold;
    };
    goldSlot("GoldLootPanel", "OnGoldLootPressed", loot->goldLootPanel, loot->goldAmountText);
    goldSlot("ExtraGoldPanel", "OnExtraGoldLootPressed", loot->extraGoldPanel, loot->extraGoldAmountText);
    goldSlot("MuggerGoldPanel", "OnMuggedGoldLootPressed", loot->muggerGoldPanel, loot->muggerGoldAmountText);

    GameObject* cardSlot = Slot("PickCardLootPanel", list, *loot, "OnPickCardLootPressed");
    engine::Image* cardIcon = Shape("CardIcon", cardSlot, {0, 0.5f}, {64, 0}, {52, 72}, kCardSlot);
    cardIcon->cornerRadius = 6;
    cardIcon->outlineWidth = 3;
    cardIcon->outlineColor = kText;
    Localised(SlotText(cardSlot, "Choose a card"), "pickCardLoot");
    loot->pickCardLootPanel = engine::Ref<GameObject>(cardSlot);

    GameObject* relic1 = Slot("Relic1Panel", list, *loot, "OnRelicLootPressed");
    // The index handed to the zoom counts from 0, while the field names count from 1.
    loot->relicImage1 = engine::Ref<engine::Image>(RelicIcon(relic1, *loot, 0));
    loot->relicText1 = engine::Ref<engine::Text>(SlotText(relic1, ""));
    loot->relic1Panel = engine::Ref<GameObject>(relic1);
    GameObject* relic2 = Slot("Relic2Panel", list, *loot, "OnRelicLoot2Pressed");
    loot->relicImage2 = engine::Ref<engine::Image>(RelicIcon(relic2, *loot, 1));
    loot->relicText2 = engine::Ref<engine::Text>(SlotText(relic2, ""));
    loot->relic2Panel = engine::Ref<GameObject>(relic2);

    // A child of the popup's root and not of the list, so the GridLayout does not place it as a
    // seventh slot.
    loot->zoomedRelicPanel = engine::Ref<GameObject>(RelicZoom(
        root, {0, 400}, loot->zoomedRelicImage, loot->zoomedRelicNameText, loot->zoomedRelicDescriptionText));
}

// The card widget the offers are copied from, in the card's look, with the keyword hint under it.
// An offer is always one card, so it has no count badge.
CardPicker* CardWidget(GameObject* row) {
    engine::GameObject* card = Node("CardPicker", row, {0.5f, 0.5f}, {0, 0}, kCardSize);
    auto* picker = card->AddComponent<CardPicker>();
    // A group of the card's own lets one card be faded without touching the others; the shop does
    // this to a card it has sold.
    picker->canvasGroup = engine::Ref<engine::CanvasGroup>(card->AddComponent<engine::CanvasGroup>());
    CardFace::Draw(*picker, card, false);

    // Hangs below the card: 160 high and centred 92 under the bottom edge, its top lies 92 - 80 =
    // 12 beneath the card.
    engine::Image* hint = Panel("KeywordZoomPanel", card, {0.5f, 0}, {0, -92}, {300, 160});
    picker->keywordName = engine::Ref<engine::Text>(
        Label("KeywordName", &hint->gameObject(), {0.5f, 1}, {0, -26}, {280, 40}, "", 26, true));
    picker->keywordDescription =
        engine::Ref<engine::Text>(Label("KeywordDescription", &hint->gameObject(), {0.5f, 1}, {0, -100},
                                        {280, 100}, "", 22, false, engine::Alignment::UPPER_CENTER));
    picker->keywordZoomPanel = engine::Ref<GameObject>(&hint->gameObject());
    hint->gameObject().SetActive(false);

    // The whole card takes it.
    engine::Image* face = Shape("PickCard", card, {0.5f, 0.5f}, {0, 0}, kCardSize, Color{0, 0, 0, 0});
    // Fully transparent, yet a raycast target. It is created after the card's artwork so that it
    // lies over it and takes the press wherever the card is hit.
    face->raycastTarget = true;
    Pressable(&face->gameObject(), picker, "OnPickPressed");
    // Hidden, since this widget is the template for the offers and not an offer itself.
    card->SetActive(false);
    return picker;
}

void BuildCardChoice(GameObject* canvas) {
    engine::CanvasGroup* group = nullptr;
    GameObject* root = PopupRoot("PickCardPopup", canvas, group);
    auto* pick = root->AddComponent<PickCardManager>();
    pick->canvasGroup = engine::Ref<engine::CanvasGroup>(group);
    Localised(Label("Title", root, {0.5f, 1}, {0, -110}, {1200, 90}, "Choose a Card", 64, true),
              "pickCardTitle");
    GameObject* row = Node("CardRow", root, {0.5f, 0.5f}, {0, 90}, {1100, kCardSize.y});
    auto* layout = row->AddComponent<engine::GridLayout>();
    layout->cellSize = kCardSize;
    layout->spacing = {80, 0};
    // Keeps the offers side by side in one row, however many there are, with the spacing of 80
    // between them.
    layout->constraint = engine::GridLayout::Constraint::FIXED_ROW_COUNT;
    layout->constraintCount = 1;
    layout->childAlignment = engine::Alignment::MIDDLE_CENTER;
    pick->cardPickerTemplate = engine::Ref<CardPicker>(CardWidget(row));

    // Reroll and skip are centred 200 to either side of the middle; at 300 wide each, they leave
    // 100 between them.
    engine::Image* reroll = TextButton("RerollButton", root, {-200, 110}, "rerollCards", "Reroll");
    pick->watchAdButton = engine::Ref<engine::Button>(Pressable(&reroll->gameObject(), pick, "WatchAd"));
    engine::Image* skip = TextButton("SkipButton", root, {200, 110}, "skipCard", "Skip");
    // Replaces the kButton face that TextButton gives, which sets skip apart from reroll.
    skip->color = kPanel;
    pick->skipButton = engine::Ref<engine::Button>(Pressable(&skip->gameObject(), pick, "Close"));
}

void BuildBossRelicChoice(GameObject* canvas) {
    engine::CanvasGroup* group = nullptr;
    GameObject* root = PopupRoot("PickRelicPopup", canvas, group);
    // Shown until answered, above the loot popup it covers.
    group->blocksRaycasts = true;
    group->interactable = true;
    auto* choice = root->AddComponent<PickRelicManager>();
    choice->canvasGroup = engine::Ref<engine::CanvasGroup>(group);
    Localised(Label("Title", root, {0.5f, 1}, {0, -140}, {1400, 90}, "Choose a Boss Relic", 64, true),
              "bossRelicTitle");
    // The offers sit at x = -440, 0 and 440; being 380 wide, they leave 60 between neighbours. i
    // also indexes the choice's button, icon and name arrays, so each of them needs room for
    // three.
    for (int i = 0; i < 3; ++i) {
        engine::Image* offer =
            Panel("BossRelic" + std::to_string(i), root, {0.5f, 0.5f}, {(i - 1) * 440.0f, 40}, {380, 440});
        offer->raycastTarget = true;
        // The index travels with the binding, so a single OnPressed serves all three offers.
        choice->relicButtons[static_cast<size_t>(i)] = engine::Ref<engine::Button>(
            Pressable(&offer->gameObject(), choice, "OnPressed", engine::Value(i)));
        choice->relicIcons[static_cast<size_t>(i)] = engine::Ref<engine::Image>(
            Shape("Icon", &offer->gameObject(), {0.5f, 1}, {0, -150}, {160, 160}, kText));
        choice->relicNames[static_cast<size_t>(i)] = engine::Ref<engine::Text>(
            Label("Name", &offer->gameObject(), {0.5f, 0}, {0, 130}, {350, 90}, "", 34, true));
        // Holding the small plate under the name reads the relic.
        engine::Image* info = Shape("Info", &offer->gameObject(), {0.5f, 0}, {0, 46}, {96, 56}, kBorder);
        info->raycastTarget = true;
        Label("Glyph", &info->gameObject(), {0.5f, 0.5f}, {0, 0}, {96, 56}, "?", 36, true);
        const engine::Ref<PickRelicManager> owner(choice);
        // i is captured by value, so each plate keeps its own index after the loop has moved on.
        info->gameObject().AddComponent<engine::PointerHandler>()->onPointerDown = [owner, i] {
            if (PickRelicManager* c = owner.get()) c->OnHover(i);
        };
    }
    choice->zoomedRelicPanel = engine::Ref<GameObject>(RelicZoom(
        root, {0, -330}, choice->zoomedRelicImage, choice->zoomedRelicText, choice->zoomedRelicDesc));
}
}  // namespace

void ShowRelicIcon(const Relic& relic, engine::Image& into) {
    // Copies only what makes up the look; the target's size, outline and raycast setting stay its
    // own. A relic without a sprite leaves the picture as it was.
    if (const engine::Image* icon = relic.sprite.get()) {
        into.sprite = icon->sprite;
        into.color = icon->color;
        into.shape = icon->shape;
        into.cornerRadius = icon->cornerRadius;
    }
}

void BuildRewardPopups(bool withBossRelicChoice) {
    GameObject* canvas = GameObject::Create("RewardCanvas");
    auto* c = canvas->AddComponent<engine::Canvas>();
    c->sortingOrder = kSortingOrder;
    c->matchWidthOrHeight = 0.5f;
    BuildLootPopup(canvas);
    // The order of these calls sets the stacking on the shared canvas: built after the loot popup,
    // the boss relic choice covers it, and the card choice comes on top of both.
    if (withBossRelicChoice) BuildBossRelicChoice(canvas);
    BuildCardChoice(canvas);
}

}  // namespace mb
