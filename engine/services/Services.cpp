#include "engine/services/Services.hpp"

#include <cstdlib>
#include <utility>

#include "engine/Log.hpp"
#include "engine/services/CallbackQueue.hpp"
#include "engine/services/CrashReportsStandIn.hpp"
#include "engine/services/GameServicesStandIn.hpp"
#include "engine/services/RewardedAdsStandIn.hpp"

namespace engine {
namespace {
struct ServiceState {
    // The queue outlives the services: their destructors may still drop entries.
    CallbackQueue queue;
    std::unique_ptr<RewardedAds> ads;
    std::unique_ptr<GameServices> games;
    std::unique_ptr<CrashReports> crashes;
    std::unique_ptr<SocialClient> social;
};
ServiceState& State() {
    static ServiceState s;
    return s;
}

template <class Base, class StandIn>
Base& Replace(std::unique_ptr<Base>& slot, std::unique_ptr<Base> next) {
    if (!next) next = std::make_unique<StandIn>();
    // The old one goes only after the swap, so nothing reaches it through the accessors.
    std::unique_ptr<Base> old = std::exchange(slot, std::move(next));
    // Callbacks may hold a raw pointer to their service, as the scripted sign-in does, so its
    // entries must go before old is destroyed on return.
    if (old) State().queue.Drop(old.get());
    return *slot;
}

template <class Base, class StandIn>
Base& Current(std::unique_ptr<Base>& slot) {
    if (!slot) slot = std::make_unique<StandIn>();
    return *slot;
}
}  // namespace

RewardedAds& Services::Ads() {
    return Current<RewardedAds, RewardedAdsStandIn>(State().ads);
}
GameServices& Services::Games() {
    return Current<GameServices, GameServicesStandIn>(State().games);
}
CrashReports& Services::Crashes() {
    return Current<CrashReports, CrashReportsStandIn>(State().crashes);
}
SocialClient& Services::Social() {
    return Current<SocialClient, SocialClientStandIn>(State().social);
}

RewardedAds& Services::SetAds(std::unique_ptr<RewardedAds> ads) {
    return Replace<RewardedAds, RewardedAdsStandIn>(State().ads, std::move(ads));
}
GameServices& Services::SetGames(std::unique_ptr<GameServices> games) {
    return Replace<GameServices, GameServicesStandIn>(State().games, std::move(games));
}
CrashReports& Services::SetCrashes(std::unique_ptr<CrashReports> crashes) {
    return Replace<CrashReports, CrashReportsStandIn>(State().crashes, std::move(crashes));
}
SocialClient& Services::SetSocial(std::unique_ptr<SocialClient> social) {
    return Replace<SocialClient, SocialClientStandIn>(State().social, std::move(social));
}

void Services::PumpCallbacks() {
    auto& s = State();
    // The update runs first, so whatever it posts is already queued when Pump starts.
    if (s.ads) Guarded("ads update", [&] { s.ads->Update(); });
    s.queue.Pump();
}

// The owner must be the pointer the service's slot holds, because Replace drops waiting entries by
// that address.
void Services::Post(const void* owner, std::function<void()> callback) {
    State().queue.Post(owner, std::move(callback));
}

size_t Services::PendingCallbacks() {
    return State().queue.Pending();
}

bool Services::OverlayActive() {
    const auto& ads = State().ads;
    return ads && ads->OverlayActive();
}

void Services::DrawOverlay(Renderer& renderer) {
    if (auto& ads = State().ads; ads && ads->OverlayActive()) ads->DrawOverlay(renderer);
}

std::string Services::AdsAppKey() {
    // getenv returns null for an unset variable, and a std::string must not be built from null.
    const char* key = std::getenv("MARROWBECK_ADS_KEY");
    return key ? key : "";
}

void Services::Reset() {
    auto& s = State();
    s.queue.Clear();
    s.ads.reset();
    s.games.reset();
    s.crashes.reset();
    s.social.reset();
}

}  // namespace engine
