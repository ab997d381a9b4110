#pragma once
// CardRemoval: what the rest site asks of the card grid screen, which lives in a later folder: a
// grid with removal on, built into the site's scene, and its run deck view opened on a press. The
// grid answers through a view installed at boot; until then the site has no grid to open.
#include "core/Seam.hpp"
#include "engine/Object.hpp"

namespace engine {
class GameObject;
}

namespace mb {

class CardRemoval : public Seam<CardRemoval> {
public:
    virtual ~CardRemoval() = default;

    // The grid's screen object, in the scene being built; empty when nothing answers.
    virtual engine::Ref<engine::GameObject> Build();
    // DeckMenuManager.InitializeLibrary on the grid that Build made.
    virtual void Open(engine::GameObject& grid);
};

}  // namespace mb
