#include "combat/BoardScene.hpp"

#include <tuple>

#include "combat/BoardManager.hpp"
#include "combat/CardObject.hpp"
#include "combat/CardRules.hpp"
#include "combat/CardVisualEffects.hpp"
#include "combat/GameManager.hpp"
#include "combat/Shapes.hpp"
#include "core/IconArt.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/GridLayout.hpp"
#include "engine/ui/PointerHandler.hpp"
#include "engine/ui/RectTransform.hpp"

namespace mb {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace shapes;

constexpr Color kEnergy = Color::Hex(0xf0c24b);
constexpr Color kEndTurn = Color::Hex(0x3b5f3a);
constexpr Color kGlow = Color::Hex(0xf2d16b);
// In the hand at scale 1; raised at scale 2, large enough to read on a small screen.
constexpr Vec2 kCardSize{180, 252};
// The fan's centre lies far below the screen, so that the hand is a shallow arc along the bottom.
constexpr float kFanRadius = 3200;
constexpr float kHandCentreY = 130;
constexpr Vec2 kZoomItem{560, 200};
// The frame colour of each card type, drawn into that type's own frame.
constexpr Color kTypeColors[] = {Color::Hex(0x8e3b33), Color::Hex(0x2f6f7a), Color::Hex(0x9a7a2c),
                                 Color::Hex(0x5a5148)};

engine::Image* Frame(const char* name, GameObject* card, Color color) {
    engine::Image* frame = Shape(name, card, {0.5f, 0.5f}, {0, 0}, kCardSize, color);
    frame->cornerRadius = 11;
    frame->outlineWidth = 2;
    frame->outlineColor = kBorder;
    frame->raycastTarget = true;
    frame->gameObject().SetActive(false);
    return frame;
}

// A card object: the rarity shine behind a frame per type, the art window (artwork or emblem),
// the title band, the description, the cost orb top left and the rarity gem at the bottom.
GameObject* CardTemplate() {
    GameObject* card = GameObject::CreateTemplate("Card");
    Box(card, {0.5f, 0.5f}, {0, 0}, kCardSize);
    auto* object = card->AddComponent<CardObject>();
    auto* group = card->AddComponent<engine::CanvasGroup>();
    object->canvasGroup = engine::Ref<engine::CanvasGroup>(group);
    engine::Image* shine = Shape("RarityShine", card, {0.5f, 0.5f}, {0, 0}, kCardSize + Vec2{24, 24}, kText);
    shine->cornerRadius = 20;
    shine->color.a = 0.55f;
    shine->gameObject().SetActive(false);
    object->rarityParticles = engine::Ref<engine::Image>(shine);
    object->attackBg = engine::Ref<engine::Image>(Frame("AttackBg", card, kTypeColors[0]));
    object->abilityBg = engine::Ref<engine::Image>(Frame("AbilityBg", card, kTypeColors[1]));
    object->passiveBg = engine::Ref<engine::Image>(Frame("PassiveBg", card, kTypeColors[2]));
    object->handicapBg = engine::Ref<engine::Image>(Frame("HandicapBg", card, kTypeColors[3]));

    engine::Image* window = Shape("ArtWindow", card, {0.5f, 1}, {0, -56}, {160, 84}, kDeep);
    window->cornerRadius = 6;
    engine::Image* art =
        Shape("Artwork", &window->gameObject(), {0.5f, 0.5f}, {0, 0}, {160, 84}, Color::White());
    art->preserveAspect = true;
    art->gameObject().SetActive(false);
    object->cardImage = engine::Ref<engine::Image>(art);
    object->emblemImage = engine::Ref<engine::Image>(
        Shape("Emblem", &window->gameObject(), {0.5f, 0.5f}, {0, 0}, {44, 44}, kText));

    engine::Image* band = Shape("TitleBand", card, {0.5f, 0.5f}, {0, 12}, {168, 28}, kPanel);
    band->cornerRadius = 6;
    object->nameText =
        engine::Ref<engine::Text>(Label("Title", card, {0.5f, 0.5f}, {0, 12}, {164, 28}, "", 15, true));
    object->descriptionText = engine::Ref<engine::Text>(Label(
        "Description", card, {0.5f, 0}, {0, 70}, {164, 100}, "", 12, false, engine::Alignment::UPPER_CENTER));

    engine::Image* gem =
        Shape("RarityGem", card, {0.5f, 0}, {0, 10}, {14, 14}, kText, engine::Image::Shape::RECT);
    gem->gameObject().transform.localRotation = engine::Quaternion::Euler(0, 0, 45);
    gem->outlineWidth = 1.5f;
    gem->outlineColor = kDeep;
    object->rarityImage = engine::Ref<engine::Image>(gem);

    engine::Image* orb =
        Shape("CostOrb", card, {0, 1}, {14, -14}, {38, 38}, kEnergy, engine::Image::Shape::CIRCLE);
    orb->outlineWidth = 2;
    orb->outlineColor = kDeep;
    engine::Text* cost = Label("Cost", &orb->gameObject(), {0.5f, 0.5f}, {0, 0}, {38, 38}, "", 22, true);
    cost->color = CardRules::COST_BASE;
    object->energyText = engine::Ref<engine::Text>(cost);
    return card;
}

GameObject* PivotTemplate() {
    GameObject* pivot = GameObject::CreateTemplate("CardPivot");
    GameObject* arm = GameObject::Create("Arm", pivot);
    GameObject* slot = GameObject::Create("Slot", arm);
    slot->transform.localPosition = {0, kFanRadius, 0};
    return pivot;
}

// A pile in a bottom corner: its count over its picture, a fan of cards (or, without one, a
// small stack of card backs drawn on a plate).
engine::Text* Pile(const std::string& name, GameObject* root, Vec2 anchor, Vec2 position,
                   GameObject*& anchorOut) {
    engine::Image* back = Panel(name, root, anchor, position, {110, 150});
    back->color = Color::Hex(0x3a3547);
    engine::Image* inner =
        Shape("Inner", &back->gameObject(), {0.5f, 0.5f}, {0, 0}, {80, 120}, Color::Hex(0x4b4559));
    if (IconArt::Dress(*inner, "UI", name)) {
        back->color = Color::Clear();
        back->outlineWidth = 0;
        inner->GetComponent<engine::RectTransform>()->sizeDelta = {140, 140};
        inner->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 22});
    }
    engine::Image* badge =
        Shape("Count", &back->gameObject(), {0.5f, 0}, {0, 0}, {64, 64}, kDeep, engine::Image::Shape::CIRCLE);
    badge->outlineWidth = 3;
    badge->outlineColor = kBorder;
    anchorOut = &back->gameObject();
    return Label("CountText", &badge->gameObject(), {0.5f, 0.5f}, {0, 0}, {64, 64}, "0", 30, true);
}

