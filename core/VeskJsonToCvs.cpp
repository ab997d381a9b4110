/*
 * Converts texts between a flat two-column CSV and a nested JSON language file, with cvsDict as
 * the flat list in the middle. On Start the CSV is read into that list and the JSON is written
 * from it. The way back reads the JSON line by line, keeping the path of the open groups in a
 * prefix, and CvsText turns the list into rows. Both readers clear the list first, so one
 * conversion does not mix with the one before.
 */
#include "core/VeskJsonToCvs.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/Log.hpp"

namespace mb {
namespace {
// Trimming a member line with this set leaves its bare name: `"Events": {` becomes `Events`.
constexpr std::string_view kKeyTrim = ":\"{ },";

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

std::string TrimChars(std::string_view text, std::string_view chars) {
    const size_t first = text.find_first_not_of(chars);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(chars) - first + 1));
}

// Cuts from the last separator on: "A_B" gives "A", and a prefix of one part gives an empty one,
// which is the top level.
std::string DropLastPart(const std::string& prefix) {
    const size_t at = prefix.rfind(VeskJsonToCvs::SEPARATOR);
    return at == std::string::npos ? std::string() : prefix.substr(0, at);
}

std::string Under(const std::string& prefix, const std::string& part) {
    return prefix.empty() ? part : prefix + VeskJsonToCvs::SEPARATOR + part;
}

void WriteFile(const char* name, const std::string& text) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing before the check flushes the buffer, so a write that fails only at the end is
    // reported too.
    out.close();
    if (!out) throw std::runtime_error(std::string("cannot write ") + name);
}
}  // namespace

// A CSV that is refused throws in the first step, so the JSON file is not opened and an earlier
// one keeps its content.
void VeskJsonToCvs::Start() {
    ConvertCVSToDict();
    WriteToJson(ConvertToJson(cvsDict));
}

std::string VeskJsonToCvs::SpecialTrim(std::string_view text) {
    static constexpr std::string_view kMarks[] = {" ", "\t", "\r", "\n", "\"", "\u201C", "\u00AB"};
    // Passes repeat until one removes nothing, because taking off one mark can uncover another: `"
    // Hi"` loses its quotes in the first pass and the blank in the second. Marks are compared as
    // whole strings, since the last two take more than one byte in UTF-8.
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (std::string_view mark : kMarks) {
            if (text.starts_with(mark)) text.remove_prefix(mark.size()), trimmed = true;
            if (EndsWith(text, mark)) text.remove_suffix(mark.size()), trimmed = true;
        }
    }
    return std::string(text);
}

void VeskJsonToCvs::ConvertCVSToDict() {
    cvsDict.clear();
    if (!cvsText) throw std::runtime_error("VeskJsonToCvs: no CSV text is set");
    std::istringstream in(cvsText->text);
    std::string line;
    // Blank lines are skipped but still counted, so the number in a message matches the line in
    // the file.
    for (int number = 1; std::getline(in, line); ++number) {
        if (SpecialTrim(line).empty()) continue;
        // Only the first comma separates the columns, so further commas stay in the text:
        // `"A_B","one, two"` gives the key A_B and the text `one, two`.
        const size_t comma = line.find(',');
        if (comma == std::string::npos)
            throw std::runtime_error("CSV line " + std::to_string(number) + " has no comma: " + line);
        const std::string rawKey = line.substr(0, comma);
        const std::string rawText = line.substr(comma + 1);
        engine::Log::Debug(std::to_string(number) + " - " + rawKey + " - " + rawText);
        std::string key = SpecialTrim(rawKey);
        for (const auto& entry : cvsDict)
            if (entry.first == key)
                throw std::runtime_error("CSV line " + std::to_string(number) + " repeats the key " + key);
        cvsDict.emplace_back(std::move(key), SpecialTrim(rawText));
    }
}

void VeskJsonToCvs::WriteToJson(const std::string& json) {
    WriteFile(JSON_FILE, json);
}

void VeskJsonToCvs::ConvertJsonToCvs(const std::string& json) {
    cvsDict.clear();
    std::string prefix;
    bool inArray = false;
    int counter = 0;
    std::istringstream in(json);
    std::string raw;
    while (std::getline(in, raw)) {
        // On a line of blanks only, the search gives npos, and adding 1 wraps it to 0, which
        // leaves an empty line.
        const std::string line = raw.substr(0, raw.find_last_not_of(" \t\r") + 1);
        const std::string text = TrimChars(line, " ");
        if (line == "{" || line.empty()) continue;
        if (EndsWith(line, "{")) {
            prefix = Under(prefix, TrimChars(line, kKeyTrim));
            continue;
        }
        // Closing a group takes its name off the path. The root's own brace added none, and
        // dropping a part from an empty prefix leaves it empty.
        if (text == "}," || text == "}") {
            prefix = DropLastPart(prefix);
            continue;
        }
        if (EndsWith(line, "[") && text != "],") {
            prefix = Under(prefix, TrimChars(line, std::string(kKeyTrim) + "["));
            inArray = true;
            continue;
        }
        // An empty group holds no text to carry ("Events": {}).
        if (EndsWith(text, "{}") || EndsWith(text, "{},") || EndsWith(text, "[],")) continue;
        const bool closesArray = text == "]," || EndsWith(line, "]");
        if (closesArray) {
            // An array opened and closed on one line, `"Tips": []`, never entered the prefix, so
            // there is no part to take off.
            if (!EndsWith(text, ": []")) prefix = DropLastPart(prefix);
            inArray = false;
            counter = 0;
            continue;
        }
        if (!EndsWith(line, ",") && !EndsWith(line, "\"")) continue;
        if (inArray) {
            // Array items carry no name, so their position becomes the last part of the key: the
            // first two under "Tips" are Tips_0 and Tips_1.
            cvsDict.emplace_back(Under(prefix, std::to_string(counter)), GetFromCharBoundaries(line, '"'));
            ++counter;
            continue;
        }
        // The first colon ends the key, so colons inside the text stay in the value.
        const size_t colon = line.find(':');
        std::string value = "ERROR";
        if (colon == std::string::npos)
            engine::Log::Debug("error");
        else
            value = GetFromCharBoundaries(line.substr(colon + 1), '"');
        cvsDict.emplace_back(Under(prefix, TrimChars(line.substr(0, colon), kKeyTrim)), value);
        inArray = false;
    }
}

std::string VeskJsonToCvs::CvsText() const {
    std::string out;
    for (const auto& [key, text] : cvsDict)
        out += '"' + key + "\",\"" + text + "\"\n";
    return out;
}

void VeskJsonToCvs::WriteToCvs() const {
    for (const auto& [key, text] : cvsDict)
        engine::Log::Debug(key + " : " + text);
    WriteFile(CSV_FILE, CvsText());
}

std::string VeskJsonToCvs::GetFromCharBoundaries(const std::string& str, char ch) {
    const size_t first = str.find(ch);
    if (first == std::string::npos) return str;
    const size_t last = str.rfind(ch);
    if (last == first) return str;
    return str.substr(first + 1, last - first - 1);
}

}  // namespace mb
