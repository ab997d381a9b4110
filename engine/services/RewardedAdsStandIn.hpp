#pragma once
// The desktop's rewarded ads: every load succeeds at the next pump, and showing puts up a plain
// "Advertisement" panel over the whole screen that can be closed once a 5 s real-time countdown
// has run; closing grants the reward, then hides. While it is up it takes the pointer. Owned by
// Services.
#include <functional>
#include <set>
#include <string>

#include "engine/Math.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/services/RewardedAds.hpp"

namespace engine {

class RewardedAdsStandIn : public RewardedAds {
public:
    static constexpr double kCountdownSeconds = 5;
    static constexpr int kNotInitialized = 1;

    // `realClock` gives real seconds; by default the engine's unscaled clock.
    explicit RewardedAdsStandIn(std::function<double()> realClock = nullptr);

    void Initialize(const std::string& appKey, std::function<void()> onReady) override;
    void Load(const std::string& unitId) override;
    bool IsReady(const std::string& unitId) const override;
    void Show(const std::string& unitId) override;

    void Update() override;
    bool OverlayActive() const override { return showing_ || swallowing_; }
    void DrawOverlay(Renderer& renderer) override;

    bool Showing() const { return showing_; }
    double SecondsLeft() const;
    bool CloseButtonShown() const { return showing_ && SecondsLeft() <= 0; }
    // In screen pixels for the size last drawn at (1280x720 before the first draw).
    Rect CloseButtonRect() const;

private:
    struct Layout {
        Vec2 screen{-1, -1};
        float scale = 1;
        Rect panel, close;
        FontStyle title, body, button;
        float titleWidth = 0, closeWidth = 0;
        bool measured = false;
    };
    static Layout LayoutFor(Vec2 screen);
    void Close();
    const std::string& CountdownText(Renderer& renderer, float& width);

    std::function<double()> clock_;
    bool initialized_ = false;
    std::set<std::string> ready_;
    bool showing_ = false;
    bool swallowing_ = false;  // the frame the panel closed in still belongs to it
    bool pressedClose_ = false;
    double shownAt_ = 0;
    Layout layout_;
    int countdownShown_ = -1;
    std::string countdownText_;
    float countdownWidth_ = 0;
};

}  // namespace engine
