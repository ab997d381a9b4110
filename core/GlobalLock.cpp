/*
 * Pairs one MasterManager::Lock with one Unlock, made by Release or the destructor, whichever
 * comes first.
 */
#include "core/GlobalLock.hpp"

#include "core/MasterManager.hpp"

namespace mb {

GlobalLock::GlobalLock() {
    MasterManager::Lock();
}

GlobalLock::~GlobalLock() {
    Release();
}

void GlobalLock::Release() {
    if (!held_) return;
    held_ = false;
    MasterManager::Unlock();
}

}  // namespace mb
