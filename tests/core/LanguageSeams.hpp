/*
 * Lets a test stand in for the content catalogues that the language code asks for its text
 * targets. Install registers one small view per catalogue, and each view forwards its listing call
 * to the function of the matching kind in this struct. The functions are read at the time of the
 * call, so they can be set, replaced or cleared after Install.
 */
#pragma once
// The content the language writes into (cards, events, relics, curses, statuses, achievements),
// as functions a test sets; an unset one lists nothing.
#include <functional>
#include <memory>
#include <vector>

#include "core/Achievements.hpp"
#include "core/CardCatalogue.hpp"
#include "core/RelicCatalogue.hpp"
#include "core/RunEvents.hpp"
#include "core/StatusCatalogue.hpp"

namespace mb::test {

// Must stay alive and at the same address while its views are installed, because they keep a plain
// pointer to it. A copy of the struct would not be the one the views read.
struct LanguageSeams {
    std::function<std::vector<NamedTextTarget>()> cards;
    std::function<std::vector<EventTextTarget>()> events;
    std::function<std::vector<NamedTextTarget>()> relics;
    std::function<std::vector<NamedTextTarget>()> curses;
    std::function<std::vector<StatusTextTarget>()> buffDebuffs;
    std::function<std::vector<TitleTarget>()> achievements;

    // Installs a view of each content subsystem that reads these functions.
    void Install() {
        struct Cards final : CardCatalogue {
            LanguageSeams* s;
            explicit Cards(LanguageSeams* s) : s(s) {}
            std::vector<NamedTextTarget> LocalisableCards() const override {
                // Calling an empty std::function throws std::bad_function_call, so an unset one is
                // turned into an empty list first. The other views do the same.
                return s->cards ? s->cards() : std::vector<NamedTextTarget>{};
            }
        };
        struct Events final : RunEvents {
            LanguageSeams* s;
            explicit Events(LanguageSeams* s) : s(s) {}
            std::vector<EventTextTarget> LocalisableEvents() const override {
                return s->events ? s->events() : std::vector<EventTextTarget>{};
            }
        };
        // Relics and curses come from the same catalogue, so this one view serves two of the
        // functions.
        struct Relics final : RelicCatalogue {
            LanguageSeams* s;
            explicit Relics(LanguageSeams* s) : s(s) {}
            std::vector<NamedTextTarget> LocalisableRelics() const override {
                return s->relics ? s->relics() : std::vector<NamedTextTarget>{};
            }
            std::vector<NamedTextTarget> LocalisableCurses() const override {
                return s->curses ? s->curses() : std::vector<NamedTextTarget>{};
            }
        };
        struct Statuses final : StatusCatalogue {
            LanguageSeams* s;
            explicit Statuses(LanguageSeams* s) : s(s) {}
            std::vector<StatusTextTarget> LocalisableStatuses() const override {
                return s->buffDebuffs ? s->buffDebuffs() : std::vector<StatusTextTarget>{};
            }
        };
        struct Titles final : Achievements {
            LanguageSeams* s;
            explicit Titles(LanguageSeams* s) : s(s) {}
            std::vector<TitleTarget> LocalisableTitles() const override {
                return s->achievements ? s->achievements() : std::vector<TitleTarget>{};
            }
        };
        // Each catalogue shares ownership of its view but not of the struct behind it.
        CardCatalogue::Install(std::make_shared<Cards>(this));
        RunEvents::Install(std::make_shared<Events>(this));
        RelicCatalogue::Install(std::make_shared<Relics>(this));
        StatusCatalogue::Install(std::make_shared<Statuses>(this));
        Achievements::Install(std::make_shared<Titles>(this));
    }
};

}  // namespace mb::test
