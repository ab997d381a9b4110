/*
 * Holds the leaderboards in memory, sorted best first, and rewrites the whole file when a new
 * score makes a list. Public methods that touch the boards load them first, so the file is read at
 * most once and Activate need not have run. Sign-in and results take effect at the pump.
 */
#include "engine/services/GameServicesStandIn.hpp"

#include <algorithm>
#include <filesystem>
#include <functional>

#include "engine/Json.hpp"
#include "engine/Log.hpp"
#include "engine/Paths.hpp"
#include "engine/services/AtomicFile.hpp"
#include "engine/services/Services.hpp"

namespace engine {
namespace {
constexpr const char* kFile = "leaderboard.json";
}

void GameServicesStandIn::Activate() {
    LoadOnce();
}

void GameServicesStandIn::LoadOnce() {
    if (loaded_) return;
    // Set before reading, so a missing or unreadable file is not tried again.
    loaded_ = true;
    if (Paths::DataDir().empty()) return;
    path_ = (std::filesystem::path(Paths::DataDir()) / kFile).string();
    const auto text = ReadWholeFile(path_);
    if (!text) return;
    std::string error;
    const auto json = ParseJson(*text, &error);
    const Json* boards = json ? FindMember(*json, "leaderboards") : nullptr;
    if (!boards || !boards->is_object()) {
        Log::Warning(path_ + " is unreadable, starting an empty leaderboard" +
                     (error.empty() ? "" : ": " + error));
        return;
    }
    for (const auto& [id, scores] : boards->items()) {
        if (!scores.is_array()) continue;
        auto& kept = boards_[id];
        for (const Json& score : scores)
            if (score.is_number_integer()) kept.push_back(score.get<std::int64_t>());
        // The file may hold scores in another order or too many of them. ReportScore's binary
        // search needs them descending, and its trimming expects no more than the limit.
        std::sort(kept.begin(), kept.end(), std::greater<>());
        if (kept.size() > kKeptScores) kept.resize(kKeptScores);
    }
}

bool GameServicesStandIn::Save() const {
    // With no data folder the scores live only in memory, and that counts as saved.
    if (path_.empty()) return true;
    Json boards = Json::object();
    for (const auto& [id, scores] : boards_)
        boards[id] = scores;
    Json root;
    root["leaderboards"] = std::move(boards);
    std::string error;
    if (WriteFileAtomically(path_, WriteJsonIndented(root) + "\n", &error)) return true;
    Log::Error("leaderboard not saved: " + error);
    return false;
}

void GameServicesStandIn::SignIn(Result done) {
    LoadOnce();
    Services::Post(this, [this, done = std::move(done)] {
        // Until this runs at the pump, ReportScore still fails, even after SignIn was called.
        signedIn_ = true;
        if (done) done(true);
    });
}

void GameServicesStandIn::ReportScore(const std::string& leaderboardId, std::int64_t score, Result done) {
    LoadOnce();
    bool ok = signedIn_;
    if (ok) {
        auto& scores = boards_[leaderboardId];
        // Finds the first lower score, so a tie goes after its equals: 90 into 100, 90, 80 lands
        // at index 2. If ten scores are as good or better, the index is 10 and the score is left
        // out without a save, yet the result is still true.
        const auto at = std::upper_bound(scores.begin(), scores.end(), score, std::greater<>());
        if (static_cast<size_t>(at - scores.begin()) < kKeptScores) {
            scores.insert(at, score);
            // The insert can make eleven; the last is the lowest.
            if (scores.size() > kKeptScores) scores.pop_back();
            ok = Save();
        }
    }
    if (done) Services::Post(this, [done = std::move(done), ok] { done(ok); });
}

void GameServicesStandIn::ShowLeaderboard(const std::string& leaderboardId) {
    std::string text = "leaderboard " + leaderboardId + ":";
    const auto scores = TopScores(leaderboardId);
    if (scores.empty()) text += " no scores yet";
    for (size_t i = 0; i < scores.size(); ++i)
        text += " " + std::to_string(i + 1) + ". " + std::to_string(scores[i]);
    Log::Debug(text);
}

std::vector<std::int64_t> GameServicesStandIn::TopScores(const std::string& leaderboardId) {
    LoadOnce();
    const auto it = boards_.find(leaderboardId);
    // A lookup with [] would create an empty board for an unknown id, and the next save would
    // write it.
    return it == boards_.end() ? std::vector<std::int64_t>{} : it->second;
}

std::optional<std::int64_t> GameServicesStandIn::BestScore(const std::string& leaderboardId) {
    const auto scores = TopScores(leaderboardId);
    if (scores.empty()) return std::nullopt;
    return scores.front();
}

}  // namespace engine
