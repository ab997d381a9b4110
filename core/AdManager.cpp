/*
 * Tries to keep one rewarded ad loaded and turns the ad service's callbacks into calls on the game
 * over screen or the player's revival panel. StartUp creates the persistent instance if there is
 * none, and Initialize hooks up the callbacks and starts the first load. ShowRewarded records what
 * the ad is for, and later callbacks read that type to choose the receiver. Failed loads are
 * retried with a growing delay.
 */
#include "core/AdManager.hpp"

#include <algorithm>

#include "core/GameOverScreen.hpp"
#include "core/PlayerView.hpp"
#include "core/SaveLoadManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Scene.hpp"
#include "engine/Time.hpp"
#include "engine/services/Services.hpp"

namespace mb {

namespace {

bool RunIsResurrected() {
    // Without a save manager the run counts as not resurrected.
    const SaveLoadManager* saves = SaveLoadManager::instance.get();
    return saves != nullptr && saves->gameData.isResurrected;
}

// The service's callbacks outlive any one AdManager; they reach whichever instance is live.
template <class Fn>
std::function<void()> ToInstance(Fn fn) {
    // Captures only the member pointer and looks the instance up at call time, so a callback with
    // no live instance does nothing.
    return [fn] {
        if (AdManager* ads = AdManager::instance.get()) (ads->*fn)();
    };
}

}  // namespace

void AdManager::StartUp() {
    if (!instance) {
        engine::GameObject* object = engine::GameObject::Create("AdManager");
        engine::SceneManager::DontDestroyOnLoad(object);
        object->AddComponent<AdManager>();
    }
    // Relies on Awake having set instance during AddComponent. Runs on every StartUp, also when
    // the object already exists.
    instance->Initialize();
}

void AdManager::Awake() {
    instance = engine::Ref<AdManager>(this);
}

void AdManager::OnDestroy() {
    // An older object being destroyed must not clear a newer instance.
    if (instance.get() == this) instance = {};
}

void AdManager::Initialize() {
    engine::RewardedAds& service = engine::Services::Ads();
    service.onLoaded = ToInstance(&AdManager::OnLoaded);
    service.onLoadFailed = [](int errorCode) {
        if (AdManager* ads = AdManager::instance.get()) ads->OnLoadFailed(errorCode);
    };
    service.onDisplayFailed = ToInstance(&AdManager::OnDisplayFailed);
    service.onDisplayed = [] {};
    service.onClicked = [] {};
    service.onHidden = ToInstance(&AdManager::OnHidden);
    service.onReward = ToInstance(&AdManager::OnReward);
    // Comes after the callbacks are set, so no result of this load is missed.
    LoadRewardedAd();
    initialized = true;
}

bool AdManager::IsRewardedReady() const {
    return initialized && engine::Services::Ads().IsReady(rewardedAdUnitId);
}

void AdManager::ShowRewarded(int type) {
    // Stored before Show, since the close, failure and reward callbacks choose by it.
    rewardedType = type;
    if (IsRewardedReady()) {
        engine::Services::Ads().Show(rewardedAdUnitId);
        return;
    }
    // Nothing to show: starts a load for next time and releases the waiting screen at once.
    LoadRewardedAd();
    EndWithoutReward();
}

void AdManager::LoadRewardedAd() {
    engine::RewardedAds& service = engine::Services::Ads();
    if (!service.IsReady(rewardedAdUnitId)) service.Load(rewardedAdUnitId);
}

void AdManager::OnLoaded() {
    rewardedRetryDelay = 1;
}

void AdManager::OnLoadFailed(int errorCode) {
    engine::Log::Debug("rewarded ad failed to load (" + std::to_string(errorCode) + "), retrying in " +
                       std::to_string(rewardedRetryDelay) + " s");
    StartRoutine(RetryLoad(rewardedRetryDelay));
    // Raised only after the current delay is used: following a successful load the waits run 1, 2,
    // 3 s and so on up to the cap.
    rewardedRetryDelay = std::min(rewardedRetryDelay + 1, MAX_RETRY_DELAY);
}

engine::Routine AdManager::RetryLoad(float delay) {
    // Real time: the revival offer pauses game time, and ads must keep loading meanwhile.
    co_await engine::RealSeconds(delay);
    LoadRewardedAd();
}

void AdManager::OnDisplayFailed() {
    EndWithoutReward();
    LoadRewardedAd();
}

void AdManager::EndWithoutReward() {
    if (rewardedType == EXTRA_XP) {
        GameOverScreen::Current().AdClosed();
        return;
    }
    // The revival panel stays up; decline and the countdown work again.
    PlayerView::Current().AdEnded();
}

void AdManager::OnHidden() {
    if (rewardedType == EXTRA_XP) {
        GameOverScreen::Current().AdClosed();
    } else {
        // Some providers report the close before the reward of a watched ad; deciding at the next
        // pump lets that reward revive the player instead of the close killing them.
        engine::Services::Post(this, [] { PlayerView::Current().RevivalAdClosed(); });
    }
    LoadRewardedAd();
}

void AdManager::OnReward() {
    PlayerView& player = PlayerView::Current();
    if (rewardedType == EXTRA_XP)
        GameOverScreen::Current().ExtraXpRewarded();
    else
        player.RevivalAdRewarded();
    player.AdEnded();
    engine::Time::timeScale = 1;
    // Checked after the reward call has had its chance to set the flag; if the run still isn't
    // resurrected, the offer ends as declined.
    if (rewardedType == RESURRECTION && !RunIsResurrected()) player.DeclineRevival();
}

const engine::MethodTable& AdManager::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(engine::Component::Methods())
                                                 .Add("Initialize", &AdManager::Initialize)
                                                 .Add("LoadRewardedAd", &AdManager::LoadRewardedAd)
                                                 .Add("ShowRewarded", &AdManager::ShowRewarded);
    return table;
}

}  // namespace mb
