/*
 * Shows up to three relics, hands the pressed one to the player and fades the panel in and out.
 * Open reads the relics array, so it must be filled beforehand; it sets up the buttons, names and
 * icons, returns the offers to the pool and starts the fade. OnPressed gives the relic and then
 * calls Close, which can also be called alone to leave without one. The isOpen flag gates presses
 * and hovers, while the object itself stays active until the fade-out is over.
 */
#include "run/PickRelicManager.hpp"

#include <algorithm>
#include <cctype>

#include "combat/PlayerManager.hpp"
#include "core/LanguageManager.hpp"
#include "core/Sound.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/Time.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "relics/Relic.hpp"
#include "run/RewardPopups.hpp"

namespace mb {
namespace {
constexpr int kRewardSound = 6;

std::string Upper(std::string text) {
    // Works byte by byte. The parameter is unsigned char because std::toupper is undefined for
    // negative values, which a plain char can hold for non-ASCII text.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

bool ValidOffer(int id) {
    // The 3 matches the size of the offer arrays. Callers test this before casting to size_t,
    // where a negative id would become a huge index.
    return id >= 0 && id < 3;
}
}  // namespace

const engine::MethodTable& PickRelicManager::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(Component::Methods())
                                                 .Add("Open", &PickRelicManager::Open)
                                                 .Add("Close", &PickRelicManager::Close)
                                                 .Add("OnPressed", &PickRelicManager::OnPressed)
                                                 .Add("OnHover", &PickRelicManager::OnHover)
                                                 .Add("FadeIn", &PickRelicManager::FadeIn)
                                                 .Add("FadeOut", &PickRelicManager::FadeOut);
    return table;
}

void PickRelicManager::Awake() {
    instance = this;
}

void PickRelicManager::Start() {
    gameObject().SetActive(false);
}

void PickRelicManager::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void PickRelicManager::Update() {
    engine::GameObject* zoom = zoomedRelicPanel.get();
    // The zoom lasts until the mouse button is released, and also goes away once the choice is
    // closed, since this still runs during the fade-out.
    if (zoom && zoom->activeSelf() && (!isOpen || engine::Input::GetMouseButtonUp(0))) zoom->SetActive(false);
}

// An empty offer (a run pool without boss relics) is shown blank and cannot be taken; with no
// offer at all there is nothing to choose and the choice stays closed.
void PickRelicManager::Open() {
    if (isOpen) return;
    if (std::all_of(relics.begin(), relics.end(), [](RelicType t) { return t == RelicType::NONE; })) return;
    isOpen = true;
    for (size_t i = 0; i < relics.size(); ++i) {
        const bool offered = relics[i] != RelicType::NONE;
        if (engine::Button* button = relicButtons[i].get()) button->interactable = offered;
        if (engine::Image* icon = relicIcons[i].get()) icon->gameObject().SetActive(offered);
        if (!offered) {
            if (engine::Text* name = relicNames[i].get()) name->text.clear();
            // NONE must not reach the template lookup below.
            continue;
        }
        const Relic& relic = Relic::GetTemplate(relics[i]);
        if (engine::Text* name = relicNames[i].get()) name->text = Upper(relic.name);
        if (engine::Image* icon = relicIcons[i].get()) ShowRelicIcon(relic, *icon);
    }
    // Back to the pool, so the two not taken stay available; the gain takes the chosen one out.
    for (const RelicType type : relics)
        if (type != RelicType::NONE) Relic::RelicReturned(type);
    // Activated before the fade starts, because the previous FadeOut, or Start, left the object
    // inactive.
    gameObject().SetActive(true);
    StartRoutine("FadeIn");
}

void PickRelicManager::OnPressed(int id) {
    if (!isOpen || !ValidOffer(id) || relics[static_cast<size_t>(id)] == RelicType::NONE) return;
    Sound::Current().PlayOption(kRewardSound);
    if (PlayerManager* player = PlayerManager::instance.get())
        player->GainRelic(relics[static_cast<size_t>(id)], -1);
    // Clears isOpen at once, so a second press during the fade-out gives no second relic.
    Close();
}

void PickRelicManager::Close() {
    if (!isOpen) return;
    isOpen = false;
    StartRoutine("FadeOut");
}

void PickRelicManager::OnHover(int id) {
    if (!isOpen || !ValidOffer(id) || relics[static_cast<size_t>(id)] == RelicType::NONE) return;
    const Relic& relic = Relic::GetTemplate(relics[static_cast<size_t>(id)]);
    if (engine::Image* image = zoomedRelicImage.get()) ShowRelicIcon(relic, *image);
    const LanguageManager* language = LanguageManager::instance.get();
    if (engine::Text* desc = zoomedRelicDesc.get())
        desc->text = language ? language->GetTextFromString(relic.description) : relic.description;
    if (engine::Text* name = zoomedRelicText.get()) name->text = relic.name;
    if (engine::GameObject* zoom = zoomedRelicPanel.get()) zoom->SetActive(true);
}

engine::Routine PickRelicManager::FadeIn() {
    // Both fades write the same alpha, so the opposite one is stopped first. The fade then
    // continues from the current alpha: at 5 per second a full one takes 0.2 seconds, and one
    // interrupted at 0.5 needs 0.1.
    StopRoutine("FadeOut");
    engine::CanvasGroup* group = canvasGroup.get();
    if (!group) co_return;
    while (group->alpha < 1) {
        group->alpha += FADE_SPEED * engine::Time::deltaTime;
        co_await engine::NextFrame();
    }
    // The last step can overshoot, for example from 0.95 to 1.03, so the end value is set exactly.
    group->alpha = 1;
}

engine::Routine PickRelicManager::FadeOut() {
    StopRoutine("FadeIn");
    engine::CanvasGroup* group = canvasGroup.get();
    if (!group) co_return;
    while (group->alpha > 0) {
        group->alpha -= FADE_SPEED * engine::Time::deltaTime;
        co_await engine::NextFrame();
    }
    group->alpha = 0;
    // Comes last, so the panel remains visible for the whole fade.
    gameObject().SetActive(false);
}

}  // namespace mb
