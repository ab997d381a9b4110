#pragma once
// A label in an interface box: rich text, wrapped to the box's width and aligned in it. The layout
// is cached until the text, its style, the box's width or the canvas scale changes. Owned by its
// GameObject.
#include <string>
#include <vector>

#include "engine/ui/Alignment.hpp"
#include "engine/ui/TextLayout.hpp"
#include "engine/ui/UiComponent.hpp"

namespace engine {

class Text : public UiComponent {
    ENGINE_COMPONENT(Text)
public:
    Text() : UiComponent(UiKind::GRAPHIC) {}
    // Caches are rebuilt on demand; a copy starts without them.
    Text(const Text& o);

    std::string text;
    float fontSize = 28;  // reference units
    Color color = Color::Hex(0xece6d9);
    bool bold = false;
    Alignment alignment = Alignment::UPPER_LEFT;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1;
    bool raycastTarget = true;

    // In local units: the width on one line (no wrapping) and the height wrapped to the box.
    float preferredWidth();
    float preferredHeight();
    // Lays the text out now for its current box.
    void RefreshLayout();
    // The current layout, in screen pixels.
    const TextLayout& layout();

    void Paint(Renderer& renderer, const UiFrame& frame, float alpha) override;
    bool IsRaycastTarget() const override { return raycastTarget; }

private:
    struct Key {
        std::string text;
        float fontSize = 0;
        bool bold = false;
        bool richText = false;
        float lineSpacing = 0;
        float maxWidth = 0;
        float scale = 0;
        const Renderer* renderer = nullptr;
        bool operator==(const Key&) const = default;
    };
    struct Cache {
        bool valid = false;
        Key key;
        TextLayout layout;
    };
    const std::vector<TextRun>& Runs();
    const TextLayout& LayoutIn(Cache& cache, float maxWidth, float scale, const TextMetrics& metrics);
    const TextLayout& LayoutFor(const UiFrame& frame, const TextMetrics& metrics);
    float ScaleOf(const UiFrame& frame) const;

    std::string parsedText_;
    bool parsedRich_ = false;
    bool parsed_ = false;
    std::vector<TextRun> runs_;
    Cache boxed_, unwrapped_;
};

}  // namespace engine
