#pragma once
// The game booted headless for one simulated fight or run: a fresh store in the given folder,
// the content folder, the engine's generator seeded, the device clock fixed, and every logged
// exception kept as the session's fault. Torn down in reverse when it goes. Test tooling.
#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Backend;
}

namespace mb::sim {

struct SessionSetup {
    std::string dataDir;  // the store's folder; its old store is removed first
    std::string contentDir = "content";
    long long seed = 1;
    // The device clock for the whole session; none leaves the real clock.
    std::optional<std::chrono::system_clock::time_point> utcNow;
};

class SimSession {
public:
    // The fixed clock step of every simulated frame.
    static constexpr float STEP = 1.0f / 60.0f;
    static constexpr long long LOCK_BUDGET = 1800;
    // Frames after the end by which the lock must be free again.
    static constexpr long long SETTLE_FRAMES = 120;

    explicit SimSession(const SessionSetup& setup);
    ~SimSession();
    SimSession(const SimSession&) = delete;
    SimSession& operator=(const SimSession&) = delete;

    // Empty while nothing went wrong: the start failed, or an exception was logged.
    const std::string& Fault() const { return fault_; }
    void Fail(const std::string& why) {
        if (fault_.empty()) fault_ = why;
    }
    // One frame on the fixed step, after the soft-lock check: the global lock held LOCK_BUDGET
    // frames in a row fails the session.
    void Frame();
    // The base scene is up and the main menu waits for a press, nothing loading or locked.
    static bool MenuSettled();

private:
    std::string fault_;
    int logHook_ = -1;
    std::unique_ptr<engine::Backend> backend_;
    bool wired_ = false;
    long long lockedFor_ = 0;
};

}  // namespace mb::sim
