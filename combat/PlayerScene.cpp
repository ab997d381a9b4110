/*
 * Builds the objects of the player's scene in code: figure, bars, panels, templates and the
 * canvases they sit on. BuildPlayerScene creates the PlayerManager first, and the helpers then
 * store references to what they build in its fields, through which the manager later works.
 * Buttons look up the live manager when pressed and do not capture it. The canvases are layered by
 * sorting order: player 10, floating texts 30, revival 100, settings 180. Building runs when the
 * scene is loaded, through the function that RegisterPlayerScene hands to the scene manager.
 */
#include "combat/PlayerScene.hpp"

#include "combat/BoardManager.hpp"

#include <string>

#include "combat/Countdown.hpp"
#include "combat/DeckView.hpp"
#include "combat/FloatingText.hpp"
#include "combat/PlayerManager.hpp"
#include "combat/ProcEffect.hpp"
#include "combat/Shapes.hpp"
#include "core/Achievements.hpp"
#include "core/PlayerClass.hpp"
#include "core/SaveLoadManager.hpp"
#include "core/SettingsScreen.hpp"
#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/Scene.hpp"
#include "engine/media/Animator.hpp"
#include "engine/media/AnimatorController.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/GridLayout.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/PointerHandler.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace mb {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace shapes;

// The margin is the distance of the top bar's content from the canvas edges, and the icon size is
// the side of a relic or curse cell. The rows and their widths below are worked out from these, so
// check them when changing either.
constexpr float kMargin = 48;
constexpr float kIcon = 96;

// What sets the classes apart at a glance: the accent of the body, the cloth below it and what
// the figure holds.
struct ClassLook {
    // The legs colour also serves the warlock's robe and hood.
    Color body, legs, eyes;
};

// The warrior leaves the switch and takes the final return, which also serves a value outside the
// enumeration, so there is a look for whatever number the save holds.
ClassLook LookOf(PlayerClass playerClass) {
    switch (playerClass) {
        case PlayerClass::WARLOCK:
            return {Color::Hex(0x7d4fc2), Color::Hex(0x3b2a5a), Color::Hex(0xb8f07a)};
        case PlayerClass::PALADIN:
            return {Color::Hex(0xd9a441), Color::Hex(0x5e4a2a), Color::Hex(0x16151c)};
        case PlayerClass::WARRIOR:
            break;
    }
    return {kWarrior, Color::Hex(0x5a2a26), Color::Hex(0x16151c)};
}

// The warrior's long blade with its guard and grip.
void Blade(GameObject* figure) {
    // Offsets are taken from the bottom centre of the figure to the centre of each part. The parts
    // stack upwards: grip from 63 to 93, guard from 94 to 106, blade from 105 to 275. Moving one
    // means moving the others with it.
    Shape("Blade", figure, {0.5f, 0}, {108, 190}, {18, 170}, Color::Hex(0xcfcfcf));
    Shape("Guard", figure, {0.5f, 0}, {108, 100}, {52, 12}, Color::Hex(0x9a7a2c), engine::Image::Shape::RECT);
    Shape("Grip", figure, {0.5f, 0}, {108, 78}, {12, 30}, Color::Hex(0x5e3a1c), engine::Image::Shape::RECT);
}

// The warlock's hood behind the head and a staff crowned with a glowing orb.
void Staff(GameObject* figure) {
    Shape("Staff", figure, {0.5f, 0}, {112, 170}, {12, 250}, Color::Hex(0x5e3a1c),
          engine::Image::Shape::RECT);
    // Made before the orb so that the solid orb is drawn over it. Both share the centre at 312,
    // and the staff ends at 295, just inside the orb's lower edge at 294.
    Shape("OrbGlow", figure, {0.5f, 0}, {112, 312}, {64, 64}, Color(0.72f, 0.94f, 0.48f, 0.3f),
          engine::Image::Shape::CIRCLE);
    Shape("Orb", figure, {0.5f, 0}, {112, 312}, {36, 36}, Color::Hex(0xb8f07a), engine::Image::Shape::CIRCLE);
}

