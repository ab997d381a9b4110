#pragma once
// JSON for save records and settings. Objects keep insertion order everywhere, because the order
// members are written in is part of a record's form and maps iterate in the order they were filled.
//
// All floating values in save records are single-precision: a float is stored in a Json as the
// double it converts to (`j["x"] = 0.5f;`), and the writers print every floating number as the
// shortest text that reads back to the same float. A double that is not a float is narrowed
// when written.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

// Compact form used by save records: no spaces, members in insertion order, floats always with a
// decimal point and never in exponent form.
std::string WriteJson(const Json& value);
// The same value formatting laid out for people: four-space indent, one member per line.
std::string WriteJsonIndented(const Json& value);
// Shortest text that reads back to `value`, in fixed notation with ".0" for whole numbers.
// NaN and infinities have no JSON form; the writers print them as null.
std::string FormatFloat(float value);

// Never throws. On failure returns nullopt and, if `error` is given, a message with the position.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);

// The member named `key`: an exact match wins, otherwise the first member whose name matches
// ignoring ASCII case (older records were written with different capitalisation).
// nullptr when `obj` is not an object or has no such member.
const Json* FindMember(const Json& obj, std::string_view key);
// True when the member exists and is null, which some records use for "no value".
bool IsNullMember(const Json& obj, std::string_view key);

// Typed readers: `out` keeps its value unless the member exists and has a fitting kind.
// An int takes integers and whole floats within range; a float takes any number; a bool only
// true/false; a string only strings. Returns whether `out` was assigned.
bool ReadMember(const Json& obj, std::string_view key, int& out);
bool ReadMember(const Json& obj, std::string_view key, std::int64_t& out);
bool ReadMember(const Json& obj, std::string_view key, float& out);
bool ReadMember(const Json& obj, std::string_view key, bool& out);
bool ReadMember(const Json& obj, std::string_view key, std::string& out);

// Enums are stored as their integer value; any integer the underlying type can hold is accepted.
template <class E>
requires std::is_enum_v<E>
bool ReadMember(const Json& obj, std::string_view key, E& out) {
    std::int64_t raw = 0;
    if (!ReadMember(obj, key, raw)) return false;
    using U = std::underlying_type_t<E>;
    if (!std::in_range<U>(raw)) return false;
    out = static_cast<E>(static_cast<U>(raw));
    return true;
}

// Reads the members of one object into fields: `JsonReader r(obj); r.Read("soundOption", s.sound);`
class JsonReader {
public:
    explicit JsonReader(const Json& obj) : obj_(obj) {}

    template <class T>
    bool Read(std::string_view key, T& out) const {
        return ReadMember(obj_, key, out);
    }
    const Json* Find(std::string_view key) const { return FindMember(obj_, key); }
    bool IsNull(std::string_view key) const { return IsNullMember(obj_, key); }
    const Json& Object() const { return obj_; }

private:
    const Json& obj_;
};

}  // namespace engine
