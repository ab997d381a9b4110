/*
 * Builds the map scene, draws the generated map in it and lets the player scroll it. BuildMapScene
 * creates the canvases, the clipped viewport, the layers and the settings panel; StartGeneration
 * then makes a new generator, draws its nodes and paths, and scrolls to where the player may go.
 * Nodes are placed in map units, which Fit scales into the viewport through scale_ and mapTop_;
 * the scroll limits use both, so Fit has to run first. Update repeats the fit each frame and
 * follows drags. The settings panel is faded by two routines, each of which stops the other.
 */
#include "run/MapScreen.hpp"

#include <algorithm>
#include <cmath>

#include "combat/Shapes.hpp"
#include "core/LanguageManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "core/SettingsScreen.hpp"
#include "core/Sound.hpp"
#include "core/TextLanguageSetter.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/Scene.hpp"
#include "engine/Time.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Format.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/UiSystem.hpp"
#include "run/MapIcons.hpp"
#include "run/MapNodeView.hpp"

namespace mb {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using State = MapNode::MapNodeState;
using namespace shapes;

// The player's scene keeps its bar along the top and its figure on the left on every screen of
// a run: the map is drawn in the rest.
constexpr float kTopBar = 256;
constexpr float kPlayerSide = 640;
constexpr float kMargin = 48;
// Room below the first row and above the boss, and around the widest row.
constexpr float kBottomPad = 110;
constexpr float kTopPad = 150;
constexpr float kSidePad = 90;
// A pointer that moves this far (reference units) while down is a drag, not a tap.
constexpr float kDragThreshold = 16;
// The dashed paths: 6 units thick, one dash every 23 units, clear of the node plates.
constexpr float kDashLength = 12;
// DrawPath also writes this period as the number 23 when it trims a path's length, so the two must
// change together.
constexpr float kDashPeriod = 23;
constexpr float kDashThickness = 6;
// Measured from a node's centre. An ordinary plate reaches 50 there, its radius of 40 times the
// resting icon scale of 1.25, which leaves a gap of 14.
constexpr float kPlateClearance = 64;
constexpr Color kPath = Color::Hex(0xa59e92);
constexpr Color kTakenPath = Color::Hex(0xf2d16b);

bool Taken(const MapNode& node) {
    return node.nodeState == State::VISITED || node.nodeState == State::CURRENT;
}
}  // namespace

// A copy refers to the same scene parts but gets no generator, which has a single owner, so it has
// no map until its own StartGeneration.
MapScreen::MapScreen(const MapScreen& o)
    : Component(o),
      canvas(o.canvas),
      viewport(o.viewport),
      content(o.content),
      pathLayer(o.pathLayer),
      nodeLayer(o.nodeLayer),
      actText(o.actText) {}

void MapScreen::Awake() {
    instance = this;
}

void MapScreen::OnDestroy() {
    // Ends the map's rows and nodes with it; node views hold them through Ref and test it before
    // use.
    generator_.reset();
}

std::string MapScreen::ActTitle(int currentAct, int difficultyLevel) {
    const LanguageManager* language = LanguageManager::instance.get();
    if (!language) return {};
    const std::string act =
        engine::FormatComposite(language->StaticString("actX"), {engine::FormatNumber(currentAct + 1)});
    // Acts count from 0, so act 0 is shown as 1. At difficulty 2 the title is the torment word,
    // then 2, then the act text; at 0 or below it is the act text alone.
    if (difficultyLevel <= 0) return act;
    return language->StaticString("torment") + " " + std::to_string(difficultyLevel) + " " + act;
}

void MapScreen::StartGeneration() {
    // A new build replaces the drawing of any earlier one.
    for (const auto& layer : {pathLayer, nodeLayer})
        if (layer)
            for (const auto& child : layer->children())
                engine::Destroy(child.get());
    generator_ = std::make_unique<MapGenerator>();
    const GameData& run = SaveLoadManager::Get().gameData;
    generator_->StartGeneration(run);
    DrawMap();
    if (actText) actText->text = ActTitle(run.currentAct, run.difficultyLevel);
    // Fit sets the scale and the map's top, which FocusScroll and the clamp in SetScroll then use.
    // It must also follow DrawMap's generator build, or it would measure no rows.
    Fit();
    SetScroll(FocusScroll());
}

