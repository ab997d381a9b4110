/*
 * Passes the request to the current MapScreen; without one, nothing happens.
 */
#include "run/LiveRunMap.hpp"

#include "run/MapScreen.hpp"

namespace mb {

void LiveRunMap::StartGeneration() {
    if (MapScreen* screen = MapScreen::instance.get()) screen->StartGeneration();
}

}  // namespace mb
