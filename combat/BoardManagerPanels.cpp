// The board's parts that only inform the player: the inspect panel over a combatant or the held
// card, the tutorial hint and the card shines.
#include <algorithm>
#include <stdexcept>

#include "combat/BoardManager.hpp"
#include "combat/CardObject.hpp"
#include "combat/Character.hpp"
#include "combat/PlayerManager.hpp"
#include "core/LanguageManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "enemies/Enemy.hpp"
#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "engine/Screen.hpp"
#include "engine/Time.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Format.hpp"
#include "engine/ui/GridLayout.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "statuses/CharacterBuffDebuff.hpp"
#include "statuses/Power.hpp"
#include "statuses/Toughness.hpp"

namespace mb {
namespace {
using Axis = engine::GridLayout::Axis;
// Gap left of an item's texts, counted from the icon's right edge, or from zero when the item has
// no icon.
constexpr float kTextMargin = 24;

// Null while no language manager exists; the callers test for it and fall back to plain text, bare
// names and white.
const LanguageManager* Language() {
    return LanguageManager::instance.get();
}

// Reads as 0 without a save manager, so the checks for steps 4 and 5 below fail and no tap time is
// stamped.
int TutorialState() {
    const SaveLoadManager* saves = SaveLoadManager::instance.get();
    return saves ? saves->tutorialState : 0;
}

// A text of the language used as a format; a malformed one is shown as it stands rather than
// ending the game over a panel.
std::string Format(const std::string& format, const std::vector<std::string>& args) {
    try {
        return engine::FormatComposite(format, args);
    } catch (const engine::FormatError& e) {
        engine::Log::Warning(std::string("inspect panel: ") + e.what());
        return format;
    }
}

// Keyword markup of a panel text; a keyword the language lacks leaves the plain text.
std::string WithKeywords(const std::string& text) {
    const LanguageManager* language = Language();
    if (language == nullptr) return text;
    try {
        return language->GetTextFromString(text);
    } catch (const std::out_of_range& e) {
        engine::Log::Warning(std::string("inspect panel: ") + e.what());
        return text;
    }
}

// The markup travels inside the format argument, so the number stands out whatever colour the
// sentence around it has.
std::string WhiteBold(int number) {
    return "<color=#ffffff><b>" + std::to_string(number) + "</b></color>";
}

// The numbers a status's description is written with.
std::vector<std::string> DescriptionArguments(const CharacterBuffDebuff& status) {
    const int x = status.X;
    // With X = 3, PAYWITHBLOOD is written with 6 and 18 and SIPHONLIFE with 3 and 6. The default
    // passes X twice, so a text may use either of the two places.
    switch (status.type) {
        case BuffDebuffType::PILEUP:
            return {WhiteBold(status.PanelAmount())};
        case BuffDebuffType::PAYWITHBLOOD:
            return {WhiteBold(2 * x), WhiteBold(6 * x)};
        case BuffDebuffType::SIPHONLIFE:
            return {WhiteBold(x), WhiteBold(2 * x)};
        default:
            return {WhiteBold(x), WhiteBold(x)};
    }
}

// Moves a label's left edge, keeping its right one: the texts of an item without an icon use
// the icon's room.
void StartTextAt(engine::Text* label, float left) {
    auto* box = label ? label->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (box == nullptr) return;
    // The anchored position is taken as the box's centre. A box centred at 150 and 200 wide spans
    // 50 to 250; with left = 24 it becomes 226 wide, centred at 137. The right edge stays at 250,
    // so repeated calls on the same template label don't make it drift.
    const engine::Vec2 at = box->anchoredPosition();
    const float right = at.x + box->sizeDelta.x / 2;
    box->sizeDelta.x = right - left;
    box->SetAnchoredPosition({(left + right) / 2, at.y});
}

// Pointer heights count from the bottom of the screen: on a screen 1080 high, anything under 285
// is in the hand area.
bool PointerInHandArea() {
    return engine::Input::mousePosition().y <
           BoardManager::HAND_LINE * static_cast<float>(engine::Screen::height());
}
}  // namespace

bool BoardManager::IsZoomPanelShown() const {
    return buffDebuffZoomPanel && buffDebuffZoomPanel->activeSelf();
}

// Only the copies are in the list, so the template survives and can be filled again. Clearing also
// drops handles whose object is already gone.
void BoardManager::ResetBuffDebuffZoomPanel() {
    for (const engine::Ref<engine::GameObject>& item : buffDebuffZoomItems)
        if (item) engine::Destroy(item.get());
    buffDebuffZoomItems.clear();
}

// The refusal comes before any change, so pressing a dead combatant or empty ground leaves a panel
// that is already open as it was. Otherwise this undoes what ShowKeywordZoomPanel left behind: the
// hidden row, the single vertical column and the place beside a card.
bool BoardManager::OpenStatusPanel(const Character* character) {
    if (character == nullptr || character->isDead) return false;
    if (keywordContainer) keywordContainer->SetActive(true);
    ResetBuffDebuffZoomPanel();
    if (engine::GridLayout* grid = buffDebuffZoomGroup.get()) {
        grid->startAxis = Axis::HORIZONTAL;
        grid->constraint = engine::GridLayout::Constraint::FLEXIBLE;
    }
    if (buffDebuffZoomPanel) buffDebuffZoomPanel->transform.localPosition = {0, 0, 0};
    return true;
}

// Last step of each opening: the backdrop is sized from the item count, so the items must have
// been added before.
void BoardManager::ShowZoomPanel() {
    // The backdrop behind a row of statuses covers the rows in use, not the whole panel.
    const engine::GridLayout* grid = buffDebuffZoomGroup.get();
    auto* backdrop = keywordContainer ? keywordContainer->GetComponent<engine::RectTransform>() : nullptr;
    if (grid && backdrop) {
        const auto* box = grid->gameObject().GetComponent<engine::RectTransform>();
        const float width = box ? box->sizeDelta.x : grid->cellSize.x;
        // Counting at least one item keeps the backdrop one cell large when the list is empty,
        // instead of giving it a negative spacing term.
        const int n = std::max(1, static_cast<int>(buffDebuffZoomItems.size()));
        // A row of k cells has only k - 1 gaps, so one gap is added to the width before dividing.
        // Width 1000, cells of 300 and gaps of 20 give 1020 / 320, so 3 fit. Five items then take
        // 3 columns and 2 rows, and the backdrop is 3 * 300 + 2 * 20 + 40 = 980 wide.
        const int fit =
            std::max(1, static_cast<int>((width + grid->spacing.x) / (grid->cellSize.x + grid->spacing.x)));
        const int columns = std::min(n, fit);
        const int rows = (n + fit - 1) / fit;
        backdrop->sizeDelta = {columns * grid->cellSize.x + (columns - 1) * grid->spacing.x + 40,
                               rows * grid->cellSize.y + (rows - 1) * grid->spacing.y + 40};
    }
    if (buffDebuffZoomPanel) buffDebuffZoomPanel->SetActive(true);
}

// An enemy shows its intention and then its whole status list. Any other character shows at most
// three items, the chosen status between its neighbours: with A, B, C, D, pressing C gives B, C,
// D.
void BoardManager::ShowBuffDebuffZoomPanel(Character* character, CharacterBuffDebuff* buffDebuff) {
    if (!OpenStatusPanel(character)) return;
    if (const auto* enemy = dynamic_cast<const Enemy*>(character)) {
        AddIntentionZoomItem(enemy);
        for (const engine::Ref<CharacterBuffDebuff>& status : enemy->buffDebuffs)
            AddBuffDebuffZoomItem(status.get());
    } else {
        const std::vector<engine::Ref<CharacterBuffDebuff>>& list = character->buffDebuffs;
        // Yields null past the end, which AddBuffDebuffZoomItem skips; an empty list or a choice
        // at the end therefore needs no case of its own.
        const auto at = [&list](size_t i) { return i < list.size() ? list[i].get() : nullptr; };
        // Without a chosen status the panel opens as if the first one was pressed.
        const auto found = std::find_if(list.begin(), list.end(), [buffDebuff](const auto& s) {
            return buffDebuff != nullptr && s.get() == buffDebuff;
        });
        const size_t a = found == list.end() ? 0 : static_cast<size_t>(found - list.begin());
        // Index 0 means either the first status or none found. Nothing in the list precedes it, so
        // toughness, or else power, takes the left place if its X isn't 0.
        if (a == 0) {
            if (character->toughness && character->toughness->X != 0)
                AddBuffDebuffZoomItem(character->toughness.get());
            else if (character->power && character->power->X != 0)
                AddBuffDebuffZoomItem(character->power.get());
            AddBuffDebuffZoomItem(at(0));
            AddBuffDebuffZoomItem(at(1));
        } else {
            AddBuffDebuffZoomItem(at(a - 1));
            AddBuffDebuffZoomItem(at(a));
            AddBuffDebuffZoomItem(at(a + 1));
        }
    }
    ShowZoomPanel();
}

// Power was the one chosen, so it is added even at X = 0. Its neighbour is toughness when that has
// a value, otherwise the first status.
void BoardManager::OnPlayerPowerShowBuffDebuffZoomPanel(Character* character, CharacterBuffDebuff*) {
    if (!OpenStatusPanel(character)) return;
    AddBuffDebuffZoomItem(character->power.get());
    if (character->toughness && character->toughness->X != 0)
        AddBuffDebuffZoomItem(character->toughness.get());
    else if (!character->buffDebuffs.empty())
        AddBuffDebuffZoomItem(character->buffDebuffs.front().get());
    ShowZoomPanel();
}

// Toughness keeps the middle place between power and the first status, and is added even at X = 0;
// power appears only with a value.
void BoardManager::OnPlayerToughnessShowBuffDebuffZoomPanel(Character* character, CharacterBuffDebuff*) {
    if (!OpenStatusPanel(character)) return;
    if (character->power && character->power->X != 0) AddBuffDebuffZoomItem(character->power.get());
    AddBuffDebuffZoomItem(character->toughness.get());
    if (!character->buffDebuffs.empty()) AddBuffDebuffZoomItem(character->buffDebuffs.front().get());
    ShowZoomPanel();
}

// Writes into the template's own labels and then copies the whole template. Callers must set the
// template's image and glyph first, since the copy takes them as they stand at that moment.
void BoardManager::AddZoomItem(const std::string& title, engine::Color titleColor,
                               const std::string& description) {
    engine::GameObject* item = buffDebuffZoomItemPrefab.get();
    if (item == nullptr) return;
    if (engine::Text* label = buffDebuffZoomTitle.get()) {
        label->text = title;
        label->color = titleColor;
    }
    if (engine::Text* body = buffDebuffZoomDescription.get()) body->text = description;
    // Whether the icon is active decides the layout. An icon centred at 60 and 80 wide ends at
    // 100, so the texts start at 124; with the icon hidden they start at 24.
    float left = kTextMargin;
    if (const engine::Image* image = buffDebuffZoomImage.get(); image && image->gameObject().activeSelf())
        if (const auto* box = image->gameObject().GetComponent<engine::RectTransform>())
            left = box->anchoredPosition().x + box->sizeDelta.x / 2 + kTextMargin;
    StartTextAt(buffDebuffZoomTitle.get(), left);
    StartTextAt(buffDebuffZoomDescription.get(), left);
    // The copy goes under the template's parent, beside the other items. It starts out hidden like
    // the template and has to be switched on.
    engine::GameObject* copy = engine::Instantiate(*item, item->parent());
    copy->SetActive(true);
    // The list is what ShowZoomPanel counts and ResetBuffDebuffZoomPanel destroys; a copy left out
    // of it would stay in the panel for good.
    buffDebuffZoomItems.emplace_back(copy);
}

void BoardManager::AddBuffDebuffZoomItem(const CharacterBuffDebuff* buffDebuff) {
    // Callers rely on this to pass a missing neighbour, power or toughness without testing it.
    if (buffDebuff == nullptr || !buffDebuff->image) return;
    const engine::Image& icon = *buffDebuff->image;
    if (engine::Image* image = buffDebuffZoomImage.get()) {
        image->sprite = icon.sprite;
        // Icons drawn by code are a colour with a glyph over it rather than a picture.
        image->color = icon.color;
        // The keyword panel hides the shared icon, so it has to be shown again here.
        image->gameObject().SetActive(true);
    }
    if (engine::Text* glyph = buffDebuffZoomGlyph.get()) {
        const engine::GameObject* glyphObject = icon.gameObject().Find("Glyph");
        const engine::Text* source = glyphObject ? glyphObject->GetComponent<engine::Text>() : nullptr;
        // Emptied when the icon is a picture or has no glyph, as the template still holds the
        // glyph of the item before.
        glyph->text = source && !icon.sprite ? source->text : "";
    }
    const LanguageManager* language = Language();
    const engine::Color color = !language                ? engine::Color::White()
                                : buffDebuff->IsDebuff() ? language->debuffColor
                                                         : language->buffColor;
    const std::string title = Format(buffDebuff->name, {std::to_string(buffDebuff->X)});
    // The numbers go in first and the keyword markup is applied to the finished sentence.
    const std::string description =
        WithKeywords(Format(buffDebuff->description, DescriptionArguments(*buffDebuff)));
    AddZoomItem(title, color, description);
}

// An enemy without a next attack adds no item, and its panel starts with its statuses.
void BoardManager::AddIntentionZoomItem(const Enemy* enemy) {
    if (enemy == nullptr || !enemy->nextAttack) return;
    if (engine::Image* image = buffDebuffZoomImage.get()) {
        if (const engine::Image* icon = enemy->intentionImage.get()) {
            image->sprite = icon->sprite;
            image->color = icon->color;
        }
        image->gameObject().SetActive(true);
    }
    if (engine::Text* glyph = buffDebuffZoomGlyph.get()) glyph->text = "";
    // The enum member's name is the key into both language tables. Without a title entry the name
    // itself is the title; without a description entry the body stays empty.
    const std::string kind(EnemyAttack::intentionTypeNames.MemberName(enemy->nextAttack->intentionType));
    const LanguageManager* language = Language();
    std::string title = kind;
    std::string description;
    if (language) {
        if (const auto it = language->intentionTitles.find(kind); it != language->intentionTitles.end())
            title = it->second;
        // The description is filled with the text currently on the enemy's intention label, so the
        // panel and the label agree.
        if (const auto it = language->intentionDescriptions.find(kind);
            it != language->intentionDescriptions.end())
            description = Format(it->second, {enemy->intentionText ? enemy->intentionText->text : ""});
    }
    AddZoomItem(title, engine::Color::White(), description);
}

// The panel opens even if the card has no keyword to show. IsZoomPanelShown is then true, which
// keeps UpdateZoomPanel from rebuilding it on each frame of the hold.
void BoardManager::ShowKeywordZoomPanel() {
    const CardObject* card = selectedCard.get();
    if (card == nullptr) return;
    if (keywordContainer) keywordContainer->SetActive(false);
    ResetBuffDebuffZoomPanel();
    if (engine::GameObject* panel = buffDebuffZoomPanel.get()) {
        // The offset of 500 is in canvas units and is scaled to world units: a card at x = 960
        // under a scale of 0.5 puts the panel at 710. The height follows the card from
        // UpdateZoomPanel's next run.
        const float scale = canvas ? canvas->transform.localScale.x : 1.0f;
        const engine::Vec3 at = panel->transform.position();
        panel->transform.SetPosition({card->transform().position().x - 500 * scale, at.y, 0});
    }
    // Copies made from here on carry no icon, and AddZoomItem gives their texts the icon's room.
    if (engine::Image* image = buffDebuffZoomImage.get()) image->gameObject().SetActive(false);
    if (const LanguageManager* language = Language()) {
        for (const std::string& keyword : LanguageManager::GetKeywords(card->copyOfCard->description)) {
            // A keyword needs both a title and a description to be listed; a missing colour only
            // falls back to white.
            const auto title = language->keywordTitles.find(keyword);
            const auto description = language->keywordDescriptions.find(keyword);
            if (title == language->keywordTitles.end() || description == language->keywordDescriptions.end())
                continue;
            const auto color = language->keywordColors.find(keyword);
            // A card's keyword has no status with an amount behind it, so the letters X and 2X
            // stand where numbers would.
            AddZoomItem(Format(title->second, {"X"}),
                        color == language->keywordColors.end() ? engine::Color::White() : color->second,
                        WithKeywords(Format(description->second, {"X", "2X"})));
        }
    }
    // One column beside the card, however many keywords it has.
    if (engine::GridLayout* grid = buffDebuffZoomGroup.get()) {
        // The vertical axis is also the mark by which UpdateZoomPanel knows a keyword panel from a
        // status panel; changing it here would stop the panel from following the card and closing
        // with it.
        grid->startAxis = Axis::VERTICAL;
        grid->constraint = engine::GridLayout::Constraint::FIXED_COLUMN_COUNT;
        grid->constraintCount = 1;
    }
    ShowZoomPanel();
    previousHoveredCharacter = nullptr;
}

// Alpha goes to 0 so that the next opening fades in again. The glow is put out before the handle
// is dropped, because afterwards UpdateZoomPanelGlow could no longer reach that character. The
// items stay until the next reset.
void BoardManager::HideBuffDebuffZoomPanel() {
    if (buffDebuffCanvasGroup) buffDebuffCanvasGroup->alpha = 0;
    if (buffDebuffZoomPanel) buffDebuffZoomPanel->SetActive(false);
    if (Character* previous = previousHoveredCharacter.get()) previous->isGlowing = false;
    previousHoveredCharacter = nullptr;
}

// UpdateTarget runs first because hoveredCharacter is read right after it. With nobody hovered no
// panel opens, and the null handle leaves no one to glow.
void BoardManager::OnBoardPressed() {
    UpdateTarget(false);
    ShowBuffDebuffZoomPanel(hoveredCharacter.get(), nullptr);
    previousHoveredCharacter = hoveredCharacter;
    if (TutorialState() == 5) tutorialTapStartTime = engine::Time::timeExact;
}

void BoardManager::OnPlayerBuffDebuffZoomPressed() {
    if (Character* player = PlayerManager::instance.get()) ShowBuffDebuffZoomPanel(player, nullptr);
    // Unlike a press on the board, this leaves no character for UpdateZoomPanelGlow to light.
    previousHoveredCharacter = nullptr;
    if (TutorialState() == 4) tutorialTapStartTime = engine::Time::timeExact;
}

// Opens the keyword panel when a card is held, fades in whichever panel is open, and moves or
// closes the keyword panel with the card.
void BoardManager::UpdateZoomPanel() {
    const CardObject* card = selectedCard.get();
    // The card must be selected and the pointer still low on the screen; dragging the card above
    // the hand line ends the hold and closes the keywords.
    const bool holding = card && card->currentState == CardObject::State::SELECTED && PointerInHandArea();
    if (!IsZoomPanelShown()) {
        if (holding) ShowKeywordZoomPanel();
        return;
    }
    // Each frame covers a share of what is left: at 0.05 s a frame the share is 0.2, so alpha goes
    // 0, 0.2, 0.36. The cap at 1 keeps a long frame from overshooting.
    if (engine::CanvasGroup* group = buffDebuffCanvasGroup.get())
        group->alpha = engine::mathf::Lerp(group->alpha, 1.0f, std::min(1.0f, 4 * engine::Time::deltaTime));
    // Status panels are done at this point: they stay where they opened, and the release of the
    // button closes them in UpdateZoomPanelGlow.
    if (!buffDebuffZoomGroup || buffDebuffZoomGroup->startAxis != Axis::VERTICAL) return;
    if (!holding) {
        HideBuffDebuffZoomPanel();
        return;
    }
    const float scale = canvas ? canvas->transform.localScale.x : 1.0f;
    const engine::Vec3 at = card->transform().position();
    buffDebuffZoomPanel->transform.SetPosition({at.x - 500 * scale, at.y, 0});
}

void BoardManager::UpdateZoomPanelGlow() {
    // Hiding also clears previousHoveredCharacter, so on the frame of the release the method ends
    // at the null test below.
    if (IsZoomPanelShown() && engine::Input::GetMouseButtonUp(0)) HideBuffDebuffZoomPanel();
    Character* previous = previousHoveredCharacter.get();
    if (previous == nullptr) return;
    if (IsZoomPanelShown())
        previous->isGlowing = true;
    else if (previous->isGlowing)
        previous->isGlowing = false;
}

void BoardManager::ShowTutorialText(const std::string& str) {
    // The name identifies the routine: a hint still fading in is stopped first, so two routines
    // never drive the same alpha.
    StopRoutine("TutorialText");
    StartRoutine(TutorialTextRoutine(str), "TutorialText");
}

// The text is taken by value because the routine goes on after its caller has returned, when a
// reference could dangle.
engine::Routine BoardManager::TutorialTextRoutine(std::string str) {
    engine::CanvasGroup* group = tutorialTextCanvasGroup.get();
    if (group == nullptr) co_return;
    // Made transparent before it is activated, so the earlier hint doesn't flash up while the new
    // text is laid out.
    group->alpha = 0;
    group->gameObject().SetActive(true);
    co_await engine::NextFrame();
    // The board's objects can be destroyed during a wait, so the handle is tested after each one
    // before the raw pointer is used again.
    if (!tutorialTextCanvasGroup) co_return;
    // An empty string keeps the text already in the label and only replays the fade.
    if (!str.empty())
        if (engine::Text* text = tutorialText.get()) {
            text->text = str;
            text->RefreshLayout();
        }
    co_await engine::NextFrame();
    if (!tutorialTextCanvasGroup) co_return;
    // The background grows with the hint's lines.
    if (engine::Text* text = tutorialText.get())
        if (auto* box = group->gameObject().GetComponent<engine::RectTransform>())
            box->sizeDelta.y = text->preferredHeight() + 48;
    // Alpha grows by the frame time, so the fade takes about one second. The inner test leaves as
    // soon as 1 is reached, without waiting another frame.
    while (group->alpha < 1) {
        group->alpha = std::min(1.0f, group->alpha + engine::Time::deltaTime);
        if (group->alpha >= 1) break;
        co_await engine::NextFrame();
        if (!tutorialTextCanvasGroup) co_return;
    }
}

void BoardManager::HideTutorialText() {
    // Stopped before the group is hidden; a routine still running would raise the alpha again.
    StopRoutine("TutorialText");
    if (engine::CanvasGroup* group = tutorialTextCanvasGroup.get()) {
        group->alpha = 0;
        group->gameObject().SetActive(false);
    }
}

void BoardManager::ShineAllCardsInHand() {
    for (const engine::Ref<CardObject>& card : hand)
        if (card) card->StartShineEffect();
}

// Matches the card's exact name, so each copy of it in the hand shines.
void BoardManager::ShineSlug() {
    for (const engine::Ref<CardObject>& card : hand)
        if (card && card->card && card->card->name == "Slug") card->StartShineEffect();
}

}  // namespace mb
