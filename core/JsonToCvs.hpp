#pragma once
// JsonToCvs: a translator's tool, placed in a scene by a developer. When it first runs it copies
// the English language file with every quoted string (keys and texts alike) replaced by a
// placeholder k0, k1, ..., remembering what each one stood for, and cuts the copy to what lies
// inside its outer braces. Never part of a game screen.
#include <optional>
#include <string>
#include <utility>

#include "core/JsonData.hpp"
#include "engine/Component.hpp"

namespace mb {

class JsonToCvs : public engine::Component {
    ENGINE_COMPONENT(JsonToCvs)
public:
    // Placeholder -> the string it replaced, in order.
    FlatTexts keyDictionary;
    FlatTexts cvsDictionary;
    std::string keyJson;

    void Start() override;

    // Loads "Languages/english"; throws when it is missing.
    void InitializeKeys();
    // The same on a given text. Strings end at the next double quote: escapes are not read.
    void InitializeKeys(const std::string& json);
    void TrimCurlies();
    // The text before and after the first ":"; none without one.
    static std::optional<std::pair<std::string, std::string>> SplitKeyAndValue(const std::string& text);
    static void AddToCVSDict(const std::string& key, const std::string& value);
    static std::string GetFromCharBoundaries(const std::string& str, char ch);
};

}  // namespace mb
