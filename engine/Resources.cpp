/*
 * Turns content-relative paths without extensions into files under Paths::ContentDir(), and reads
 * their text or picture size. Find probes for one path and List walks a folder; both take a
 * "|"-separated extension list whose order is the order of preference. LoadSprite goes through
 * Load with SpriteAsset, which measures the picture from its first bytes. Unload and UnloadAll
 * drop entries from the one map that Cache() holds for the whole process.
 */
#include "engine/Resources.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Paths.hpp"

namespace engine {
namespace fs = std::filesystem;

namespace {
// The returned views point into the caller's characters, which must outlive them. ".png|.svg"
// gives two entries, an empty list none, and a trailing bar adds none.
std::vector<std::string_view> SplitExtensions(std::string_view list) {
    std::vector<std::string_view> out;
    while (!list.empty()) {
        const size_t bar = list.find('|');
        out.push_back(list.substr(0, bar));
        // Without the npos case, bar + 1 would wrap to 0 and the loop would take the same list
        // again forever.
        list = bar == std::string_view::npos ? std::string_view{} : list.substr(bar + 1);
    }
    return out;
}

// Resource paths are relative and never climb out of the content folder.
bool SafeRelative(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    const fs::path p{std::string(path)};
    // Whole components are compared, so "a..b/c" passes while "a/../b" is refused even though it
    // would stay inside.
    return std::none_of(p.begin(), p.end(), [](const fs::path& part) { return part == ".."; });
}

AssetFile MakeAsset(std::string path, const fs::path& file) {
    AssetFile a;
    a.name = file.stem().string();
    a.path = std::move(path);
    a.filePath = file.string();
    a.extension = file.extension().string();
    return a;
}

// Native size from the PNG header, without decoding the picture.
std::optional<Vec2> PngSize(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24];
    // The 24 bytes are the 8-byte signature, the first chunk's length and type, then width at 16
    // and height at 20. A missing or shorter file fails here.
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(signature, signature + 8, header)) return std::nullopt;
    auto be32 = [&](int at) {
        // PNG integers are big-endian: bytes 0, 0, 1, 0 give 256.
        return (uint32_t(header[at]) << 24) | (uint32_t(header[at + 1]) << 16) |
               (uint32_t(header[at + 2]) << 8) | uint32_t(header[at + 3]);
    };
    return Vec2{static_cast<float>(be32(16)), static_cast<float>(be32(20))};
}

// A number at the start of an attribute value ("64", "64px", "12.5"); 0 when there is none.
float LeadingNumber(std::string_view text) {
    float value = 0;
    const std::string s(text.substr(0, 32));
    try {
        // stof throws both when no number starts the text and when the number is out of float's
        // range.
        value = std::stof(s);
    } catch (const std::exception&) {
        return 0;
    }
    // stof also accepts "inf" and "nan", which must not become a size.
    return std::isfinite(value) ? value : 0;
}

// The value of a quoted attribute inside one tag's text; none when the tag has no such attribute.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    // A rejected match moves the search on by one character, so looking for "width" passes over
    // "stroke-width", where a hyphen rather than a space comes before the name.
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        const bool wordStart = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
        size_t p = at + name.size();
        while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p])))
            ++p;
        if (!wordStart || p + 1 >= tag.size() || tag[p] != '=') continue;
        ++p;
        while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p])))
            ++p;
        if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) continue;
        const size_t end = tag.find(tag[p], p + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return tag.substr(p + 1, end - p - 1);
    }
    return std::nullopt;
}

// Declared size from the root element: its width and height, else its view box. Only the head
// of the file is read; the picture itself is parsed by the backend when it is drawn.
std::optional<Vec2> SvgSize(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than the buffer fails the read but still reports its count; cutting to it
    // drops the zero padding.
    head.resize(static_cast<size_t>(in.gcount()));
    const size_t open = head.find("<svg");
    const size_t close = open == std::string::npos ? open : head.find('>', open);
    if (close == std::string::npos) return std::nullopt;
    const std::string_view tag = std::string_view(head).substr(open, close - open);
    Vec2 size{0, 0};
    if (auto w = Attribute(tag, "width")) size.x = LeadingNumber(*w);
    if (auto h = Attribute(tag, "height")) size.y = LeadingNumber(*h);
    // One unusable dimension discards both: width="64" without a height, with viewBox="0 0 32 16",
    // gives 32 by 16.
    if (size.x <= 0 || size.y <= 0) {
        if (auto box = Attribute(tag, "viewBox")) {
            float x = 0, y = 0, w = 0, h = 0;
            std::string text(*box);
            // The numbers may be separated by commas, which stream extraction would stop at.
            std::replace(text.begin(), text.end(), ',', ' ');
            std::istringstream parts(text);
            if (parts >> x >> y >> w >> h) size = {w, h};
        }
    }
    if (!(size.x > 0 && size.y > 0)) size = {100, 100};
    return size;
}
}  // namespace

