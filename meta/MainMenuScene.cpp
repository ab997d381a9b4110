/*
 * Builds the main menu's object tree when the scene registered under kMainMenuSceneName is loaded.
 * BuildMainMenu makes the canvas and the two managers first, then passes a manager to each section
 * builder, which creates its widgets, stores references to them in the manager's fields and binds
 * presses to the manager's methods. The small helpers at the top give the sections their labels,
 * buttons, badges and hidden layers. State lives in the managers: the listeners capture a Ref to
 * one of them by value and test it before the call, because they outlive the builder that made
 * them.
 */
#include "meta/MainMenuScene.hpp"

#include <array>
#include <functional>
#include <string>

#include "combat/Shapes.hpp"
#include "core/AutomaticCanvasScaler.hpp"
#include "core/TextLanguageSetter.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/media/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Dropdown.hpp"
#include "meta/AchievementPanel.hpp"
#include "meta/CharacterSelectionManager.hpp"
#include "meta/DeckMenuManager.hpp"
#include "meta/DeckMenuScreen.hpp"
#include "meta/MainMenuManager.hpp"
#include "meta/SettingsPanel.hpp"

namespace mb {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace shapes;

constexpr Color kStart = Color::Hex(0x8e3b33);
constexpr Color kWarlock = Color::Hex(0x7d4fc2);
// The divisions turn channel values of 0 to 255 into the 0 to 1 range, so 0x16 becomes 22 / 255,
// about 0.086. The alpha of 0.82 lets a little of the menu show through behind an open panel.
constexpr Color kDim{0x16 / 255.0f, 0x15 / 255.0f, 0x1c / 255.0f, 0.82f};
// The main column places its five buttons 148 apart (200, 52, -96, -244, -392), so a height of 124
// leaves a gap of 24. A taller button needs new positions in BuildMenuColumn.
constexpr Vec2 kMenuButton{600, 124};
constexpr float kBody = 34;
constexpr float kTitle = 48;
// The desktop build has no store page to send a rating to.
constexpr const char* kRatingAddress = "";

// A label whose text is the loaded language's static string of `key`.
engine::Text* Say(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size,
                  const std::string& key, float fontSize, bool bold) {
    // The label is created empty; its text comes from the TextLanguageSetter, which gets only the
    // key here. Callers must therefore pass a string key, never the wording itself.
    engine::Text* label = Label(name, parent, anchor, position, size, "", fontSize, bold);
    label->gameObject().AddComponent<TextLanguageSetter>()->key = key;
    return label;
}

// Turns an existing image into a button. The image has to be a raycast target to receive presses,
// so that is switched on here and callers need not remember it.
engine::Button* ButtonOf(engine::Image* face, std::function<void()> onClick) {
    face->raycastTarget = true;
    auto* button = face->gameObject().AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(onClick));
    return button;
}

// A large rounded button in the panel look with a localised caption.
engine::Button* MenuButton(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size,
                           const std::string& key, Color color, std::function<void()> onClick,
                           float fontSize = 40) {
    // The face takes the given colour in place of the panel's own, and the caption gets the full
    // size of the button as its box, so a long translation has the whole width to use.
    engine::Image* face = Panel(name, parent, anchor, position, size);
    face->color = color;
    face->cornerRadius = 22;
    Say("Label", &face->gameObject(), {0.5f, 0.5f}, {0, 0}, size, key, fontSize, true);
    return ButtonOf(face, std::move(onClick));
}

// A small round badge at a button's top right corner, hidden until the menu shows it.
engine::Text* Badge(const std::string& name, GameObject* button, Color color, engine::Ref<GameObject>& icon) {
    engine::Image* badge =
        Shape(name, button, {1, 1}, {-14, -14}, {76, 76}, color, engine::Image::Shape::CIRCLE);
    badge->outlineWidth = 4;
    badge->outlineColor = kDeep;
    // One call wires two fields of the manager: the badge object goes out through the reference,
    // to be shown or hidden, and the count label is the return value. The label is a child of the
    // badge, so hiding the badge hides the number too.
    icon = engine::Ref<GameObject>(&badge->gameObject());
    engine::Text* text = Label("Count", &badge->gameObject(), {0.5f, 0.5f}, {0, 0}, {76, 76}, "", 34, true);
    badge->gameObject().SetActive(false);
    return text;
}

