#pragma once
// VeskJsonToCvs: a translator's tool, placed in a scene by a developer. When it first runs it
// reads the two-column CSV export of the texts (flat keys joined by "_") and writes the nested
// language file as "englishJson.json" in the working directory; it also converts a language file
// back into "englishCSV.csv". Never part of a game screen.
#include <memory>
#include <string>
#include <string_view>

#include "core/JsonData.hpp"
#include "engine/Component.hpp"
#include "engine/Resources.hpp"

namespace mb {

class VeskJsonToCvs : public engine::Component {
    ENGINE_COMPONENT(VeskJsonToCvs)
public:
    static constexpr char SEPARATOR = '_';
    static constexpr const char* JSON_FILE = "englishJson.json";
    static constexpr const char* CSV_FILE = "englishCSV.csv";

    FlatTexts cvsDict;
    // The CSV file, given in the scene.
    std::shared_ptr<const engine::TextAsset> cvsText;

    void Start() override;

    // Throws on a line without a comma or a key given twice.
    void ConvertCVSToDict();
    // Blanks and the quotes " “ « off both ends.
    static std::string SpecialTrim(std::string_view text);
    static void WriteToJson(const std::string& json);
    static std::string ConvertToJson(const FlatTexts& texts) {
        return JsonData::ConvertToJson(texts, SEPARATOR);
    }
    static std::string JsonDataToString(const JsonData& node) { return JsonData::JsonDataToString(node); }
    // Reads a pretty-printed language file (one member per line) into cvsDict.
    void ConvertJsonToCvs(const std::string& json);
    void WriteToCvs() const;
    // The CSV text WriteToCvs writes.
    std::string CvsText() const;
    // What lies after the first `ch` and before the last one; the text itself when there is no
    // such pair.
    static std::string GetFromCharBoundaries(const std::string& str, char ch);
};

}  // namespace mb
