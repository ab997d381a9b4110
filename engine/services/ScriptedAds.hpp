#pragma once
// Rewarded ads for tests: every outcome is scripted and every call recorded. Events still arrive
// only at Services::PumpCallbacks, as from a real provider. Owned by Services once installed.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/services/RewardedAds.hpp"

namespace engine {

enum class ScriptedShow { REWARD_THEN_HIDE, HIDE_THEN_REWARD, HIDE_ONLY, DISPLAY_FAILURE };

class ScriptedAds : public RewardedAds {
public:
    // Makes a unit ready (or not) at once, without a load.
    void SetReady(const std::string& unitId, bool ready);
    // Loads from now on fail with this code; nullopt: they succeed.
    void SetLoadFailure(std::optional<int> errorCode) { loadFailure_ = errorCode; }
    void SetShowOutcome(ScriptedShow outcome) { showOutcome_ = outcome; }
    // Shows that are displayed also report a click, just after onDisplayed.
    void SetClickOnShow(bool click) { clickOnShow_ = click; }

    void Initialize(const std::string& appKey, std::function<void()> onReady) override;
    void Load(const std::string& unitId) override;
    bool IsReady(const std::string& unitId) const override;
    void Show(const std::string& unitId) override;

    std::vector<std::string> appKeys;  // one per Initialize
    std::vector<std::string> loads;
    std::vector<std::string> shows;

private:
    std::set<std::string> ready_;
    std::optional<int> loadFailure_;
    ScriptedShow showOutcome_ = ScriptedShow::REWARD_THEN_HIDE;
    bool clickOnShow_ = false;
};

}  // namespace engine
