/*
 * Plays back scripted results for sign-in and score reports, handing them to Services so that
 * callbacks run at a pump and not inside the call.
 */
#include "engine/services/ScriptedGameServices.hpp"

#include "engine/services/Services.hpp"

namespace engine {

void ScriptedGameServices::SignIn(Result done) {
    ++signIns;
    // The result is fixed at the call, but signedIn_ changes only on delivery: a score reported
    // before the pump still sees the old state.
    Services::Post(this, [this, done = std::move(done), ok = signInResult_] {
        signedIn_ = ok;
        if (done) done(ok);
    });
}

void ScriptedGameServices::ReportScore(const std::string& leaderboardId, std::int64_t score, Result done) {
    reports.emplace_back(leaderboardId, score);
    const bool ok = signedIn_ && reportResult_;
    if (done) Services::Post(this, [done = std::move(done), ok] { done(ok); });
}

}  // namespace engine
