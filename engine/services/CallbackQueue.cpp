/*
 * Moves posted callbacks from a locked waiting list to a running list and calls them with the lock
 * released, so that a callback can itself post, drop or clear.
 */
#include "engine/services/CallbackQueue.hpp"

#include "engine/Log.hpp"

namespace engine {

void CallbackQueue::Post(const void* owner, std::function<void()> callback) {
    std::lock_guard lock(mutex_);
    waiting_.push_back({owner, std::move(callback)});
}

void CallbackQueue::Drop(const void* owner) {
    std::lock_guard lock(mutex_);
    std::erase_if(waiting_, [owner](const Entry& e) { return e.owner == owner; });
    for (Entry& e : running_)
        if (e.owner == owner) e.callback = nullptr;
}

void CallbackQueue::Clear() {
    std::lock_guard lock(mutex_);
    waiting_.clear();
    for (Entry& e : running_)
        e.callback = nullptr;
}

void CallbackQueue::Pump() {
    // A nested pump would swap the list that the outer loop is walking.
    if (pumping_) return;
    {
        std::lock_guard lock(mutex_);
        if (waiting_.empty()) return;
        running_.swap(waiting_);
    }
    pumping_ = true;
    // Index, not iterator: a callback may drop entries, which only clears them.
    for (size_t i = 0; i < running_.size(); ++i) {
        // Moved out first, so a Drop of its own owner from inside the callback does not destroy
        // the function while it runs.
        std::function<void()> callback = std::move(running_[i].callback);
        if (callback) Guarded("service callback", callback);
    }
    pumping_ = false;
    std::lock_guard lock(mutex_);
    running_.clear();
}

size_t CallbackQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return waiting_.size();
}

}  // namespace engine
