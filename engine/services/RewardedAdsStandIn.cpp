/*
 * Simulates an advertisement with a panel, a countdown and a close button. Load and Show queue
 * their events for the pump, Update watches the pointer once the countdown has run, and
 * DrawOverlay paints the current state. Update and drawing share one cached layout, so the button
 * is hit-tested where it was last drawn.
 */
#include "engine/services/RewardedAdsStandIn.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "engine/Time.hpp"

namespace engine {
namespace {
constexpr Color kBackground = Color::Hex(0x16151c);
constexpr Color kPanel = Color::Hex(0x2b2836);
constexpr Color kBorder = Color::Hex(0x4b4559);
constexpr Color kText = Color::Hex(0xece6d9);
constexpr Color kMuted = Color::Hex(0xa59e92);
constexpr Color kButton = Color::Hex(0xd9a441);
constexpr Color kButtonText = Color::Hex(0x16151c);
constexpr Vec2 kReference{1920, 1080};
constexpr Vec2 kDefaultScreen{1280, 720};

void DrawCentred(Renderer& r, std::string_view text, float width, Vec2 centre, const FontStyle& style,
                 Color c) {
    // Half the ascent below the centre value, so the letters and not the baseline sit on the
    // centre.
    const float baseline = centre.y - r.Ascent(style) / 2;
    r.DrawText(text, {centre.x - width / 2, baseline}, style, c);
}
}  // namespace

// An empty clock falls back to engine time. The layout is computed here so that the button has a
// place before the first draw; text widths wait for a renderer.
RewardedAdsStandIn::RewardedAdsStandIn(std::function<double()> realClock)
    : clock_(realClock ? std::move(realClock) : [] { return Time::unscaledTimeExact; }),
      layout_(LayoutFor(kDefaultScreen)) {}

void RewardedAdsStandIn::Initialize(const std::string&, std::function<void()> onReady) {
    // Takes effect at once, so a Load right after this works without waiting for `onReady`.
    initialized_ = true;
    if (onReady) Post(std::move(onReady));
}

void RewardedAdsStandIn::Load(const std::string& unitId) {
    if (!initialized_) {
        Log::Warning("an ad was asked to load before the ads were initialised");
        Emit(AdEvent::LOAD_FAILED, kNotInitialized);
        return;
    }
    // The unit becomes ready at the pump, just before its callback, so the game can show it from
    // inside onLoaded.
    Post([this, unitId] {
        ready_.insert(unitId);
        Deliver(AdEvent::LOADED);
    });
}

bool RewardedAdsStandIn::IsReady(const std::string& unitId) const {
    return ready_.contains(unitId);
}

void RewardedAdsStandIn::Show(const std::string& unitId) {
    // The order matters: a Show refused because another ad is up does not use up the loaded one.
    if (showing_ || !ready_.erase(unitId)) {
        Emit(AdEvent::DISPLAY_FAILED);
        return;
    }
    showing_ = true;
    pressedClose_ = false;
    shownAt_ = clock_();
    Emit(AdEvent::DISPLAYED);
}

double RewardedAdsStandIn::SecondsLeft() const {
    if (!showing_) return 0;
    // Shown at 10 s, an ad has 2.5 s left at 12.5 s; from 15 s on the result stays 0.
    return std::max(0.0, kCountdownSeconds - (clock_() - shownAt_));
}

Rect RewardedAdsStandIn::CloseButtonRect() const {
    return layout_.close;
}

void RewardedAdsStandIn::Update() {
    // Set by Close, this lasts until the next Update, so the overlay still counts as active for
    // the rest of the closing frame.
    swallowing_ = false;
    if (!showing_) return;
    // A clock reset (a fresh runtime) must not stretch the countdown.
    shownAt_ = std::min(shownAt_, clock_());
    // Presses during the countdown go unrecorded, so releasing one later over the button does not
    // close the panel.
    if (SecondsLeft() > 0) return;
    const Vec2 pointer = Input::mousePosition().xy();
    const bool onButton = layout_.close.Contains(pointer);
    if (Input::GetMouseButtonDown(0)) pressedClose_ = onButton;
    if (Input::GetMouseButtonUp(0)) {
        // Both the press and the release must land on the button, so dragging on or off it does
        // nothing.
        if (pressedClose_ && onButton) Close();
        pressedClose_ = false;
    }
}

void RewardedAdsStandIn::Close() {
    // Already false when the queued events run, so a callback can show another loaded ad.
    showing_ = false;
    swallowing_ = true;
    Emit(AdEvent::REWARD);
    Emit(AdEvent::HIDDEN);
}

RewardedAdsStandIn::Layout RewardedAdsStandIn::LayoutFor(Vec2 screen) {
    Layout l;
    l.screen = screen;
    // The smaller ratio keeps the panel's shape and fits it to the screen. At 1280x720 it is 2/3:
    // the panel is about 693x400 and the button 240x80 at (520, 200).
    l.scale = std::min(screen.x / kReference.x, screen.y / kReference.y);
    const float s = l.scale;
    const Vec2 panelSize{1040 * s, 600 * s};
    l.panel = {(screen.x - panelSize.x) / 2, (screen.y - panelSize.y) / 2, panelSize.x, panelSize.y};
    const Vec2 buttonSize{360 * s, 120 * s};
    l.close = {(screen.x - buttonSize.x) / 2, l.panel.y + 60 * s, buttonSize.x, buttonSize.y};
    l.title = {64 * s, true};
    l.body = {28 * s, false};
    l.button = {40 * s, true};
    return l;
}

const std::string& RewardedAdsStandIn::CountdownText(Renderer& renderer, float& width) {
    // Rounded up, so 4.2 s reads as 5 and 0 is not reached while time remains. Text is built and
    // measured only when this number changes.
    const int seconds = static_cast<int>(std::ceil(SecondsLeft()));
    if (seconds != countdownShown_) {
        countdownShown_ = seconds;
        countdownText_ = "Your reward in " + std::to_string(seconds) + " s";
        countdownWidth_ = renderer.MeasureText(countdownText_, layout_.body);
    }
    width = countdownWidth_;
    return countdownText_;
}

void RewardedAdsStandIn::DrawOverlay(Renderer& r) {
    if (!showing_) return;
    if (const Vec2 screen = r.ScreenSize(); screen != layout_.screen || !layout_.measured) {
        layout_ = LayoutFor(screen);
        layout_.titleWidth = r.MeasureText("Advertisement", layout_.title);
        layout_.closeWidth = r.MeasureText("Close", layout_.button);
        layout_.measured = true;
        // The cached width belongs to the old font size; -1 matches no real countdown and forces a
        // new measurement.
        countdownShown_ = -1;
    }
    const Layout& l = layout_;
    const float s = l.scale;
    r.FillRect({0, 0, l.screen.x, l.screen.y}, kBackground);
    r.FillRect(l.panel, kPanel, 12 * s);
    r.StrokeRect(l.panel, kBorder, 3 * s, 12 * s);
    const Vec2 centre = l.panel.Center();
    DrawCentred(r, "Advertisement", l.titleWidth, {centre.x, l.panel.y + l.panel.height - 110 * s}, l.title,
                kText);
    if (CloseButtonShown()) {
        r.FillRect(l.close, kButton, 12 * s);
        DrawCentred(r, "Close", l.closeWidth, l.close.Center(), l.button, kButtonText);
    } else {
        float width = 0;
        const std::string& text = CountdownText(r, width);
        DrawCentred(r, text, width, {centre.x, l.close.Center().y}, l.body, kMuted);
    }
}

}  // namespace engine
