/*
 * Carries a provider's events to the game's callbacks through the Services queue. Emit queues an
 * event, while Deliver calls the callback at once, so a provider can post one piece of work that
 * changes its state and then delivers the matching event.
 */
#include "engine/services/RewardedAds.hpp"

#include "engine/services/Services.hpp"

namespace engine {

void RewardedAds::Emit(AdEvent event, int errorCode) {
    Post([this, event, errorCode] { Deliver(event, errorCode); });
}

void RewardedAds::Post(std::function<void()> work) {
    // The provider is the owner tag, by which its waiting entries can be dropped.
    Services::Post(this, std::move(work));
}

void RewardedAds::Deliver(AdEvent event, int errorCode) {
    // A copy: the game may replace this provider from inside its own callback.
    if (event == AdEvent::LOAD_FAILED) {
        // Handled apart because this callback alone takes the error code.
        if (auto callback = onLoadFailed) callback(errorCode);
        return;
    }
    std::function<void()> callback;
    switch (event) {
        case AdEvent::LOADED:
            callback = onLoaded;
            break;
        case AdEvent::DISPLAY_FAILED:
            callback = onDisplayFailed;
            break;
        case AdEvent::DISPLAYED:
            callback = onDisplayed;
            break;
        case AdEvent::CLICKED:
            callback = onClicked;
            break;
        case AdEvent::HIDDEN:
            callback = onHidden;
            break;
        case AdEvent::REWARD:
            callback = onReward;
            break;
        case AdEvent::LOAD_FAILED:
            break;
    }
    if (callback) callback();
}

}  // namespace engine
