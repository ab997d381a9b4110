#pragma once
// The desktop's game services: signing in always succeeds, and each leaderboard keeps its best
// scores in `leaderboard.json` of the data folder; showing one logs it. Owned by Services.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/GameServices.hpp"

namespace engine {

class GameServicesStandIn : public GameServices {
public:
    static constexpr size_t kKeptScores = 10;

    void Activate() override;
    void SignIn(Result done) override;
    bool IsSignedIn() const override { return signedIn_; }
    void ReportScore(const std::string& leaderboardId, std::int64_t score, Result done) override;
    void ShowLeaderboard(const std::string& leaderboardId) override;

    // Best first.
    std::vector<std::int64_t> TopScores(const std::string& leaderboardId);
    std::optional<std::int64_t> BestScore(const std::string& leaderboardId);

private:
    void LoadOnce();
    bool Save() const;

    bool loaded_ = false;
    bool signedIn_ = false;
    std::string path_;  // empty: nothing is kept
    std::map<std::string, std::vector<std::int64_t>> boards_;
};

}  // namespace engine
