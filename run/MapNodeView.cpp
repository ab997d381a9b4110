#include "run/MapNodeView.hpp"

#include "engine/Random.hpp"
#include "engine/Time.hpp"
#include "run/MapScreen.hpp"

namespace mb {

void MapNodeView::Start() {
    // The shared generator is where the map's placement pass left it.
    if (node) node->startingTime = static_cast<float>(engine::Random::Range(0, 5));
}

void MapNodeView::Update() {
    if (node) node->UpdateIdle(engine::Time::time);
}

void MapNodeView::OnPressAreaClicked() {
    const MapScreen* screen = MapScreen::instance.get();
    if (screen && screen->IsDragging()) return;
    if (node) node->OnPressed();
}

}  // namespace mb
