/*
 * Checks and converts members one at a time while remembering which were asked for. The readers go
 * through Take, which records the member's address, and RejectUnknownMembers later compares those
 * addresses with what the object holds. The reader keeps a reference to the JSON object, so that
 * object must outlive it and stay unchanged.
 */
#include "core/ContentReader.hpp"

#include <algorithm>
#include <utility>

#include "engine/Resources.hpp"

namespace mb {

// The prefix turns a nested record into a path for messages: record effects[2] and key value give
// effects[2].value. The body uses this->filePath because the parameter has already been moved
// from.
ContentReader::ContentReader(const engine::Json& object, std::string filePath, std::string record)
    : object(object), filePath(std::move(filePath)), prefix(record.empty() ? record : record + ".") {
    if (!object.is_object())
        throw engine::ContentError(this->filePath + ": " +
                                   (record.empty() ? "the file" : "field '" + record + "'") +
                                   " is not a JSON object");
}

const engine::Json* ContentReader::Take(std::string_view key) {
    const engine::Json* member = engine::FindMember(object, key);
    if (member != nullptr) taken.push_back(member);
    return member;
}

void ContentReader::Read(std::string_view key, int& out) {
    const engine::Json* member = Take(key);
    // An absent member is not an error; only one that is present but does not convert fails.
    if (member != nullptr && !engine::ReadMember(object, key, out)) Fail(key, "is not a whole number");
}

void ContentReader::Read(std::string_view key, bool& out) {
    const engine::Json* member = Take(key);
    if (member != nullptr && !engine::ReadMember(object, key, out)) Fail(key, "is not true or false");
}

void ContentReader::Read(std::string_view key, std::string& out) {
    const engine::Json* member = Take(key);
    if (member == nullptr) return;
    if (member->is_null()) {
        out.clear();
    } else if (!engine::ReadMember(object, key, out)) {
        Fail(key, "is not a text");
    }
}

void ContentReader::ReadExpression(std::string_view key, std::string& out) {
    const engine::Json* member = Take(key);
    if (member == nullptr) return;
    // The number 12 becomes the text 12; a fraction such as 1.5 is no integer and falls through to
    // the checks below.
    if (member->is_number_integer()) {
        out = std::to_string(member->get<std::int64_t>());
        return;
    }
    if (member->is_null()) {
        out.clear();
    } else if (!engine::ReadMember(object, key, out)) {
        Fail(key, "is not a value expression text");
    }
}

// A name yields its position in the table, so the table must follow the enumeration's numbering.
int ContentReader::ReadEnumIndex(std::string_view key, int current, const std::string_view* names,
                                 size_t count) {
    const engine::Json* member = Take(key);
    if (member == nullptr) return current;
    if (member->is_string()) {
        const std::string text = member->get<std::string>();
        for (size_t i = 0; i < count; ++i)
            if (names[i] == text) return static_cast<int>(i);
        Fail(key, "names no member \"" + text + "\"");
    }
    int index = 0;
    if (!engine::ReadMember(object, key, index)) Fail(key, "is neither a member name nor a number");
    // With three names, 0 to 2 pass, while -1 and 3 fail. The sign is tested first because a
    // negative number cast to size_t would become huge.
    if (index < 0 || static_cast<size_t>(index) >= count)
        Fail(key, "number " + std::to_string(index) + " is outside the enumeration");
    return index;
}

// Call this last: a member not yet read at that point counts as unknown.
void ContentReader::RejectUnknownMembers() const {
    for (auto it = object.begin(); it != object.end(); ++it)
        if (std::find(taken.begin(), taken.end(), &it.value()) == taken.end())
            Fail(it.key(), "is not a member of this record");
}

void ContentReader::Fail(std::string_view key, std::string_view what) const {
    throw engine::ContentError(filePath + ": field '" + Field(key) + "' " + std::string(what));
}

}  // namespace mb
