#pragma once
// The fight line-up scenes ("Act1_1", ...): one per file under "Scenes/Lineups", each holding the
// fight's EncounterManager with its reward settings and the enemies with their intents.
#include <string>

#include "engine/Json.hpp"

namespace mb {

// Registers every line-up of the content folder under its file name.
void RegisterLineupScenes();
// Registers one line-up made of this record; `filePath` names it in content errors.
void RegisterLineupScene(const std::string& name, engine::Json json, const std::string& filePath);

}  // namespace mb
