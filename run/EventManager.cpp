/*
 * Runs the event screen from the draw of an event to the outcome of a pressed choice. StartEvent
 * picks a definition, fills the texts and buttons and greys what the player cannot pay;
 * EventAction then looks up the outcome routine by the event's name and starts it. The outcomes
 * are built from the small steps below, which change the text, fill the loot popups, cost health
 * or gold, or leave for a fight or the map. `phase` carries the progress of an event from one
 * press to the next. Definitions are shared statics that InitializeDictionary must load before the
 * first draw, while the events still available live in the run record.
 */
#include "run/EventManager.hpp"

#include <stdexcept>

#include "cards/Card.hpp"
#include "cards/Deck.hpp"
#include "combat/PlayerManager.hpp"
#include "core/MasterManager.hpp"
#include "core/RandomManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "core/Sound.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Text.hpp"
#include "relics/Curse.hpp"
#include "relics/Relic.hpp"
#include "run/LootManager.hpp"
#include "run/PickCardManager.hpp"

namespace mb {
namespace {
constexpr engine::Color kLabel = engine::Color::Hex(0xece6d9);

// Throws instead of returning null, so the steps built on it need no check of their own. Code that
// can run without a player reads the instance directly.
PlayerManager& Player() {
    PlayerManager* player = PlayerManager::instance.get();
    if (!player) throw std::logic_error("EventManager: the player is missing");
    return *player;
}

LootManager& Loot() {
    LootManager* loot = LootManager::instance.get();
    if (!loot) throw std::logic_error("EventManager: the event screen's loot popup is missing");
    return *loot;
}

// A run record without event data gets an empty one here, so callers can hold the reference and
// write through it.
EventSaveData& SavedEvents() {
    GameData& run = SaveLoadManager::Get().gameData;
    if (!run.eventSaveData) run.eventSaveData.emplace();
    return *run.eventSaveData;
}

// Used as the wait condition in LoseHealth; a missing player or panel counts as no offer, so the
// wait cannot hang on it.
bool RevivalOfferShown() {
    const PlayerManager* player = PlayerManager::instance.get();
    const engine::CanvasGroup* panel = player ? player->resurrectionPanel.get() : nullptr;
    return panel && panel->gameObject().activeSelf();
}
}  // namespace

const engine::MethodTable& EventManager::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(Component::Methods())
                                                 .Add("EventAction", &EventManager::EventAction)
                                                 .Add(CHECK_UNFORTUNATE, &EventManager::CheckUnfortunate)
                                                 .Add("PlaySound", &EventManager::PlaySound);
    return table;
}

void EventManager::Awake() {
    // Delayed by a second and called by name, which is why the method is in the table above.
    Invoke(CHECK_UNFORTUNATE, 1.0f);
    instance = this;
}

void EventManager::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void EventManager::InitializeDictionary() {
    eventDictionary.clear();
    eventOrder.clear();
    for (const std::shared_ptr<EventData>& data : EventData::LoadAll()) {
        // Of two files with the same name the first loaded wins, and eventOrder takes the name
        // only then, so both hold the same set of keys.
        if (eventDictionary.emplace(data->name, data).second) eventOrder.push_back(data->name);
    }
}

std::vector<std::string> EventManager::InitializeAvailableEventLists() {
    // The new run record keeps the returned list as its own, and the draws work on that.
    return eventOrder;
}

void EventManager::Initialize() {
    // The draws work on the run record's own list, so there is nothing to point at; the flag only
    // records that start-up has been through here.
    if (isInitialized) return;
    isInitialized = true;
}

std::vector<std::string>& EventManager::AvailableEvents() {
    EventSaveData& saved = SavedEvents();
    if (!saved.availableEvents) saved.availableEvents.emplace();
    return *saved.availableEvents;
}

// An unknown name throws std::out_of_range, here and in the two lookups below.
bool EventManager::IsAct1(const std::string& name) {
    return eventDictionary.at(name)->isAct1;
}

