#pragma once
// Rewarded advertisements: the game asks for an ad unit to load, shows it when ready, and grants
// the reward when told. Implementations: RewardedAdsStandIn (desktop) and ScriptedAds (tests).
// Every event reaches the game's callbacks from Services::PumpCallbacks, never from inside a call.
// Owned by Services.
#include <functional>
#include <string>

namespace engine {

class Renderer;

class RewardedAds {
public:
    virtual ~RewardedAds() = default;

    // `onReady` arrives once the provider can load ads. The key comes from Services::AdsAppKey.
    virtual void Initialize(const std::string& appKey, std::function<void()> onReady) = 0;
    virtual void Load(const std::string& unitId) = 0;
    virtual bool IsReady(const std::string& unitId) const = 0;
    // Showing uses up the loaded ad; load again for the next one.
    virtual void Show(const std::string& unitId) = 0;

    // Called by Services::PumpCallbacks before it delivers the waiting events.
    virtual void Update() {}
    // True while an ad covers the screen: the interface must ignore the pointer meanwhile.
    virtual bool OverlayActive() const { return false; }
    // Drawn after the interface, over everything.
    virtual void DrawOverlay(Renderer&) {}

    // Set by the game; a callback left empty is skipped.
    std::function<void()> onLoaded;
    std::function<void(int errorCode)> onLoadFailed;
    std::function<void()> onDisplayFailed;
    std::function<void()> onDisplayed;
    std::function<void()> onClicked;
    std::function<void()> onHidden;
    std::function<void()> onReward;

protected:
    enum class AdEvent { LOADED, LOAD_FAILED, DISPLAY_FAILED, DISPLAYED, CLICKED, HIDDEN, REWARD };

    // Queues the event for the next pump; the game's callback is looked up when it is delivered.
    void Emit(AdEvent event, int errorCode = 0);
    // Queues work of the provider itself, in order with its events.
    void Post(std::function<void()> work);
    // Calls the game's callback for the event now.
    void Deliver(AdEvent event, int errorCode = 0);
};

}  // namespace engine
