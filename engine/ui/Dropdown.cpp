/*
 * Keeps the chosen index, mirrors it in the caption and builds the open list as a separate object
 * tree on its own canvas. Show creates that tree and remembers its root in list_; choosing an
 * option, pressing the blocker, or disabling or destroying the dropdown ends in Hide, which
 * removes it. The options vector is public, so the index is clamped on every set and checked again
 * before the caption reads it.
 */
#include "engine/ui/Dropdown.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/PointerHandler.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"

namespace engine {
namespace {
constexpr int kListSortingOrder = 30000;
constexpr Color kPanel = Color::Hex(0x2b2836);
constexpr Color kBorder = Color::Hex(0x4b4559);
constexpr float kLabelInset = 24;

RectTransform* Box(GameObject* o, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
    auto* rt = o->AddComponent<RectTransform>();
    // With both anchors on one point, sizeDelta is the box's full size.
    rt->anchorMin = rt->anchorMax = anchor;
    rt->pivot = pivot;
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(position);
    return rt;
}
}  // namespace

Dropdown::Dropdown(const Dropdown& o)
    : Selectable(o),
      options(o.options),
      onValueChanged(o.onValueChanged),
      captionText(o.captionText),
      value_(o.value_) {}

int Dropdown::Clamped(int value) const {
    // Without options the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    if (options.empty()) return 0;
    return std::clamp(value, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValue(int value) {
    const int v = Clamped(value);
    // The clamped value is compared: with three options and the last one chosen, SetValue(9)
    // becomes 2 and notifies nobody.
    if (v == value_) return;
    value_ = v;
    // The caption is updated before listeners run, so they find value and text in agreement.
    RefreshShownValue();
    onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int value) {
    value_ = Clamped(value);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& more) {
    // The refresh matters when the list was empty: index 0 now names a real option.
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // Resets the index without notifying listeners.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // The index can lie past the end, as 0 does with no options; the caption is then blank.
    if (Text* caption = captionText.get())
        caption->text = value_ < static_cast<int>(options.size()) ? options[value_] : std::string();
}

void Dropdown::Awake() {
    Selectable::Awake();
    if (!captionText) captionText = gameObject().GetComponentInChildren<Text>(true);
    value_ = Clamped(value_);
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list is not a child of the dropdown, so it would stay open if it were not closed here.
    Hide();
}

void Dropdown::OnDestroy() {
    Hide();
}

void Dropdown::Show() {
    // A second list would overwrite list_ and leave the first with nothing to close it.
    if (isExpanded() || options.empty()) return;
    const Rect box = UiSystem::FrameOf(gameObject()).ScreenBounds();
    const Canvas* source = UiSystem::RootCanvasOf(gameObject());

    GameObject* root = GameObject::Create("Dropdown List");
    list_ = root;
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = kListSortingOrder;
    // The same match value gives the same scale as the dropdown's canvas, so sizes divided by s
    // are in the dropdown's own units.
    canvas->matchWidthOrHeight = source ? source->matchWidthOrHeight : 0;
    const float s = canvas->scaleFactor();
    // The handlers test this reference before use, since the dropdown may be gone when they run.
    const Ref<Dropdown> self(this);

    GameObject* blocker = GameObject::Create("Blocker", root);
    blocker->AddComponent<RectTransform>()->Stretch();
    auto* shade = blocker->AddComponent<Image>();
    shade->color = Color::Clear();
    shade->shape = Image::Shape::RECT;
    blocker->AddComponent<PointerHandler>()->onPointerClick = [self] {
        if (self) self->Hide();
    };

    // Below the dropdown, or above it when the screen ends first; when neither side has room,
    // pushed down from the screen's top so that every option can still be reached.
    const float itemHeight = box.height / s, width = box.width / s;
    const float total = itemHeight * static_cast<float>(options.size());
    const float screenTop = Canvas::ScreenSize().y / s;
    // With s 1, a box at y 100 of height 40 and five options, total is 200 and bottom is -100, so
    // the list moves up to 140. Its top is then 340; on a screen 300 high it is pushed down to
    // 100.
    float bottom = box.y / s - total;
    if (bottom < 0) bottom = (box.y + box.height) / s;
    if (bottom + total > screenTop) bottom = std::max(0.0f, screenTop - total);
    GameObject* panel = GameObject::Create("Options", root);
    Box(panel, {0, 0}, {0, 0}, {box.x / s, bottom}, {width, total});
    auto* back = panel->AddComponent<Image>();
    back->color = kPanel;
    back->outlineWidth = 3;
    back->outlineColor = kBorder;

    const float fontSize = captionText ? captionText->fontSize : 28;
    for (size_t i = 0; i < options.size(); ++i) {
        const int index = static_cast<int>(i);
        GameObject* item = GameObject::Create("Item " + std::to_string(i) + ": " + options[i], panel);
        // Offsets run down from the panel's top: at height 40, item 2 sits at -80.
        Box(item, {0, 1}, {0, 1}, {0, -itemHeight * static_cast<float>(i)}, {width, itemHeight});
        auto* picture = item->AddComponent<Image>();
        picture->color = index == value_ ? kBorder : kPanel;
        item->AddComponent<Button>()->onClick.AddListener([self, index] {
            if (!self) return;
            self->SetValue(index);
            self->Hide();
        });
        GameObject* label = GameObject::Create("Item Label", item);
        auto* labelBox = label->AddComponent<RectTransform>();
        labelBox->Stretch();
        // Makes the stretched label 48 units narrower than its item.
        labelBox->sizeDelta = {-2 * kLabelInset, 0};
        auto* text = label->AddComponent<Text>();
        text->text = options[i];
        text->fontSize = fontSize;
        text->alignment = Alignment::MIDDLE_LEFT;
        text->wrap = false;
        // The label lets the pointer through to the item that carries the button.
        text->raycastTarget = false;
    }
}

void Dropdown::Hide() {
    if (GameObject* list = list_.get()) {
        // Deactivating first makes Canvas::CollectRoots skip the list at once, whenever Destroy
        // frees it.
        list->SetActive(false);
        Destroy(list);
    }
    list_ = nullptr;
}

}  // namespace engine
