#pragma once
// The backend of tests, the simulator and benchmarks: no window, no sound, no wall clock. Its
// renderer draws nothing but measures text and keeps clip nesting as the window does, so layout
// and pointer routing behave the same. Application (or a test) owns it.
#include <string>

#include "engine/Backend.hpp"

namespace engine {

class HeadlessRenderer final : public Renderer {
public:
    void SetScreenSize(Vec2 size) { screen = size; }

    Vec2 ScreenSize() const override { return screen; }
    void BeginFrame(Color) override { clipDepth = 0; }
    void EndFrame() override;

    void FillRect(const Rect&, Color, float = 0, float = 0) override {}
    void StrokeRect(const Rect&, Color, float, float = 0) override {}
    void FillCircle(Vec2, float, Color) override {}
    void FillPolygon(const std::vector<Vec2>&, Color) override {}
    void DrawLine(Vec2, Vec2, float, Color) override {}
    void DrawSprite(const Sprite&, const Rect&, Color, float = 0) override {}

    float MeasureText(std::string_view utf8, const FontStyle& style) override {
        return ApproximateTextMetrics::Measure(utf8, style);
    }
    float LineHeight(const FontStyle& style) override { return ApproximateTextMetrics::LineHeight(style); }
    float Ascent(const FontStyle& style) override { return ApproximateTextMetrics::Ascent(style); }
    void DrawText(std::string_view, Vec2, const FontStyle&, Color) override {}

    void PushClip(const Rect&) override { ++clipDepth; }
    void PopClip() override;

    bool SaveScreenshot(const std::string& path, int supersize = 1) override;

private:
    Vec2 screen{1280, 720};
    int clipDepth = 0;
};

class HeadlessBackend final : public Backend {
public:
    bool Open(const BackendConfig& config, std::string& error) override;
    void Close() override {}
    bool PollEvents() override { return false; }
    Renderer& renderer() override { return draw; }
    void Present() override {}
    double NowSeconds() override { return 0; }
    void SetClipboard(const std::string& text) override { clipboard = text; }
    std::string GetClipboard() override { return clipboard; }
    bool IsHeadless() const override { return true; }

private:
    HeadlessRenderer draw;
    std::string clipboard;
};

}  // namespace engine
