#pragma once
// EventData: one event's definition, read from "Events/<key>.json": which acts may draw it and how
// many buttons and result texts it has. The texts themselves come from the language file, which
// writes them into these shared definitions when it loads.
#include <memory>
#include <string>
#include <vector>

namespace engine {
struct AssetFile;
}

namespace mb {

struct EventData {
    std::string name;
    std::string titleString;
    std::string eventString;
    // One entry per button shown (1 to 3).
    std::vector<std::string> buttonString;
    // Texts the outcome shows later, by index.
    std::vector<std::string> resultString;
    bool isAct1 = false;
    bool isAct2 = false;
    bool isAct3 = false;

    static constexpr const char* folder = "Events";
    // Every definition of the folder, in path order; a broken file throws with its name and field.
    static std::vector<std::shared_ptr<EventData>> LoadAll();
    static std::shared_ptr<EventData> Read(const engine::AssetFile& file);
};

}  // namespace mb