// A panel that fades in over a darkened screen, hidden at first; the dim layer catches presses.
struct FadingPanel {
    // The group sits on the full-screen layer, which is the object to activate or fade as a whole.
    // Content belongs under the panel, the box in the middle of that layer.
    engine::CanvasGroup* group;
    engine::Image* panel;
};
// The layer comes back both inactive and at alpha 0. Whoever shows it has to undo both: activate
// the object and raise the alpha, either by a fade or by setting it to 1 at build time.
FadingPanel Fading(const std::string& name, GameObject* root, Vec2 size) {
    GameObject* layer = Node(name, root, {0.5f, 0.5f}, {0, 0}, {1920, 1080});
    // The 1920 by 1080 size is only a starting value; stretching ties the layer to its parent, so
    // the dimming also covers screens of another shape.
    layer->GetComponent<engine::RectTransform>()->Stretch();
    auto* group = layer->AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    engine::Image* dim =
        Shape("Dim", layer, {0.5f, 0.5f}, {0, 0}, {1920, 1080}, kDim, engine::Image::Shape::RECT);
    dim->gameObject().GetComponent<engine::RectTransform>()->Stretch();
    dim->raycastTarget = true;
    engine::Image* panel = Panel("Panel", layer, {0.5f, 0.5f}, {0, 0}, size);
    panel->cornerRadius = 12;
    layer->SetActive(false);
    return {group, panel};
}

void BuildMenuColumn(GameObject* root, MainMenuManager& menu) {
    Say("Title", root, {0.5f, 1}, {0, -110}, {1400, 110}, "gameTitle", 80, true)->color = kGold;

    // The crypt's watcher above the title; its eyes redden when a run starts.
    GameObject* eyes = Node("Eyes", root, {0.5f, 1}, {0, -30}, {200, 40});
    // The eyes mirror each other around the centre. Each is 30 wide and centred 34 out, so the
    // inner edges lie at -19 and 19 with 38 between them.
    for (const float x : {-34.0f, 34.0f}) {
        engine::Image* eye =
            Shape("Eye", eyes, {0.5f, 0.5f}, {x, 0}, {30, 18}, kOverheal, engine::Image::Shape::CIRCLE);
        eye->color.a = 0.8f;
    }
    // The animator sits on the parent of both eyes, so one component serves the pair.
    menu.eyeAnimator = engine::Ref<engine::Animator>(eyes->AddComponent<engine::Animator>());

    MainMenuManager* m = &menu;
    const auto ref = [m] { return engine::Ref<MainMenuManager>(m); };
    // Makes a listener for one option code. The inner function keeps its own Ref and code, since
    // this builder's locals are gone by the time a button is pressed. The codes are a contract
    // with OnMenuButtonPressed: the column sends 6 for the collection, 0 for achievements, 4 for
    // settings and 9 for the leaderboard.
    const auto press = [ref](int option) {
        return [menu = ref(), option] {
            if (menu) menu->OnMenuButtonPressed(option);
        };
    };
    // Play has no option code; it calls OnStartPressed directly.
    MenuButton("StartButton", root, {0.5f, 0.5f}, {0, 200}, kMenuButton, "menuPlay", kStart, [menu = ref()] {
        if (menu) menu->OnStartPressed();
    });
    engine::Button* collection = MenuButton("CollectionButton", root, {0.5f, 0.5f}, {0, 52}, kMenuButton,
                                            "menuCollection", kPanel, press(6));
    menu.upgradeNotificationText = engine::Ref<engine::Text>(
        Badge("UpgradeNotification", &collection->gameObject(), kGold, menu.upgradeNotificationIcon));
    // Dark digits, because this badge is gold. The achievement badge below keeps the label's
    // default colour.
    menu.upgradeNotificationText->color = kDeep;
    engine::Button* achievements = MenuButton("AchievementsButton", root, {0.5f, 0.5f}, {0, -96}, kMenuButton,
                                              "menuAchievements", kPanel, press(0));
    menu.achievementNotificationText = engine::Ref<engine::Text>(Badge(
        "AchievementNotification", &achievements->gameObject(), kDebuff, menu.achievementNotificationIcon));
    MenuButton("SettingsButton", root, {0.5f, 0.5f}, {0, -244}, kMenuButton, "menuSettings", kPanel,
               press(4));
    MenuButton("LeaderboardButton", root, {0.5f, 0.5f}, {0, -392}, kMenuButton, "menuLeaderboard", kPanel,
               press(9));
}

