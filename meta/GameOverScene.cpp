/*
 * Lays out the game-over screen in code and gives one GameOverManager references to the parts that
 * change while it is up. BuildGameOver makes the canvas and the manager first; the section
 * builders then add their widgets under the root and store them in the manager's fields. No result
 * is read here: texts start empty or at a first figure, and the optional panels start inactive.
 * Presses travel the other way, from the listener in TextButton to whichever manager is current at
 * that moment. The card layout is shared with callers outside this screen through
 * BuildUnlockedCard.
 */
#include "meta/GameOverScene.hpp"

#include <functional>
#include <string>

#include "combat/Shapes.hpp"
#include "core/TextLanguageSetter.hpp"
#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/Scene.hpp"
#include "engine/media/Animator.hpp"
#include "engine/media/AnimatorController.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/GridLayout.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "meta/GameOverManager.hpp"
#include "meta/UnlockedCardView.hpp"

namespace mb {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace shapes;

constexpr Color kBarBack = Color::Hex(0x3a3547);
constexpr Color kBarFill = Color::Hex(0xf2d16b);
constexpr Color kWatch = Color::Hex(0x3b5f3a);
constexpr Color kEnergy = Color::Hex(0xf0c24b);
// Serves as the card's size, the grid's cell size and the row's height, so the three change
// together. The offsets inside CardTemplate are fixed numbers and must be reworked by hand if this
// changes.
constexpr Vec2 kCardSize{250, 350};

// A label whose fixed text comes from the language when the screen first runs.
engine::Text* FixedLabel(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size,
                         const std::string& key, float fontSize, bool bold) {
    engine::Text* label = Label(name, parent, anchor, position, size, "", fontSize, bold);
    // The key is assigned once the component has been added, so code that runs during the adding
    // itself still sees it unset.
    label->gameObject().AddComponent<TextLanguageSetter>()->key = key;
    return label;
}

// Builds a coloured face with a centred label of the same size and puts the button on the face.
// `press` receives the manager as an argument instead of capturing one, so callers need no pointer
// that could outlive the screen.
engine::Button* TextButton(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size,
                           const std::string& key, Color color, std::function<void(GameOverManager&)> press) {
    engine::Image* face = Shape(name, parent, anchor, position, size, color);
    // The face is what a press has to hit, so it must take part in raycasts.
    face->raycastTarget = true;
    face->outlineWidth = 3;
    face->outlineColor = kBorder;
    face->cornerRadius = 24;
    FixedLabel("Label", &face->gameObject(), {0.5f, 0.5f}, {0, 0}, size, key, 40, true);
    auto* button = face->gameObject().AddComponent<engine::Button>();
    button->onClick.AddListener([press = std::move(press)] {
        // The manager is looked up at the time of the click; without one the press does nothing,
        // not even the sound. The sound comes first, before the action has a chance to change the
        // screen.
        if (GameOverManager* manager = GameOverManager::instance.get()) {
            manager->PlaySound(GameOverManager::kButtonSound);
            press(*manager);
        }
    });
    return button;
}

// The score title and number at the top, and the line of a newly unlocked difficulty below them.
void Score(GameObject* root, GameOverManager& manager) {
    // These widgets hang from the top centre, so a more negative y lies further down the screen.
    manager.scoreTitleText =
        engine::Ref<engine::Text>(Label("ScoreTitle", root, {0.5f, 1}, {0, -85}, {1400, 64}, "", 48, true));
    engine::Text* score = Label("Score", root, {0.5f, 1}, {0, -175}, {1000, 110}, "0", 96, true);
    score->color = kGold;
    manager.scoreText = engine::Ref<engine::Text>(score);

    engine::Image* holder = Panel("TormentUnlock", root, {0.5f, 1}, {0, -270}, {1200, 72});
    engine::Text* line = Label("Text", &holder->gameObject(), {0.5f, 0.5f}, {0, 0}, {1160, 64}, "", 34, true);
    line->color = kOverheal;
    manager.tormentUnlockText = engine::Ref<engine::Text>(line);
    // The manager gets the holder and not just the text, so that switching it on shows the panel
    // and its line together.
    manager.unlockHolder = engine::Ref<GameObject>(&holder->gameObject());
    holder->gameObject().SetActive(false);
}

// The category label, the bar with the level badge at its start and the marker at its end, and
// the experience within the level under it.
void ExperienceBar(GameObject* root, GameOverManager& manager) {
    GameObject* area = Node("Experience", root, {0.5f, 1}, {0, -410}, {1400, 180});
    engine::Text* category = Label("Category", area, {0.5f, 0.5f}, {0, 58}, {1134, 56}, "", 40, true);
    // White with zero alpha: the category is present but invisible until its alpha is raised.
    category->color = {1, 1, 1, 0};
    manager.xpText = engine::Ref<engine::Text>(category);

    // The bar sits 40 right of the area's middle to make room for the badge; the figures below it
    // are centred on the same 40.
    engine::Image* bar =
        Shape("XpBar", area, {0.5f, 0.5f}, {40, 0}, {GameOverManager::kBarLength, 44}, kBarBack);
    bar->cornerRadius = 22;
    bar->outlineWidth = 3;
    bar->outlineColor = kBorder;
    engine::Image* fill = Shape("XpBarFill", &bar->gameObject(), {0.5f, 0.5f}, {0, 0},
                                {GameOverManager::kBarLength, 44}, kBarFill);
    fill->cornerRadius = 22;
    // The fill is as long as the bar and is cut horizontally, so its amount is the share of the
    // bar covered: 0.25 shows a quarter of kBarLength.
    fill->fillMethod = engine::Image::FillMethod::HORIZONTAL;
    fill->fillAmount = 0;
    manager.xpBarFill = engine::Ref<engine::Image>(fill);
    // As a child of the bar the marker is placed in the bar's coordinates, where x runs from
    // -kBarLength / 2 to kBarLength / 2. It is created after the fill, so it is drawn over it.
    engine::Image* marker = Shape("SuctionPoint", &bar->gameObject(), {0.5f, 0.5f}, {0, 0}, {30, 30},
                                  Color::White(), engine::Image::Shape::CIRCLE);
    marker->color.a = 0.85f;
    manager.suctionPoint = engine::Ref<GameObject>(&marker->gameObject());

    // The bar's left end is at 40 - kBarLength / 2 and the badge's centre 60 further left. With a
    // radius of 55 the badge stops 5 short of the bar, whatever the bar's length.
    engine::Image* badge =
        Shape("LevelBadge", area, {0.5f, 0.5f}, {40 - GameOverManager::kBarLength / 2 - 60, 0}, {110, 110},
              kEnergy, engine::Image::Shape::CIRCLE);
    badge->outlineWidth = 5;
    badge->outlineColor = kDeep;
    engine::Text* level =
        Label("Level", &badge->gameObject(), {0.5f, 0.5f}, {0, 0}, {110, 110}, "1", 48, true);
    level->color = kDeep;
    manager.levelText = engine::Ref<engine::Text>(level);
    manager.levelBadge = engine::Ref<GameObject>(&badge->gameObject());

    // "current / required" under the bar's middle.
    manager.currentXpText =
        engine::Ref<engine::Text>(Label("CurrentXp", area, {0.5f, 0.5f}, {-134, -52}, {300, 44}, "0", 30,
                                        true, engine::Alignment::MIDDLE_RIGHT));
    Label("Slash", area, {0.5f, 0.5f}, {40, -52}, {40, 44}, "/", 30, true)->color = kMuted;
    engine::Text* required = Label("RequiredXp", area, {0.5f, 0.5f}, {214, -52}, {300, 44}, "0", 30, true,
                                   engine::Alignment::MIDDLE_LEFT);
    required->color = kMuted;
    manager.requiredXpText = engine::Ref<engine::Text>(required);
}

// The offer of the advertisement bonus: its text and the two answers.
void WatchAdOffer(GameObject* root, GameOverManager& manager) {
    // The panel covers heights 210 to 530 above the bottom edge, nearly the same area as the row
    // of unlocked cards (175 to 525), so the two are meant to be shown in turn. Both start
    // inactive.
    engine::Image* panel = Panel("WatchAdPanel", root, {0.5f, 0}, {0, 370}, {1080, 320});
    GameObject* offer = &panel->gameObject();
    manager.watchAdText = engine::Ref<engine::Text>(Label("Text", offer, {0.5f, 1}, {0, -85}, {1000, 130}, "",
                                                          36, false, engine::Alignment::MIDDLE_CENTER));
    // Both answers go to the same handler, true for accepting and false for declining. The buttons
    // are 380 wide at -220 and 220, which leaves a gap of 60 between them.
    manager.watchAdButton = engine::Ref<engine::Button>(
        TextButton("WatchAdButton", offer, {0.5f, 0}, {-220, 95}, {380, 120}, "watchAdAccept", kWatch,
                   [](GameOverManager& m) { m.OnAdButtonPressed(true); }));
    manager.declineAdButton = engine::Ref<engine::Button>(
        TextButton("DeclineAdButton", offer, {0.5f, 0}, {220, 95}, {380, 120}, "watchAdDecline", kBarBack,
                   [](GameOverManager& m) { m.OnAdButtonPressed(false); }));
    manager.watchAdPanel = engine::Ref<GameObject>(offer);
    // Only the panel needs hiding, since its text and buttons are its children.
    offer->SetActive(false);
}

// An unlocked card: the rarity shine behind the frame of its type, the art window with the card's
// emblem, the title band, the description, the cost orb top left and the rarity gem.
GameObject* CardTemplate(GameObject* row) {
    GameObject* card = Node("UnlockedCard", row, {0.5f, 0.5f}, {0, 0}, kCardSize);
    auto* view = card->AddComponent<UnlockedCardView>();
    // Larger than the card by 24 in each direction, so a rim of 12 shows around the frame. It has
    // to be created before the frame to lie behind it.
    engine::Image* shine = Shape("RarityShine", card, {0.5f, 0.5f}, {0, 0}, kCardSize + Vec2{24, 24}, kText);
    shine->cornerRadius = 24;
    view->rarityShine = engine::Ref<engine::Image>(shine);
    engine::Image* frame = Shape("Frame", card, {0.5f, 0.5f}, {0, 0}, kCardSize, kPanel);
    frame->cornerRadius = 16;
    frame->outlineWidth = 3;
    frame->outlineColor = kBorder;
    view->frameImage = engine::Ref<engine::Image>(frame);

    engine::Image* window = Shape("ArtWindow", card, {0.5f, 1}, {0, -82}, {216, 112}, kDeep);
    window->cornerRadius = 8;
    view->emblemImage = engine::Ref<engine::Image>(
        Shape("Emblem", &window->gameObject(), {0.5f, 0.5f}, {0, 0}, {60, 60}, kText));
    // The band's centre is 163 below the card's top, so it covers 143 to 183: 5 under the art
    // window, which ends at 138, and 8 above the description's ground, which starts at 191.
    engine::Image* band = Shape("TitleBand", card, {0.5f, 0.5f}, {0, 12}, {230, 40}, kPanel);
    band->cornerRadius = 8;
    view->nameText =
        engine::Ref<engine::Text>(Label("Title", card, {0.5f, 0.5f}, {0, 12}, {226, 40}, "", 24, true));
    // A darker ground under the text, so that coloured keywords read on every frame colour.
    engine::Image* textBack = Shape("DescriptionBack", card, {0.5f, 0}, {0, 88}, {226, 142}, kDeep);
    textBack->color.a = 0.55f;
    textBack->cornerRadius = 8;
    view->descriptionText = engine::Ref<engine::Text>(Label(
        "Description", card, {0.5f, 0}, {0, 90}, {226, 136}, "", 21, false, engine::Alignment::UPPER_CENTER));

    engine::Image* gem =
        Shape("RarityGem", card, {0.5f, 0}, {0, 14}, {20, 20}, kText, engine::Image::Shape::RECT);
    // A square turned by 45 degrees gives the diamond. Its half diagonal is about 14, so at 14
    // above the bottom its lower tip just touches the card's edge.
    gem->gameObject().transform.localRotation = engine::Quaternion::Euler(0, 0, 45);
    gem->outlineWidth = 2;
    gem->outlineColor = kDeep;
    view->rarityImage = engine::Ref<engine::Image>(gem);
    // Centred 22 in from the top left corner with a radius of 27, so the orb sticks out 5 past
    // both edges.
    engine::Image* orb =
        Shape("CostOrb", card, {0, 1}, {22, -22}, {54, 54}, kEnergy, engine::Image::Shape::CIRCLE);
    orb->outlineWidth = 3;
    orb->outlineColor = kDeep;
    engine::Text* cost = Label("Cost", &orb->gameObject(), {0.5f, 0.5f}, {0, 0}, {54, 54}, "", 32, true);
    cost->color = kDeep;
    view->energyText = engine::Ref<engine::Text>(cost);
    card->SetActive(false);
    return card;
}

// The heading and the row of cards the level-ups unlocked, shown at the end.
void UnlockedCards(GameObject* root, GameOverManager& manager) {
    GameObject* title =
        &FixedLabel("UnlockedCardsTitle", root, {0.5f, 0}, {0, 565}, {1200, 56}, "unlockedCards", 40, true)
             ->gameObject();
    // Title and row are siblings, so hiding one does not hide the other; each needs its own
    // switch.
    title->SetActive(false);
    manager.rewardsTitle = engine::Ref<GameObject>(title);
    GameObject* row = Node("UnlockedCards", root, {0.5f, 0}, {0, 350}, {1760, kCardSize.y});
    auto* grid = row->AddComponent<engine::GridLayout>();
    // Six cards take 6 * 250 + 5 * 24 = 1620 of the row's 1760; a seventh would need 1894. With
    // the single fixed row they do not wrap to a second line.
    grid->cellSize = kCardSize;
    grid->spacing = {24, 24};
    grid->childAlignment = engine::Alignment::MIDDLE_CENTER;
    grid->constraint = engine::GridLayout::Constraint::FIXED_ROW_COUNT;
    grid->constraintCount = 1;
    // The template lives inside the row, so the grid is its parent, and it stays inactive itself
    // even once the row is shown.
    manager.templateCard = engine::Ref<GameObject>(CardTemplate(row));
    row->SetActive(false);
}

// The order of creation is also the drawing order of the siblings: background and floor come
// first, so that everything after them lies on top.
void BuildGameOver() {
    GameObject* root = GameObject::Create("GameOverCanvas");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->matchWidthOrHeight = 0.5f;
    engine::Image* background =
        Shape("Background", root, {0.5f, 0.5f}, {0, 0}, {1920, 1080}, kDeep, engine::Image::Shape::RECT);
    // The fixed size would leave uncovered strips on screens of another shape; stretching ties the
    // background to the canvas instead.
    background->gameObject().GetComponent<engine::RectTransform>()->Stretch();
    engine::Image* floor = Shape("Floor", root, {0.5f, 0.5f}, {0, 0}, {1824, 984}, kFloor);
    floor->cornerRadius = 40;

    // The manager has to exist before the section builders run, because they write straight into
    // its fields.
    auto* manager = root->AddComponent<GameOverManager>();
    manager->animator = engine::Ref<engine::Animator>(root->AddComponent<engine::Animator>(
        engine::Resources::Load<engine::AnimatorController>("Animations/GameOver")));
    Score(root, *manager);
    ExperienceBar(root, *manager);
    UnlockedCards(root, *manager);
    WatchAdOffer(root, *manager);
    // Anchored bottom right. At 1920 by 1080 its right and lower edges are 48 from the screen's,
    // the same margin as the floor's, and its top at 168 stays below the cards, which begin at
    // 175.
    manager->exitButton = engine::Ref<engine::Button>(
        TextButton("ExitButton", root, {1, 0}, {-258, 108}, {420, 120}, "gameOverExit", kPanel,
                   [](GameOverManager& m) { m.OnExitButtonPressed(); }));
}

}  // namespace

// Gives other screens the very layout used for the template here. The caller receives an inactive
// card and has to activate it.
GameObject* BuildUnlockedCard(GameObject* parent) {
    return CardTemplate(parent);
}

void RegisterGameOverScene() {
    // Registering only stores the builder; the objects are created when the builder is run for the
    // scene.
    engine::SceneManager::Register(std::string(kGameOverSceneName), [](engine::Scene&) { BuildGameOver(); });
}

}  // namespace mb
