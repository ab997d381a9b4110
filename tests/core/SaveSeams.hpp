/*
 * Puts replaceable functions in place of the subsystems that the save code talks to. Install
 * registers one small adapter per subsystem, and each adapter keeps a plain pointer back to the
 * struct. A call through an interface therefore looks up the matching function at that moment, so
 * a test may set, swap or clear functions after Install. The struct has to stay alive at the same
 * address for as long as an adapter can still be called.
 */
#pragma once
// The subsystems around the saves (sound, events, achievements, cards, player, encounter) as
// functions a test sets; an unset one answers as the absent subsystem does.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Achievements.hpp"
#include "core/CardCatalogue.hpp"
#include "core/FightView.hpp"
#include "core/PlayerView.hpp"
#include "core/RunEvents.hpp"
#include "core/Sound.hpp"

namespace mb::test {

// The adapters point at the object on which Install ran. A copy made afterwards has its own
// functions, which those adapters do not read, so change the installed object itself.
struct SaveSeams {
    std::function<void()> muteMusic;
    std::function<void()> initializeEventDictionary;
    std::function<std::vector<std::string>()> initializeAvailableEventLists;
    // Leaving this unset and returning an empty list are different answers: the first reaches the
    // caller as nullopt, the second as a list with no entries.
    std::function<std::vector<std::string>()> availableEvents;
    std::function<std::vector<std::string>()> achievementTitles;
    std::function<void()> initializeAchievementDictionary;
    std::function<std::vector<AchievementSaveData>()> achievementProgress;
    std::function<std::vector<CardSummary>()> cardDefinitions;
    std::function<std::vector<CardSummary>()> catalogueCards;
    // This one returns an optional itself, so a test can keep it set and still report missing
    // cards by returning nullopt; playerRelics can report absence only by being unset.
    std::function<std::optional<std::vector<CardData>>()> ownedCards;
    std::function<std::optional<std::vector<std::string>>()> deckCardNames;
    std::function<LivePlayerStats()> playerStats;
    std::function<std::vector<RelicData>()> playerRelics;
    // Receives the arguments unchanged. Nothing here writes X into what playerRelics returns, so a
    // test that wants to read the new counter back must let both functions share its own data.
    std::function<void(size_t index, int X)> setPlayerRelicCounter;
    std::function<std::vector<CurseData>()> playerCurses;
    std::function<void()> refillPlayerHealth;
    std::function<std::optional<int>()> encounterAct;

    // Installs a view of each subsystem that reads these functions.
    void Install() {
        struct Sounds final : Sound {
            SaveSeams* s;
            explicit Sounds(SaveSeams* s) : s(s) {}
            void MuteMusic() override {
                // The check is needed because calling an empty std::function throws
                // std::bad_function_call.
                if (s->muteMusic) s->muteMusic();
            }
        };
        struct Events final : RunEvents {
            SaveSeams* s;
            explicit Events(SaveSeams* s) : s(s) {}
            void InitializeDictionary() override {
                if (s->initializeEventDictionary) s->initializeEventDictionary();
            }
            std::vector<std::string> InitializeAvailableLists() override {
                // The interface returns a plain list here, so an unset function can only be told
                // as an empty one, not as nullopt.
                return s->initializeAvailableEventLists ? s->initializeAvailableEventLists()
                                                        : std::vector<std::string>{};
            }
            std::optional<std::vector<std::string>> AvailableEvents() const override {
                if (!s->availableEvents) return std::nullopt;
                return s->availableEvents();
            }
        };
        struct Table final : Achievements {
            SaveSeams* s;
            explicit Table(SaveSeams* s) : s(s) {}
            std::vector<std::string> Titles() const override {
                return s->achievementTitles ? s->achievementTitles() : std::vector<std::string>{};
            }
            void InitializeDictionary() override {
                if (s->initializeAchievementDictionary) s->initializeAchievementDictionary();
            }
            std::optional<std::vector<AchievementSaveData>> Progress() const override {
                if (!s->achievementProgress) return std::nullopt;
                return s->achievementProgress();
            }
        };
        struct Cards final : CardCatalogue {
            SaveSeams* s;
            explicit Cards(SaveSeams* s) : s(s) {}
            std::vector<CardSummary> Definitions() const override {
                return s->cardDefinitions ? s->cardDefinitions() : std::vector<CardSummary>{};
            }
            std::vector<CardSummary> Catalogue() const override {
                return s->catalogueCards ? s->catalogueCards() : std::vector<CardSummary>{};
            }
            std::optional<std::vector<CardData>> OwnedCards() const override {
                // Two cases end in nullopt: no function is set, or the function that is set
                // returned nullopt.
                return s->ownedCards ? s->ownedCards() : std::nullopt;
            }
            std::optional<std::vector<std::string>> BaseLibraryNames() const override {
                return s->deckCardNames ? s->deckCardNames() : std::nullopt;
            }
        };
        struct Player final : PlayerView {
            SaveSeams* s;
            explicit Player(SaveSeams* s) : s(s) {}
            std::optional<LivePlayerStats> Stats() const override {
                if (!s->playerStats) return std::nullopt;
                return s->playerStats();
            }
            std::optional<std::vector<RelicData>> Relics() const override {
                if (!s->playerRelics) return std::nullopt;
                return s->playerRelics();
            }
            std::optional<std::vector<CurseData>> Curses() const override {
                if (!s->playerCurses) return std::nullopt;
                return s->playerCurses();
            }
            void SetRelicCounter(size_t index, int X) override {
                if (s->setPlayerRelicCounter) s->setPlayerRelicCounter(index, X);
            }
            void RefillHealth() override {
                if (s->refillPlayerHealth) s->refillPlayerHealth();
            }
        };
        struct Encounter final : FightView {
            SaveSeams* s;
            explicit Encounter(SaveSeams* s) : s(s) {}
            std::optional<int> EncounterAct() const override {
                return s->encounterAct ? s->encounterAct() : std::nullopt;
            }
        };
        // The shared pointers own the adapters but not this struct, so a registry that keeps one
        // does not keep the functions behind it alive.
        Sound::Install(std::make_shared<Sounds>(this));
        RunEvents::Install(std::make_shared<Events>(this));
        Achievements::Install(std::make_shared<Table>(this));
        CardCatalogue::Install(std::make_shared<Cards>(this));
        PlayerView::Install(std::make_shared<Player>(this));
        FightView::Install(std::make_shared<Encounter>(this));
    }
};

}  // namespace mb::test