// Works in passes over the whole map: the nodes' objects first, then the paths, then the looks,
// since dimming a locked node's paths needs them to exist.
void MapScreen::DrawMap() {
    if (!nodeLayer || !pathLayer) return;
    for (const auto& row : generator_->mapRows) {
        for (const auto& node : row->nodes) {
            GameObject* object = Node(node->name, nodeLayer.get(), {0.5f, 0}, {node->x, node->y}, {140, 140});
            node->nodeObject = object;
            auto* view = object->AddComponent<MapNodeView>();
            view->node = node.get();
            GameObject* icon = Node("Icon", object, {0.5f, 0.5f}, {0, 0}, {140, 140});
            node->typeIcon = icon;
            node->iconGroup = icon->AddComponent<engine::CanvasGroup>();
            node->ring = mapicons::Draw(node->nodeType, icon);
            // The press area is wider than the plate: 104 units for a plate of 80 and 156 for the
            // boss's 120.
            const float reach = mapicons::PlateSize(node->nodeType) * 1.3f;
            engine::Image* area = Shape("PressArea", object, {0.5f, 0.5f}, {0, 0}, {reach, reach},
                                        Color(0, 0, 0, 0), engine::Image::Shape::CIRCLE);
            // The area is fully transparent and serves only to catch presses.
            area->raycastTarget = true;
            area->gameObject().AddComponent<engine::Button>()->onClick.AddListener(
                [view = engine::Ref<MapNodeView>(view)] {
                    if (view) view->OnPressAreaClicked();
                });
            // SetNodeState switches this object on and off, which is how nodes that are not
            // AVAILABLE stop taking presses.
            node->colliderObj = &area->gameObject();
        }
    }
    // Following only the outgoing edges draws each connection once, although both of its nodes
    // know of it.
    for (const auto& row : generator_->mapRows)
        for (const auto& node : row->nodes)
            for (MapNode* target : node->nodesTo)
                DrawPath(*node, *target);
    // The states were set during the build, before anything was drawn: apply their looks now.
    for (const auto& row : generator_->mapRows)
        for (const auto& node : row->nodes)
            node->SetNodeState(node->nodeState);
    for (const auto& row : generator_->mapRows)
        for (const auto& node : row->nodes)
            node->SetNodeColor();
}

// One dashed path from the centre between two nodes, turned toward the target: a whole number of
// dashes after the first 58 units of its length.
void MapScreen::DrawPath(MapNode& from, MapNode& to) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    float distance = std::sqrt(dx * dx + dy * dy);
    // On a map of few rows this also pulls the dashes 40 units further in at each end, since
    // `clear` is taken from the shortened distance.
    if (generator_->rowCount < 10) distance -= 80;
    // A distance of 228 leaves 170 past the first 58; the remainder by 23 is 9, so the length is
    // 219. Taking off one dash of 12 leaves 207, nine whole periods, so the dashes sit evenly
    // about the middle. Below 58 the remainder is negative and the length comes out as 58.
    const float length = distance - std::fmod(distance - 58, 23.0f);
    GameObject* path = Node("Path", pathLayer.get(), {0.5f, 0}, {(from.x + to.x) / 2, (from.y + to.y) / 2},
                            {length, kDashThickness});
    // Converts radians to degrees. The path's object sits halfway between the nodes, so turning it
    // lines it up with both.
    path->transform.SetLocalEulerAngles({0, 0, std::atan2(dy, dx) * 57.29578f});
    auto* group = path->AddComponent<engine::CanvasGroup>();
    group->blocksRaycasts = false;
    // Gold needs both ends on the path taken; an edge from the current node to an available one
    // stays plain.
    const Color color = Taken(from) && Taken(to) ? kTakenPath : kPath;
    const float clear = distance / 2 - kPlateClearance;
    for (float at = -length / 2 + kDashLength / 2; at <= length / 2; at += kDashPeriod) {
        // For a distance of 228, clear is 50, so of the dashes from -103.5 to 103.5 only those at
        // -34.5, -11.5, 11.5 and 34.5 are drawn. Nodes less than 128 apart get no dashes.
        if (std::fabs(at) > clear) continue;
        Shape("Dash", path, {0.5f, 0.5f}, {at, 0}, {kDashLength, kDashThickness}, color)->cornerRadius = 3;
    }
    // Both ends hold the group, so whichever node is locked can dim the path.
    from.paths.emplace_back(group);
    to.paths.emplace_back(group);
}

