// The fuzz target's entry, built into the ordinary suite: every seed of its corpus and a few
// hostile texts go through every reader, so the target keeps building and a reader that starts
// to crash or throw on one of them fails here, without the fuzz build.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/FuzzReaders.hpp"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace mb {
namespace {

void Feed(fuzz::Reader reader, const std::string& text) {
    std::string input(1, static_cast<char>(reader));
    input += text;
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

std::vector<fuzz::Reader> AllReaders() {
    std::vector<fuzz::Reader> readers;
    for (int r = 0; r < static_cast<int>(fuzz::Reader::COUNT); ++r)
        readers.push_back(static_cast<fuzz::Reader>(r));
    return readers;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ReaderFuzzReplay : public ::testing::Test {
protected:
    static void SetUpTestSuite() { LLVMFuzzerInitialize(nullptr, nullptr); }
};

// Each real record and content file, through every reader: a file meets the readers of the
// other kinds too, as a mislabelled file would.
TEST_F(ReaderFuzzReplay, SeedsPassEveryReader) {
    const std::filesystem::path root = std::filesystem::path(MARROWBECK_TESTS_DIR).parent_path();
    std::vector<std::filesystem::path> seeds;
    for (const auto& entry : std::filesystem::directory_iterator(root / "fuzz" / "records"))
        seeds.push_back(entry.path());
    for (const char* folder : {"ClassProperties", "Enemies", "Events", "Relics", "Cards/Classes/Warrior"}) {
        std::filesystem::directory_iterator files(root / "content" / folder);
        for (int n = 0; files != std::filesystem::directory_iterator() && n < 3; ++files)
            if (files->path().extension() == ".json") seeds.push_back(files->path()), ++n;
    }
    seeds.push_back(root / "content" / "Languages" / "english.json");
    seeds.push_back(root / "content" / "Progression" / "ClassLevels.json");
    ASSERT_GE(seeds.size(), 10u);
    for (const auto& seed : seeds) {
        SCOPED_TRACE(seed.string());
        const std::string text = ReadFile(seed);
        for (const fuzz::Reader reader : AllReaders())
            Feed(reader, text);
    }
}

// Texts no writer of ours makes: each is refused or read into defaults, never a crash.
TEST_F(ReaderFuzzReplay, HostileTextsAreRefusedOrRead) {
    const std::vector<std::string> texts = {
        "",
        "{",
        "null",
        "[]",
        "{}",
        std::string(10000, '[') + std::string(10000, ']'),
        R"({"level":1e999,"timeElapsed":-1e999,"installVersion":"1.5","dailyChallengeDifficulties":[1,2]})",
        R"({"currentDailyChallengeDay":99999999999,"visualSeedIndex":-5,"timeCapsuleRelicType":-1})",
        R"({"relicDataList":[{"relicType":1e30,"X":"x"}],"mapStateData":[],"cardWeightDictionary":[1]})",
        R"({"cardDataList":{"cardName":7},"enemies":[{"template":null,"position":[1]}]})",
        R"({"name":"\ud800","type":"ATTACK","effects":[{"type":{}}],"StaticStrings":{"a":1}})",
        std::string("{\"a\":\"") + std::string(1, '\0') + "\"}",
    };
    for (const std::string& text : texts)
        for (const fuzz::Reader reader : AllReaders())
            Feed(reader, text);
}

}  // namespace
}  // namespace mb