void BuildDailyBox(GameObject* root, MainMenuManager& menu) {
    engine::Image* box = Panel("DailyChallenge", root, {0, 0.5f}, {350, -40}, {560, 600});
    box->cornerRadius = 12;
    GameObject* b = &box->gameObject();
    Say("Title", b, {0.5f, 1}, {0, -70}, {500, 100}, "menuDailyTitle", 40, true)->color = kGold;
    // Makes one plate with an empty text on it and returns the text, which is all the manager
    // needs to fill in a rule. The plates are 190 high and 210 apart, which leaves 20 between
    // them.
    const auto rule = [b](const char* name, float y) {
        engine::Image* line = Shape(name, b, {0.5f, 1}, {0, y}, {500, 190}, kFloor);
        line->cornerRadius = 10;
        return engine::Ref<engine::Text>(
            Label("Text", &line->gameObject(), {0.5f, 0.5f}, {0, 0}, {460, 170}, "", 32, false));
    };
    menu.dailyChallenge1Text = rule("Rule1", -240);
    menu.dailyChallenge2Text = rule("Rule2", -450);
}

void BuildLanguageDropdown(GameObject* root, MainMenuManager& menu) {
    engine::Image* face = Panel("LanguageDropdown", root, {1, 1}, {-240, -100}, {380, 110});
    face->raycastTarget = true;
    face->cornerRadius = 18;
    engine::Text* caption =
        Label("Caption", &face->gameObject(), {0.5f, 0.5f}, {0, 0}, {340, 100}, "", 36, true);
    auto* dropdown = face->gameObject().AddComponent<engine::Dropdown>();
    // Each language by its own name, in its own script, so a player finds it whatever is loaded.
    dropdown->options = {"English",  "Türkçe", "Русский", "中文", "Español",
                         "Français", "日本語", "한국어",  "हिन्दी"};
    dropdown->captionText = engine::Ref<engine::Text>(caption);
    // Has to come after the options and the caption label are set: the label was created empty,
    // and this call writes the current choice into it.
    dropdown->RefreshShownValue();
    // The value is handed on unchanged as an index into the options above, so their order is a
    // contract with OnLanguageChange: English is 0 and हिन्दी is 8. Insert a language in the
    // middle and the later ones all shift.
    dropdown->onValueChanged.AddListener([menu = engine::Ref<MainMenuManager>(&menu)](int option) {
        if (menu) menu->OnLanguageChange(option);
    });
    menu.languageDropdown = engine::Ref<engine::Dropdown>(dropdown);
}