// The paladin's kite shield with its cross, held before the body's side.
void Shield(GameObject* figure) {
    engine::Image* shield = Shape("Shield", figure, {0.5f, 0}, {100, 170}, {80, 104}, Color::Hex(0xdcd6cc));
    shield->cornerRadius = 30;
    shield->outlineWidth = 5;
    shield->outlineColor = Color::Hex(0x9a7a2c);
    // Upright and bar come after the shield so that they lie on it. The bar is centred 14 above
    // the upright's middle, which gives the cross its longer lower arm.
    Shape("CrossUpright", figure, {0.5f, 0}, {100, 170}, {14, 64}, Color::Hex(0xd9a441),
          engine::Image::Shape::RECT);
    Shape("CrossBar", figure, {0.5f, 0}, {100, 184}, {46, 14}, Color::Hex(0xd9a441),
          engine::Image::Shape::RECT);
}

// The player's figure: a few primitives in the class accent, eyes that read from afar (a pale
// glint in each), and what the class holds.
void Figure(GameObject* parent, PlayerClass playerClass) {
    // The order of creation is the order of drawing: the shadow lies under everything, the hood
    // behind the head, the belt over the body, and the item held comes last, in front of the rest.
    const ClassLook look = LookOf(playerClass);
    GameObject* figure = Node("Figure", parent, {0.5f, 0.5f}, {0, 150}, {240, 320});
    Shape("Shadow", figure, {0.5f, 0}, {0, 0}, {220, 36}, kFloor, engine::Image::Shape::CIRCLE);
    if (playerClass == PlayerClass::WARLOCK) {
        // A robe to the ground in place of legs.
        engine::Image* robe = Shape("Robe", figure, {0.5f, 0}, {0, 74}, {170, 140}, look.legs);
        robe->cornerRadius = 20;
        engine::Image* hood =
            Shape("Hood", figure, {0.5f, 0}, {0, 286}, {128, 124}, look.legs, engine::Image::Shape::CIRCLE);
        hood->raycastTarget = false;
    } else {
        Shape("LegLeft", figure, {0.5f, 0}, {-36, 60}, {40, 110}, look.legs);
        Shape("LegRight", figure, {0.5f, 0}, {36, 60}, {40, 110}, look.legs);
    }
    // Spans 90 to 250 above the figure's base and so overlaps the legs, which end at 115, and the
    // head, which starts at 232. The overlaps keep gaps from showing between the parts.
    engine::Image* body = Shape("Body", figure, {0.5f, 0}, {0, 170}, {150, 160}, look.body);
    body->cornerRadius = 36;
    Shape("Belt", figure, {0.5f, 0}, {0, 112}, {150, 16}, Color::Hex(0x3a2a1e), engine::Image::Shape::RECT);
    Shape("Head", figure, {0.5f, 0}, {0, 282}, {100, 100}, Color::Hex(0xe2c4a0),
          engine::Image::Shape::CIRCLE);
    if (playerClass == PlayerClass::PALADIN)
        Shape("Helm", figure, {0.5f, 0}, {0, 318}, {104, 30}, Color::Hex(0xdcd6cc),
              engine::Image::Shape::ROUNDED);
    for (const float side : {-1.0f, 1.0f}) {
        const char* eye = side < 0 ? "EyeLeft" : "EyeRight";
        Shape(eye, figure, {0.5f, 0}, {side * 18, 288}, {14, 18}, look.eyes, engine::Image::Shape::CIRCLE);
        // The glint is shifted by +3 in both eyes and not mirrored, so the light seems to fall
        // from one side: the eyes sit at -18 and 18, the glints at -15 and 21.
        Shape(std::string(eye) + "Glint", figure, {0.5f, 0}, {side * 18 + 3, 293}, {5, 5},
              Color::Hex(0xece6d9), engine::Image::Shape::CIRCLE);
    }
    switch (playerClass) {
        case PlayerClass::WARLOCK:
            return Staff(figure);
        case PlayerClass::PALADIN:
            return Shield(figure);
        case PlayerClass::WARRIOR:
            return Blade(figure);
    }
}