// The inspect panel's item: an icon (a picture, or a colour with a glyph), a title and a
// description. Hidden inside the panel; the board copies it under the same parent.
GameObject* ZoomItem(GameObject* grid, BoardManager& board) {
    engine::Image* item = Panel("ZoomItem", grid, {0.5f, 0.5f}, {0, 0}, kZoomItem);
    engine::Image* icon = Shape("Image", &item->gameObject(), {0, 0.5f}, {74, 0}, {104, 104}, Color::White());
    icon->cornerRadius = 16;
    board.buffDebuffZoomImage = engine::Ref<engine::Image>(icon);
    board.buffDebuffZoomGlyph = engine::Ref<engine::Text>(
        Label("Glyph", &icon->gameObject(), {0.5f, 0.5f}, {0, 0}, {104, 104}, "", 40, true));
    board.buffDebuffZoomGlyph->color = kDeep;
    board.buffDebuffZoomTitle =
        engine::Ref<engine::Text>(Label("Title", &item->gameObject(), {0, 1}, {356, -36}, {400, 48}, "", 34,
                                        true, engine::Alignment::MIDDLE_LEFT));
    board.buffDebuffZoomDescription =
        engine::Ref<engine::Text>(Label("Description", &item->gameObject(), {0, 1}, {356, -130}, {400, 132},
                                        "", 24, false, engine::Alignment::UPPER_LEFT));
    item->gameObject().SetActive(false);
    return &item->gameObject();
}

