#include "core/ObserverRemover.hpp"

#include "core/ObserverManager.hpp"

namespace mb {

void ObserverRemover::OnDestroy() {
    // Never through GetInstance: while the engine tears everything down the bus may already be
    // gone, and a new one must not be made then.
    if (ObserverManager::instance) ObserverManager::instance->RemoveObserver(&gameObject());
}

}  // namespace mb