void HealthBar(GameObject* side, PlayerManager& player) {
    CombatantBars(side, player, {{340, 40}, 28, 72, -34, 32, 22, 48, 32});

    // Room for two rows of six icons: six cells of 56 with gaps of 8 take 376 of the 420 units, a
    // seventh would need 440, and two rows take 120 of the 124.
    GameObject* statuses = Node("StatusArea", side, {0.5f, 0.5f}, {0, -130}, {420, 124});
    auto* grid = statuses->AddComponent<engine::GridLayout>();
    grid->cellSize = {56, 56};
    grid->spacing = {8, 8};
    grid->childAlignment = engine::Alignment::UPPER_CENTER;
    // A press between the icons opens the inspect panel on the player's statuses.
    statuses->AddComponent<engine::PointerHandler>()->onPointerDown = [] {
        // The board is looked up at the time of the press, since the player's scene outlives
        // single fights and there may be none.
        if (BoardManager* board = BoardManager::instance.get()) board->OnPlayerBuffDebuffZoomPressed();
    };
    // PlayerManager moves the Power and Toughness counters into this object and gives its icons
    // their boxes and press handlers.
    player.buffDebuffContainer = engine::Ref<GameObject>(statuses);
}

// The position is the bar's centre, so half the width of 1120 is added to the margin to put the
// left edge at 48. Ten icons of 96 with gaps of 10 take 1050 and fit in one row. The returned
// group lets the whole bar be hidden at once.
engine::CanvasGroup* Bar(const std::string& name, GameObject* parent, float y) {
    GameObject* bar = Node(name, parent, {0, 1}, {kMargin + 560, y}, {1120, kIcon});
    auto* grid = bar->AddComponent<engine::GridLayout>();
    grid->cellSize = {kIcon, kIcon};
    grid->spacing = {10, 0};
    grid->childAlignment = engine::Alignment::MIDDLE_LEFT;
    return bar->AddComponent<engine::CanvasGroup>();
}

void TopBar(GameObject* root, PlayerManager& player) {
    engine::Image* strip =
        Shape("TopBar", root, {0.5f, 1}, {0, -128}, {1920, 256}, kFloor, engine::Image::Shape::RECT);
    strip->color.a = 0.85f;
    // The relic row is centred 96 below the top edge and covers 48 to 144; the curse row is
    // centred at 204 and covers 156 to 252. Both stay within the strip's 256, with 12 between
    // them.
    engine::CanvasGroup* relicBar = Bar("RelicBar", root, -kMargin - kIcon / 2);
    player.relicCanvasGroup = engine::Ref<engine::CanvasGroup>(relicBar);
    player.relicContainer = engine::Ref<GameObject>(&relicBar->gameObject());
    engine::CanvasGroup* curseBar = Bar("CurseBar", root, -kMargin - kIcon * 1.5f - 12);
    player.curseCanvasGroup = engine::Ref<engine::CanvasGroup>(curseBar);
    player.curseContainer = engine::Ref<GameObject>(&curseBar->gameObject());

    // The three boxes on the right are measured from the right edge: gold covers 618 to 418, deck
    // 398 to 198, settings 168 to 48. On a canvas 1920 wide the gold box starts at 1302, clear of
    // the bars, which end at 1168.
    engine::Image* gold = Panel("GoldContainer", root, {1, 1}, {-kMargin - 470, -kMargin - 44}, {200, 88});
    Coin(&gold->gameObject(), {0, 0.5f}, {44, 0}, 60);
    // The "0" stands only until the manager's first Update writes the real amount.
    engine::Text* goldText =
        Label("GoldText", &gold->gameObject(), {0, 0.5f}, {130, 0}, {110, 88}, "0", 36, true);
    goldText->color = kGold;
    player.goldText = engine::Ref<engine::Text>(goldText);
    player.goldContainer = engine::Ref<GameObject>(&gold->gameObject());

    engine::Button* deck =
        TextButton("DeckButton", root, {1, 1}, {-kMargin - 250, -kMargin - 44}, {200, 88}, "Deck", kPanel);
    deck->onClick.AddListener([] { DeckView::Current().Open(); });
    player.deckButton = engine::Ref<GameObject>(&deck->gameObject());
    engine::Button* settings =
        TextButton("SettingsButton", root, {1, 1}, {-kMargin - 60, -kMargin - 44}, {120, 88}, "II", kPanel);
    // Uses the instance at the time of the press, so a player that is already gone leaves the
    // button without effect.
    settings->onClick.AddListener([] {
        if (PlayerManager* p = PlayerManager::instance.get()) p->OpenSettingsWindow();
    });
    player.settingsButton = engine::Ref<GameObject>(&settings->gameObject());
}