void BuildPanels(GameObject* root, MainMenuManager& menu) {
    const engine::Ref<MainMenuManager> m(&menu);
    // The same kind of listener as in the menu column, here for codes sent from inside a panel.
    const auto press = [m](int option) {
        return [m, option] {
            if (m) m->OnMenuButtonPressed(option);
        };
    };
    BuildAchievementPanels(root, menu);
    const FadingPanel settings = Fading("SettingsPanel", root, SettingsScreen::PANEL_SIZE);
    // The settings content is built into the panel by its own class. Closing it sends option 5,
    // the counterpart of the 4 that the column's settings button sends.
    SettingsPanel().Build({&settings.group->gameObject(), &settings.panel->gameObject(),
                           "SettingsCloseButton", press(5), false});
    menu.settingsCanvasGroup = engine::Ref<engine::CanvasGroup>(settings.group);

    // The collection: the three class tabs over the card grid.
    const FadingPanel deck = Fading("DeckMenuPanel", root, {1780, 980});
    GameObject* panel = &deck.panel->gameObject();
    GameObject* tabs = Node("Tabs", panel, {0.5f, 1}, {0, -90}, {1200, 110});
    // One row per class tab. The three pointers are addresses of the manager's own fields, so the
    // loop can fill each tab's button, picture and label without a branch per class; the last
    // member is the manager method that a press calls.
    struct TabSpec {
        const char* name;
        const char* key;
        float x;
        engine::Ref<engine::Button>* button;
        engine::Ref<engine::Image>* tab;
        engine::Ref<engine::Text>* text;
        void (MainMenuManager::*pressed)();
    };
    for (const TabSpec& t : {TabSpec{"WarriorTab", "warrior", -400, &menu.warriorButton, &menu.warriorTab,
                                     &menu.warriorText, &MainMenuManager::WarriorTabPressed},
                             TabSpec{"WarlockTab", "warlock", 0, &menu.warlockButton, &menu.warlockTab,
                                     &menu.warlockText, &MainMenuManager::WarlockTabPressed},
                             TabSpec{"PaladinTab", "paladin", 400, &menu.paladinButton, &menu.paladinTab,
                                     &menu.paladinText, &MainMenuManager::PaladinTabPressed}}) {
        // The tab's picture takes the white or grey of its state; it shows as the rim around a
        // face that keeps the panel colour, so the label reads in both states.
        engine::Image* tab = Shape(t.name, tabs, {0.5f, 0.5f}, {t.x, 0}, {380, 110}, kBorder);
        // Tabs are 380 wide and 400 apart, so 20 separates neighbours.
        tab->cornerRadius = 18;
        *t.tab = engine::Ref<engine::Image>(tab);
        // The face is 12 smaller than the tab in both directions, so (380 - 368) / 2 = 6 units of
        // the tab stay visible on every side as the rim. Its corner radius is smaller too, which
        // keeps the rim even around the corners.
        engine::Image* face = Shape("Face", &tab->gameObject(), {0.5f, 0.5f}, {0, 0}, {368, 98}, kFloor);
        face->cornerRadius = 13;
        *t.text = engine::Ref<engine::Text>(
            Say("Label", &tab->gameObject(), {0.5f, 0.5f}, {0, 0}, {360, 100}, t.key, 40, true));
        *t.button = engine::Ref<engine::Button>(ButtonOf(tab, [m, f = t.pressed] {
            // The method pointer was copied out of the row, because the list of rows is a
            // temporary that ends with the loop, long before a press.
            if (m) (m.get()->*f)();
        }));
        (*t.button)->targetGraphic = engine::Ref<engine::Image>(tab);
        // The tab's own colour carries the state; the button keeps it untinted.
        (*t.button)->disabledColor = Color::White();
    }
    // The grid shares the panel with the tabs. No field of the menu receives this layer's group
    // here, only the returned DeckMenuManager, so the menu reaches the collection through that
    // object.
    menu.deckMenu = engine::Ref<DeckMenuManager>(BuildDeckMenu(*deck.group, *panel, {.upgrades = true}));
}

void BuildRatePanel(GameObject* root, MainMenuManager& menu) {
    const engine::Ref<MainMenuManager> m(&menu);
    const FadingPanel rate = Fading("RatePanel", root, {1200, 600});
    GameObject* panel = &rate.panel->gameObject();
    Say("Title", panel, {0.5f, 1}, {0, -80}, {1100, 80}, "rateTitle", kTitle, true);
    Say("Text", panel, {0.5f, 0.5f}, {0, 30}, {1000, 200}, "rateText", kBody, false)->color = kMuted;
    // Both answers go to the same method, true for yes and false for no.
    MenuButton("RateYesButton", panel, {0.5f, 0}, {260, 110}, {440, 124}, "rateYes", kStart, [m] {
        if (m) m->OnRatePressed(true);
    });
    MenuButton("RateNoButton", panel, {0.5f, 0}, {-260, 110}, {440, 124}, "rateNo", kPanel, [m] {
        if (m) m->OnRatePressed(false);
    });
    menu.rateUsCg = engine::Ref<engine::CanvasGroup>(rate.group);
}

