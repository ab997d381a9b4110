#include "combat/Shapes.hpp"

namespace mb::shapes {

engine::RectTransform* Box(engine::GameObject* object, engine::Vec2 anchor, engine::Vec2 position,
                           engine::Vec2 size) {
    auto* rt = object->AddComponent<engine::RectTransform>();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(position);
    return rt;
}

engine::GameObject* Node(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                         engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    Box(object, anchor, position, size);
    return object;
}

engine::Image* Shape(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                     engine::Vec2 position, engine::Vec2 size, engine::Color color,
                     engine::Image::Shape shape) {
    auto* image = Node(name, parent, anchor, position, size)->AddComponent<engine::Image>();
    image->color = color;
    image->shape = shape;
    image->raycastTarget = false;
    return image;
}

engine::Image* Panel(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                     engine::Vec2 position, engine::Vec2 size) {
    engine::Image* panel = Shape(name, parent, anchor, position, size, kPanel);
    panel->outlineWidth = 3;
    panel->outlineColor = kBorder;
    return panel;
}

engine::Text* Label(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                    engine::Vec2 position, engine::Vec2 size, const std::string& text, float fontSize,
                    bool bold, engine::Alignment alignment) {
    auto* label = Node(name, parent, anchor, position, size)->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->bold = bold;
    label->alignment = alignment;
    label->raycastTarget = false;
    return label;
}

}  // namespace mb::shapes