void ZoomPanel(GameObject* root, PlayerManager& player) {
    engine::Image* panel = Panel("ZoomedRelicPanel", root, {0.5f, 1}, {0, -360}, {760, 240});
    GameObject* object = &panel->gameObject();
    // The picture covers 25 to 175 from the panel's left edge and the texts 190 to 690, so a wider
    // picture would run into them.
    engine::Image* picture = Shape("Image", object, {0, 0.5f}, {100, 0}, {150, 150}, Color::White());
    player.zoomedRelicImage = engine::Ref<engine::Image>(picture);
    player.zoomedRelicNameText = engine::Ref<engine::Text>(
        Label("Name", object, {0, 1}, {440, -44}, {500, 56}, "", 40, true, engine::Alignment::MIDDLE_LEFT));
    engine::Text* body = Label("Description", object, {0, 1}, {440, -140}, {500, 130}, "", 28, false,
                               engine::Alignment::UPPER_LEFT);
    player.zoomedRelicDescriptionText = engine::Ref<engine::Text>(body);
    player.zoomedRelicPanel = engine::Ref<GameObject>(object);
    // Starts hidden with empty texts. ShowZoomed fills the picture and the texts before it
    // activates the panel.
    object->SetActive(false);
}

// The fight's pause: the settings panel of the run's screens, with the retire question, on a
// canvas of its own above the board, the hand and the line-up; nothing stops while it shows.
void SettingsWindow(PlayerManager& player) {
    // A root canvas of its own, not a child of the player's. Only the window object below it is
    // switched on and off; the canvas itself stays active.
    GameObject* root = GameObject::Create("SettingsCanvas");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = 180;
    canvas->matchWidthOrHeight = 0.5f;
    GameObject* object = Node("SettingsWindow", root, {0.5f, 0.5f}, {0, 0}, {1920, 1080});
    engine::Image* shade = Shape("Shade", object, {0.5f, 0.5f}, {0, 0}, {1920, 1080}, Color(0, 0, 0, 0.6f),
                                 engine::Image::Shape::RECT);
    // The shade takes the presses beside the panel, which would otherwise reach the board behind
    // the window.
    shade->raycastTarget = true;
    engine::Image* panel = Panel("SettingsPanel", object, {0.5f, 0.5f}, {0, 0}, SettingsScreen::PANEL_SIZE);
    panel->raycastTarget = true;
    SettingsScreen::Current().Build({object, &panel->gameObject(), "CloseButton",
                                     [] {
                                         if (PlayerManager* p = PlayerManager::instance.get())
                                             p->CloseSettingsWindow();
                                     },
                                     true});
    player.settingsWindow = engine::Ref<GameObject>(object);
    // Hidden only after the settings screen has built its content into it; OpenSettingsWindow
    // activates it.
    object->SetActive(false);
}

// A floating text: the root stays where it is placed, its child "Text" rises and fades under
// its animator; the label is drawn over copies of itself a few pixels off, its outline.
GameObject* FloatingTemplate(const char* name, float fontSize) {
    auto controller = engine::Resources::Load<engine::AnimatorController>("Animations/FloatingText");
    // Stops the scene from being built when the animation is missing, so the problem appears at
    // load and not at the first number shown.
    if (!controller) throw engine::ContentError("content/Animations/FloatingText.json is missing");
    GameObject* root = GameObject::CreateTemplate(name);
    Box(root, {0.5f, 0.5f}, {0, 0}, {420, 90});
    // The name is a contract with PlayerManager, which finds the FloatingText of a copy through
    // the child called "Text". Another name would leave the words and numbers unset.
    GameObject* moving = Node("Text", root, {0.5f, 0.5f}, {0, 0}, {420, 90});
    auto* floating = moving->AddComponent<FloatingText>();
    floating->animator = engine::Ref<engine::Animator>(moving->AddComponent<engine::Animator>(controller));
    // Keeps a text floating over a figure or button from taking the press meant for what lies
    // below.
    moving->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    constexpr float d = 3;
    // Eight copies, shifted by 3 units to the four sides and the four corners, form the outline.
    // They are created before the label proper, so that it is drawn on top of them.
    for (const Vec2 offset : {Vec2{-d, 0}, Vec2{d, 0}, Vec2{0, -d}, Vec2{0, d}, Vec2{-d, -d}, Vec2{d, d},
                              Vec2{-d, d}, Vec2{d, -d}})
        floating->outline.emplace_back(
            Label("Outline", moving, {0.5f, 0.5f}, offset, {420, 90}, "", fontSize, true));
    floating->text = engine::Ref<engine::Text>(
        Label("Label", moving, {0.5f, 0.5f}, {0, 0}, {420, 90}, "", fontSize, true));
    return root;
}

