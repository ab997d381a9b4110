// marrowbeck-texts: converts a language file to the flat two-column CSV translators work in, and
// such a CSV back to a language file, with the game's own converters. The results go into the
// working directory under the converters' fixed names.
#include <cstdio>
#include <exception>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/VeskJsonToCvs.hpp"
#include "engine/Log.hpp"
#include "engine/Resources.hpp"

namespace {
int Usage() {
    std::fprintf(stderr,
                 "usage: marrowbeck-texts to-csv LANGUAGE.json   writes englishCSV.csv here\n"
                 "       marrowbeck-texts to-json TEXTS.csv      writes englishJson.json here\n"
                 "The language file must be laid out one member per line, as content/Languages/ is.\n");
    return 2;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Usage();
    const std::string command = argv[1];
    const std::string input = argv[2];
    engine::Log::SetMinimumEchoKind(engine::LogKind::WARNING);
    try {
        mb::VeskJsonToCvs converter;
        if (command == "to-csv") {
            converter.ConvertJsonToCvs(ReadFile(input));
            converter.WriteToCvs();
            std::printf("%zu texts written to %s\n", converter.cvsDict.size(), mb::VeskJsonToCvs::CSV_FILE);
        } else if (command == "to-json") {
            auto csv = std::make_shared<engine::TextAsset>();
            csv->name = input;
            csv->text = ReadFile(input);
            converter.cvsText = csv;
            converter.ConvertCVSToDict();
            mb::VeskJsonToCvs::WriteToJson(mb::VeskJsonToCvs::ConvertToJson(converter.cvsDict));
            std::printf("%zu texts written to %s\n", converter.cvsDict.size(), mb::VeskJsonToCvs::JSON_FILE);
        } else {
            return Usage();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "marrowbeck-texts: %s\n", e.what());
        return 1;
    }
    return 0;
}
