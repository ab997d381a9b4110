/*
 * Logs on the first Initialize only; repeated calls just leave the flag set.
 */
#include "engine/services/SocialClient.hpp"

#include "engine/Log.hpp"

namespace engine {

void SocialClientStandIn::Initialize() {
    if (!initialized_) Log::Debug("social client: nothing to connect to on the desktop");
    initialized_ = true;
}

}  // namespace engine
