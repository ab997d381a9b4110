// marrowbeck-icons: the contact sheet. Draws every icon under content/Icons with its name, folder
// by folder, and a row of cards with their emblems, into one PNG, so the whole set can be looked
// at at once. Runs on the SDL backend with the offscreen video driver; nothing it writes belongs
// in the repository.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cards/Card.hpp"
#include "cards/CardEmblem.hpp"
#include "engine/Backend.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Paths.hpp"
#include "engine/Resources.hpp"
#include "engine/Runtime.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiFrame.hpp"

namespace {
using engine::Color;
using engine::Rect;
using engine::Renderer;
using engine::Vec2;

// The width is fixed and the height follows from the content. With these sizes 1552 units lie
// between the margins, which gives 14 icon columns (1552 / 104) and 8 card columns (1552 / 192,
// the card plus its gap of 12).
constexpr int kWidth = 1600;
constexpr float kMargin = 24, kIcon = 64, kCellW = 104, kCellH = 100, kHeader = 44;
constexpr Vec2 kCard{180, 250};
constexpr Color kGround = Color::Hex(0x16151c);
constexpr Color kPanel = Color::Hex(0x24222d);
constexpr Color kText = Color::Hex(0xece6d9);
constexpr Color kMuted = Color::Hex(0xa59e92);
constexpr Color kDeep = Color::Hex(0x16151c);
constexpr Color kTypeColors[] = {Color::Hex(0x8e3b33), Color::Hex(0x2f6f7a), Color::Hex(0x9a7a2c),
                                 Color::Hex(0x5a5148)};

// Returns the exit code for a bad command line, so main can print and leave in one statement.
int Usage() {
    std::fprintf(stderr,
                 "usage: marrowbeck-icons OUT.png [--content DIR]\n"
                 "Draws every icon and a row of cards into OUT.png (offscreen, through SDL).\n");
    return 2;
}

struct Folder {
    std::string name;
    std::vector<engine::AssetFile> files;
};

// Icons by folder in path order; a PNG and an SVG of one name count once, as the game picks.
std::vector<Folder> IconFolders() {
    std::map<std::string, Folder> byName;
    for (engine::AssetFile& file : engine::Resources::List("Icons", ".png|.svg")) {
        // "Icons/relics/x" gives the folder "relics". A file directly under Icons has no slash, so
        // find returns npos and the whole rest becomes a folder of its own.
        const std::string rest = file.path.substr(std::string("Icons/").size());
        const std::string folder = rest.substr(0, rest.find('/'));
        Folder& f = byName[folder];
        f.name = folder;
        f.files.push_back(std::move(file));
    }
    std::vector<Folder> out;
    // The map is sorted by key, which puts the folders in name order; within a folder the files
    // keep the order List gave them.
    for (auto& [name, folder] : byName)
        out.push_back(std::move(folder));
    return out;
}

// One card of each class and type the content has, in class then type order.
std::vector<std::shared_ptr<mb::Card>> SampleCards() {
    std::map<std::pair<int, int>, std::shared_ptr<mb::Card>> picked;
    for (std::shared_ptr<mb::Card> card : engine::Resources::LoadAll<mb::Card>("Cards")) {
        const auto key = std::make_pair(static_cast<int>(card->cardClass), static_cast<int>(card->type));
        // The first card with an effect icon takes its class and type. One without an icon is
        // passed over and leaves the place open for a later card of the same pair.
        if (!picked.count(key) && mb::CardEmblem::EffectIcon(*card)) picked[key] = std::move(card);
    }
    std::vector<std::shared_ptr<mb::Card>> out;
    for (auto& [key, card] : picked)
        out.push_back(std::move(card));
    return out;
}

// Centres the text on centre.x only; centre.y goes to DrawText as it is. Text that is too wide is
// scaled down, but not below 8: size 11 measuring 184 against a limit of 92 would come to 5.5 and
// is drawn at 8, so very long names can still run past maxWidth.
void Label(Renderer& r, const std::string& text, Vec2 centre, float size, Color c, float maxWidth) {
    engine::FontStyle style{size, false};
    float width = r.MeasureText(text, style);
    if (width > maxWidth) {
        style.pixelSize = std::max(8.0f, size * maxWidth / width);
        width = r.MeasureText(text, style);
    }
    r.DrawText(text, {centre.x - width / 2, centre.y}, style, c);
}

// A card face around the game's own emblem, painted through the interface images.
void DrawCard(Renderer& r, const mb::Card& card, Vec2 bottomLeft) {
    const Rect face{bottomLeft.x, bottomLeft.y, kCard.x, kCard.y};
    r.FillRect(face, kTypeColors[static_cast<size_t>(card.type) % 4], 14);
    // The art window is 160 by 100 and ends 12 below the card's top edge, since y grows upwards
    // here.
    const Rect window{face.x + 10, face.y + kCard.y - 112, kCard.x - 20, 100};
    r.FillRect(window, kDeep, 6);
    Label(r, card.name, {face.Center().x, face.y + 100}, 18, kText, kCard.x - 16);

    // CardEmblem::Show works on an Image component, so a small object tree is built for this one
    // card, painted by hand below and destroyed at the end.
    engine::GameObject* windowObject = engine::GameObject::Create("ArtWindow");
    windowObject->AddComponent<engine::RectTransform>()->sizeDelta = {window.width, window.height};
    engine::GameObject* emblemObject = engine::GameObject::Create("Emblem", windowObject);
    emblemObject->AddComponent<engine::RectTransform>()->sizeDelta = {52, 52};
    auto* emblem = emblemObject->AddComponent<engine::Image>();
    mb::CardEmblem::Show(*emblem, card, true);
    // The frame's origin is the window's centre, so its rect runs from -80 to 80 and from -50 to
    // 50, and children are placed relative to that centre.
    engine::UiFrame frame;
    frame.position = window.Center();
    frame.rect = {-window.width / 2, -window.height / 2, window.width, window.height};
    for (const auto& child : windowObject->children()) {
        if (!child->activeSelf()) continue;
        const auto* box = child->GetComponent<engine::RectTransform>();
        auto* image = child->GetComponent<engine::Image>();
        if (!box || !image) continue;
        // Works on a copy of the transform, so the anchored position can be put in as the local
        // position without changing the object.
        engine::Transform t = child->transform;
        t.localPosition = {box->anchoredPosition().x, box->anchoredPosition().y, 0};
        const Vec2 size = box->sizeDelta;
        image->Paint(r, frame.Child(t, {-size.x / 2, -size.y / 2, size.x, size.y}), 1);
    }
    engine::Destroy(windowObject);
}

// Works in two passes: the first adds up the sheet's height, which the backend needs before it
// opens, and the second draws with the same row sums. A change to the layout must be made in both.
// The result is the program's exit code.
int Draw(const std::string& out) {
    const std::vector<Folder> folders = IconFolders();
    const std::vector<std::shared_ptr<mb::Card>> cards = SampleCards();
    const int columns = static_cast<int>((kWidth - 2 * kMargin) / kCellW);
    float height = kMargin;
    for (const Folder& f : folders)
        height += kHeader + kCellH * static_cast<float>((f.files.size() + columns - 1) / columns);
    const int cardColumns = static_cast<int>((kWidth - 2 * kMargin) / (kCard.x + 12));
    height += kHeader + (kCard.y + 12) * static_cast<float>((cards.size() + cardColumns - 1) / cardColumns) +
              kMargin;

    const std::unique_ptr<engine::Backend> backend = engine::CreateSdlBackend();
    engine::BackendConfig config;
    config.title = "Marrowbeck icons";
    config.width = kWidth;
    config.height = static_cast<int>(height);
    config.resizable = false;
    config.audio = false;
    config.softwareRenderer = true;
    std::string error;
    if (!backend->Open(config, error)) {
        std::fprintf(stderr, "marrowbeck-icons: %s\n", error.c_str());
        return 1;
    }
    Renderer& r = backend->renderer();
    r.BeginFrame(kGround);
    // The upper edge of what is still free. It starts one margin below the sheet's top and moves
    // down by each header and block of rows.
    float top = height - kMargin;
    size_t count = 0;
    for (const Folder& f : folders) {
        Label(r, f.name + " (" + std::to_string(f.files.size()) + ")", {kWidth / 2.0f, top - 30}, 24, kText,
              kWidth);
        top -= kHeader;
        for (size_t i = 0; i < f.files.size(); ++i) {
            const float x = kMargin + kCellW * static_cast<float>(i % columns);
            // The cell's bottom edge, hence the + 1: icon 14 is the first of the second row, and
            // its y is top - 200.
            const float y = top - kCellH * static_cast<float>(i / columns + 1);
            r.FillRect({x + 4, y + 4, kCellW - 8, kCellH - 8}, kPanel, 8);
            if (engine::SpritePtr sprite = engine::Resources::LoadSprite(f.files[i].path)) {
                // At its own shape within the icon's square: a switch is wider than it is tall.
                const float aspect =
                    sprite->size.x > 0 && sprite->size.y > 0 ? sprite->size.x / sprite->size.y : 1;
                // The longer side fills the 64 square: an aspect of 2 gives 64 by 32, and 0.5
                // gives 32 by 64. The y below keeps each icon centred at the same height in its
                // cell.
                const float w = kIcon * std::min(1.0f, aspect), h = kIcon * std::min(1.0f, 1 / aspect);
                r.DrawSprite(*sprite, {x + (kCellW - w) / 2, y + kCellH - 10 - (kIcon + h) / 2, w, h},
                             Color::White());
            }
            Label(r, f.files[i].name, {x + kCellW / 2, y + 12}, 11, kMuted, kCellW - 12);
            ++count;
        }
        top -= kCellH * static_cast<float>((f.files.size() + columns - 1) / columns);
    }
    Label(r, "Cards", {kWidth / 2.0f, top - 30}, 24, kText, kWidth);
    top -= kHeader;
    for (size_t i = 0; i < cards.size(); ++i) {
        const float x = kMargin + (kCard.x + 12) * static_cast<float>(i % cardColumns);
        const float y = top - (kCard.y + 12) * static_cast<float>(i / cardColumns + 1);
        DrawCard(r, *cards[i], {x, y});
    }
    r.EndFrame();
    backend->Present();
    // Must come before Close, because the renderer is reached through the backend.
    const bool saved = r.SaveScreenshot(out);
    backend->Close();
    if (!saved) return 1;
    std::printf("%s: %zu icons in %zu folders, %zu cards\n", out.c_str(), count, folders.size(),
                cards.size());
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    // Takes the output file alone or the output file followed by --content and a folder, in that
    // order.
    if (argc != 2 && argc != 4) return Usage();
    std::string content = "content";
    if (argc == 4) {
        if (std::string(argv[2]) != "--content") return Usage();
        content = argv[3];
    }
    // A sheet needs no screen: draw offscreen unless a driver is asked for.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Log::SetMinimumEchoKind(engine::LogKind::WARNING);
    // Has to be set before Draw, which lists and loads the icons and cards from this folder.
    engine::Paths::SetContentDir(content);
    try {
        engine::Runtime::Reset();
        // An empty scene is enough as the base, since DrawCard creates the objects it needs
        // itself.
        engine::SceneManager::Register("Sheet", [](engine::Scene&) {});
        engine::SceneManager::LoadBaseScene("Sheet");
        const int code = Draw(argv[1]);
        engine::Runtime::Reset();
        return code;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "marrowbeck-icons: %s\n", e.what());
        return 1;
    }
}