bool EventManager::IsAct2(const std::string& name) {
    return eventDictionary.at(name)->isAct2;
}

bool EventManager::IsAct3(const std::string& name) {
    return eventDictionary.at(name)->isAct3;
}

// Draws evenly among the available events that fit the act and removes the drawn one from the run
// record, so it is not drawn again from that list.
std::string EventManager::GetRandomEvent(int actType) {
    std::vector<std::string>& available = AvailableEvents();
    std::vector<size_t> fits;
    for (size_t i = 0; i < available.size(); ++i) {
        const auto found = eventDictionary.find(available[i]);
        // A name in the record that has no definition is passed over, not removed.
        if (found == eventDictionary.end()) continue;
        const EventData& data = *found->second;
        if ((actType == 0 && data.isAct1) || (actType == 1 && data.isAct2) || (actType == 2 && data.isAct3))
            fits.push_back(i);
    }
    if (fits.empty())
        throw std::logic_error("EventManager: no event left for act " + std::to_string(actType));
    // `fits` holds positions in the available list, not names. With A, B, C available and only A
    // and C fitting, `fits` is {0, 2}; a draw of 1 picks position 2, which is C.
    const size_t picked = fits[static_cast<size_t>(Draw(0, static_cast<int>(fits.size())))];
    // Copied before the erase, which would leave a reference pointing at another entry or past the
    // end.
    std::string name = available[picked];
    available.erase(available.begin() + static_cast<std::ptrdiff_t>(picked));
    return name;
}

// With `overriden` set nothing is drawn and the caller must have set currentEventData beforehand;
// otherwise this throws.
void EventManager::StartEvent(bool overriden) {
    if (!overriden) {
        EventSaveData& saved = SavedEvents();
        const int act = Act();
        std::string candidate;
        bool* flag = nullptr;
        if (saved.canMeetGondarf && act == 2) {
            candidate = "GondarfTheWhite";
            flag = &saved.canMeetGondarf;
        } else if (saved.canMeetKnight && act == 1) {
            candidate = "KarmaIsAWitch";
            flag = &saved.canMeetKnight;
        }
        std::string name;
        // A waiting follow-up event has a one in four chance. The draw is made only when one is
        // waiting, so otherwise the Event stream moves just for the normal pick. The flag is
        // cleared only when the event is shown; a miss leaves it for a later event of the same
        // act.
        if (flag && Draw(0, 4) == 0) {
            name = candidate;
            *flag = false;
        } else {
            name = GetRandomEvent(act);
        }
        currentEventData = eventDictionary.at(name);
    }
    if (!currentEventData) throw std::logic_error("EventManager: no event to show");
    // Outcomes count their steps from 0, so a new event must not inherit the last one's phase.
    phase = 0;
    if (titleText) titleText->text = currentEventData->titleString;
    if (eventText) eventText->text = currentEventData->eventString;
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Buttons beyond the event's own choices are hidden: with two texts, button 2 is switched
        // off.
        const bool shown = i < currentEventData->buttonString.size();
        if (engine::Button* button = buttons[i].get()) button->gameObject().SetActive(shown);
        if (shown && buttonTexts[i]) buttonTexts[i]->text = currentEventData->buttonString[i];
    }
    DecideGreyedChoices();
}

// Safe to repeat, since each rule sets its button either way and so also lifts an earlier greying.
// Events not named here keep their buttons as they are.
void EventManager::DecideGreyedChoices() {
    if (!currentEventData || !PlayerManager::instance) return;
    const std::string& name = currentEventData->name;
    const int gold = Player().goldAmount;
    if (name == "Ambush") SetGreyed(1, gold < 100);
    if (name == "BlindMan") {
        // With 40 gold the second choice is greyed and the third stays open; with none, both are
        // greyed.
        SetGreyed(1, gold < 50);
        SetGreyed(2, gold <= 0);
    }
    if (name == "PaiMei") SetGreyed(1, gold < 30);
    // The comparison includes equality, so the price may not take the last health: at a cost of 4,
    // a player with 4 health is refused and one with 5 is not.
    if (name == "Kadala") SetGreyed(1, KadalaCost() >= Player().GetCurrentHealth());
}

