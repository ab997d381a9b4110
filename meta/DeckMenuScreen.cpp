/*
 * Builds the card grid screen as a tree of engine objects and hands the widgets over to a
 * DeckMenuManager, which runs the screen afterwards. BuildDeckMenuScreen makes a canvas, a
 * full-screen layer and a panel, then passes them to BuildDeckMenu, which can also be given a
 * panel made elsewhere. BuildDeckMenu adds the manager first, because the later steps store
 * references in its fields and bind buttons to its methods. The grid and the close button go into
 * the panel, while the zoom view and the removal confirmation go onto the layer. The two flags of
 * DeckMenuLook decide which optional parts exist.
 */
#include "meta/DeckMenuScreen.hpp"

#include <string>

#include "cards/CardPicker.hpp"
#include "combat/Shapes.hpp"
#include "core/TextLanguageSetter.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/GridLayout.hpp"
#include "engine/ui/RectMask.hpp"
#include "meta/CardGridScroll.hpp"
#include "meta/DeckMenuManager.hpp"
#include "run/CardFace.hpp"

namespace mb {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace shapes;

constexpr Vec2 kCardSize = CardFace::SIZE;
constexpr float kPlaceScale = 0.5f;
// The grid lays out whole cells, while the card inside is drawn at full size and scaled down, so
// the cell has to use the same factor as the card's localScale in GridPlace.
constexpr Vec2 kCell{kCardSize.x * kPlaceScale, kCardSize.y* kPlaceScale};
constexpr Vec2 kSpacing{14, 16};
constexpr int kColumns = 10;
// Above the site's screen and the player's bar, below the reward popups.
constexpr int kSortingOrder = 150;
// The zoom view's own scale, so that the zoomed card at twice its size fits the screen's height.
constexpr float kZoomScale = 0.7f;
// Heights kept free of the grid at the panel's top and bottom. The title, 80 high and centred 80
// below the top edge, ends at 120 of the 165. The close button, 110 high and centred 85 above the
// bottom edge, ends at 140 of the 170.
constexpr float kTopBand = 165;
constexpr float kBottomBand = 170;
constexpr Color kShade{0.03f, 0.03f, 0.05f, 0.82f};
// Colours the upgrade button. The yes button of the removal confirmation takes kRemove instead.
constexpr Color kYes = Color::Hex(0x3b5f3a);
constexpr Color kRemove = Color::Hex(0x8e3b33);

// The label is created with empty text by its callers here and gets its wording through the key on
// the attached TextLanguageSetter. Returns the same label, so calls can be nested.
engine::Text* Localised(engine::Text* label, const std::string& key) {
    label->gameObject().AddComponent<TextLanguageSetter>()->key = key;
    return label;
}

// Turns an image into a button that calls a method of the target by name. The name is a plain
// string, so renaming a bound method means changing the string here too; the compiler does not
// link the two. The image must take raycasts, or presses would not reach the button.
engine::Button* Pressable(engine::Image* face, engine::Component* target, const std::string& method,
                          engine::Value argument = {}) {
    face->raycastTarget = true;
    auto* button = face->gameObject().AddComponent<engine::Button>();
    button->onClick.AddBinding(target, method, std::move(argument));
    return button;
}

// Makes only the look of a button: a rounded, outlined face with a localised label inset by 10 on
// the left and right and 5 at the top and bottom, so a 400 by 110 face has a 380 by 100 label. It
// does nothing when pressed until the caller passes the face to Pressable.
engine::Image* FaceButton(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size,
                          const std::string& key, Color color) {
    engine::Image* face = Shape(name, parent, anchor, position, size, color);
    face->outlineWidth = 3;
    face->outlineColor = kBorder;
    face->cornerRadius = 20;
    Localised(Label("Label", &face->gameObject(), {0.5f, 0.5f}, {0, 0}, size - Vec2{20, 10}, "", 38, true),
              key);
    return face;
}

// One grid place: a cell-sized box whose widget is the place itself, the card drawn at the grid's
// scale inside it, pressed as a whole.
void GridPlace(GameObject* grid, DeckMenuManager& menu, CardGridScroll& scroll, int index) {
    GameObject* place = Node("GridCard" + std::to_string(index), grid, {0.5f, 0.5f}, {0, 0}, kCell);
    auto* picker = place->AddComponent<CardPicker>();
    GameObject* card = Node("Card", place, {0.5f, 0.5f}, {0, 0}, kCardSize);
    card->transform.localScale = {kPlaceScale, kPlaceScale, 1};
    CardFace::Draw(*picker, card, true);
    // Fully transparent, yet it takes the presses for the whole cell. It is created after the card
    // so that it lies over it.
    engine::Image* face = Shape("Press", place, {0.5f, 0.5f}, {0, 0}, kCell, Color{0, 0, 0, 0});
    face->raycastTarget = true;
    // The listener keeps engine references rather than raw pointers and tests them on each press,
    // so it does nothing once the manager is gone. A press made while the grid is being dragged is
    // dropped, otherwise scrolling would open the zoom on whichever card lies under the pointer.
    const engine::Ref<DeckMenuManager> owner(&menu);
    const engine::Ref<CardGridScroll> dragged(&scroll);
    face->gameObject().AddComponent<engine::Button>()->onClick.AddListener([owner, dragged, index] {
        if (dragged && dragged->IsDragging()) return;
        if (DeckMenuManager* m = owner.get()) m->OnZoomCardPressed(index);
    });
    // Grid calls this with rising indices on a newly added manager, so the picker's position in
    // the array is meant to match the index that the press listener sends to OnZoomCardPressed.
    // Keep the two in step when changing the loop.
    menu.cardPickerArray.emplace_back(picker);
    // All places are made up front and start hidden, whatever the number of cards to show.
    place->SetActive(false);
}

void Grid(GameObject* panel, DeckMenuManager& menu, Vec2 panelSize) {
    // For the 1780 by 980 panel of BuildDeckMenuScreen the view is 1700 wide and 980 - 165 - 170 =
    // 645 high. The nine gaps between ten columns take 126 of the width, which leaves 157.4 for
    // each cell.
    const Vec2 viewSize{panelSize.x - 80, panelSize.y - kTopBand - kBottomBand};
    GameObject* view = Node("GridView", panel, {0.5f, 1}, {0, -kTopBand - viewSize.y / 2}, viewSize);
    view->AddComponent<engine::RectMask>();
    auto* scroll = view->AddComponent<CardGridScroll>();
    // Division rounded up, so that a last, partly filled row still counts: 41 places in ten
    // columns would give (41 + 9) / 10 = 5 rows.
    const int rows = (DeckMenuManager::PLACES + kColumns - 1) / kColumns;
    // The content height covers every place, with one gap fewer than there are rows; five rows
    // need five cell heights plus 4 * 16 + 24 = 88. The 24 must equal the layout's top padding
    // below, or the content would be shorter or taller than what is laid out in it.
    const float height = 24 + rows * kCell.y + (rows - 1) * kSpacing.y;
    GameObject* grid = Node("Grid", view, {0.5f, 1}, {0, 0}, {viewSize.x, height});
    // With anchor and pivot both at the top centre, the grid starts flush with the view's upper
    // edge and extends downwards, so the first row is the one seen at first.
    grid->GetComponent<engine::RectTransform>()->pivot = {0.5f, 1};
    auto* layout = grid->AddComponent<engine::GridLayout>();
    layout->cellSize = kCell;
    layout->spacing = kSpacing;
    // Room above the first row for the copy badges, which stand out of their cards' corners.
    layout->padding.top = 24;
    layout->constraint = engine::GridLayout::Constraint::FIXED_COLUMN_COUNT;
    layout->constraintCount = kColumns;
    layout->childAlignment = engine::Alignment::UPPER_CENTER;
    scroll->content = engine::Ref<GameObject>(grid);
    for (int i = 0; i < DeckMenuManager::PLACES; ++i)
        GridPlace(grid, menu, *scroll, i);
}

// The keyword rows beside the zoomed card: a hidden row template whose copies the manager makes.
void KeywordPanel(GameObject* area, DeckMenuManager& menu) {
    // Stands to the left of the zoomed card, mirroring the upgrade preview at 500 on the right.
    GameObject* panel = Node("BuffDebuffZoomPanel", area, {0.5f, 0.5f}, {-500, 0}, {380, 840});
    GameObject* rows = Node("BuffDebuffZoomGroup", panel, {0.5f, 0.5f}, {0, 0}, {380, 840});
    auto* layout = rows->AddComponent<engine::GridLayout>();
    // One column of fixed rows. Four rows take 4 * 170 + 3 * 12 = 716 of the panel's 840; a fifth
    // would need 898 and run past it.
    layout->cellSize = {380, 170};
    layout->spacing = {0, 12};
    layout->startAxis = engine::GridLayout::Axis::VERTICAL;
    layout->constraint = engine::GridLayout::Constraint::FIXED_COLUMN_COUNT;
    layout->constraintCount = 1;
    layout->childAlignment = engine::Alignment::UPPER_CENTER;
    engine::Image* row = Panel("KeywordRow", rows, {0.5f, 0.5f}, {0, 0}, {380, 170});
    engine::Image* icon = Shape("Icon", &row->gameObject(), {0, 1}, {40, -40}, {48, 48}, kText);
    engine::Text* title = Label("Title", &row->gameObject(), {0.5f, 1}, {0, -36}, {340, 48}, "", 30, true);
    engine::Text* body = Label("Description", &row->gameObject(), {0.5f, 0}, {0, 62}, {340, 100}, "", 23,
                               false, engine::Alignment::UPPER_CENTER);
    // The template stays inactive, and the references stored below point at its own icon, title
    // and description, not at those of a copy.
    row->gameObject().SetActive(false);
    menu.buffDebuffZoomPanel = engine::Ref<GameObject>(panel);
    menu.buffDebuffZoomGroup = engine::Ref<GameObject>(rows);
    menu.buffDebuffZoomImage = engine::Ref<engine::Image>(icon);
    menu.buffDebuffZoomTitle = engine::Ref<engine::Text>(title);
    menu.buffDebuffZoomDescription = engine::Ref<engine::Text>(body);
    panel->SetActive(false);
}

// Builds one large card for the zoom view. Its scale is relative to the zoom area, and the preview
// flag and canvas group are set on the picker before CardFace::Draw receives it.
CardPicker* ZoomCard(const std::string& name, GameObject* area, Vec2 position, float scale, bool preview) {
    GameObject* card = Node(name, area, {0.5f, 0.5f}, position, kCardSize);
    card->transform.localScale = {scale, scale, 1};
    auto* picker = card->AddComponent<CardPicker>();
    picker->isUpgradePreview = preview;
    picker->canvasGroup = engine::Ref<engine::CanvasGroup>(card->AddComponent<engine::CanvasGroup>());
    CardFace::Draw(*picker, card, false);
    return picker;
}

void ZoomView(GameObject* layer, DeckMenuManager& menu, bool upgrades) {
    engine::Image* shade = Shape("ZoomedCardPanel", layer, {0.5f, 0.5f}, {0, 0}, {1920, 1080}, kShade,
                                 engine::Image::Shape::RECT);
    shade->gameObject().GetComponent<engine::RectTransform>()->Stretch();
    // A press anywhere outside the cards closes the zoom.
    Pressable(shade, &menu, "OnZoomCardClosePressed");
    GameObject* area = Node("ZoomArea", &shade->gameObject(), {0.5f, 0.5f}, {0, 30}, {1600, 900});
    // Scales everything in the area, offsets included: the zoomed card ends at 2 * 0.7 = 1.4 times
    // its size, the preview at 1.7 * 0.7 = 1.19, and the preview's offset of 500 becomes 350.
    area->transform.localScale = {kZoomScale, kZoomScale, 1};
    // The preview is drawn first, under the zoomed card it grows out of.
    if (upgrades) {
        CardPicker* preview = ZoomCard("UpgradePreviewCard", area, {500, 0}, 1.7f, true);
        menu.upgradePreviewCard = engine::Ref<CardPicker>(preview);
    }
    CardPicker* zoomed = ZoomCard("ZoomedCard", area, {0, 0}, 2, false);
    menu.zoomedCardPicker = engine::Ref<CardPicker>(zoomed);
    KeywordPanel(area, menu);
    if (upgrades) {
        GameObject* holder = Node("UpgradeButtonHolder", area, {0.5f, 0.5f}, {500, -440}, {360, 110});
        engine::Image* face =
            FaceButton("UpgradeButton", holder, {0.5f, 0.5f}, {0, 0}, {360, 110}, "upgradeCard", kYes);
        // Bound to the zoomed card's picker, not to the manager like the other buttons, so that
        // card has to exist before this button is made. Without upgrades, neither
        // upgradePreviewCard nor upgradeButton is assigned here.
        menu.upgradeButton = engine::Ref<engine::Button>(Pressable(face, zoomed, "OnUpgradePressed"));
    }
    // A child of the shade rather than of the zoom area, so it keeps its full size. It calls the
    // same method as a press on the shade.
    engine::Image* close = FaceButton("ZoomCloseButton", &shade->gameObject(), {0.5f, 0}, {0, 90}, {360, 100},
                                      "menuClose", kPanel);
    Pressable(close, &menu, "OnZoomCardClosePressed");
    shade->gameObject().SetActive(false);
    menu.zoomedCardPanel = engine::Ref<GameObject>(&shade->gameObject());
}

// Builds the yes or no question over a full-screen shade and leaves it hidden. It is made only for
// a screen that removes cards, so cardRemovePanel, cardRemoveText and cardRemoveYesButton are left
// unassigned otherwise.
void RemovalConfirmation(GameObject* layer, DeckMenuManager& menu) {
    engine::Image* shade = Shape("CardRemovePanel", layer, {0.5f, 0.5f}, {0, 0}, {1920, 1080}, kShade,
                                 engine::Image::Shape::RECT);
    shade->gameObject().GetComponent<engine::RectTransform>()->Stretch();
    // The shade takes raycasts but has no button, so it swallows presses meant for the grid or
    // zoom beneath it, and a press beside the panel does not answer the question.
    shade->raycastTarget = true;
    engine::Image* panel = Panel("Panel", &shade->gameObject(), {0.5f, 0.5f}, {0, 0}, {960, 440});
    engine::Text* text = Label("Text", &panel->gameObject(), {0.5f, 1}, {0, -130}, {860, 200}, "", 34, false);
    menu.cardRemoveText = engine::Ref<engine::Text>(text);
    engine::Image* yes = FaceButton("CardRemoveYesButton", &panel->gameObject(), {0.5f, 0}, {-210, 100},
                                    {360, 110}, "removeYes", kRemove);
    // Both answers call the same method and differ only in the bound argument, true here and false
    // for no. The manager gets a reference to the yes button alone.
    menu.cardRemoveYesButton =
        engine::Ref<engine::Button>(Pressable(yes, &menu, "CardRemoveButtonPressed", true));
    engine::Image* no = FaceButton("CardRemoveNoButton", &panel->gameObject(), {0.5f, 0}, {210, 100},
                                   {360, 110}, "removeNo", kPanel);
    Pressable(no, &menu, "CardRemoveButtonPressed", false);
    shade->gameObject().SetActive(false);
    menu.cardRemovePanel = engine::Ref<GameObject>(&shade->gameObject());
}
}  // namespace

