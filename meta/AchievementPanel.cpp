/*
 * Builds the achievements list and the reward card view as two hidden full-screen layers and hands
 * their canvas groups to the menu. FadingLayer makes the common frame, AchievementList fills it
 * with one AchievementRow per entry of kRows, and RewardCardView fills it with a single enlarged
 * card. The rows get their names and widget references here, while their progress, count and claim
 * state come later from AchievementButton::Start. Presses run from a row's button to its
 * AchievementButton and from there, or from the close button, to the menu.
 */
#include "meta/AchievementPanel.hpp"

#include <array>
#include <string>

#include "combat/Shapes.hpp"
#include "core/TextLanguageSetter.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "meta/AchievementButton.hpp"
#include "meta/GameOverScene.hpp"
#include "meta/MainMenuManager.hpp"
#include "meta/UnlockedCardView.hpp"

namespace mb {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace shapes;

constexpr Color kDim{0x16 / 255.0f, 0x15 / 255.0f, 0x1c / 255.0f, 0.82f};
constexpr Vec2 kRowSize{800, 150};
constexpr float kBarWidth = 360;
constexpr Vec2 kButtonSize{176, 92};
constexpr float kMargin = 28;

// The rows in the order shown, each with the class card it unlocks: cards that start locked,
// are no starting card and are not unlocked by a level-up.
struct Row {
    const char* achievement;
    const char* rewardCard;
};
// Each achievement string must be a key of the achievement table and each card a key of the
// owned-card records, because AchievementButton::Start throws when either lookup fails. The size
// must match the entries too: with fewer than 8, the rest would hold null pointers, from which no
// std::string can be made.
constexpr std::array<Row, 8> kRows = {{{"DamageEvent", "Righteous Strike"},
                                       {"SingleDamageEvent", "Mass Hysteria"},
                                       {"ArmorEvent", "Living Armor"},
                                       {"SingleArmorEvent", "Hoarder"},
                                       {"PowerEvent", "Hand of God"},
                                       {"SelfDamageEvent", "Siphon Life"},
                                       {"DepleteEvent", "Quantum"},
                                       {"EnemyKillEvent", "Plague"}}};

engine::Text* Say(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size,
                  const std::string& key, float fontSize, bool bold) {
    // Created empty: the words come through the TextLanguageSetter, so callers pass a text key and
    // not the text to show.
    engine::Text* label = Label(name, parent, anchor, position, size, "", fontSize, bold);
    label->gameObject().AddComponent<TextLanguageSetter>()->key = key;
    return label;
}

// A layer over the whole menu: the dimmed screen that catches presses and a panel, hidden at first.
struct Layer {
    engine::CanvasGroup* group;
    GameObject* panel;
};
// The returned group belongs to the whole layer, so its alpha covers the dim and the panel
// together, while content is meant to go into the panel. The layer starts both at alpha 0 and
// inactive, so showing it takes both changes.
Layer FadingLayer(const std::string& name, GameObject* root, Vec2 panelSize) {
    GameObject* layer = Node(name, root, {0.5f, 0.5f}, {0, 0}, {1920, 1080});
    layer->GetComponent<engine::RectTransform>()->Stretch();
    auto* group = layer->AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    engine::Image* dim =
        Shape("Dim", layer, {0.5f, 0.5f}, {0, 0}, {1920, 1080}, kDim, engine::Image::Shape::RECT);
    dim->gameObject().GetComponent<engine::RectTransform>()->Stretch();
    dim->raycastTarget = true;
    engine::Image* panel = Panel("Panel", layer, {0.5f, 0.5f}, {0, 0}, panelSize);
    panel->cornerRadius = 12;
    layer->SetActive(false);
    return {group, &panel->gameObject()};
}

// The title with its target, the progress bar with the count beside it, and at the right the
// claim button under the claimed mark.
void AchievementRow(GameObject* list, const Row& row, Vec2 position) {
    engine::Image* back =
        Shape(std::string(row.achievement) + "Row", list, {0.5f, 1}, position, kRowSize, kFloor);
    back->cornerRadius = 12;
    GameObject* r = &back->gameObject();
    // AchievementButton::Start reads these names and the references filled in below, so all of
    // them have to be set before it runs.
    auto* entry = r->AddComponent<AchievementButton>();
    entry->achievementName = row.achievement;
    entry->rewardCardName = row.rewardCard;

    // Long titles take a second line above the bar.
    const float textWidth = kRowSize.x - 2 * kMargin - kButtonSize.x - 16;
    // The width is 800 - 56 - 176 - 16 = 552. The title then runs from 28 to 580 and stays 16
    // clear of the claim button, which begins at 596. The x position is the centre, hence the
    // added half width.
    entry->achievementText =
        engine::Ref<engine::Text>(Label("Title", r, {0, 1}, {kMargin + textWidth / 2, -46}, {textWidth, 72},
                                        "", 28, true, engine::Alignment::MIDDLE_LEFT));
    engine::Image* bar =
        Shape("ProgressBar", r, {0, 0}, {kMargin + kBarWidth / 2, 36}, {kBarWidth, 30}, kDeep);
    bar->cornerRadius = 8;
    bar->outlineWidth = 2;
    bar->outlineColor = kBorder;
    // Six units smaller than the bar both ways, which leaves a rim of 3 around it. It stays empty
    // until Start sets fillAmount from the stored progress.
    engine::Image* fill = Shape("Fill", &bar->gameObject(), {0.5f, 0.5f}, {0, 0}, {kBarWidth - 6, 24}, kGold);
    fill->cornerRadius = 6;
    fill->fillMethod = engine::Image::FillMethod::HORIZONTAL;
    fill->fillAmount = 0;
    entry->image = engine::Ref<engine::Image>(fill);
    // The bar ends at 388; 12 further on the count begins, running from 400 to 590 and so ending
    // just before the button.
    engine::Text* count = Label("Progress", r, {0, 0}, {kMargin + kBarWidth + 12 + 95, 36}, {190, 40}, "", 22,
                                true, engine::Alignment::MIDDLE_LEFT);
    count->color = kMuted;
    entry->progressText = engine::Ref<engine::Text>(count);

    const Vec2 buttonSize = kButtonSize;
    const Vec2 buttonAt{-kMargin - buttonSize.x / 2, 0};
    engine::Image* face =
        Shape(std::string(row.achievement) + "Claim", r, {1, 0.5f}, buttonAt, buttonSize, kGold);
    face->cornerRadius = 20;
    face->raycastTarget = true;
    Say("Label", &face->gameObject(), {0.5f, 0.5f}, {0, 0}, buttonSize, "achievementClaim", 32, true)->color =
        kDeep;
    auto* button = face->gameObject().AddComponent<engine::Button>();
    // Applies while interactable is false, which Start sets for a row that is incomplete or
    // already claimed.
    button->disabledColor = {0.45f, 0.45f, 0.45f, 0.35f};
    button->onClick.AddListener([e = engine::Ref<AchievementButton>(entry)] {
        if (e) e->OnButtonPress();
    });
    entry->button = engine::Ref<engine::Button>(button);

    // Has the claim button's exact place and size, so it covers the button once AchievementButton
    // activates it.
    engine::Image* mark =
        Shape(std::string(row.achievement) + "Claimed", r, {1, 0.5f}, buttonAt, buttonSize, kFloor);
    mark->cornerRadius = 20;
    mark->outlineWidth = 3;
    mark->outlineColor = kBuff;
    Say("Label", &mark->gameObject(), {0.5f, 0.5f}, {0, 0}, buttonSize, "achievementClaimed", 28, true)
        ->color = kBuff;
    mark->gameObject().SetActive(false);
    entry->acquiredImage = engine::Ref<GameObject>(&mark->gameObject());
}

void AchievementList(GameObject* root, MainMenuManager& menu) {
    const Layer layer = FadingLayer("AchievementPanel", root, {1680, 980});
    GameObject* panel = layer.panel;
    Say("Title", panel, {0.5f, 1}, {0, -62}, {1100, 80}, "menuAchievements", 48, true);
    // Two columns, filled row by row.
    for (size_t i = 0; i < kRows.size(); ++i) {
        // The centres lie at -412 and 412, which leaves 24 between the columns and 28 to each side
        // of the 1680 wide panel.
        const float x = i % 2 == 0 ? -(kRowSize.x / 2 + 12) : kRowSize.x / 2 + 12;
        // The whole-number division i / 2 gives both entries of a pair the same height: -190,
        // -358, -526 and -694 for the eight rows. A ninth entry would land at -862 and run into
        // the close button, whose top edge is at -818.
        const float y = -190 - static_cast<float>(i / 2) * (kRowSize.y + 18);
        AchievementRow(panel, kRows[i], {x, y});
        // The two lists are matched by index, so they must grow together. They are appended to and
        // not cleared, so a second build for the same menu would double them.
        menu.achievementNames.emplace_back(kRows[i].achievement);
        menu.rewardCardNames.emplace_back(kRows[i].rewardCard);
    }
    engine::Image* close = Panel("AchievementCloseButton", panel, {0.5f, 0}, {0, 100}, {400, 124});
    close->color = kPanel;
    close->cornerRadius = 22;
    close->raycastTarget = true;
    Say("Label", &close->gameObject(), {0.5f, 0.5f}, {0, 0}, {400, 124}, "menuClose", 40, true);
    close->gameObject().AddComponent<engine::Button>()->onClick.AddListener(
        [m = engine::Ref<MainMenuManager>(&menu)] {
            if (m) m->OnMenuButtonPressed(1);
        });
    menu.achievementCanvasGroup = engine::Ref<engine::CanvasGroup>(layer.group);
}

// The claimed card, large, over the menu; any press closes it (the menu watches for it).
void RewardCardView(GameObject* root, MainMenuManager& menu) {
    const Layer layer = FadingLayer("AchievementRewardPanel", root, {720, 860});
    GameObject* panel = layer.panel;
    Say("Title", panel, {0.5f, 1}, {0, -64}, {660, 80}, "rewardCardPanelTitle", 48, true)->color = kGold;
    GameObject* holder = Node("RewardCard", panel, {0.5f, 0.5f}, {0, 10}, {250, 350});
    // Scales the 250 by 350 holder to 375 by 525 on screen units; the card is built inside it and
    // grows with it.
    holder->transform.localScale = {1.5f, 1.5f, 1};
    GameObject* card = BuildUnlockedCard(holder);
    Say("Hint", panel, {0.5f, 0}, {0, 58}, {660, 50}, "rewardCardTapToClose", 28, false)->color = kMuted;
    // The menu keeps the card's view so that it can fill in whichever card was claimed; no card is
    // chosen here.
    menu.cardPicker = engine::Ref<UnlockedCardView>(card->GetComponent<UnlockedCardView>());
    menu.achievementCardReward = engine::Ref<engine::CanvasGroup>(layer.group);
}
}  // namespace

void BuildAchievementPanels(GameObject* root, MainMenuManager& menu) {
    AchievementList(root, menu);
    RewardCardView(root, menu);
}

}  // namespace mb
