/*
 * Keeps the claimable rewards of a site and pays them out. The Add methods fill a slot, show its
 * panel and raise `count`; the press handlers claim a slot, hide its panel and lower `count`, and
 * the claim that brings it to zero closes the popup. Closing resets the relic slots and gives
 * unclaimed drawn relics back to the pool, so a claim must clear its relic slot before it closes
 * the popup.
 */
#include "run/LootManager.hpp"

#include "combat/PlayerManager.hpp"
#include "core/LanguageManager.hpp"
#include "core/Sound.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/Time.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "relics/Curse.hpp"
#include "relics/Relic.hpp"
#include "run/PickCardManager.hpp"
#include "run/RewardPopups.hpp"

namespace mb {
namespace {
bool Shown(const engine::Ref<engine::GameObject>& panel) {
    const engine::GameObject* object = panel.get();
    return object && object->activeSelf();
}

void Show(const engine::Ref<engine::GameObject>& panel, bool shown) {
    if (engine::GameObject* object = panel.get()) object->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->text = text;
}
}  // namespace

const engine::MethodTable& LootManager::Methods() const {
    // Starts from a copy of the PopupManager table, so the inherited entries are kept. Built once,
    // on the first call.
    static const engine::MethodTable table =
        engine::MethodTable(PopupManager::Methods())
            .Add("OnGoldLootPressed", &LootManager::OnGoldLootPressed)
            .Add("OnExtraGoldLootPressed", &LootManager::OnExtraGoldLootPressed)
            .Add("OnMuggedGoldLootPressed", &LootManager::OnMuggedGoldLootPressed)
            .Add("OnPickCardLootPressed", &LootManager::OnPickCardLootPressed)
            .Add("OnRelicLootPressed", &LootManager::OnRelicLootPressed)
            .Add("OnRelicLoot2Pressed", &LootManager::OnRelicLoot2Pressed)
            .Add("OnZoomRelicPressed", &LootManager::OnZoomRelicPressed)
            .Add("ChangeSceneWhenClosed", &LootManager::ChangeSceneWhenClosed)
            .Add("PlaySound", &LootManager::PlaySound);
    return table;
}

void LootManager::Awake() {
    instance = this;
}

void LootManager::OnDestroy() {
    // Clears the pointer only if it is still this popup, so one that has since woken and taken
    // `instance` is not lost.
    if (instance.get() == this) instance = nullptr;
}

void LootManager::Update() {
    // `count` is tested again here, so a slot added after an empty opening prevents the close.
    // Opened empty in frame 100, the popup closes in the first Update of frame 101 or later.
    if (isActivated && count == 0 && openedEmptyFrame >= 0 && engine::Time::frameCount > openedEmptyFrame)
        CloseWhenEmpty();
    PopupManager::Update();
    // The zoom lasts as long as the press that opened it.
    if (Shown(zoomedRelicPanel) && !engine::Input::GetMouseButton(0)) Show(zoomedRelicPanel, false);
}

void LootManager::CloseWhenEmpty() {
    openedEmptyFrame = -1;
    SetActive(false);
}

void LootManager::DeactivateCompleted() {
    PopupManager::DeactivateCompleted();
    Show(goldLootPanel, false);
    Show(extraGoldPanel, false);
    Show(muggerGoldPanel, false);
    Show(pickCardLootPanel, false);
}

void LootManager::SetActive(bool isActive) {
    // A repeated call changes nothing: a second close cannot return the relics twice, and a second
    // open does not restart the empty-popup wait.
    if (isActive == isActivated) return;
    PopupManager::SetActive(isActive);
    if (isActive) {
        // Nothing to claim (an exhausted relic pool): close through the ordinary close on the
        // next frame, after the caller's own calls, so the site can still end.
        openedEmptyFrame = count == 0 ? engine::Time::frameCount : -1;
        return;
    }
    count = 0;
    openedEmptyFrame = -1;
    // Only an unclaimed relic is still in its slot here, since ClaimRelic sets NONE. Fixed relics
    // are dropped without touching the pool.
    if (relic1 != RelicType::NONE && relic1Drawn) Relic::RelicReturned(relic1);
    if (relic2 != RelicType::NONE && relic2Drawn) Relic::RelicReturned(relic2);
    relic1 = relic2 = RelicType::NONE;
    relic1Drawn = relic2Drawn = false;
}

// Both changes are worked out from the original amount and truncated to whole gold, so neither
// builds on the other. With both held, 50 gold loses 12 and gains 16, which pays 54.
int LootManager::ApplyGoldModifiers(int amount) {
    int change = 0;
    if (Curse* stingy = PlayerManager::HeldCurse(CurseType::STINGY)) {
        stingy->Proc();
        change = -static_cast<int>(static_cast<float>(amount) * 0.25f);
    }
    if (Relic* piggyBank = PlayerManager::HeldRelic(RelicType::PIGGYBANK)) {
        piggyBank->Proc();
        change += static_cast<int>(static_cast<float>(amount) * 0.33f);
    }
    return amount + change;
}

void LootManager::AddGoldLoot(int amount) {
    // The check comes before ApplyGoldModifiers, so a call for an open slot neither replaces its
    // amount nor makes the curse or relic act again.
    if (Shown(goldLootPanel)) return;
    goldAmount = ApplyGoldModifiers(amount);
    SetText(goldAmountText, std::to_string(goldAmount));
    Show(goldLootPanel, true);
    ++count;
}

void LootManager::AddExtraGoldLoot(int amount, const std::string& extraString) {
    if (Shown(extraGoldPanel)) return;
    extraGoldAmount = ApplyGoldModifiers(amount);
    SetText(extraGoldAmountText, std::to_string(extraGoldAmount) + " (" + extraString + ")");
    Show(extraGoldPanel, true);
    ++count;
}

void LootManager::AddMuggerGoldLoot(int amount, const std::string& extraString) {
    if (Shown(muggerGoldPanel)) return;
    // Stolen gold is paid back as it stands, without ApplyGoldModifiers.
    muggerGoldAmount = amount;
    SetText(muggerGoldAmountText, std::to_string(amount) + " (" + extraString + ")");
    Show(muggerGoldPanel, true);
    ++count;
}

void LootManager::AddPickCardLoot() {
    if (Shown(pickCardLootPanel)) return;
    Show(pickCardLootPanel, true);
    ++count;
}

void LootManager::AddRelicLoot(engine::Ref<engine::GameObject>& panel, RelicType& relic, bool& drawn,
                               engine::Ref<engine::Image>& image, engine::Ref<engine::Text>& text,
                               RelicType type, bool isDrawn) {
    // The type and its drawn flag are stored together below, because closing or claiming needs
    // both to decide whether the relic goes back to the pool.
    if (type == RelicType::NONE || Shown(panel)) return;
    const Relic& relicTemplate = Relic::GetTemplate(type);
    relic = type;
    drawn = isDrawn;
    if (engine::Image* icon = image.get()) ShowRelicIcon(relicTemplate, *icon);
    SetText(text, relicTemplate.name);
    Show(panel, true);
    ++count;
}

void LootManager::AddRelic1Loot(RelicType type, bool isDrawn) {
    AddRelicLoot(relic1Panel, relic1, relic1Drawn, relicImage1, relicText1, type, isDrawn);
}

void LootManager::AddRelic2Loot(RelicType type, bool isDrawn) {
    AddRelicLoot(relic2Panel, relic2, relic2Drawn, relicImage2, relicText2, type, isDrawn);
}

// Presses during a fade are ignored, which also keeps a slot from being claimed twice.
bool LootManager::TakesClaims() const {
    // Without a canvas group nothing can be claimed.
    const engine::CanvasGroup* group = canvasGroup.get();
    return isActivated && group && group->alpha >= 1;
}

// Shared by the three gold slots. Without a PlayerManager the slot is still used up but pays
// nothing.
void LootManager::ClaimGold(engine::Ref<engine::GameObject>& panel, int amount) {
    if (!TakesClaims() || !Shown(panel)) return;
    Sound::Current().Play(Sound::COIN);
    --count;
    if (PlayerManager* player = PlayerManager::instance.get()) player->GetGoldReward(amount);
    Show(panel, false);
    if (count <= 0) SetActive(false);
}

void LootManager::OnGoldLootPressed() {
    ClaimGold(goldLootPanel, goldAmount);
}

void LootManager::OnExtraGoldLootPressed() {
    ClaimGold(extraGoldPanel, extraGoldAmount);
}

void LootManager::OnMuggedGoldLootPressed() {
    ClaimGold(muggerGoldPanel, muggerGoldAmount);
}

void LootManager::OnPickCardLootPressed() {
    if (!TakesClaims() || !Shown(pickCardLootPanel)) return;
    --count;
    Show(pickCardLootPanel, false);
    // The card choice is opened before this popup closes itself, and also when other slots are
    // still open.
    if (PickCardManager* pick = PickCardManager::instance.get()) pick->SetActive(true);
    if (count <= 0) SetActive(false);
}

void LootManager::ClaimRelic(engine::Ref<engine::GameObject>& panel, RelicType& relic, bool drawn) {
    if (!TakesClaims() || !Shown(panel) || relic == RelicType::NONE) return;
    Show(panel, false);
    --count;
    const RelicType type = relic;
    // A drawn relic goes back to the pool first, so that the gain takes it out exactly once.
    if (drawn) Relic::RelicReturned(type);
    // Cleared before SetActive(false), which would otherwise hand a claimed drawn relic back to
    // the pool again. `type` keeps the value for GainRelic, as `relic` is a reference to the slot.
    relic = RelicType::NONE;
    if (PlayerManager* player = PlayerManager::instance.get()) player->GainRelic(type, -1);
    if (count <= 0) SetActive(false);
}

void LootManager::OnRelicLootPressed() {
    ClaimRelic(relic1Panel, relic1, relic1Drawn);
}

void LootManager::OnRelicLoot2Pressed() {
    ClaimRelic(relic2Panel, relic2, relic2Drawn);
}

void LootManager::OnZoomRelicPressed(int index) {
    // Index 0 is the first relic slot and 1 the second; an empty or already claimed slot holds
    // NONE and opens no zoom.
    if (index != 0 && index != 1) return;
    const RelicType type = index == 0 ? relic1 : relic2;
    if (type == RelicType::NONE) return;
    const Relic& relicTemplate = Relic::GetTemplate(type);
    if (engine::Image* icon = zoomedRelicImage.get()) ShowRelicIcon(relicTemplate, *icon);
    SetText(zoomedRelicNameText, relicTemplate.name);
    // Without a LanguageManager the template's description is shown as it is.
    const LanguageManager* language = LanguageManager::instance.get();
    SetText(zoomedRelicDescriptionText,
            language ? language->GetTextFromString(relicTemplate.description) : relicTemplate.description);
    Show(zoomedRelicPanel, true);
}

void LootManager::PlaySound(int option) {
    Sound::Current().PlayOption(option);
}

}  // namespace mb
