#pragma once
// EventManager: the "EventScene" screen. It draws one event of the run for the act (or one of the
// two follow-up events their flags allow), shows its title, story and up to three choices, and
// plays the chosen outcome: further steps, rewards through the site's popups, fights, heals,
// costs and curses. Its statics hold every event definition and the run's list of events not yet
// met. The screen's object sets `instance` while it lives.
//
// From the outside (the simulator's bot, tests): `buttons` are the three choice buttons, each a
// press area of the pointer routing, named "EventButton0" to "EventButton2"; a hidden button's
// object is inactive and a greyed one is not interactable.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "combat/CurseType.hpp"
#include "core/RelicType.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "run/EventData.hpp"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace mb {

struct Card;

inline constexpr const char* kEventSceneName = "EventScene";

class EventManager : public engine::Component {
    ENGINE_COMPONENT(EventManager)
public:
    static inline engine::Ref<EventManager> instance;
    static inline std::map<std::string, std::shared_ptr<EventData>> eventDictionary;
    // Keys in load order: the dictionary's own order, which the draws depend on.
    static inline std::vector<std::string> eventOrder;
    static inline bool isInitialized = false;

    static constexpr const char* OUTCOME_ROUTINE = "EventOutcome";
    static constexpr const char* CHECK_UNFORTUNATE = "CheckUnfortunate";
    // The label colour of a greyed choice.
    static constexpr float GREYED = 0.34117648f;

    std::shared_ptr<EventData> currentEventData;
    int phase = 0;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> eventText;
    std::array<engine::Ref<engine::Button>, 3> buttons;
    std::array<engine::Ref<engine::Text>, 3> buttonTexts;
    int goldToGain = 0;
    bool isGoldRewardTaken = false;
    bool isCardRewardTaken = false;
    bool isRelicRewardTaken = false;

    void Awake() override;
    void OnDestroy() override;
    const engine::MethodTable& Methods() const override;

    static void InitializeDictionary();
    static std::vector<std::string> InitializeAvailableEventLists();
    static void Initialize();
    // The run record's list of events not yet met, which the draw takes from and a save stores.
    static std::vector<std::string>& AvailableEvents();
    static std::string GetRandomEvent(int actType);
    static bool IsAct1(const std::string& name);
    static bool IsAct2(const std::string& name);
    static bool IsAct3(const std::string& name);

    void StartEvent(bool overriden);
    void EventAction(int action);
    void CheckUnfortunate();
    static std::shared_ptr<Card> GetRandomCard();
    static int GetCardRarity();
    static RelicType GetRandomRelic();
    static int GetRelicRarity();
    void PlaySound(int option);

    // Greys the choices the player cannot pay for now.
    void DecideGreyedChoices();
    void SetGreyed(int button, bool greyed);
    bool IsGreyed(int button) const;
    bool IsShown(int button) const;

private:
    using Outcome = engine::Routine (EventManager::*)(int action);
    static const std::map<std::string, Outcome>& Outcomes();

    static int Draw(int min, int max);
    static int PlayerClassIndex();
    static int Act();

    // The steps the outcomes are written in.
    void ShowText(int result);
    void AppendText(int result);
    void ShowLabel(int result);
    void ShowButton1Label(int result);
    void HideB1();
    void HideB1B2();
    // The usual step on: a new text, only the first button left with a new label, the next phase.
    void NextStep(int text, int label, int nextPhase);
    void GoldLoot(int min, int max);
    void RelicLoot(RelicType type, bool isDrawn);
    void CardChoice();
    void LootAndLeave();
    void LootAndStay();
    void Map();
    void Fight(const std::string& lineup);
    void ActNormalFight();
    void ActEliteFight();
    // The loss, then the wait while the player's revival offer is shown.
    engine::detail::WaitAwaiter LoseHealth(int amount);
    // After a loss the player may have died (the revival declined): the outcome stops there.
    static bool PlayerDown();
    void LoseGold(int amount);
    void HealBase(float fraction);
    void AddCurse(CurseType type, int X);

    // One outcome routine per event, by its key (EventOutcomesAtoH.cpp, EventOutcomesItoW.cpp).
    engine::Routine ADarkGift(int action);
    engine::Routine AShortBreak(int action);
    engine::Routine AllTalkNoAction(int action);
    engine::Routine Ambush(int action);
    engine::Routine AncientTomb(int action);
    engine::Routine BackToTheFuture(int action);
    engine::Routine Biohazard(int action);
    engine::Routine BlindMan(int action);
    engine::Routine ChillOut(int action);
    engine::Routine DarkSide(int action);
    engine::Routine DontTryThisAtHome(int action);
    engine::Routine EnchantedDoor(int action);
    engine::Routine FleeingFromJustice(int action);
    engine::Routine FollowMyVoice(int action);
    engine::Routine ForgedByFire(int action);
    engine::Routine GondarfTheGrey(int action);
    engine::Routine GondarfTheWhite(int action);
    engine::Routine GreedIsGood(int action);
    engine::Routine HappyAdventurersDay(int action);
    engine::Routine HiddenPassage(int action);
    engine::Routine Idiots(int action);
    engine::Routine ItsATrap(int action);
    engine::Routine Kadala(int action);
    engine::Routine KarmaIsAWitch(int action);
    engine::Routine LetThereBeLight(int action);
    engine::Routine LostInTheDungeon(int action);
    engine::Routine MakeAWish(int action);
    engine::Routine MirageOrIsIt(int action);
    engine::Routine PaiMei(int action);
    engine::Routine PetSpiders(int action);
    engine::Routine RoyalRing(int action);
    engine::Routine ShRoom(int action);
    engine::Routine SuspiciousLookingChest(int action);
    engine::Routine TheChoice(int action);
    engine::Routine ThePhantom(int action);
    engine::Routine ThroughTheMist(int action);
    engine::Routine Treasure(int action);
    engine::Routine TreasureGoblin(int action);
    engine::Routine TrueBlood(int action);
    engine::Routine TrustTheSign(int action);
    engine::Routine UpAllNightToGetLucky(int action);
    engine::Routine WhatIsLove(int action);
    engine::Routine WormsTeaParty(int action);

    // Shared steps of two outcomes.
    void Chest();
    void Goblin();
    int KadalaCost() const;

    engine::RoutineHandle outcome_;
};

}  // namespace mb
