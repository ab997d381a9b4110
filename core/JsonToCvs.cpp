/*
 * Start loads the English text, swaps its quoted strings for placeholders and then trims the outer
 * braces. The results stay in keyDictionary and keyJson. TrimCurlies must come after
 * InitializeKeys, because it cuts the keyJson built there.
 */
#include "core/JsonToCvs.hpp"

#include <stdexcept>

#include "core/VeskJsonToCvs.hpp"
#include "engine/Log.hpp"
#include "engine/Resources.hpp"

namespace mb {

void JsonToCvs::Start() {
    cvsDictionary.clear();
    InitializeKeys();
    TrimCurlies();
}

void JsonToCvs::InitializeKeys() {
    const auto file = engine::Resources::LoadText("Languages/english");
    if (!file) throw std::runtime_error("JsonToCvs: Languages/english is missing");
    InitializeKeys(file->text);
}

void JsonToCvs::InitializeKeys(const std::string& json) {
    keyDictionary.clear();
    keyJson.clear();
    size_t at = 0;
    while (at < json.size()) {
        const size_t open = json.find('"', at);
        const size_t close = open == std::string::npos ? open : json.find('"', open + 1);
        // `close` is also npos when no opening quote was found, so this one test covers both the
        // tail after the last string and a string that never closes; either is copied unchanged.
        if (close == std::string::npos) {
            keyJson += json.substr(at);
            break;
        }
        const std::string placeholder = "k" + std::to_string(keyDictionary.size());
        // The copy runs up to and including the opening quote: {"a":"b"} becomes {"k0":"k1"}, with
        // k0 standing for a and k1 for b.
        keyJson += json.substr(at, open + 1 - at) + placeholder + '"';
        keyDictionary.emplace_back(placeholder, json.substr(open + 1, close - open - 1));
        at = close + 1;
    }
}

void JsonToCvs::TrimCurlies() {
    // Braces inside closed strings are already gone with their text, so they cannot be taken for
    // the outer ones.
    const size_t first = keyJson.find('{');
    const size_t last = keyJson.rfind('}');
    if (first != std::string::npos && last != std::string::npos && last > first)
        keyJson = keyJson.substr(first + 1, last - first - 1);
}

std::optional<std::pair<std::string, std::string>> JsonToCvs::SplitKeyAndValue(const std::string& text) {
    const size_t colon = text.find(':');
    if (colon == std::string::npos) return std::nullopt;
    return std::pair{text.substr(0, colon), text.substr(colon + 1)};
}

void JsonToCvs::AddToCVSDict(const std::string& key, const std::string& value) {
    engine::Log::Debug(key + value);
}

std::string JsonToCvs::GetFromCharBoundaries(const std::string& str, char ch) {
    return VeskJsonToCvs::GetFromCharBoundaries(str, ch);
}

}  // namespace mb
