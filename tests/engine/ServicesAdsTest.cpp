#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.hpp"
#include "engine/Input.hpp"
#include "engine/services/RewardedAdsStandIn.hpp"
#include "engine/services/ScriptedAds.hpp"
#include "engine/services/Services.hpp"

namespace engine {
namespace {

// Frames pump the services at frame begin, the way the application wires them.
class ServicesAdsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Services::Reset();
        Input::Reset();
        // Input goes first, so whatever the pump runs already sees the input of this frame.
        Runtime::Get().onFrameBegin = [] {
            Input::BeginFrame();
            Services::PumpCallbacks();
        };
        Log::SetEcho(false);
    }
    void TearDown() override {
        Services::Reset();
        Input::Reset();
        Log::SetEcho(true);
        EngineTest::TearDown();
    }

    // Every callback appends its name, so order and timing are both visible.
    void Listen(RewardedAds& ads) {
        // The callbacks capture the fixture, so none may run after it is gone; TearDown resets
        // Services before that.
        ads.onLoaded = [this] { events.push_back("loaded"); };
        ads.onLoadFailed = [this](int code) { events.push_back("loadFailed " + std::to_string(code)); };
        ads.onDisplayFailed = [this] { events.push_back("displayFailed"); };
        ads.onDisplayed = [this] { events.push_back("displayed"); };
        ads.onClicked = [this] { events.push_back("clicked"); };
        ads.onHidden = [this] { events.push_back("hidden"); };
        ads.onReward = [this] { events.push_back("reward"); };
    }

    // Two frames pass before it returns, so a tap that does close the overlay has taken effect by
    // the time the caller checks.
    void Tap(Vec2 at) {
        Input::QueuePointerMove(at);
        Input::QueueButton(0, true);
        Input::QueueButton(0, false);
        RunFrames(2);
    }

    std::vector<std::string> events;
    using Events = std::vector<std::string>;
};

TEST_F(ServicesAdsTest, ScriptedShowOutcomesArriveInOrderAtThePump) {
    // Reward and hidden may come in either order, so code that listens must not take hidden to
    // mean that no reward will follow.
    struct Case {
        ScriptedShow outcome;
        bool click;
        Events expected;
    };
    const Case cases[] = {
        {ScriptedShow::REWARD_THEN_HIDE, false, {"displayed", "reward", "hidden"}},
        {ScriptedShow::HIDE_THEN_REWARD, false, {"displayed", "hidden", "reward"}},
        {ScriptedShow::HIDE_ONLY, true, {"displayed", "clicked", "hidden"}},
        {ScriptedShow::DISPLAY_FAILURE, false, {"displayFailed"}},
    };
    for (const Case& c : cases) {
        // Services owns the provider and hands back a reference of its concrete type. Each round
        // installs a new one, so no script setting carries over.
        auto& ads = Services::InstallAds(std::make_unique<ScriptedAds>());
        Listen(ads);
        events.clear();
        // Sets readiness directly instead of calling Load, which would put a "loaded" event into
        // the list.
        ads.SetReady("rewarded", true);
        ads.SetShowOutcome(c.outcome);
        ads.SetClickOnShow(c.click);

        ads.Show("rewarded");
        EXPECT_TRUE(events.empty()) << "nothing arrives inside the call";
        Services::PumpCallbacks();
        EXPECT_EQ(events, c.expected);
        Services::PumpCallbacks();
        EXPECT_EQ(events, c.expected) << "each event arrives once";
    }
}

TEST_F(ServicesAdsTest, ScriptedLoadsAndReadiness) {
    auto& ads = Services::InstallAds(std::make_unique<ScriptedAds>());
    Listen(ads);
    bool initialised = false;
    ads.Initialize(Services::AdsAppKey(), [&] { initialised = true; });

    // Nothing is loaded yet, so this show fails. Its failure is queued ahead of the result of the
    // load that follows.
    ads.Show("rewarded");
    ads.Load("rewarded");
    // An ad becomes ready when its load event is delivered, not when Load is called.
    EXPECT_FALSE(ads.IsReady("rewarded"));
    EXPECT_FALSE(initialised);
    RunFrames(1);
    EXPECT_TRUE(initialised);
    EXPECT_EQ(events, (Events{"displayFailed", "loaded"}));
    EXPECT_TRUE(ads.IsReady("rewarded"));
    EXPECT_FALSE(ads.IsReady("other"));

    events.clear();
    ads.Show("rewarded");
    EXPECT_FALSE(ads.IsReady("rewarded")) << "showing uses the ad up";
    ads.SetLoadFailure(3);
    // Asked before the show's events have been delivered, so its failure lines up behind
    // displayed, reward and hidden.
    ads.Load("rewarded");
    RunFrames(1);
    EXPECT_EQ(events, (Events{"displayed", "reward", "hidden", "loadFailed 3"}));
    EXPECT_FALSE(ads.IsReady("rewarded"));
    // Both lists record requests and not successes: the first show counts although it failed, and
    // so does the failed load.
    EXPECT_EQ(ads.loads, (Events{"rewarded", "rewarded"}));
    EXPECT_EQ(ads.shows, (Events{"rewarded", "rewarded"}));
}

