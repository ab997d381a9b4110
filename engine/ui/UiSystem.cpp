/*
 * Walks the object tree under each root canvas, once to paint it and once per pointer query to
 * find what lies under a point. Both walks get their frames and group state from Scan and
 * FrameFor, so a hit test sees the same geometry as the drawing. Pointer handling goes from
 * Raycast to HandlerOf to Dispatch, and the pressed object is remembered between down and up.
 * FrameOf rebuilds one object's frame by climbing to its canvas instead of walking the whole tree.
 */
#include "engine/ui/UiSystem.hpp"

#include <vector>

#include "engine/Application.hpp"
#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/GridLayout.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiComponent.hpp"

namespace engine {
namespace {
// Kept between frames as a Ref and checked again at release, since the object may be gone by then.
Ref<GameObject> pressed;
Renderer* drawing = nullptr;

// Indexed by PointerEvent, so the order must match the enum: DOWN is 0, UP is 1, CLICK is 2.
constexpr std::string_view kPointerMethods[] = {"OnPointerDown", "OnPointerUp", "OnPointerClick"};

std::string_view MethodFor(PointerEvent e) {
    return kPointerMethods[static_cast<int>(e)];
}

// What the pass needs from one object's components, found in one sweep.
struct Parts {
    RectTransform* rect = nullptr;
    GridLayout* grid = nullptr;
    bool mask = false;
    bool target = false;
    CanvasGroup::State group;
};

// A RectTransform counts even when disabled, because the object still needs a place; other
// disabled components are skipped. Group state starts from what the ancestors left and each
// enabled group on the object is applied to it in component order.
Parts Scan(const GameObject& o, const CanvasGroup::State& above) {
    Parts p;
    p.group = above;
    for (const auto& c : o.components()) {
        auto* u = dynamic_cast<UiComponent*>(c.get());
        if (!u) continue;
        if (u->uiKind() == UiKind::RECT_TRANSFORM) {
            p.rect = static_cast<RectTransform*>(u);
            continue;
        }
        if (!u->enabled()) continue;
        switch (u->uiKind()) {
            case UiKind::CANVAS_GROUP:
                p.group = static_cast<CanvasGroup*>(u)->Apply(p.group);
                break;
            case UiKind::RECT_MASK:
                p.mask = true;
                break;
            case UiKind::GRID_LAYOUT:
                p.grid = static_cast<GridLayout*>(u);
                break;
            default:
                p.target |= u->IsRaycastTarget();
                break;
        }
    }
    return p;
}

UiFrame FrameIn(GameObject& o, const UiFrame& parent, RectTransform* rt) {
    // Without a RectTransform the object takes over its parent's rect, though its own transform
    // still moves, turns and scales it.
    return parent.Child(o.transform, rt ? rt->Sync(parent.rect) : parent.rect);
}

UiFrame FrameFor(GameObject& o, const UiFrame& parent, const Parts& p, Canvas* root) {
    UiFrame f = root ? root->RootFrame() : FrameIn(o, parent, p.rect);
    // The grid must run before the caller goes down to the children, whose frames depend on the
    // layout.
    if (p.grid) p.grid->ApplyLayout(f.rect);
    return f;
}

// Paints the object before its children, so children land on top. The mask's clip is pushed after
// the object's own painting and therefore limits only its descendants; each push needs its
// matching pop. Zero alpha skips this object's painting but not the walk below it.
void DrawNode(GameObject& o, const UiFrame& parentFrame, const CanvasGroup::State& above, Renderer& r,
              Canvas* root) {
    if (!o.activeSelf()) return;
    const Parts p = Scan(o, above);
    const UiFrame f = FrameFor(o, parentFrame, p, root);
    if (p.group.alpha > 0)
        for (const auto& c : o.components())
            if (auto* u = dynamic_cast<UiComponent*>(c.get()); u && u->enabled())
                u->Paint(r, f, p.group.alpha);
    if (p.mask) r.PushClip(f.ScreenBounds());
    for (size_t i = 0; i < o.children().size(); ++i)
        DrawNode(*o.children()[i], f, p.group, r, nullptr);
    if (p.mask) r.PopClip();
}

// Mirrors DrawNode backwards: last child first and the object itself last, so the first hit is the
// one painted on top. A point outside a mask rejects the whole subtree, while a group that does
// not block raycasts only stops the object itself from being hit, and its children are still
// tried.
GameObject* HitNode(GameObject& o, const UiFrame& parentFrame, const CanvasGroup::State& above, Vec2 at,
                    Canvas* root) {
    if (!o.activeSelf()) return nullptr;
    const Parts p = Scan(o, above);
    const UiFrame f = FrameFor(o, parentFrame, p, root);
    if (p.mask && !f.Contains(at)) return nullptr;
    const auto& children = o.children();
    for (size_t i = children.size(); i-- > 0;)
        if (GameObject* hit = HitNode(*children[i], f, p.group, at, nullptr)) return hit;
    if (p.group.blocksRaycasts && p.target && f.Contains(at)) return &o;
    return nullptr;
}

bool HandlesPointer(const GameObject& o) {
    for (const auto& c : o.components()) {
        if (!c->enabled()) continue;
        if (auto* u = dynamic_cast<UiComponent*>(c.get()); u && u->ReceivesPointer()) return true;
        for (std::string_view m : kPointerMethods)
            if (c->Methods().Find(m)) return true;
    }
    return false;
}

// Stricter than HandlesPointer: a component that receives the pointer but refuses a press now does
// not count, even if it also publishes pointer methods, because Dispatch would send it OnPointer
// and not call it by name.
bool AcceptsPress(const GameObject& o) {
    for (const auto& c : o.components()) {
        if (!c->enabled()) continue;
        if (auto* u = dynamic_cast<UiComponent*>(c.get()); u && u->ReceivesPointer()) {
            if (u->AcceptsPress()) return true;
            continue;
        }
        for (std::string_view m : kPointerMethods)
            if (c->Methods().Find(m)) return true;
    }
    return false;
}

void Dispatch(GameObject& o, PointerEvent e) {
    // A handler may destroy the object or change its components, so the loop tests this reference
    // and rereads the size at each step.
    const Ref<GameObject> keep(&o);
    const std::string_view method = MethodFor(e);
    for (size_t i = 0; keep && i < o.components().size(); ++i) {
        Component* c = o.components()[i].get();
        if (!c->enabled()) continue;
        if (auto* u = dynamic_cast<UiComponent*>(c); u && u->ReceivesPointer()) {
            Guarded(c->TypeName(), [u, e] { u->OnPointer(e); });
        } else if (c->Methods().Find(method)) {
            Guarded(c->TypeName(), [c, method] { c->Call(method); });
        }
    }
}

bool IsSelfOrBelow(const GameObject* o, const GameObject* top) {
    for (; o; o = o->parent())
        if (o == top) return true;
    return false;
}

GameObject* FindIn(GameObject& o, std::string_view name) {
    if (!o.activeSelf()) return nullptr;
    if (o.name == name) return &o;
    for (const auto& child : o.children())
        if (GameObject* found = FindIn(*child, name)) return found;
    return nullptr;
}

// The frame of an object below `stop` (the object of its root canvas), or from its own
// transform at the top when it has no canvas.
UiFrame FrameChain(GameObject& o, const GameObject* stop, Canvas* canvas) {
    auto* rt = o.GetComponent<RectTransform>();
    // The canvas is dereferenced only here; when it is null, so is `stop`, which no object's
    // address equals.
    if (&o == stop) return canvas->RootFrame();
    GameObject* parent = o.parent();
    if (!parent) return FrameIn(o, UiFrame{}, rt);
    const UiFrame up = FrameChain(*parent, stop, canvas);
    // Applies the parent's layout first, so the frame is right even if nothing has been drawn
    // since the grid changed.
    if (auto* grid = parent->GetComponent<GridLayout>(); grid && grid->enabled()) grid->ApplyLayout(up.rect);
    return FrameIn(o, up, rt);
}

struct DrawingScope {
    explicit DrawingScope(Renderer& r) : previous(drawing) { drawing = &r; }
    ~DrawingScope() { drawing = previous; }
    Renderer* previous;
};
}  // namespace

void UiSystem::ProcessPointer() {
    const Vec2 at = Input::mousePosition().xy();
    if (Input::GetMouseButtonDown(0)) {
        GameObject* handler = HandlerOf(Raycast(at));
        // Stored before dispatching, so a handler that calls ResetPointer during DOWN really
        // cancels the press.
        pressed = handler;
        if (handler) Dispatch(*handler, PointerEvent::DOWN);
    }
    if (Input::GetMouseButtonUp(0)) {
        const Ref<GameObject> was = pressed;
        pressed = nullptr;
        if (GameObject* handler = was.get()) {
            Dispatch(*handler, PointerEvent::UP);
            // The UP handler may have destroyed or moved things, so the reference is tested again
            // and the raycast is done afresh. Releasing over another handler gives UP without
            // CLICK.
            if (was && HandlerOf(Raycast(at)) == was.get()) Dispatch(*was, PointerEvent::CLICK);
        }
    }
}

void UiSystem::Draw(Renderer& renderer) {
    const DrawingScope scope(renderer);
    static std::vector<Canvas*> roots;
    Canvas::CollectRoots(roots);
    for (Canvas* canvas : roots)
        DrawNode(canvas->gameObject(), UiFrame{}, CanvasGroup::State{}, renderer, canvas);
}

GameObject* UiSystem::Raycast(Vec2 screen) {
    std::vector<Canvas*> roots;
    Canvas::CollectRoots(roots);
    for (size_t i = roots.size(); i-- > 0;)
        if (GameObject* hit =
                HitNode(roots[i]->gameObject(), UiFrame{}, CanvasGroup::State{}, screen, roots[i]))
            return hit;
    return nullptr;
}

GameObject* UiSystem::HandlerOf(GameObject* target) {
    for (GameObject* o = target; o; o = o->parent())
        if (HandlesPointer(*o)) return o;
    return nullptr;
}

GameObject* UiSystem::pressedObject() {
    return pressed.get();
}

void UiSystem::ResetPointer() {
    pressed = nullptr;
}

GameObject* UiSystem::FindByName(std::string_view name) {
    std::vector<Canvas*> roots;
    Canvas::CollectRoots(roots);
    for (size_t i = roots.size(); i-- > 0;)
        if (GameObject* found = FindIn(roots[i]->gameObject(), name)) return found;
    return nullptr;
}

Vec2 UiSystem::ScreenCenterOf(GameObject& object) {
    return FrameOf(object).ScreenCenter();
}

bool UiSystem::Press(std::string_view name) {
    GameObject* object = FindByName(name);
    return object && Press(*object);
}

bool UiSystem::Press(GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    const Vec2 at = ScreenCenterOf(object);
    GameObject* hit = Raycast(at);
    GameObject* handler = HandlerOf(hit);
    // The hit may be a child of the object, such as a label on a button, or an ancestor, when the
    // object itself is no target. An unrelated element covering the centre fails both tests.
    if (!handler || !(IsSelfOrBelow(hit, &object) || IsSelfOrBelow(&object, hit)) || !AcceptsPress(*handler))
        return false;
    // Only queues input; the handlers run when ProcessPointer later reads it, by the same route as
    // a real press.
    Input::QueuePointerMove(at);
    Input::QueueButton(0, true);
    Input::QueueButton(0, false);
    return true;
}

UiFrame UiSystem::FrameOf(GameObject& object) {
    Canvas* canvas = RootCanvasOf(object);
    return FrameChain(object, canvas ? &canvas->gameObject() : nullptr, canvas);
}

Canvas* UiSystem::RootCanvasOf(const GameObject& object) {
    Canvas* top = nullptr;
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) top = c;
    return top;
}

TextMetrics UiSystem::CurrentTextMetrics() {
    if (drawing) return {drawing};
    if (Backend* backend = Application::CurrentBackend()) return {&backend->renderer()};
    return {};
}

}  // namespace engine