DeckMenuManager* BuildDeckMenu(engine::CanvasGroup& group, GameObject& panel, DeckMenuLook look) {
    GameObject* layer = &group.gameObject();
    auto* menu = layer->AddComponent<DeckMenuManager>();
    menu->canvasGroup = engine::Ref<engine::CanvasGroup>(&group);
    menu->cardRemoval = look.cardRemoval;
    // Taken as the panel's width and height for sizing the grid view, so the panel must already
    // have its final size when this is called.
    const Vec2 size = panel.GetComponent<engine::RectTransform>()->sizeDelta;

    engine::Text* counter = Label("CardCountText", &panel, {0, 1}, {190, -80}, {300, 70}, "", 40, true,
                                  engine::Alignment::MIDDLE_LEFT);
    counter->color = kGold;
    menu->cardCountText = engine::Ref<engine::Text>(counter);
    if (look.upgrades) {
        engine::Text* points = Label("UpgradePointsText", &panel, {1, 0}, {-230, 85}, {400, 70}, "", 30, true,
                                     engine::Alignment::MIDDLE_RIGHT);
        points->color = kMuted;
        menu->upgradePointsText = engine::Ref<engine::Text>(points);
    }
    Grid(&panel, *menu, size);
    engine::Image* close =
        FaceButton("DeckMenuCloseButton", &panel, {0.5f, 0}, {0, 85}, {400, 110}, "menuClose", kPanel);
    Pressable(close, menu, "Close");

    // Added to the layer after what it already holds, so when the panel is on that layer too the
    // zoom covers it. The confirmation comes later still and lies over both.
    ZoomView(layer, *menu, look.upgrades);
    if (look.cardRemoval) RemovalConfirmation(layer, *menu);
    layer->SetActive(false);
    return menu;
}

