#pragma once
// ContentReader: reads the members of one JSON object of a content file into typed fields. Every
// failure is an engine::ContentError that names the file and the field, and a member the reader
// was never asked for is an error too, so that a misspelt key cannot silently keep a default.
// Made on the stack by the loaders of every kind of content.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/EnumNames.hpp"
#include "engine/Json.hpp"

namespace mb {

class ContentReader {
public:
    // `record` names a nested record in messages ("effects[2]"); empty for the file's own object.
    ContentReader(const engine::Json& object, std::string filePath, std::string record = {});

    // Each leaves `out` as it is when the member is absent.
    void Read(std::string_view key, int& out);
    void Read(std::string_view key, bool& out);
    // null reads as the empty text.
    void Read(std::string_view key, std::string& out);
    // A value expression: a text, or an integer taken as its decimal text.
    void ReadExpression(std::string_view key, std::string& out);
    // An enumeration member by its name in `names` or by its number.
    template <class E, size_t N>
    void ReadEnum(std::string_view key, E& out, const EnumNames<E, N>& names) {
        out = static_cast<E>(ReadEnumIndex(key, static_cast<int>(out), names.Names().data(), N));
    }

    // The member, marked as read; nullptr when absent.
    const engine::Json* Take(std::string_view key);
    void RejectUnknownMembers() const;

    [[noreturn]] void Fail(std::string_view key, std::string_view what) const;
    std::string Field(std::string_view key) const { return prefix + std::string(key); }
    const std::string& FilePath() const { return filePath; }

private:
    int ReadEnumIndex(std::string_view key, int current, const std::string_view* names, size_t count);

    const engine::Json& object;
    std::string filePath;
    std::string prefix;
    std::vector<const engine::Json*> taken;
};

}  // namespace mb