void BuildModeSelection(GameObject* root, CharacterSelectionManager& setup) {
    const engine::Ref<CharacterSelectionManager> s(&setup);
    const FadingPanel mode = Fading("ModeSelectionPanel", root, {1200, 640});
    // The set-up manager receives this layer as a plain object, not as a canvas group. Fading
    // leaves the alpha at 0, so without this line activating the panel would show nothing.
    mode.group->alpha = 1;
    GameObject* panel = &mode.panel->gameObject();
    Say("Title", panel, {0.5f, 1}, {0, -80}, {1100, 80}, "modeTitle", kTitle, true);
    // The two mode buttons differ only in the constant they pass to OpenModePanel.
    MenuButton("ClassicModeButton", panel, {0.5f, 0.5f}, {-270, 20}, {480, 180}, "modeClassic", kStart, [s] {
        if (s) s->OpenModePanel(CharacterSelectionManager::CLASSIC_MODE);
    });
    MenuButton("DailyModeButton", panel, {0.5f, 0.5f}, {270, 20}, {480, 180}, "dailyChallenge", kWarlock,
               [s] {
                   if (s) s->OpenModePanel(CharacterSelectionManager::DAILY_MODE);
               });
    MenuButton("ModeCloseButton", panel, {0.5f, 0}, {0, 100}, {400, 124}, "menuBack", kPanel, [s] {
        if (s) s->OnModeSelectionClosePressed();
    });
    // This is the outer layer, not the inner box, so switching it also switches the dimming behind
    // the box.
    setup.modeSelectionPanel = engine::Ref<GameObject>(&mode.group->gameObject());
}

// One class: its button in the class accent with the level in the plain look, and over it the
// selected look with a bright frame.
void ClassButton(GameObject* panel, CharacterSelectionManager& setup, int classId, float x) {
    // classId indexes these tables and the manager's three arrays alike, so it must be 0, 1 or 2,
    // for warrior, warlock and paladin. A change of order has to be made in all of them together.
    static constexpr std::array<const char*, 3> names = {"WarriorClassButton", "WarlockClassButton",
                                                         "PaladinClassButton"};
    static constexpr std::array<const char*, 3> keys = {"warrior", "warlock", "paladin"};
    const std::array<Color, 3> accents = {kWarrior, kWarlock, kGold};
    const auto i = static_cast<size_t>(classId);
    const Vec2 size{440, 400};
    engine::Image* face = Panel(names[i], panel, {0.5f, 0.5f}, {x, 110}, size);
    face->cornerRadius = 18;
    face->color = kFloor;
    GameObject* f = &face->gameObject();
    engine::Image* band = Shape("Accent", f, {0.5f, 1}, {0, -70}, {400, 110}, accents[i]);
    band->cornerRadius = 14;
    Say("Name", &band->gameObject(), {0.5f, 0.5f}, {0, 0}, {380, 100}, keys[i], 48, true);
    Say("LevelTitle", f, {0.5f, 0.5f}, {0, -40}, {400, 60}, "setupLevel", kBody, false)->color = kMuted;
    // The level number of the unselected look; it starts empty and the manager holds it by class
    // index.
    setup.deactiveLevelTexts[i] =
        engine::Ref<engine::Text>(Label("Level", f, {0.5f, 0.5f}, {0, -110}, {400, 80}, "", 60, true));
    setup.deactiveLevelTexts[i]->color = kMuted;

    // A frame with a fully transparent fill, so the card beneath stays readable. It is 16 larger
    // than the card in both directions, 456 by 416, and so reaches 8 past each edge.
    engine::Image* selected =
        Shape("Selected", f, {0.5f, 0.5f}, {0, 0}, size + Vec2{16, 16}, Color{0, 0, 0, 0});
    selected->outlineWidth = 8;
    selected->outlineColor = kOverheal;
    selected->cornerRadius = 22;
    GameObject* sel = &selected->gameObject();
    // Placed exactly over the plain level label, with the same size and font size, so the number
    // does not move when a class is selected. Both labels have to be given the same level.
    setup.activeLevelTexts[i] =
        engine::Ref<engine::Text>(Label("Level", sel, {0.5f, 0.5f}, {0, -110}, {400, 80}, "", 60, true));
    setup.activeLevelTexts[i]->color = kText;
    // No class looks selected after the build; the manager shows a frame through
    // classContainerObjects.
    sel->SetActive(false);
    setup.classContainerObjects[i] = engine::Ref<GameObject>(sel);

    ButtonOf(face, [s = engine::Ref<CharacterSelectionManager>(&setup), classId] {
        if (s) s->OnClassPressed(classId);
    });
}

