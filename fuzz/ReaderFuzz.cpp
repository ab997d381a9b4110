// A libFuzzer target over every reader of text the game did not write in this launch: the save
// records as stored, the language files and the content files. The first byte of an input picks
// the reader, the rest is its text. A documented refusal passes: a record text refused with its
// reason, a content error naming the file. A crash, a sanitizer report, a timeout, any other
// exception, or a record that does not read back the same after it is written, is a finding.
// Test tooling, built only by the "fuzz" preset.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cards/Card.hpp"
#include "core/LanguageManager.hpp"
#include "core/SaveRecords.hpp"
#include "core/StoredText.hpp"
#include "enemies/EnemyTemplate.hpp"
#include "engine/Json.hpp"
#include "engine/Paths.hpp"
#include "engine/Resources.hpp"
#include "fuzz/FuzzReaders.hpp"
#include "meta/ClassLevels.hpp"
#include "relics/RelicTemplates.hpp"
#include "run/EventData.hpp"

namespace {

using mb::fuzz::Reader;

[[noreturn]] void Finding(const std::string& what) {
    std::fprintf(stderr, "finding: %s\n", what.c_str());
    std::abort();
}

// What a load reads is written back by the next save; the text written must read as the same
// record, or a save would change what it did not mean to.
template <class Record, class Read>
void ReadBack(const Record& record, const Read& read) {
    const std::string written = engine::WriteJson(mb::fuzz::ToJson(record));
    std::string refusal;
    const auto again = read(written, &refusal);
    if (!again) Finding("a written record is refused (" + refusal + "): " + written);
    const std::string rewritten = engine::WriteJson(mb::fuzz::ToJson(*again));
    if (rewritten != written) Finding("a record changed on its way back: " + written + " -> " + rewritten);
}

template <class Read>
void Record(std::string_view text, const Read& read) {
    if (const auto record = read(text, nullptr)) ReadBack(*record, read);
}

engine::AssetFile InMemory(const std::string& folder, std::string_view text) {
    engine::AssetFile file;
    file.path = folder + "/Fuzzed";
    file.name = "Fuzzed";
    file.filePath = "fuzz-input/" + file.path + ".json";
    file.extension = ".json";
    file.text = std::string(text);
    return file;
}

void Content(Reader reader, std::string_view text) {
    try {
        switch (reader) {
            case Reader::LANGUAGE:
                mb::LanguageData::Parse(text, "fuzz-input/Languages/Fuzzed.json");
                break;
            case Reader::CARD:
                mb::Card::LoadAsset(InMemory("Cards", text));
                break;
            case Reader::ENEMY:
                mb::EnemyTemplate::LoadAsset(InMemory("Enemies", text));
                break;
            case Reader::EVENT:
                mb::EventData::Read(InMemory("Events", text));
                break;
            case Reader::CLASS_PROPERTIES:
                mb::ClassProperties::LoadAsset(InMemory("ClassProperties", text));
                break;
            case Reader::CLASS_LEVELS:
                mb::ClassLevels::LoadAsset(InMemory("Progression", text));
                break;
            case Reader::RELIC:
                mb::fuzz::WithRuntime([&] { mb::RelicTemplates::Build(InMemory("Relics", text)); });
                break;
            default:
                break;
        }
    } catch (const engine::ContentError&) {
        // The documented refusal: the message names the file and field.
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Card and relic readers look up artwork and shared assets in the real content.
    engine::Paths::SetContentDir(MARROWBECK_CONTENT_DIR);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const Reader reader = mb::fuzz::ReaderOf(data[0]);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (reader) {
        case Reader::SETTINGS:
            Record(text, mb::StoredText::Settings);
            break;
        case Reader::PLAYER:
            Record(text, mb::StoredText::Player);
            break;
        case Reader::RUN:
            Record(text, mb::StoredText::Run);
            break;
        case Reader::OWNED_CARDS:
            Record(text, mb::StoredText::OwnedCards);
            break;
        case Reader::ACHIEVEMENTS:
            Record(text, mb::StoredText::Achievements);
            break;
        default:
            Content(reader, text);
            break;
    }
    return 0;
}
