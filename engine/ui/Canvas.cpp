/*
 * Registers canvases as they awake, derives their scale from the screen size and sorts the active
 * roots into drawing order. All scaling reads one shared screenSize, so it has to be set before
 * frames are computed. RootFrame, though const, also rewrites the object's transform.
 */
#include "engine/ui/Canvas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Scene.hpp"
#include "engine/media/Camera.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {
namespace {
Vec2 screenSize{1280, 720};
unsigned long long nextCreation = 1;

std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
}  // namespace

Canvas::Canvas() : UiComponent(UiKind::CANVAS), creation_(nextCreation++) {}

// The copy takes its own creation number and leaves registered_ false, so it enters the registry
// through its own Awake.
Canvas::Canvas(const Canvas& o)
    : UiComponent(o),
      matchWidthOrHeight(o.matchWidthOrHeight),
      sortingOrder(o.sortingOrder),
      followsMainCamera(o.followsMainCamera),
      creation_(nextCreation++) {}

Canvas::~Canvas() {
    if (registered_) std::erase(Registry(), this);
}

void Canvas::Awake() {
    // The flag keeps a repeated Awake from listing the canvas twice.
    if (!registered_) Registry().push_back(this);
    registered_ = true;
}

void Canvas::SetScreenSize(Vec2 size) {
    screenSize = size;
}
Vec2 Canvas::ScreenSize() {
    return screenSize;
}

float Canvas::ScaleFactorFor(Vec2 screen, float match) {
    // The logarithms below need positive sizes, so an empty screen gets scale 1.
    if (screen.x <= 0 || screen.y <= 0) return 1;
    const float w = std::log2(screen.x / kReferenceResolution.x);
    const float h = std::log2(screen.y / kReferenceResolution.y);
    // Blending exponents averages ratios evenly: at 3840x1080, w is 1 and h is 0, so match 0 gives
    // 2, match 1 gives 1 and match 0.5 gives about 1.41.
    return std::pow(2.0f, mathf::Lerp(w, h, match));
}

float Canvas::scaleFactor() const {
    return ScaleFactorFor(screenSize, matchWidthOrHeight);
}

Vec2 Canvas::size() const {
    return screenSize / scaleFactor();
}

Vec2 Canvas::CameraShift() const {
    if (!followsMainCamera) return {};
    const Camera* camera = Camera::main();
    if (!camera) return {};
    // Only the offset between the view and the camera's own transform counts, so ordinary camera
    // movement shifts nothing. A sway of 0.1 at 100 pixels per unit moves the canvas by -10
    // pixels.
    const Vec3 sway = camera->viewPosition() - camera->transform().position();
    const float ppu = camera->pixelsPerUnit();
    return {-sway.x * ppu, -sway.y * ppu};
}

UiFrame Canvas::RootFrame() const {
    const float s = scaleFactor();
    const Vec2 shift = CameraShift();
    Transform& t = transform();
    t.localPosition = Vec3{shift.x, shift.y, t.localPosition.z};
    t.localRotation = Quaternion{};
    t.localScale = Vec3{s, s, 1};
    UiFrame f;
    f.position = shift;
    f.scale = {s, s};
    f.rect = {0, 0, screenSize.x / s, screenSize.y / s};
    if (auto* rt = GetComponent<RectTransform>()) rt->DriveAsCanvas(f.rect);
    return f;
}

bool Canvas::isRoot() const {
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::CollectRoots(std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : Registry())
        if (c->isActiveAndEnabled() && c->isRoot()) out.push_back(c);
    if (out.size() < 2) return;
    const std::vector<Scene*> scenes = SceneManager::LoadedScenes();
    auto sceneIndex = [&](const Canvas* c) {
        const auto it = std::find(scenes.begin(), scenes.end(), c->gameObject().scene());
        // A scene missing from the list gets an index one past the last, so its canvases sort
        // after those of loaded scenes.
        return it - scenes.begin();
    };
    std::sort(out.begin(), out.end(), [&](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        const auto sa = sceneIndex(a), sb = sceneIndex(b);
        if (sa != sb) return sa < sb;
        // Creation numbers are unique, so no two canvases tie and the unstable sort still gives
        // the same order every frame.
        return a->creation_ < b->creation_;
    });
}

}  // namespace engine
