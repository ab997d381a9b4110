#pragma once
// The platform services the game talks to, each behind its interface: rewarded ads, game services
// (sign-in, leaderboards), crash reports and the social client. The application installs the
// implementations at start-up; whatever is not installed is the local desktop stand-in.
//
// Wiring, done once by the application:
//   onFrameBegin: Input::BeginFrame(); Services::PumpCallbacks(); then pointer routing, which
//                 skips the pointer while Services::OverlayActive().
//   onRender:     after the interface, Services::DrawOverlay(renderer).
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/services/CrashReports.hpp"
#include "engine/services/GameServices.hpp"
#include "engine/services/RewardedAds.hpp"
#include "engine/services/SocialClient.hpp"

namespace engine {

class Renderer;

class Services {
public:
    static RewardedAds& Ads();
    static GameServices& Games();
    static CrashReports& Crashes();
    static SocialClient& Social();

    // Each replaces the current implementation (null: the stand-in) and drops the events the old
    // one still had waiting. Returns the installed object, for tests that script it.
    template <class T>
    requires std::is_base_of_v<RewardedAds, T>
    static T& InstallAds(std::unique_ptr<T> ads) { return static_cast<T&>(SetAds(std::move(ads))); }
    template <class T>
    requires std::is_base_of_v<GameServices, T>
    static T& InstallGames(std::unique_ptr<T> games) { return static_cast<T&>(SetGames(std::move(games))); }
    template <class T>
    requires std::is_base_of_v<CrashReports, T>
    static T& InstallCrashes(std::unique_ptr<T> crashes) {
        return static_cast<T&>(SetCrashes(std::move(crashes)));
    }
    template <class T>
    requires std::is_base_of_v<SocialClient, T>
    static T& InstallSocial(std::unique_ptr<T> social) {
        return static_cast<T&>(SetSocial(std::move(social)));
    }

    // At frame begin: lets each service do its per-frame work, then delivers the events waiting
    // since the last pump, in the order they were posted.
    static void PumpCallbacks();
    // Queues a service event for the next pump; safe from any thread.
    static void Post(const void* owner, std::function<void()> callback);
    static size_t PendingCallbacks();

    // A service's full-screen overlay is up and owns the pointer.
    static bool OverlayActive();
    static void DrawOverlay(Renderer& renderer);

    // The ads provider's app key: MARROWBECK_ADS_KEY, or empty.
    static std::string AdsAppKey();

    // Drops every implementation and waiting event (tests, shutdown).
    static void Reset();

private:
    static RewardedAds& SetAds(std::unique_ptr<RewardedAds> ads);
    static GameServices& SetGames(std::unique_ptr<GameServices> games);
    static CrashReports& SetCrashes(std::unique_ptr<CrashReports> crashes);
    static SocialClient& SetSocial(std::unique_ptr<SocialClient> social);
};

}  // namespace engine