std::string AssetFile::ReadText() const {
    // Text already held by the asset is returned without opening filePath.
    if (text) return *text;
    std::ifstream in(filePath, std::ios::binary);
    if (!in) throw ContentError(filePath + ": cannot be read");
    std::ostringstream out;
    // An empty file sets the fail bit on out, but str() still returns the empty string.
    out << in.rdbuf();
    return out.str();
}

std::shared_ptr<TextAsset> TextAsset::LoadAsset(const AssetFile& file) {
    auto t = std::make_shared<TextAsset>();
    t->name = file.name;
    t->text = file.ReadText();
    return t;
}

std::optional<AssetFile> Resources::Find(std::string_view path, std::string_view extensions) {
    if (!SafeRelative(path)) return std::nullopt;
    const fs::path base = fs::path(Paths::ContentDir()) / std::string(path);
    for (std::string_view ext : SplitExtensions(extensions)) {
        fs::path file = base;
        // Appends to the file name as text; replace_extension would turn "a.b" into "a.png"
        // instead of "a.b.png".
        file += std::string(ext);
        std::error_code ec;
        if (fs::is_regular_file(file, ec)) return MakeAsset(std::string(path), file);
    }
    return std::nullopt;
}

std::vector<AssetFile> Resources::List(std::string_view folder, std::string_view extensions) {
    std::vector<AssetFile> out;
    // An empty folder means the whole content folder, whereas Find refuses an empty path.
    if (!folder.empty() && !SafeRelative(folder)) return out;
    const fs::path root = fs::path(Paths::ContentDir());
    const fs::path dir = root / std::string(folder);
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return out;
    const auto exts = SplitExtensions(extensions);
    // An error while advancing ends the walk and keeps what was found so far.
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        const fs::path& file = it->path();
        const std::string ext = file.extension().string();
        if (std::find(exts.begin(), exts.end(), ext) == exts.end()) continue;
        // Relative to the content root, not to the listed folder, so the resulting path, such as
        // "ui/icon", can be given to Find.
        fs::path rel = fs::relative(file, root);
        rel.replace_extension();
        out.push_back(MakeAsset(rel.generic_string(), file));
    }
    // An asset with files of two listed kinds is listed once, as the file Find would pick.
    auto preference = [&exts](const AssetFile& a) {
        return std::find(exts.begin(), exts.end(), a.extension);
    };
    // Puts files with the same path side by side, preferred extension first, because unique keeps
    // the first of each run. It also makes the result independent of directory order.
    std::sort(out.begin(), out.end(), [&](const AssetFile& a, const AssetFile& b) {
        return a.path != b.path ? a.path < b.path : preference(a) < preference(b);
    });
    out.erase(std::unique(out.begin(), out.end(),
                          [](const AssetFile& a, const AssetFile& b) { return a.path == b.path; }),
              out.end());
    return out;
}

namespace {
struct SpriteAsset {
    // A PNG at the same path wins: it is hand-finished artwork over the vector original.
    static constexpr std::string_view kExtension = ".png|.svg";
    Sprite sprite;
    static std::shared_ptr<SpriteAsset> LoadAsset(const AssetFile& file) {
        const bool vector = file.extension == ".svg";
        auto size = vector ? SvgSize(file.filePath) : PngSize(file.filePath);
        // An unreadable header gives no sprite.
        if (!size) return nullptr;
        auto a = std::make_shared<SpriteAsset>();
        // The absolute path stays valid if the working directory changes later.
        a->sprite = Sprite{file.name, fs::absolute(file.filePath).string(), *size, vector};
        return a;
    }
};
}  // namespace

SpritePtr Resources::LoadSprite(std::string_view path) {
    auto asset = Load<SpriteAsset>(path);
    if (!asset) return nullptr;
    // Points at the sprite inside the asset but shares ownership of the whole asset, which
    // therefore lives as long as the returned pointer.
    return SpritePtr(asset, &asset->sprite);
}

void Resources::Unload(std::string_view path) {
    // Matches on the path half of the key alone, so every entry for that path goes. Assets still
    // held elsewhere stay alive through their own shared pointers.
    std::erase_if(Cache(), [&](const auto& entry) { return entry.first.second == path; });
}

void Resources::UnloadAll() {
    Cache().clear();
}

std::map<Resources::Key, std::shared_ptr<void>>& Resources::Cache() {
    static std::map<Key, std::shared_ptr<void>> cache;
    return cache;
}

}  // namespace engine