// Shrinks the map to the width it is given and centres it there.
void MapScreen::Fit() {
    if (!content || !viewport || !generator_ || generator_->mapRows.empty()) return;
    // Starting from 0 keeps the centre line inside the measured span.
    float left = 0, right = 0;
    mapTop_ = 0;
    for (const auto& row : generator_->mapRows)
        for (const auto& node : row->nodes) {
            left = std::min(left, node->x);
            right = std::max(right, node->x);
            mapTop_ = std::max(mapTop_, node->y);
        }
    const float width = viewport->GetComponent<engine::RectTransform>()->size().x - 2 * kSidePad;
    // Never enlarges: a span of 1120 in a viewport 1232 wide has 1052 to fill and gets about 0.94,
    // while a narrower one stays at 1. The test avoids dividing by zero when all nodes share one
    // x.
    scale_ = right > left ? std::clamp(width / (right - left), 0.3f, 1.0f) : 1;
    content->transform.localScale = {scale_, scale_, 1};
    auto* rt = content->GetComponent<engine::RectTransform>();
    // Moves the middle of the span onto the viewport's centre: from -500 to 300 at scale 1 the map
    // shifts right by 100. The height is left to SetScroll.
    rt->SetAnchoredPosition({-(left + right) / 2 * scale_, rt->anchoredPosition().y});
}

float MapScreen::MaxScroll() const {
    if (!viewport) return 0;
    const float height = viewport->GetComponent<engine::RectTransform>()->size().y;
    // With the top at 2400, scale 1 and a viewport 824 high this is 110 + 2400 + 150 - 824 = 1836.
    // A map that fits entirely gives 0 and cannot scroll.
    return std::max(0.0f, kBottomPad + mapTop_ * scale_ + kTopPad - height);
}

// Scroll 0 shows the first row near the bottom edge; larger values push the content down and bring
// higher rows into view.
void MapScreen::SetScroll(float scroll) {
    scroll_ = std::clamp(scroll, 0.0f, MaxScroll());
    if (!content) return;
    auto* rt = content->GetComponent<engine::RectTransform>();
    rt->SetAnchoredPosition({rt->anchoredPosition().x, kBottomPad - scroll_});
}

// The nodes that can be taken sit a little below the middle, the path taken so far beneath them.
float MapScreen::FocusScroll() const {
    if (!viewport || !generator_) return 0;
    // Without an AVAILABLE node the focus stays on the first row, and SetScroll raises the
    // resulting value to 0 if it is negative.
    float focus = 0;
    for (const auto& row : generator_->mapRows)
        for (const auto& node : row->nodes)
            if (node->nodeState == State::AVAILABLE) {
                focus = node->y;
                // Leaves only the current row's loop, so if several rows had AVAILABLE nodes the
                // highest row would win.
                break;
            }
    const float height = viewport->GetComponent<engine::RectTransform>()->size().y;
    // Solves for the scroll that puts the focus at 45 percent of the height: a focus of 1200 at
    // scale 1 in a height of 824 gives 110 + 1200 - 370.8 = 939.2.
    return kBottomPad + focus * scale_ - height * 0.45f;
}

// Lists the pressable nodes from the first row up, with the screen centre of each press area.
// Before the map is drawn there are no such areas and the list is empty.
std::vector<MapScreen::AvailableNode> MapScreen::AvailableNodes() const {
    std::vector<AvailableNode> available;
    if (!generator_) return available;
    for (const auto& row : generator_->mapRows)
        for (const auto& node : row->nodes)
            if (node->nodeState == State::AVAILABLE && node->colliderObj)
                available.push_back(
                    {node.get(), node->colliderObj, engine::UiSystem::ScreenCenterOf(*node->colliderObj)});
    return available;
}

// Option 0 opens the settings panel and 1 closes it; other values do nothing.
void MapScreen::OnMenuButtonPressed(int option) {
    switch (option) {
        case 0:
            StartRoutine(FADE_IN_SETTINGS);
            return;
        case 1:
            StartRoutine(FADE_OUT_SETTINGS);
            return;
        default:
            return;
    }
}

void MapScreen::PlaySound(int option) const {
    Sound::Current().PlayOption(option);
}