// The button and its label may each be missing, but an index outside 0 to 2 throws.
void EventManager::SetGreyed(int button, bool greyed) {
    const auto i = static_cast<size_t>(button);
    if (engine::Button* b = buttons.at(i).get()) b->interactable = !greyed;
    if (engine::Text* label = buttonTexts.at(i).get())
        label->color = greyed ? engine::Color{GREYED, GREYED, GREYED, 1} : kLabel;
}

// A missing button counts as neither greyed nor shown.
bool EventManager::IsGreyed(int button) const {
    const engine::Button* b = buttons.at(static_cast<size_t>(button)).get();
    return b && !b->interactable;
}

bool EventManager::IsShown(int button) const {
    const engine::Button* b = buttons.at(static_cast<size_t>(button)).get();
    return b && b->gameObject().activeSelf();
}

void EventManager::EventAction(int action) {
    if (!currentEventData || action < 0 || action > 2) return;
    // A press while an outcome still waits (for the revival offer) would play a second one.
    if (outcome_.Running()) return;
    // An event without an entry in the table ignores the press.
    const auto found = Outcomes().find(currentEventData->name);
    if (found == Outcomes().end()) return;
    // The table holds member function pointers; this calls the found one on this object and keeps
    // the handle, which the check above uses to block a second press.
    outcome_ = StartRoutine((this->*found->second)(action), OUTCOME_ROUTINE);
}

// Takes ten gold for each point of the curse's X, so X of 3 costs 30. Without the curse nothing
// happens.
void EventManager::CheckUnfortunate() {
    PlayerManager* player = PlayerManager::instance.get();
    Curse* curse = PlayerManager::HeldCurse(CurseType::UNFORTUNATE);
    if (!player || !curse) return;
    curse->Proc();
    player->LoseGold(10 * curse->X);
    // The choices were greyed against the gold held before this loss.
    DecideGreyedChoices();
}

int EventManager::GetCardRarity() {
    // The upper bound is excluded, so 0, 1 and 2 are equally likely, unlike the weighted slots of
    // a fight's card choice.
    return Draw(0, 3);
}

std::shared_ptr<Card> EventManager::GetRandomCard() {
    const int rarity = GetCardRarity();
    if (rarity == 0) return Deck::GetRandomCommon(true, true, false);
    if (rarity == 1) return Deck::GetRandomRare(true, true, false);
    // What remains is 2, the epic case.
    return Deck::GetRandomEpic(true, true, false);
}

int EventManager::GetRelicRarity() {
    return Draw(0, 3);
}

RelicType EventManager::GetRandomRelic() {
    return Relic::GetRandomRelic(static_cast<Relic::DropType>(GetRelicRarity()), false);
}

void EventManager::PlaySound(int option) {
    Sound::Current().PlayOption(option);
}

// The screen's own draws go through here and use the Event stream, apart from the Loot stream that
// pays for fights.
int EventManager::Draw(int min, int max) {
    RandomManager* random = RandomManager::instance.get();
    if (!random) throw std::logic_error("EventManager: the random streams are missing");
    return random->Range(min, max, RandomManager::RandomType::Event);
}

int EventManager::PlayerClassIndex() {
    return SaveLoadManager::Get().gameData.playerClass;
}

// Counted from 0, so it can index the per-act tables below directly.
int EventManager::Act() {
    return SaveLoadManager::Get().gameData.currentAct;
}

// The result index must exist in the definition's resultString; one past its size throws, here and
// in the three steps below.
void EventManager::ShowText(int result) {
    if (eventText) eventText->text = currentEventData->resultString.at(static_cast<size_t>(result));
}

