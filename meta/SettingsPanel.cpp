/*
 * Builds a settings panel in code: four switch rows on the left; the level box, community button
 * and optional retire button on the right; version, id and close button along the bottom. Build
 * adds a SettingsManager to the owner before drawing, because the parts made afterwards store Refs
 * in its fields or call it when pressed. From then on the switches and the community and retire
 * buttons go to that manager, while the close button goes to the caller. The retire question is
 * drawn last, on the owner, and handed back hidden.
 */
#include "meta/SettingsPanel.hpp"

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "combat/Shapes.hpp"
#include "core/IconArt.hpp"
#include "core/TextLanguageSetter.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "meta/SettingsManager.hpp"

namespace mb {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace shapes;

constexpr Vec2 kSwitchSize{150, 80};
// Build sets the rows 120 apart, so a height of 104 leaves 16 between two of them.
constexpr Vec2 kRowSize{540, 104};
constexpr float kLeftColumn = -290;
constexpr float kRightColumn = 290;

// Leaves the wording to a TextLanguageSetter through its key, which is why the labels passed in
// are created empty. Returns the same text so that the caller can go on to set its colour or size.
engine::Text* Localised(engine::Text* text, const std::string& key) {
    text->gameObject().AddComponent<TextLanguageSetter>()->key = key;
    return text;
}

engine::Button* Button(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size,
                       const std::string& key, Color color, std::function<void()> onClick) {
    engine::Button* button = TextButton(name, parent, anchor, position, size, "", color);
    // The caption is a child found by name. If there is none, the button still gets its listener
    // and only the key and font size are skipped.
    if (GameObject* label = button->gameObject().Find("Label"))
        Localised(label->GetComponent<engine::Text>(), key)->fontSize = 36;
    button->onClick.AddListener(std::move(onClick));
    return button;
}

// One switch row: its name on the left, the switch picture on the right, pressed as a button.
engine::Image* SwitchRow(const std::string& name, GameObject* parent, float y, const std::string& key,
                         SettingsManager& settings, int option) {
    engine::Image* row = Shape(name + "Row", parent, {0.5f, 0.5f}, {kLeftColumn, y}, kRowSize, kFloor);
    row->cornerRadius = 12;
    GameObject* r = &row->gameObject();
    Localised(Label("Label", r, {0, 0.5f}, {190, 0}, {340, 80}, "", 34, true, engine::Alignment::MIDDLE_LEFT),
              key);
    engine::Image* image = Shape(name, r, {1, 0.5f}, {-100, 0}, kSwitchSize, Color::White());
    // Only a starting picture: the stored setting is not read here.
    image->sprite = settings.switchOn;
    image->preserveAspect = true;
    // The button sits on the picture and not on the row, so the picture itself has to take the
    // pointer.
    image->raycastTarget = true;
    // The handler tests its Ref at each press and does nothing when that no longer leads to a
    // manager. The option is captured by value, so each row keeps its own number.
    image->gameObject().AddComponent<engine::Button>()->onClick.AddListener(
        [owner = engine::Ref<SettingsManager>(&settings), option] {
            if (owner) owner->SettingMenuAction(option);
        });
    return image;
}

// The level of the run record's class, its experience bar and the two numbers under it.
void LevelPanel(GameObject* parent, SettingsManager& settings) {
    engine::Image* box = Shape("LevelPanel", parent, {0.5f, 0.5f}, {kRightColumn, 150}, {540, 250}, kFloor);
    box->cornerRadius = 12;
    GameObject* b = &box->gameObject();
    Localised(
        Label("LevelLabel", b, {0, 1}, {130, -56}, {220, 60}, "", 34, true, engine::Alignment::MIDDLE_LEFT),
        "setupLevel")
        ->color = kMuted;
    engine::Text* level =
        Label("LevelText", b, {1, 1}, {-110, -56}, {180, 80}, "", 56, true, engine::Alignment::MIDDLE_RIGHT);
    level->color = kGold;
    settings.levelText = engine::Ref<engine::Text>(level);
    engine::Image* bar = Shape("XpBar", b, {0.5f, 0.5f}, {0, -10}, {460, 34}, kDeep);
    bar->cornerRadius = 17;
    engine::Image* fill = Shape("XpFill", &bar->gameObject(), {0.5f, 0.5f}, {0, 0}, {460, 34}, kGold);
    fill->cornerRadius = 17;
    fill->fillMethod = engine::Image::FillMethod::HORIZONTAL;
    // The bar starts empty. The fill has the bar's full 460 by 34, and progress is shown through
    // fillAmount, not by resizing it.
    fill->fillAmount = 0;
    settings.xpFill = engine::Ref<engine::Image>(fill);
    // Right-aligned here and left-aligned for the total, so that longer numbers grow away from the
    // slash between them.
    settings.currentXpText = engine::Ref<engine::Text>(Label(
        "CurrentXpText", b, {0.5f, 0}, {-120, 56}, {200, 50}, "", 30, true, engine::Alignment::MIDDLE_RIGHT));
    Label("Slash", b, {0.5f, 0}, {0, 56}, {40, 50}, "/", 30, true)->color = kMuted;
    engine::Text* total = Label("TotalXpText", b, {0.5f, 0}, {120, 56}, {200, 50}, "", 30, true,
                                engine::Alignment::MIDDLE_LEFT);
    total->color = kMuted;
    settings.totalXpText = engine::Ref<engine::Text>(total);
}

// The question over the whole screen, hidden until the retire button asks it.
GameObject* RetireCheckWindow(GameObject* owner, SettingsManager& settings) {
    GameObject* window = Node("RetireCheckWindow", owner, {0.5f, 0.5f}, {0, 0}, {1920, 1080});
    // Replaces the fixed 1920 by 1080 with the parent's size, so the window follows the screen it
    // is drawn on.
    window->GetComponent<engine::RectTransform>()->Stretch();
    engine::Image* shade = Shape("Shade", window, {0.5f, 0.5f}, {0, 0}, {1920, 1080}, Color{0, 0, 0, 0.5f},
                                 engine::Image::Shape::RECT);
    shade->gameObject().GetComponent<engine::RectTransform>()->Stretch();
    // The shade takes the pointer too, so a press beside the question lands on it and not on the
    // buttons it covers.
    shade->raycastTarget = true;
    engine::Image* face = Panel("Question", window, {0.5f, 0.5f}, {0, 0}, {800, 420});
    face->raycastTarget = true;
    GameObject* ask = &face->gameObject();
    Localised(Label("Text", ask, {0.5f, 1}, {0, -120}, {720, 160}, "", 36, true), "retireQuestion");
    // Each answer keeps its own copy of this Ref. Capturing the plain reference would leave it
    // dangling if the manager were destroyed before a press.
    const engine::Ref<SettingsManager> owned(&settings);
    Button("RetireYesButton", ask, {0.5f, 0}, {-190, 90}, {320, 110}, "retireYes", kDebuff, [owned] {
        if (owned) owned->OnRetireDialogResult(true);
    });
    Button("RetireNoButton", ask, {0.5f, 0}, {190, 90}, {320, 110}, "retireNo", kPanel, [owned] {
        if (owned) owned->OnRetireDialogResult(false);
    });
    window->SetActive(false);
    settings.retireCheckWindow = engine::Ref<GameObject>(window);
    return window;
}
}  // namespace