void BuildClassSelection(GameObject* root, CharacterSelectionManager& setup) {
    const engine::Ref<CharacterSelectionManager> s(&setup);
    const FadingPanel classes = Fading("ClassSelectionPanel", root, {1720, 960});
    // Opaque from the start, as in the mode panel, since this layer is also shown by activation
    // alone.
    classes.group->alpha = 1;
    GameObject* panel = &classes.panel->gameObject();
    Say("Title", panel, {0.5f, 1}, {0, -70}, {1100, 80}, "setupTitle", kTitle, true);
    // The centres come out at -500, 0 and 500. With cards 440 wide this leaves 60 between them.
    for (int c = 0; c < 3; ++c)
        ClassButton(panel, setup, c, -500.0f + 500.0f * static_cast<float>(c));

    // The difficulty row: jump to normal, -1, the difficulty, +1, jump to the highest.
    GameObject* row = Node("Difficulty", panel, {0.5f, 0.5f}, {0, -210}, {1500, 130});
    // A row describes one arrow button. Either key or caption is filled: key for a localised word,
    // caption for a symbol. increase gives the direction, jump is passed on as the argument, and
    // field is the manager's reference to fill.
    struct Step {
        const char* name;
        const char* caption;
        const char* key;
        float x;
        float width;
        bool increase;
        bool jump;
        engine::Ref<engine::Button>* field;
    };
    for (const Step& step :
         {Step{"DoubleDecreaseDifficultyButton2", "", "difficultyLowest", -620, 240, false, true,
               &setup.doubleDecreaseDifficultyButton2},
          Step{"DoubleDecreaseDifficultyButton1", "<<", "", -400, 130, false, true,
               &setup.doubleDecreaseDifficultyButton1},
          Step{"DecreaseDifficultyButton", "<", "", -250, 130, false, false, &setup.decreaseDifficultyButton},
          Step{"IncreaseDifficultyButton", ">", "", 250, 130, true, false, &setup.increaseDifficultyButton},
          Step{"DoubleIncreaseDifficultyButton1", ">>", "", 400, 130, true, true,
               &setup.doubleIncreaseDifficultyButton1},
          Step{"DoubleIncreaseDifficultyButton2", "", "difficultyHighest", 620, 240, true, true,
               &setup.doubleIncreaseDifficultyButton2}}) {
        // On each side the outer two buttons do the same thing: the worded one and the double
        // arrow both jump. Only the single arrows pass false.
        engine::Image* face = Panel(step.name, row, {0.5f, 0.5f}, {step.x, 0}, {step.width, 120});
        face->cornerRadius = 18;
        // Tests for a non-empty key. Symbols such as "<<" need no translation, so they go through
        // Label without a language setter.
        if (*step.key) {
            Say("Label", &face->gameObject(), {0.5f, 0.5f}, {0, 0}, {step.width - 20, 110}, step.key, 36,
                true);
        } else {
            Label("Label", &face->gameObject(), {0.5f, 0.5f}, {0, 0}, {step.width, 110}, step.caption, 52,
                  true);
        }
        // The row is captured by copy, because the list it comes from is gone when the button is
        // pressed.
        engine::Button* button = ButtonOf(face, [s, step] {
            if (!s) return;
            if (step.increase) {
                s->IncreaseDifficulty(step.jump);
            } else {
                s->DecreaseDifficulty(step.jump);
            }
        });
        // A disabled arrow turns grey and mostly transparent, unlike the class tabs, whose
        // disabled colour is white to leave their picture untinted.
        button->disabledColor = {0.45f, 0.45f, 0.45f, 0.35f};
        *step.field = engine::Ref<engine::Button>(button);
    }
    // One plate holds two readouts in the same place: the word with a number, and the normal
    // difficulty's name. Exactly one of them should be active at a time.
    engine::Image* shown = Shape("DifficultyShown", row, {0.5f, 0.5f}, {0, 0}, {340, 120}, kDeep);
    shown->cornerRadius = 18;
    GameObject* torment = Node("TormentDifficulty", &shown->gameObject(), {0.5f, 0.5f}, {0, 0}, {340, 120});
    Say("Name", torment, {0.5f, 0.5f}, {-40, 0}, {220, 110}, "torment", 40, true)->color = kDebuff;
    setup.difficultyIndicatorText = engine::Ref<engine::Text>(
        Label("Indicator", torment, {0.5f, 0.5f}, {110, 0}, {90, 110}, "0", 52, true));
    setup.tormentDifficulty = engine::Ref<GameObject>(torment);
    GameObject* normal = Node("NormalDifficulty", &shown->gameObject(), {0.5f, 0.5f}, {0, 0}, {340, 120});
    Say("Name", normal, {0.5f, 0.5f}, {0, 0}, {320, 110}, "difficultyNormal", 44, true)->color = kBuff;
    setup.normalDifficulty = engine::Ref<GameObject>(normal);
    // Normal is the readout active after the build, until the manager switches the two.
    torment->SetActive(false);

    Say("Hint", panel, {0.5f, 0}, {0, 110}, {700, 100}, "setupHint", 30, false)->color = kMuted;
    MenuButton("SetupCloseButton", panel, {0.5f, 0}, {-600, 110}, {360, 124}, "menuBack", kPanel, [s] {
        if (s) s->Close();
    });
    // This calls the set-up manager's OnStartPressed, not the method of the same name in
    // MainMenuManager that the Play button uses.
    MenuButton("BeginRunButton", panel, {0.5f, 0}, {600, 110}, {360, 124}, "setupBegin", kStart, [s] {
        if (s) s->OnStartPressed();
    });
    setup.classSelectionPanel = engine::Ref<GameObject>(&classes.group->gameObject());
}

