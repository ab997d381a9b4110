#pragma once
// The platform's game services: sign-in and leaderboards. Implementations: GameServicesStandIn
// (desktop, a local leaderboard file) and ScriptedGameServices (tests). Results arrive at
// Services::PumpCallbacks. Owned by Services.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class GameServices {
public:
    using Result = std::function<void(bool ok)>;

    virtual ~GameServices() = default;
    // Once at start-up, before signing in.
    virtual void Activate() = 0;
    virtual void SignIn(Result done) = 0;
    virtual bool IsSignedIn() const = 0;
    // Fails unless signed in.
    virtual void ReportScore(const std::string& leaderboardId, std::int64_t score, Result done) = 0;
    virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;
};

}  // namespace engine