// Keeps the story already shown and adds the result as a new paragraph.
void EventManager::AppendText(int result) {
    if (eventText) eventText->text += "\n\n" + currentEventData->resultString.at(static_cast<size_t>(result));
}

void EventManager::ShowLabel(int result) {
    if (buttonTexts[0]) buttonTexts[0]->text = currentEventData->resultString.at(static_cast<size_t>(result));
}

void EventManager::ShowButton1Label(int result) {
    if (buttonTexts[1]) buttonTexts[1]->text = currentEventData->resultString.at(static_cast<size_t>(result));
}

void EventManager::HideB1() {
    if (engine::Button* b = buttons[1].get()) b->gameObject().SetActive(false);
}

void EventManager::HideB1B2() {
    HideB1();
    if (engine::Button* b = buttons[2].get()) b->gameObject().SetActive(false);
}

// Only button 0 stays, so the next press arrives as action 0 and the outcome tells the steps apart
// by `phase`.
void EventManager::NextStep(int text, int label, int nextPhase) {
    ShowText(text);
    HideB1B2();
    ShowLabel(label);
    phase = nextPhase;
}

void EventManager::GoldLoot(int min, int max) {
    const int amount = Draw(min, max);
    Loot().AddGoldLoot(amount);
}

void EventManager::RelicLoot(RelicType type, bool isDrawn) {
    Loot().AddRelic1Loot(type, isDrawn);
}

// Fills the card choice with three cards, or two with BIONICARM, and adds its entry to the loot
// popup. The popup stays closed until LootAndLeave or LootAndStay opens it, so those come last.
void EventManager::CardChoice() {
    PickCardManager* pick = PickCardManager::instance.get();
    if (!pick) throw std::logic_error("EventManager: the event screen's card choice is missing");
    pick->ResetCards();
    pick->AddCard(GetRandomCard());
    pick->AddCard(GetRandomCard());
    if (!PlayerManager::HeldRelic(RelicType::BIONICARM)) pick->AddCard(GetRandomCard());
    Loot().AddPickCardLoot();
}

// Opens the filled popup and has it change the scene once closed; LootAndStay opens it without
// that, for events that go on afterwards.
void EventManager::LootAndLeave() {
    Loot().SetActive(true);
    Loot().ChangeSceneWhenClosed();
}

void EventManager::LootAndStay() {
    Loot().SetActive(true);
}

void EventManager::Map() {
    MasterManager::instance->StartMap();
}

void EventManager::Fight(const std::string& lineup) {
    MasterManager::instance->StartEncounter(lineup, false);
}

// The upper bounds are excluded: in act 0 the draw gives 5 to 12, so the line-ups are "Act1_5" to
// "Act1_12". The act must be 0 to 2, as the tables have three entries.
void EventManager::ActNormalFight() {
    static constexpr int from[3] = {5, 5, 4};
    static constexpr int to[3] = {13, 12, 11};
    const int act = Act();
    const int index = Draw(from[act], to[act]);
    Fight("Act" + std::to_string(act + 1) + "_" + std::to_string(index));
}

// Each range starts where the normal one stops, so the two never share a line-up: act 0 uses 13 to
// 15 here.
void EventManager::ActEliteFight() {
    static constexpr int from[3] = {13, 12, 11};
    static constexpr int to[3] = {16, 15, 14};
    const int act = Act();
    const int index = Draw(from[act], to[act]);
    Fight("Act" + std::to_string(act + 1) + "_" + std::to_string(index));
}

// The health is lost as soon as this is called; the returned awaiter only covers the wait. An
// outcome has to co_await it before checking PlayerDown, or it would look while the revival offer
// is still open.
engine::detail::WaitAwaiter EventManager::LoseHealth(int amount) {
    Player().LoseHealth(amount, nullptr, false, false);
    return engine::While(RevivalOfferShown);
}

// A missing player counts as down, so an outcome stops rather than going on without one.
bool EventManager::PlayerDown() {
    const PlayerManager* player = PlayerManager::instance.get();
    return !player || player->GetCurrentHealth() <= 0;
}

