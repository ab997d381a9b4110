#pragma once
// AdManager: the game's side of the rewarded-advertisement service. It keeps one rewarded ad
// loaded (retrying failed loads with a growing delay) and hands the outcome of a shown ad to the
// screen that asked: the player's revival offer (kind 0, PlayerView) or the game-over screen
// (kind 1, GameOverScreen). A
// single instance of the base scene, reached through `instance`.
#include <string>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"

namespace mb {

class AdManager : public engine::Component {
    ENGINE_COMPONENT(AdManager)
public:
    static constexpr int RESURRECTION = 0;
    static constexpr int EXTRA_XP = 1;
    static constexpr float MAX_RETRY_DELAY = 60;

    static inline engine::Ref<AdManager> instance;

    std::string rewardedAdUnitId = "5f3a9c0e7b21d84a";
    int rewardedType = RESURRECTION;
    bool initialized = false;
    float rewardedRetryDelay = 1;

    // The scene flow's start-up step once the service is ready: the base scene's instance (made
    // here when the base scene carries none) runs Initialize.
    static void StartUp();

    void Awake() override;
    void OnDestroy() override;
    const engine::MethodTable& Methods() const override;

    void Initialize();
    bool IsRewardedReady() const;
    void ShowRewarded(int type);
    void LoadRewardedAd();

    void OnLoaded();
    void OnLoadFailed(int errorCode);
    void OnDisplayFailed();
    void OnHidden();
    void OnReward();

private:
    // A shown ad that ends without its reward and without its own close: the asking screen goes
    // back to its flow as if the ad had been closed early.
    void EndWithoutReward();
    engine::Routine RetryLoad(float delay);
};

}  // namespace mb
