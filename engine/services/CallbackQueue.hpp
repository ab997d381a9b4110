#pragma once
// Service events waiting for the main thread. Platform services report from wherever they like;
// the game sees their callbacks only when Services::PumpCallbacks runs at frame begin, in the
// order they were posted. Owned by Services.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class CallbackQueue {
public:
    // Safe from any thread. `owner` tags the entry so that a replaced service's events can go.
    void Post(const void* owner, std::function<void()> callback);
    // Main thread. Drops every waiting event of `owner`, including those of a pump in progress.
    void Drop(const void* owner);
    void Clear();
    // Main thread. Runs what was waiting when the pump began; events posted meanwhile wait for the
    // next pump. A pump called from inside a callback does nothing.
    void Pump();
    size_t Pending() const;

private:
    struct Entry {
        const void* owner;
        std::function<void()> callback;
    };
    mutable std::mutex mutex_;
    std::vector<Entry> waiting_;
    std::vector<Entry> running_;  // main thread only; kept to reuse its storage
    bool pumping_ = false;
};

}  // namespace engine