// These are templates and not visible objects: PlayerManager instantiates them for each flash or
// text and activates the copy.
void Templates(PlayerManager& player) {
    GameObject* flash = GameObject::CreateTemplate("ProcEffect");
    Box(flash, {0.5f, 0.5f}, {0, 0}, {120, 120});
    auto* image = flash->AddComponent<engine::Image>();
    image->shape = engine::Image::Shape::CIRCLE;
    image->color = Color(1, 1, 1, 0.9f);
    // A flash must not take presses meant for the object it appears over.
    image->raycastTarget = false;
    flash->AddComponent<ProcEffect>()->image = engine::Ref<engine::Image>(image);
    player.procEffectPrefab = engine::Ref<GameObject>(flash);

    // Numbers and status words come from the same builder and differ only in name and font size,
    // so a change to the builder reaches both.
    player.floatingText = engine::Ref<GameObject>(FloatingTemplate("FloatingText", 56));
    player.floatingStatusTextPrefab = engine::Ref<GameObject>(FloatingTemplate("FloatingStatusText", 38));
}

void RevivalPanel(PlayerManager& player) {
    GameObject* root = GameObject::Create("RevivalCanvas");
    // Above the player's canvas and the floating texts, below the settings window.
    root->AddComponent<engine::Canvas>()->sortingOrder = 100;
    GameObject* panel = GameObject::Create("ResurrectionPanel", root);
    panel->AddComponent<engine::RectTransform>()->Stretch();
    auto* dim = panel->AddComponent<engine::Image>();
    dim->shape = engine::Image::Shape::RECT;
    dim->color = Color(0.05f, 0.04f, 0.07f, 0.82f);
    // The group sits on the full-screen panel and not on the dialog, so the fade in
    // FadeInDeathPanel covers the dimmed background and the dialog together.
    auto* group = panel->AddComponent<engine::CanvasGroup>();

    engine::Image* box = Panel("Dialog", panel, {0.5f, 0.5f}, {0, 0}, {900, 620});
    GameObject* dialog = &box->gameObject();
    Label("Title", dialog, {0.5f, 1}, {0, -80}, {840, 80}, "You have fallen", 64, true);
    engine::Text* line = Label("Offer", dialog, {0.5f, 1}, {0, -170}, {800, 80},
                               "Watch a short ad to rise again with a third of your health.", 28, false);
    line->color = kMuted;
    engine::Text* seconds = Label("Countdown", dialog, {0.5f, 0.5f}, {0, 10}, {200, 140}, "10", 96, true);
    seconds->color = kDebuff;
    auto* countdown = seconds->gameObject().AddComponent<Countdown>();
    countdown->textSizeOffSet = 0.9f;
    countdown->textSizeMultiplier = 0.3f;
    player.deathCountdown = engine::Ref<Countdown>(countdown);

    engine::Button* revive = TextButton("ReviveButton", dialog, {0.5f, 0}, {-200, 110}, {380, 120},
                                        "Revive (ad)", Color::Hex(0x2f6a3a));
    // Only asks for the ad; the healing comes later through RewardedAdResurrectionReward, and
    // without a ready ad the dialog simply stays open.
    revive->onClick.AddListener([] {
        if (PlayerManager* p = PlayerManager::instance.get()) p->OnResPressed();
    });
    engine::Button* decline = TextButton("DeclineButton", dialog, {0.5f, 0}, {200, 110}, {380, 120},
                                         "Give up", Color::Hex(0x5a2a26));
    // Leads to the player's death with the damage kept when the popup opened, unless an ad is
    // showing.
    decline->onClick.AddListener([] {
        if (PlayerManager* p = PlayerManager::instance.get()) p->OnDeathPressed();
    });
    // TextButton returns the button, so its label is reached through the children.
    revive->gameObject().GetComponentInChildren<engine::Text>()->color = kBuff;
    player.resurrectionPanel = engine::Ref<engine::CanvasGroup>(group);
    // Inactive until OpenDeathPopup starts the fade, which sets alpha to 0 before activating it
    // and so avoids a flash at full strength.
    panel->SetActive(false);
}