// Returns the retire window, or null when the request asks for none, so null alone does not mean
// that nothing was built. Without an owner or a panel it creates nothing. It does not look for an
// earlier panel: a second call with the same request draws everything again.
GameObject* SettingsPanel::Build(const Request& request) {
    if (request.owner == nullptr || request.panel == nullptr) return nullptr;
    auto* settings = request.owner->AddComponent<SettingsManager>();
    settings->switchOn = IconArt::Find("UI", "SwitchOn");
    settings->switchOff = IconArt::Find("UI", "SwitchOff");
    settings->communityAddress = COMMUNITY_ADDRESS;
    const engine::Ref<SettingsManager> owned(settings);
    GameObject* panel = request.panel;

    Localised(Label("Title", panel, {0.5f, 1}, {0, -70}, {1100, 80}, "", 56, true), "menuSettings");
    struct Row {
        const char* name;
        const char* key;
        engine::Ref<engine::Image> SettingsManager::*image;
    };
    // The order matters: a row's index is sent to SettingMenuAction as its option, so the entries
    // must follow SOUND 0, MUSIC 1, CAMERA_SHAKE 2, FAST_MODE 3.
    static constexpr std::array kRows{
        Row{"SoundSwitch", "settingsSound", &SettingsManager::soundSwitchImage},
        Row{"MusicSwitch", "settingsMusic", &SettingsManager::musicSwitchImage},
        Row{"CameraShakeSwitch", "settingsCameraShake", &SettingsManager::cameraShakeSwitchImage},
        Row{"FastModeSwitch", "settingsFastMode", &SettingsManager::fastModeSwitchImage},
    };
    for (size_t i = 0; i < kRows.size(); ++i) {
        // Gives 215, 95, -25 and -145, from the top row down.
        const float y = 215 - 120 * static_cast<float>(i);
        // The member pointer picks the manager's field: for i = 2 the picture is stored in
        // cameraShakeSwitchImage and its button sends option 2.
        settings->*kRows[i].image = engine::Ref<engine::Image>(
            SwitchRow(kRows[i].name, panel, y, kRows[i].key, *settings, static_cast<int>(i)));
    }

    LevelPanel(panel, *settings);
    Button("CommunityButton", panel, {0.5f, 0.5f}, {kRightColumn, -50}, {540, 100}, "settingsCommunity",
           kPanel, [owned] {
               if (owned) owned->OnDiscordPressed();
           });
    if (request.withRetire)
        Button("RetireButton", panel, {0.5f, 0.5f}, {kRightColumn, -165}, {540, 100}, "retireRun", kDebuff,
               [owned] {
                   if (owned) owned->OnRetireButtonPress();
               });

    engine::Text* version = Label("VersionText", panel, {0, 0}, {380, 110}, {680, 40}, "", 26, true,
                                  engine::Alignment::MIDDLE_LEFT);
    version->color = kMuted;
    settings->versionText = engine::Ref<engine::Text>(version);
    engine::Text* id =
        Label("UniqueId", panel, {0, 0}, {380, 66}, {680, 40}, "", 22, false, engine::Alignment::MIDDLE_LEFT);
    id->color = kMuted;
    settings->uniqueId = engine::Ref<engine::Text>(id);
    Button(request.closeButtonName, panel, {1, 0}, {-230, 95}, {360, 110}, "menuClose", kPanel,
           request.onClose);

    return request.withRetire ? RetireCheckWindow(request.owner, *settings) : nullptr;
}

}  // namespace mb