TEST_F(ServicesAdsTest, EventsPostedFromACallbackWaitForTheNextPump) {
    auto& ads = Services::InstallAds(std::make_unique<ScriptedAds>());
    Listen(ads);
    ads.onLoaded = [&] {
        events.push_back("loaded");
        // Asked from within a pump. That pump delivers only what was waiting when it began, so the
        // show's events come one frame later.
        ads.Show("rewarded");
    };
    ads.onDisplayed = [&] {
        events.push_back("displayed");
        // Thrown after the event is noted. Reward and hidden must still arrive in the same pump.
        throw std::runtime_error("game bug");
    };
    ads.Load("rewarded");
    RunFrames(1);
    EXPECT_EQ(events, (Events{"loaded"}));
    RunFrames(1);
    EXPECT_EQ(events, (Events{"loaded", "displayed", "reward", "hidden"}))
        << "a throwing callback stops no other";
}

TEST_F(ServicesAdsTest, ReplacingTheProviderDropsItsWaitingEvents) {
    auto& first = Services::InstallAds(std::make_unique<ScriptedAds>());
    Listen(first);
    first.Load("rewarded");
    EXPECT_EQ(Services::PendingCallbacks(), 1u);
    // Installing a new provider empties the queue at once, without waiting for a pump. The
    // reference to the first one must not be used from here on.
    auto& second = Services::InstallAds(std::make_unique<ScriptedAds>());
    EXPECT_EQ(Services::PendingCallbacks(), 0u);
    EXPECT_EQ(&Services::Ads(), &second);
    RunFrames(1);
    EXPECT_TRUE(events.empty());
}

TEST_F(ServicesAdsTest, StandInShowsAClosableOverlayAfterFiveRealSeconds) {
    auto& ads = Services::InstallAds(std::make_unique<RewardedAdsStandIn>());
    Listen(ads);
    // The completion callback is optional; null is accepted.
    ads.Initialize(Services::AdsAppKey(), nullptr);
    ads.Load("rewarded");
    EXPECT_FALSE(ads.IsReady("rewarded"));
    RunFrames(1);
    EXPECT_TRUE(ads.IsReady("rewarded"));

    ads.Show("rewarded");
    // The overlay is up from the call itself, while the "displayed" event still waits for the
    // pump.
    EXPECT_TRUE(Services::OverlayActive());
    RunFrames(1);
    EXPECT_EQ(events, (Events{"loaded", "displayed"}));

    // Real time: a paused game must not hold the player behind the ad.
    Time::timeScale = 0;
    // At 60 frames a second this is 4 s, and one frame has passed already, so a little over 0.98 s
    // of the 5 remain.
    RunFrames(60 * 4);
    EXPECT_FALSE(ads.CloseButtonShown());
    EXPECT_GT(ads.SecondsLeft(), 0.9);
    // The button's place can be asked for while it is hidden, which lets the test tap exactly
    // where it will appear.
    Tap(ads.CloseButtonRect().Center());
    EXPECT_TRUE(ads.Showing()) << "no closing during the countdown";

    RunFrames(60);
    ASSERT_TRUE(ads.CloseButtonShown());
    Tap({5, 5});
    EXPECT_TRUE(ads.Showing()) << "only the close button closes";

    const Vec2 close = ads.CloseButtonRect().Center();
    // Press and release are sent in separate frames here, unlike in Tap, to find out which of the
    // two closes the ad.
    Input::QueuePointerMove(close);
    Input::QueueButton(0, true);
    RunFrames(1);
    EXPECT_TRUE(ads.Showing()) << "closes on release";
    Input::QueueButton(0, false);
    RunFrames(1);
    EXPECT_FALSE(ads.Showing());
    // The reward comes with the closing and ahead of "hidden"; the end of the countdown alone did
    // not deliver it.
    EXPECT_EQ(events, (Events{"loaded", "displayed", "reward", "hidden"}));
    EXPECT_TRUE(Services::OverlayActive()) << "the release that closed it is not the game's";
    RunFrames(1);
    EXPECT_FALSE(Services::OverlayActive());
}

