/*
 * Builds a tree from flat keys and writes it as JSON text. ConvertToJson takes the roots from
 * BuildTree and writes each through JsonDataToString, which decides whether the key is shown and
 * leaves the rest to Content; Content calls back for each child. Parents are raw pointers, so the
 * roots must stay alive while their nodes are written.
 */
#include "core/JsonData.hpp"

#include <charconv>
#include <map>

namespace mb {
namespace {
// Empty parts are kept: "a..b" split at '.' gives "a", "" and "b". Even an empty text gives one
// part, so BuildTree can subtract 1 from the size.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// The whole text must be one number that fits an int: "12" passes, "1a" and "+1" do not.
bool IsInteger(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc() && ptr == end;
}

// Includes the part at `last`: Cards, Slash, name with last = 1 gives "Cards~Slash", the node's
// key in byPath.
std::string Joined(const std::vector<std::string>& parts, size_t last) {
    std::string path;
    for (size_t i = 0; i <= last; ++i) {
        if (i > 0) path += '~';
        path += parts[i];
    }
    return path;
}

std::string Content(const JsonData& node) {
    std::string out;
    if (node.isArray || !node.children.empty()) {
        out += node.isArray ? '[' : '{';
        for (size_t i = 0; i < node.children.size(); ++i) {
            if (i > 0) out += ',';
            out += JsonData::JsonDataToString(*node.children[i]);
        }
        out += node.isArray ? ']' : '}';
    } else {
        out += '"' + node.value + '"';
    }
    return out;
}
}  // namespace

std::vector<std::shared_ptr<JsonData>> JsonData::BuildTree(const FlatTexts& texts, char separator) {
    std::map<std::string, std::shared_ptr<JsonData>> byPath;
    std::vector<std::shared_ptr<JsonData>> roots;
    for (const auto& [key, text] : texts) {
        const std::vector<std::string> parts = Split(key, separator);
        const size_t n = parts.size() - 1;
        // From the leaf up, so each node finds the child made just before it.
        for (size_t i = n + 1; i-- > 0;) {
            const std::string path = Joined(parts, i);
            auto& node = byPath[path];
            if (!node) {
                node = std::make_shared<JsonData>(parts[i]);
                // The first key to reach a node settles this from the part that follows: in
                // "Cards.0.name", Cards becomes an array because "0" is an integer.
                node->isArray = i < n && IsInteger(parts[i + 1]);
                if (i == 0) roots.push_back(node);
            }
            if (i < n) {
                const std::shared_ptr<JsonData>& child = byPath[Joined(parts, i + 1)];
                bool present = false;
                // Keys that share a prefix pass through the same nodes again, so a child is
                // attached only once.
                for (const auto& c : node->children)
                    present = present || c == child;
                if (!present) node->children.push_back(child);
                child->parent = node.get();
            } else {
                node->value = text;
            }
        }
    }
    return roots;
}

std::string JsonData::JsonDataToString(const JsonData& node) {
    if (node.parent && node.parent->isArray) return Content(node);
    return '"' + node.key + "\" : " + Content(node);
}

std::string JsonData::ConvertToJson(const FlatTexts& texts, char separator) {
    const auto roots = BuildTree(texts, separator);
    std::string out = "{";
    for (size_t i = 0; i < roots.size(); ++i) {
        if (i > 0) out += ',';
        out += JsonDataToString(*roots[i]);
    }
    return out + "}";
}

}  // namespace mb
