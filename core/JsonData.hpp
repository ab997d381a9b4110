#pragma once
// JsonData: one node of the language-file tree the localisation converters build from flat keys
// ("Cards.Slash.name"), and the compact JSON text they write from it. Owned by the converter that
// builds the tree; a node owns its children.
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace mb {

// Flat key -> text, in the order the entries came in.
using FlatTexts = std::vector<std::pair<std::string, std::string>>;

class JsonData {
public:
    explicit JsonData(std::string key) : key(std::move(key)) {}

    std::string key;
    bool isArray = false;                             // the children are the elements of an array
    std::string value;                                // the text of a leaf
    std::vector<std::shared_ptr<JsonData>> children;  // in order of first appearance
    const JsonData* parent = nullptr;

    // The tree of the flat keys split at `separator`: its top-level nodes.
    static std::vector<std::shared_ptr<JsonData>> BuildTree(const FlatTexts& texts, char separator);
    // A node as it stands in its parent: "key" : content, or the content alone inside an array.
    static std::string JsonDataToString(const JsonData& node);
    // The flat keys as one line of JSON. Texts are written as they are, without escaping.
    static std::string ConvertToJson(const FlatTexts& texts, char separator);
};

}  // namespace mb