TEST_F(ServicesAdsTest, StandInRefusesWhatIsNotReady) {
    auto& ads = Services::InstallAds(std::make_unique<RewardedAdsStandIn>());
    Listen(ads);
    ads.Load("rewarded");
    ads.Show("rewarded");
    // Takes effect for the very next Load, though no pump has run in between.
    ads.Initialize("", nullptr);
    ads.Load("rewarded");
    RunFrames(1);
    ads.Show("rewarded");
    // The ad is already up, so a second show is refused and the first one goes on.
    ads.Show("rewarded");
    RunFrames(1);
    // One event for each Load and Show, in the order of the calls: load refused, show refused,
    // load done, shown, second show refused.
    const Events expected = {"loadFailed " + std::to_string(RewardedAdsStandIn::kNotInitialized),
                             "displayFailed", "loaded", "displayed", "displayFailed"};
    EXPECT_EQ(events, expected);
}

// Keeps what the overlay draws, as text runs and filled rectangles.
class RecordingRenderer final : public Renderer {
public:
    Vec2 ScreenSize() const override { return size; }
    void BeginFrame(Color) override {}
    void EndFrame() override {}
    void FillRect(const Rect& r, Color, float, float) override { fills.push_back(r); }
    void StrokeRect(const Rect&, Color, float, float) override {}
    void FillCircle(Vec2, float, Color) override {}
    void FillPolygon(const std::vector<Vec2>&, Color) override {}
    void DrawLine(Vec2, Vec2, float, Color) override {}
    void DrawSprite(const Sprite&, const Rect&, Color, float) override {}
    float MeasureText(std::string_view utf8, const FontStyle& style) override {
        // Counting the calls lets a test notice when an unchanged layout is worked out again.
        ++measures;
        // Approximate metrics need no font file, and they give the same widths on each run.
        return ApproximateTextMetrics::Measure(utf8, style);
    }
    float LineHeight(const FontStyle& style) override { return ApproximateTextMetrics::LineHeight(style); }
    float Ascent(const FontStyle& style) override { return ApproximateTextMetrics::Ascent(style); }
    // The text is copied, because the view is only sure to be valid during the call.
    void DrawText(std::string_view utf8, Vec2, const FontStyle&, Color) override { texts.emplace_back(utf8); }
    void PushClip(const Rect&) override {}
    void PopClip() override {}
    bool SaveScreenshot(const std::string&, int) override { return false; }

    Vec2 size{1920, 1080};
    std::vector<Rect> fills;
    std::vector<std::string> texts;
    int measures = 0;
};

TEST_F(ServicesAdsTest, StandInOverlayDrawsCountdownThenCloseButton) {
    auto& ads = Services::InstallAds(std::make_unique<RewardedAdsStandIn>());
    ads.Initialize("", nullptr);
    ads.Load("rewarded");
    RunFrames(1);
    RecordingRenderer r;
    Services::DrawOverlay(r);
    EXPECT_TRUE(r.texts.empty()) << "nothing is drawn without an ad up";

    ads.Show("rewarded");
    // Drawn right after Show with no frame in between, so the countdown still reads its full 5
    // seconds.
    Services::DrawOverlay(r);
    ASSERT_FALSE(r.fills.empty());
    EXPECT_EQ(r.fills.front(), (Rect{0, 0, 1920, 1080})) << "covers the whole screen";
    EXPECT_EQ(r.texts, (Events{"Advertisement", "Your reward in 5 s"}));
    const int measuresAfterFirstDraw = r.measures;
    Services::DrawOverlay(r);
    EXPECT_EQ(r.measures, measuresAfterFirstDraw) << "an unchanged overlay measures nothing again";

    // One frame more than 5 s, so the countdown is surely over and the button has taken its place.
    RunFrames(60 * 5 + 1);
    r.texts.clear();
    // The screen changes size as well, so a layout kept from the earlier draws would be caught by
    // the checks below.
    r.size = {1280, 720};
    Services::DrawOverlay(r);
    EXPECT_EQ(r.texts, (Events{"Advertisement", "Close"}));
    const Rect close = ads.CloseButtonRect();
    // The button's least height is 120 at a screen height of 1080 and shrinks with the screen: 120
    // * 720 / 1080 = 80. The 0.01 allows for float rounding.
    EXPECT_GE(close.height, 120 * 720 / 1080.0f - 0.01f);
    EXPECT_TRUE((Rect{0, 0, 1280, 720}).Contains(close.Center()));
    // The rectangle tested for taps has to be among those filled, compared exactly, or the visible
    // button and the one that reacts would drift apart.
    EXPECT_NE(std::find(r.fills.begin(), r.fills.end(), close), r.fills.end()) << "input and drawing agree";
}

}  // namespace
}  // namespace engine