void BuildPlayerScene() {
    GameObject* root = GameObject::Create("PlayerCanvas");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = 10;
    canvas->matchWidthOrHeight = 0.5f;
    canvas->followsMainCamera = true;

    // The player's side: the left third of the fight layout.
    GameObject* side = Node("Player", root, {0, 0}, {420, 430}, {420, 420});
    // The references are filled in after the component exists, so nothing that needs them may run
    // until the build is done. PlayerManager::Initialize, for one, creates relics and curses into
    // the bars made by TopBar.
    auto* player = side->AddComponent<PlayerManager>();
    player->canvas = engine::Ref<GameObject>(root);
    // A separate canvas, because sorting order belongs to a canvas: at 30 its texts lie above the
    // player's own at 10. Scaling and camera settings repeat those of the player's canvas so that
    // both react alike to screen size and camera movement.
    GameObject* floating = GameObject::Create("FloatingCanvas");
    auto* floatingCanvas = floating->AddComponent<engine::Canvas>();
    floatingCanvas->sortingOrder = 30;
    floatingCanvas->matchWidthOrHeight = 0.5f;
    floatingCanvas->followsMainCamera = true;
    player->floatingCanvas = engine::Ref<GameObject>(floating);
    // The 150 matches the height at which Figure places its node within the player's side.
    player->effectOffset = {0, 150};
    player->floatingTextOffset = {0, 360};
    // The remainder folds any non-negative stored number into the range 0 to 2, so 4 is drawn as
    // class 1. The class is read while the scene is built, hence the run's data must be in place
    // before the scene loads.
    Figure(side, static_cast<PlayerClass>(SaveLoadManager::Get().gameData.playerClass % 3));
    HealthBar(side, *player);
    TopBar(root, *player);
    ZoomPanel(root, *player);

    // A warm ring with a faint fill: what it circles stays readable under it. The tutorial grows
    // it six times over to circle an enemy.
    GameObject* shine = Node("TutorialShine", root, {0.5f, 0.5f}, {0, 0}, {96, 96});
    auto* glow = shine->AddComponent<engine::Image>();
    glow->shape = engine::Image::Shape::CIRCLE;
    glow->color = Color(1, 0.92f, 0.6f, 0.14f);
    glow->outlineWidth = 5;
    glow->outlineColor = Color(1, 0.85f, 0.45f, 1);
    glow->raycastTarget = false;
    auto* shineGroup = shine->AddComponent<engine::CanvasGroup>();
    // Transparent and inactive is the state in which UpdateTutorialShine rests at a target of 0;
    // it activates the ring once the target rises above that.
    shineGroup->alpha = 0;
    // Lets presses through, so what the ring circles can still be used.
    shineGroup->blocksRaycasts = false;
    player->tutorialShine = engine::Ref<engine::CanvasGroup>(shineGroup);
    shine->SetActive(false);

    // These three helpers take only the manager, because what they build does not hang on the
    // player's canvas: settings and revival create canvases of their own, and templates are copied
    // under a parent later.
    SettingsWindow(*player);
    Templates(*player);
    RevivalPanel(*player);
    Achievements::Current().CreateManager();
}

}  // namespace

// Builds nothing itself; it has to run before the first load of the scene under this name.
void RegisterPlayerScene() {
    engine::SceneManager::Register(std::string(kPlayerSceneName), [](engine::Scene&) { BuildPlayerScene(); });
}

}  // namespace mb
