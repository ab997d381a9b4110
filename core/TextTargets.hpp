#pragma once
// The loaded definitions a language writes its texts into, as each content subsystem lists them
// for the language loader (through CardCatalogue, RunEvents, RelicCatalogue, StatusCatalogue and
// Achievements), in load order.
#include <cstddef>
#include <functional>
#include <string>

namespace mb {

struct EventLanguageData;

// A loaded definition whose shown name and description the language writes: a card (keyed by its
// asset name), a relic or a curse (keyed by its type's member name).
struct NamedTextTarget {
    std::string key;
    std::function<void(const std::string& name, const std::string& description)> write;
};

// A status template, keyed by its type's member name; its name also becomes a markup keyword.
struct StatusTextTarget {
    std::string key;
    bool isDebuff = false;
    std::function<void(const std::string& name, const std::string& description)> write;
};

// An event definition, keyed by its asset name. `write` receives exactly `buttonCount` button
// texts and `resultCount` result texts.
struct EventTextTarget {
    std::string key;
    size_t buttonCount = 0;
    size_t resultCount = 0;
    std::function<void(const EventLanguageData&)> write;
};

// An achievement definition, keyed by its asset name.
struct TitleTarget {
    std::string key;
    std::function<void(const std::string& title)> write;
};

}  // namespace mb
