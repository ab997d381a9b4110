#pragma once
// Game services for tests: sign-in and score results are scripted, every call is recorded.
// Results arrive at Services::PumpCallbacks. Owned by Services once installed.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/GameServices.hpp"

namespace engine {

class ScriptedGameServices : public GameServices {
public:
    void SetSignInResult(bool ok) { signInResult_ = ok; }
    // Reports made while signed in succeed or fail with this.
    void SetReportResult(bool ok) { reportResult_ = ok; }

    void Activate() override { ++activations; }
    void SignIn(Result done) override;
    bool IsSignedIn() const override { return signedIn_; }
    void ReportScore(const std::string& leaderboardId, std::int64_t score, Result done) override;
    void ShowLeaderboard(const std::string& leaderboardId) override {
        shownLeaderboards.push_back(leaderboardId);
    }

    int activations = 0;
    int signIns = 0;
    std::vector<std::pair<std::string, std::int64_t>> reports;
    std::vector<std::string> shownLeaderboards;

private:
    bool signInResult_ = true;
    bool reportResult_ = true;
    bool signedIn_ = false;
};

}  // namespace engine
