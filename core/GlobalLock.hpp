#pragma once
// GlobalLock: one hold on MasterManager's global lock for as long as it lives. Routines keep it in
// their frame, so the lock comes back however the routine ends: finished, stopped, destroyed with
// its owner, or ended by an exception (which the engine logs).
namespace mb {

class GlobalLock {
public:
    GlobalLock();
    ~GlobalLock();
    GlobalLock(const GlobalLock&) = delete;
    GlobalLock& operator=(const GlobalLock&) = delete;

    // Gives the hold back early; later calls and the destructor do nothing more.
    void Release();
    bool Held() const { return held_; }

private:
    bool held_ = true;
};

}  // namespace mb