void EventManager::LoseGold(int amount) {
    Player().LoseGold(amount);
}

void EventManager::HealBase(float fraction) {
    PlayerManager& player = Player();
    // The fraction is of the base maximum, not of the health missing, and is cut to a whole
    // number: half of 75 heals 37.
    player.Heal(static_cast<int>(static_cast<float>(player.baseMaxHealth) * fraction));
}

void EventManager::AddCurse(CurseType type, int X) {
    Player().GainCurse(type, X);
}

// Five percent of the base maximum, rounded down: 75 gives 3. DecideGreyedChoices uses the same
// figure to decide whether the choice is open.
int EventManager::KadalaCost() const {
    return static_cast<int>(static_cast<float>(Player().baseMaxHealth) * 0.05f);
}

// Built once, on first use. The keys must equal the definitions' names, which are taken from the
// asset files, so a renamed event file needs its key changed here too.
const std::map<std::string, EventManager::Outcome>& EventManager::Outcomes() {
    static const std::map<std::string, Outcome> outcomes = {
        {"ADarkGift", &EventManager::ADarkGift},
        {"AShortBreak", &EventManager::AShortBreak},
        {"AllTalkNoAction", &EventManager::AllTalkNoAction},
        {"Ambush", &EventManager::Ambush},
        {"AncientTomb", &EventManager::AncientTomb},
        {"BackToTheFuture", &EventManager::BackToTheFuture},
        {"Biohazard", &EventManager::Biohazard},
        {"BlindMan", &EventManager::BlindMan},
        {"ChillOut", &EventManager::ChillOut},
        {"DarkSide", &EventManager::DarkSide},
        {"DontTryThisAtHome", &EventManager::DontTryThisAtHome},
        {"EnchantedDoor", &EventManager::EnchantedDoor},
        {"FleeingFromJustice", &EventManager::FleeingFromJustice},
        {"FollowMyVoice", &EventManager::FollowMyVoice},
        {"ForgedByFire", &EventManager::ForgedByFire},
        {"GondarfTheGrey", &EventManager::GondarfTheGrey},
        {"GondarfTheWhite", &EventManager::GondarfTheWhite},
        {"GreedIsGood", &EventManager::GreedIsGood},
        {"HappyAdventurersDay", &EventManager::HappyAdventurersDay},
        {"HiddenPassage", &EventManager::HiddenPassage},
        {"Idiots", &EventManager::Idiots},
        {"ItsATrap", &EventManager::ItsATrap},
        {"Kadala", &EventManager::Kadala},
        {"KarmaIsAWitch", &EventManager::KarmaIsAWitch},
        {"LetThereBeLight", &EventManager::LetThereBeLight},
        {"LostInTheDungeon", &EventManager::LostInTheDungeon},
        {"MakeAWish", &EventManager::MakeAWish},
        {"MirageOrIsIt", &EventManager::MirageOrIsIt},
        {"PaiMei", &EventManager::PaiMei},
        {"PetSpiders", &EventManager::PetSpiders},
        {"RoyalRing", &EventManager::RoyalRing},
        {"ShRoom", &EventManager::ShRoom},
        {"SuspiciousLookingChest", &EventManager::SuspiciousLookingChest},
        {"TheChoice", &EventManager::TheChoice},
        {"ThePhantom", &EventManager::ThePhantom},
        {"ThroughTheMist", &EventManager::ThroughTheMist},
        {"Treasure", &EventManager::Treasure},
        {"TreasureGoblin", &EventManager::TreasureGoblin},
        {"TrueBlood", &EventManager::TrueBlood},
        {"TrustTheSign", &EventManager::TrustTheSign},
        {"UpAllNightToGetLucky", &EventManager::UpAllNightToGetLucky},
        {"WhatIsLove", &EventManager::WhatIsLove},
        {"WormsTeaParty", &EventManager::WormsTeaParty},
    };
    return outcomes;
}

}  // namespace mb