engine::Routine MapScreen::FadeInSettings() {
    // Otherwise both fades would change the alpha at once. The new fade goes on from the alpha the
    // other had reached, so turning back midway does not jump.
    StopRoutine(FADE_OUT_SETTINGS);
    engine::CanvasGroup* group = settingsCanvasGroup.get();
    if (group == nullptr) co_return;
    group->gameObject().SetActive(true);
    group->blocksRaycasts = group->interactable = true;
    while (group->alpha < 1) {
        // Rises by 3 a second, so a full fade takes a third of a second, and the cap stops a long
        // frame from overshooting.
        group->alpha = std::min(1.0f, group->alpha + 3 * engine::Time::deltaTime);
        co_await engine::NextFrame();
        // The panel may have gone during the wait. `group` is a plain pointer and would not show
        // it, so the Ref is asked before each further step.
        if (!settingsCanvasGroup) co_return;
    }
}

engine::Routine MapScreen::FadeOutSettings() {
    StopRoutine(FADE_IN_SETTINGS);
    engine::CanvasGroup* group = settingsCanvasGroup.get();
    if (group == nullptr) co_return;
    // Switched off before the fade, so a panel on its way out takes no more presses.
    group->blocksRaycasts = group->interactable = false;
    while (group->alpha > 0) {
        group->alpha = std::max(0.0f, group->alpha - 5 * engine::Time::deltaTime);
        co_await engine::NextFrame();
        if (!settingsCanvasGroup) co_return;
    }
    // Closes the retire confirmation as well, so it is not still open the next time the panel is
    // shown.
    if (retireCheckWindow) retireCheckWindow->SetActive(false);
    group->gameObject().SetActive(false);
}

// Adds the two fades to the base class's table under the ids that StartRoutine and StopRoutine are
// given here. The table is built once and shared by all screens.
const engine::MethodTable& MapScreen::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(Component::Methods())
                                                 .Add(FADE_IN_SETTINGS, &MapScreen::FadeInSettings)
                                                 .Add(FADE_OUT_SETTINGS, &MapScreen::FadeOutSettings);
    return table;
}

// Dragging scrolls the map; a drag starts only inside the map's own part of the screen.
void MapScreen::Update() {
    if (!canvas || !viewport) return;
    // Repeated each frame so that the map follows a change of window size; setting the same scroll
    // again then clamps it to the new limits.
    Fit();
    SetScroll(scroll_);
    const float unit = canvas->scaleFactor();
    const engine::Vec3 pointer = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(0)) {
        const engine::Rect area = viewport->GetComponent<engine::RectTransform>()->ScreenBounds();
        // A press that begins outside the viewport never scrolls the map, even if the pointer
        // moves into it later.
        pointerHeld_ = area.Contains({pointer.x, pointer.y});
        pressY_ = pointer.y;
        pressScroll_ = scroll_;
    }
    if (pointerHeld_ && engine::Input::GetMouseButton(0)) {
        // Turns pixels into reference units: at a scale factor of 1.5, 30 pixels are 20 units,
        // enough to pass the threshold of 16.
        const float moved = (pointer.y - pressY_) / unit;
        // Once set, the drag lasts until release, even if the pointer comes back to where it went
        // down.
        if (std::fabs(moved) > kDragThreshold) dragging_ = true;
        // Measured from the scroll at the press rather than frame by frame, so nothing adds up and
        // the map returns exactly when the pointer does.
        if (dragging_) SetScroll(pressScroll_ - moved);
    }
    if (!engine::Input::GetMouseButton(0)) {
        pointerHeld_ = false;
        dragging_ = false;
    }
}