void BuildMainMenu() {
    GameObject* root = GameObject::Create("MainMenuCanvas");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = 10;
    // On a phone twice as wide as high or wider the column keeps its height and the sides grow.
    root->AddComponent<AutomaticCanvasScaler>();
    // The first child of the canvas, stretched to fill it at any screen shape.
    Shape("Background", root, {0.5f, 0.5f}, {0, 0}, {1920, 1080}, kDeep, engine::Image::Shape::RECT)
        ->gameObject()
        .GetComponent<engine::RectTransform>()
        ->Stretch();

    // The managers first, on objects of their own, so that their fields are wired before they
    // wake at the end of the build.
    auto* menu = GameObject::Create("MainMenuManager", root)->AddComponent<MainMenuManager>();
    auto* setup =
        GameObject::Create("CharacterSelectionManager", root)->AddComponent<CharacterSelectionManager>();
    // The only link between the two managers made here; it runs from the menu to the set-up.
    menu->characterSelectionManager = engine::Ref<CharacterSelectionManager>(setup);
    menu->AndroidRatingURI = kRatingAddress;

    // Each builder writes into the manager it is given, so both must exist by now. This order also
    // puts the dimmed layers after the column, the daily box and the dropdown among the canvas's
    // children.
    BuildMenuColumn(root, *menu);
    BuildDailyBox(root, *menu);
    BuildLanguageDropdown(root, *menu);
    BuildPanels(root, *menu);
    BuildModeSelection(root, *setup);
    BuildClassSelection(root, *setup);
    BuildRatePanel(root, *menu);
}
}  // namespace

void RegisterMainMenuScene() {
    // Only stores the builder under the scene's name; no object is created until the scene is
    // loaded. Registration therefore has to happen before the first request for that name.
    engine::SceneManager::Register(std::string(kMainMenuSceneName), [](engine::Scene&) { BuildMainMenu(); });
}

}  // namespace mb