// Makes the surroundings that BuildDeckMenu expects, with the panel on the same layer as the
// manager. The cardRemoval flag picks the canvas name and the title here, and is passed on to
// choose the remaining parts.
DeckMenuManager* BuildDeckMenuScreen(DeckMenuLook look) {
    GameObject* root = GameObject::Create(look.cardRemoval ? "CardRemovalCanvas" : "DeckViewCanvas");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = kSortingOrder;
    canvas->matchWidthOrHeight = 0.5f;
    GameObject* layer = Node("DeckMenu", root, {0.5f, 0.5f}, {0, 0}, {1920, 1080});
    layer->GetComponent<engine::RectTransform>()->Stretch();
    auto* group = layer->AddComponent<engine::CanvasGroup>();
    // The layer starts transparent as well as inactive, so activating it is not enough to make it
    // visible; the alpha has to be raised too.
    group->alpha = 0;
    engine::Image* dim =
        Shape("Dim", layer, {0.5f, 0.5f}, {0, 0}, {1920, 1080}, kShade, engine::Image::Shape::RECT);
    dim->gameObject().GetComponent<engine::RectTransform>()->Stretch();
    dim->raycastTarget = true;
    engine::Image* panel = Panel("Panel", layer, {0.5f, 0.5f}, {0, 0}, {1780, 980});
    Localised(Label("Title", &panel->gameObject(), {0.5f, 1}, {0, -80}, {900, 80}, "", 48, true),
              look.cardRemoval ? "cardRemovalTitle" : "deckViewTitle");
    return BuildDeckMenu(*group, panel->gameObject(), look);
}

}  // namespace mb
