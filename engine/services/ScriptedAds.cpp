/*
 * Plays a preset outcome for each load and show and records the calls for tests to inspect. Show
 * queues its whole sequence of events in one go, and they are delivered in the order emitted.
 */
#include "engine/services/ScriptedAds.hpp"

namespace engine {

void ScriptedAds::SetReady(const std::string& unitId, bool ready) {
    if (ready)
        ready_.insert(unitId);
    else
        ready_.erase(unitId);
}

void ScriptedAds::Initialize(const std::string& appKey, std::function<void()> onReady) {
    appKeys.push_back(appKey);
    if (onReady) Post(std::move(onReady));
}

void ScriptedAds::Load(const std::string& unitId) {
    loads.push_back(unitId);
    if (loadFailure_) {
        // The code is read now, and units that were already ready stay so.
        Emit(AdEvent::LOAD_FAILED, *loadFailure_);
        return;
    }
    Post([this, unitId] {
        ready_.insert(unitId);
        Deliver(AdEvent::LOADED);
    });
}

bool ScriptedAds::IsReady(const std::string& unitId) const {
    return ready_.contains(unitId);
}

void ScriptedAds::Show(const std::string& unitId) {
    shows.push_back(unitId);
    // The call is recorded even when refused. A scripted failure is tested first, so it leaves the
    // unit ready; otherwise the show uses it up.
    if (showOutcome_ == ScriptedShow::DISPLAY_FAILURE || !ready_.erase(unitId)) {
        Emit(AdEvent::DISPLAY_FAILED);
        return;
    }
    Emit(AdEvent::DISPLAYED);
    if (clickOnShow_) Emit(AdEvent::CLICKED);
    switch (showOutcome_) {
        case ScriptedShow::REWARD_THEN_HIDE:
            Emit(AdEvent::REWARD);
            Emit(AdEvent::HIDDEN);
            break;
        case ScriptedShow::HIDE_THEN_REWARD:
            Emit(AdEvent::HIDDEN);
            Emit(AdEvent::REWARD);
            break;
        case ScriptedShow::HIDE_ONLY:
            Emit(AdEvent::HIDDEN);
            break;
        // Returned above already; no event is left to emit.
        case ScriptedShow::DISPLAY_FAILURE:
            break;
    }
}

}  // namespace engine
