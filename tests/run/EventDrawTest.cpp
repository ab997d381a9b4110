// The event draw: which events each act can meet, each once per run, and the two follow-ups that
// their flags allow with a 1 in 4 chance.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "EventFixture.hpp"

namespace mb::test {
namespace {

bool InAct(const EventData& data, int act) {
    return act == 0 ? data.isAct1 : act == 1 ? data.isAct2 : data.isAct3;
}

// One act path meets at most 7 events; whatever the earlier acts took, each act must still have
// more than that left when it starts. The follow-ups come only by their flags.
TEST_F(EventFixture, EachActStartsWithMoreUnusedEventsThanAPathCanMeet) {
    ASSERT_EQ(EventManager::eventDictionary.size(), 43u);
    for (const char* special : {"GondarfTheWhite", "KarmaIsAWitch"}) {
        const EventData& data = *EventManager::eventDictionary.at(special);
        EXPECT_FALSE(data.isAct1 || data.isAct2 || data.isAct3) << special;
    }
    for (int act = 0; act < 3; ++act) {
        int flagged = 0;
        int sharedWithEarlier = 0;
        for (const auto& [key, data] : EventManager::eventDictionary) {
            if (!InAct(*data, act)) continue;
            ++flagged;
            bool earlier = false;
            for (int before = 0; before < act; ++before)
                earlier = earlier || InAct(*data, before);
            if (earlier) ++sharedWithEarlier;
        }
        EXPECT_GE(flagged - std::min(sharedWithEarlier, 7 * act), 8) << "act " << act;
    }
}

// Every event has its outcome and the texts its outcome shows.
TEST_F(EventFixture, EveryEventHasItsTexts) {
    for (const auto& [key, data] : EventManager::eventDictionary) {
        EXPECT_FALSE(data->titleString.empty()) << key;
        EXPECT_FALSE(data->eventString.empty()) << key;
        for (const std::string& text : data->buttonString)
            EXPECT_FALSE(text.empty()) << key;
        for (const std::string& text : data->resultString)
            EXPECT_FALSE(text.empty()) << key;
    }
}

// The draws of one act take only its events, in the list's order by the Event stream, each once:
// an event drawn is gone from the run record's list, which is what a save stores.
TEST_F(EventFixture, AnActDrawsItsOwnEventsOnceEachUntilNoneIsLeft) {
    EnterMap();
    for (int act = 0; act < 3; ++act) {
        SaveLoadManager::Get().gameData.eventSaveData->availableEvents = EventManager::eventOrder;
        std::vector<std::string> fits;
        for (const std::string& key : EventManager::eventOrder)
            if (InAct(*EventManager::eventDictionary.at(key), act)) fits.push_back(key);
        NextEventDraws({{0, static_cast<int>(fits.size()), 0}});
        EXPECT_EQ(EventManager::GetRandomEvent(act), fits.front());
        std::set<std::string> drawn{fits.front()};
        for (size_t i = 1; i < fits.size(); ++i) {
            const std::string name = EventManager::GetRandomEvent(act);
            EXPECT_TRUE(InAct(*EventManager::eventDictionary.at(name), act)) << name;
            EXPECT_TRUE(drawn.insert(name).second) << name << " came twice";
        }
        const std::vector<std::string>& stored =
            *SaveLoadManager::Get().gameData.eventSaveData->availableEvents;
        for (const std::string& name : drawn)
            EXPECT_EQ(std::count(stored.begin(), stored.end(), name), 0) << name;
        EXPECT_EQ(stored.size(), EventManager::eventOrder.size() - fits.size());
        EXPECT_THROW(EventManager::GetRandomEvent(act), std::logic_error);
    }
}

// The list is the run record's own: a save stores the draw, and a record loaded back (as after
// a restart) no longer offers the event.
TEST_F(EventFixture, AnEventMetStaysMetAfterTheRunIsSavedAndLoaded) {
    EnterMap();
    OpenScreen();
    const std::string met = Events().currentEventData->name;
    SaveLoadManager::Get().SaveGameData();
    SaveLoadManager::Get().LoadGameData();
    const std::vector<std::string>& stored = *SaveLoadManager::Get().gameData.eventSaveData->availableEvents;
    EXPECT_EQ(std::count(stored.begin(), stored.end(), met), 0) << met;
    EXPECT_EQ(stored.size(), EventManager::eventOrder.size() - 1);
}

struct SpecialCase {
    const char* name;
    int act;
    bool gondarf, knight;
    std::vector<EventFixture::Draw> draws;  // the Event stream's next draws when the screen opens
    const char* shown;                      // nullptr: an ordinary event of the act
    bool gondarfAfter, knightAfter;
};

class SpecialEvents : public EventFixture, public ::testing::WithParamInterface<SpecialCase> {};

TEST_P(SpecialEvents, AFollowUpComesOnAZeroOfFourAndSpendsItsFlag) {
    const SpecialCase& c = GetParam();
    EnterMap(c.act);
    EventSaveData& saved = *SaveLoadManager::Get().gameData.eventSaveData;
    saved.canMeetGondarf = c.gondarf;
    saved.canMeetKnight = c.knight;
    const size_t before = EventManager::AvailableEvents().size();
    NextEventDraws(c.draws);
    OpenScreen();
    const std::string& shown = Events().currentEventData->name;
    if (c.shown) {
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(EventManager::AvailableEvents().size(), before);
    } else {
        EXPECT_TRUE(InAct(*Events().currentEventData, c.act)) << shown;
        EXPECT_EQ(EventManager::AvailableEvents().size(), before - 1);
    }
    EXPECT_EQ(saved.canMeetGondarf, c.gondarfAfter);
    EXPECT_EQ(saved.canMeetKnight, c.knightAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Draws, SpecialEvents,
    ::testing::Values(
        SpecialCase{"WhiteOnZero", 2, true, false, {{0, 4, 0}}, "GondarfTheWhite", false, false},
        SpecialCase{"WhiteWaitsOnThree", 2, true, false, {{0, 4, 3}}, nullptr, true, false},
        SpecialCase{"KnightOnZero", 1, false, true, {{0, 4, 0}}, "KarmaIsAWitch", false, false},
        SpecialCase{"KnightWaitsOnOne", 1, false, true, {{0, 4, 1}}, nullptr, false, true},
        // The white wanderer is looked for first; the knight keeps his flag for a later site.
        SpecialCase{"BothFlagsInTheSecondAct", 1, true, true, {{0, 4, 0}}, "KarmaIsAWitch", true, false},
        // Outside their act neither flag draws or is spent.
        SpecialCase{"FirstActIgnoresBoth", 0, true, true, {}, nullptr, true, true},
        SpecialCase{"KnightNotInTheThirdAct", 2, false, true, {}, nullptr, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mb::test