namespace {
engine::Text* Localised(engine::Text* text, const char* key) {
    text->gameObject().AddComponent<TextLanguageSetter>()->key = key;
    return text;
}

// The button starts with the English text, and its label gets a setter with the language key. The
// listener holds the screen through a Ref, so a press after the screen is gone does nothing.
engine::Button* MenuButton(const char* name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size,
                           const char* key, const char* english, Color color, MapScreen& screen, int option) {
    engine::Button* button = TextButton(name, parent, anchor, position, size, english, color);
    if (auto* label = button->gameObject().Find("Label")) Localised(label->GetComponent<engine::Text>(), key);
    const engine::Ref<MapScreen> owner(&screen);
    button->onClick.AddListener([owner, option] {
        if (MapScreen* s = owner.get()) s->OnMenuButtonPressed(option);
    });
    return button;
}

// The menu button in the top bar's corner and the settings panel it opens, with the retire
// button and its confirmation.
void BuildMapMenu(GameObject* root, MapScreen& screen) {
    // With a size of 120 by 88 these offsets leave exactly the margin of 48 to the top and right
    // edges.
    MenuButton("MapMenuButton", root, {1, 1}, {-kMargin - 60, -kMargin - 44}, {120, 88}, "mapMenu", "II",
               kPanel, screen, 0);
    GameObject* panelRoot = Node("MapSettings", root, {0.5f, 0.5f}, {0, 0}, {1920, 1080});
    panelRoot->GetComponent<engine::RectTransform>()->Stretch();
    auto* group = panelRoot->AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    Shape("Shade", panelRoot, {0.5f, 0.5f}, {0, 0}, {1920, 1080}, Color{0, 0, 0, 0.6f},
          engine::Image::Shape::RECT)
        ->gameObject()
        .GetComponent<engine::RectTransform>()
        ->Stretch();
    engine::Image* panel =
        Panel("SettingsPanel", panelRoot, {0.5f, 0.5f}, {0, 0}, SettingsScreen::PANEL_SIZE);
    // Lets the panel itself catch presses, so they do not reach what lies behind it.
    panel->raycastTarget = true;
    const engine::Ref<MapScreen> owner(&screen);
    GameObject* retire =
        SettingsScreen::Current().Build({panelRoot, &panel->gameObject(), "MapSettingsCloseButton",
                                         [owner] {
                                             if (owner) owner->OnMenuButtonPressed(1);
                                         },
                                         true});
    // Hidden only after everything in it is built; FadeInSettings switches it on again and starts
    // from the alpha of 0 set above.
    panelRoot->SetActive(false);
    screen.settingsCanvasGroup = engine::Ref<engine::CanvasGroup>(group);
    // Kept so that FadeOutSettings can close the confirmation along with the panel.
    screen.retireCheckWindow = engine::Ref<GameObject>(retire);
}

void BuildMapScene() {
    GameObject* root = GameObject::Create("MapCanvas");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->matchWidthOrHeight = 0.5f;
    auto* screen = root->AddComponent<MapScreen>();
    screen->canvas = canvas;

    engine::Image* back =
        Shape("Background", root, {0.5f, 0.5f}, {0, 0}, {1920, 1080}, kDeep, engine::Image::Shape::RECT);
    back->gameObject().GetComponent<engine::RectTransform>()->Stretch();

    GameObject* view = GameObject::Create("MapView", root);
    auto* rt = view->AddComponent<engine::RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 0};
    // Stretched anchors make these amounts to take off the canvas: 688 in width and 256 in height.
    // On a canvas 1920 wide the view is 1232 wide, and the shift of 296 puts it between 640 and
    // 1872, beside the player and one margin from the right edge.
    rt->sizeDelta = {-(kPlayerSide + kMargin), -kTopBar};
    rt->SetAnchoredPosition({(kPlayerSide - kMargin) / 2, 0});
    view->AddComponent<engine::RectMask>();
    screen->viewport = view;
    // The content's origin is the line of the first row, which is why node heights can be used as
    // they are.
    GameObject* map = Node("MapContent", view, {0.5f, 0}, {0, kBottomPad}, {10, 10});
    screen->content = map;
    // Created before the node layer so that paths are drawn beneath the plates.
    screen->pathLayer = Node("Paths", map, {0.5f, 0}, {0, 0}, {10, 10});
    screen->nodeLayer = Node("Nodes", map, {0.5f, 0}, {0, 0}, {10, 10});

    // The act title sits in the player's top bar, where the relic bars are hidden on the map.
    GameObject* titleRoot = GameObject::Create("MapTitleCanvas");
    auto* titleCanvas = titleRoot->AddComponent<engine::Canvas>();
    titleCanvas->matchWidthOrHeight = 0.5f;
    titleCanvas->sortingOrder = 11;
    engine::Text* title = Label("ActText", titleRoot, {0, 1}, {kMargin + 420, -kMargin - 44}, {840, 88}, "",
                                64, true, engine::Alignment::MIDDLE_LEFT);
    // Stays empty until StartGeneration writes the act into it.
    screen->actText = title;
    // Built on the title's canvas, so the menu button and the settings panel share its sorting
    // order instead of the map's.
    BuildMapMenu(titleRoot, *screen);
}
}  // namespace

void RegisterMapScene() {
    // Registers only the builder; the objects are created when it is called for the scene.
    engine::SceneManager::Register(kMapSceneName, [](engine::Scene&) { BuildMapScene(); });
}

}  // namespace mb