// The inspect panel near the top of the screen, its backdrop behind the row of statuses; the
// hint above the enemies; and, on a canvas of its own below the fight's figures and icons, the
// press area of the board.
void Inspecting(GameObject* root, BoardManager& board) {
    GameObject* area = Node("InspectArea", root, {0.5f, 1}, {0, -330}, {10, 10});
    GameObject* panel = Node("InspectPanel", area, {0.5f, 0.5f}, {0, 0}, {1760, 440});
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;
    board.buffDebuffCanvasGroup = engine::Ref<engine::CanvasGroup>(group);
    engine::Image* backdrop = Shape("KeywordContainer", panel, {0.5f, 0.5f}, {0, 0}, {1780, 460}, kDeep);
    backdrop->color.a = 0.7f;
    backdrop->cornerRadius = 24;
    board.keywordContainer = engine::Ref<GameObject>(&backdrop->gameObject());
    GameObject* items = Node("Items", panel, {0.5f, 0.5f}, {0, 0}, {1760, 440});
    auto* grid = items->AddComponent<engine::GridLayout>();
    grid->cellSize = kZoomItem;
    grid->spacing = {20, 20};
    grid->childAlignment = engine::Alignment::MIDDLE_CENTER;
    board.buffDebuffZoomGroup = engine::Ref<engine::GridLayout>(grid);
    board.buffDebuffZoomItemPrefab = engine::Ref<GameObject>(ZoomItem(items, board));
    board.buffDebuffZoomPanel = engine::Ref<GameObject>(panel);
    panel->SetActive(false);

    engine::Image* hint = Panel("TutorialText", root, {0.5f, 1}, {0, -190}, {1160, 140});
    auto* hintGroup = hint->gameObject().AddComponent<engine::CanvasGroup>();
    hintGroup->alpha = 0;
    hintGroup->blocksRaycasts = false;
    board.tutorialTextCanvasGroup = engine::Ref<engine::CanvasGroup>(hintGroup);
    board.tutorialText = engine::Ref<engine::Text>(
        Label("Text", &hint->gameObject(), {0.5f, 0.5f}, {0, 0}, {1100, 120}, "", 34, false));
    hint->gameObject().SetActive(false);

    GameObject* pressRoot = GameObject::Create("BoardPressCanvas");
    auto* pressCanvas = pressRoot->AddComponent<engine::Canvas>();
    pressCanvas->matchWidthOrHeight = 0.5f;
    GameObject* press = GameObject::Create("BoardPressArea", pressRoot);
    press->AddComponent<engine::RectTransform>()->Stretch();
    press->AddComponent<engine::PointerHandler>()->onPointerDown = [] {
        if (BoardManager* b = BoardManager::instance.get()) b->OnBoardPressed();
    };
}

