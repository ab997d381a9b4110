/*
 * Reads event definitions from JSON files and keeps each one as a single shared object per path.
 * LoadAll lists the folder and calls Read only for files not yet cached, so later calls return the
 * same objects with whatever texts were written into them.
 */
#include "run/EventData.hpp"

#include <map>

#include "core/ContentReader.hpp"
#include "engine/Json.hpp"
#include "engine/Resources.hpp"

namespace mb {
namespace {
// One definition per file for the life of the application: the language writes into it, and a
// rebuilt dictionary must keep those texts.
std::map<std::string, std::shared_ptr<EventData>>& Cache() {
    static std::map<std::string, std::shared_ptr<EventData>> cache;
    return cache;
}
}  // namespace

std::shared_ptr<EventData> EventData::Read(const engine::AssetFile& file) {
    std::string error;
    const auto json = engine::ParseJson(file.ReadText(), &error);
    if (!json) throw engine::ContentError(file.filePath + ": not JSON (" + error + ")");
    ContentReader reader(*json, file.filePath);
    auto data = std::make_shared<EventData>();
    data->name = file.name;
    int buttons = 0;
    int results = 0;
    reader.Read("buttons", buttons);
    reader.Read("results", results);
    reader.Read("isAct1", data->isAct1);
    reader.Read("isAct2", data->isAct2);
    reader.Read("isAct3", data->isAct3);
    // Has to follow the reads above, which tell the reader which members are known.
    reader.RejectUnknownMembers();
    if (buttons < 1 || buttons > 3) reader.Fail("buttons", "must be 1 to 3");
    if (results < 0) reader.Fail("results", "must not be negative");
    // Only the number of entries is set here; the strings stay empty until the language fills
    // them.
    data->buttonString.resize(static_cast<size_t>(buttons));
    data->resultString.resize(static_cast<size_t>(results));
    return data;
}

std::vector<std::shared_ptr<EventData>> EventData::LoadAll() {
    std::vector<std::shared_ptr<EventData>> out;
    for (const engine::AssetFile& file : engine::Resources::List(folder)) {
        // If Read throws, the slot stays null and the next LoadAll tries the file again.
        std::shared_ptr<EventData>& cached = Cache()[file.filePath];
        if (!cached) cached = Read(file);
        out.push_back(cached);
    }
    return out;
}

}  // namespace mb
