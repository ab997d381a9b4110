#pragma once
// The readers the fuzz target feeds, by the first byte of an input (its value modulo COUNT), and
// the helpers they share. scripts/fuzz builds the seed corpus with the same numbers.
#include <cstdint>
#include <vector>

#include "core/SaveRecords.hpp"
#include "engine/Json.hpp"
#include "engine/Runtime.hpp"
#include "engine/Scene.hpp"

namespace mb::fuzz {

enum class Reader : std::uint8_t {
    SETTINGS = 0,
    PLAYER = 1,
    RUN = 2,
    OWNED_CARDS = 3,
    ACHIEVEMENTS = 4,
    LANGUAGE = 5,
    CARD = 6,
    ENEMY = 7,
    EVENT = 8,
    CLASS_PROPERTIES = 9,
    RELIC = 10,
    CLASS_LEVELS = 11,
    COUNT = 12
};

inline Reader ReaderOf(std::uint8_t first) {
    return static_cast<Reader>(first % static_cast<std::uint8_t>(Reader::COUNT));
}

template <class Record>
engine::Json ToJson(const Record& record) {
    return record.ToJson();
}

inline engine::Json ToJson(const std::vector<AchievementSaveData>& list) {
    return AchievementSaveData::ListToJson(list);
}

// A fresh runtime with an empty base scene around readers that build template objects, so that
// no input sees what an earlier one built.
template <class Build>
void WithRuntime(const Build& build) {
    engine::Runtime::Reset();
    engine::SceneManager::ClearRegistry();
    engine::SceneManager::Register("Base", [](engine::Scene&) {});
    engine::SceneManager::LoadBaseScene("Base");
    build();
}

}  // namespace mb::fuzz