void BuildBoard() {
    GameObject* root = GameObject::Create("BoardCanvas");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = 20;
    canvas->matchWidthOrHeight = 0.5f;
    canvas->followsMainCamera = true;

    // Each on its own object: the bus keeps one handler per key and object.
    auto* board = GameObject::Create("BoardManager", root)->AddComponent<BoardManager>();
    auto* game = GameObject::Create("GameManager", root)->AddComponent<GameManager>();

    // Bottom left: the energy orb and the draw pile above it.
    engine::Image* orb =
        Shape("EnergyOrb", root, {0, 0}, {140, 130}, {150, 150}, kEnergy, engine::Image::Shape::CIRCLE);
    orb->outlineWidth = 6;
    orb->outlineColor = kDeep;
    IconArt::Dress(*orb, "UI", "Energy");
    engine::Text* energy =
        Label("EnergyText", &orb->gameObject(), {0.5f, 0.5f}, {0, 0}, {150, 150}, "0/0", 48, true);
    energy->color = kDeep;
    board->energyText = engine::Ref<engine::Text>(energy);
    board->energyContainer = engine::Ref<GameObject>(&orb->gameObject());
    GameObject* library = nullptr;
    board->drawPileText = engine::Ref<engine::Text>(Pile("DrawPile", root, {0, 0}, {110, 330}, library));
    board->libraryTransform = engine::Ref<GameObject>(library);

    // Bottom right: the end-turn button with its glow, the discard pile above it.
    engine::Image* glow = Shape("EndTurnGlow", root, {1, 0}, {-200, 120}, {316, 146}, kGlow);
    glow->cornerRadius = 30;
    glow->color.a = 0.55f;
    board->endGameButtonGlow = engine::Ref<GameObject>(&glow->gameObject());
    engine::Image* face = Shape("EndTurnButton", root, {1, 0}, {-200, 120}, {280, 110}, kEndTurn);
    face->raycastTarget = true;
    face->outlineWidth = 3;
    face->outlineColor = kBorder;
    face->cornerRadius = 24;
    Label("Label", &face->gameObject(), {0.5f, 0.5f}, {0, 0}, {280, 110}, "End Turn", 40, true);
    face->gameObject().AddComponent<engine::Button>()->onClick.AddListener([] {
        if (GameManager* g = GameManager::instance.get()) g->OnEndTurnButtonPressed();
    });
    game->endTurnButton = engine::Ref<GameObject>(&face->gameObject());
    face->gameObject().SetActive(false);
    GameObject* discard = nullptr;
    board->discardPileText =
        engine::Ref<engine::Text>(Pile("DiscardPile", root, {1, 0}, {-110, 330}, discard));
    board->discardTransform = engine::Ref<GameObject>(discard);

    // The hand, at the bottom centre: a raised card sits at its local height 685. The fan's
    // pivots lie far below it; cards follow their slots by world position.
    GameObject* handArea = Node("HandArea", root, {0.5f, 0}, {0, 0}, {10, 10});
    board->handContainer = engine::Ref<engine::CanvasGroup>(handArea->AddComponent<engine::CanvasGroup>());
    GameObject* pivots = GameObject::Create("Pivots", handArea);
    pivots->transform.localPosition = {0, kHandCentreY - kFanRadius, 0};
    board->placeholderTransform = engine::Ref<GameObject>(pivots);
    board->handTransform = engine::Ref<GameObject>(GameObject::Create("Hand", handArea));
    board->cardPlaceholderPivotPrefab = engine::Ref<GameObject>(PivotTemplate());
    board->cardPrefab = engine::Ref<GameObject>(CardTemplate());

    // What a held card will do, above the hand.
    engine::Image* description = Panel("CardTargetDescription", root, {0.5f, 1}, {0, -110}, {820, 110});
    auto* group = description->gameObject().AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;
    board->cardTargetDescriptionObject = engine::Ref<engine::CanvasGroup>(group);
    board->cardTargetDescriptionText =
        engine::Ref<engine::Text>(Label("Text", &description->gameObject(), {0.5f, 0.5f}, {0, 0}, {780, 96},
                                        "", 28, false, engine::Alignment::MIDDLE_CENTER));
    description->gameObject().SetActive(false);

    Inspecting(root, *board);
    board->canvas = engine::Ref<GameObject>(root);

    // The flashes cover the screen and catch no presses.
    for (auto [name, color, field] :
         {std::tuple{"DamageFlash", Color::Hex(0xd9453b), &board->damagedImage},
          std::tuple{"ShieldFlash", Color::Hex(0x7fa7c9), &board->shieldDamagedImage}}) {
        engine::Image* flash =
            Shape(name, root, {0.5f, 0.5f}, {0, 0}, {1920, 1080}, color, engine::Image::Shape::RECT);
        flash->gameObject().GetComponent<engine::RectTransform>()->Stretch();
        flash->color.a = 0.5f;
        flash->gameObject().SetActive(false);
        *field = engine::Ref<engine::Image>(flash);
    }
    CardVisualEffects::Build(*board);
}
}  // namespace

void RegisterBoardScene() {
    engine::SceneManager::Register(std::string(kBoardSceneName), [](engine::Scene&) { BuildBoard(); });
}

}  // namespace mb
