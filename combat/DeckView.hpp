#pragma once
// DeckView: the screen behind the player's deck button, which lists the run deck. That screen
// answers, through a view installed at boot; until then the button does nothing.
#include <memory>

#include "core/Seam.hpp"

namespace mb {

class DeckView : public Seam<DeckView> {
public:
    virtual ~DeckView() = default;

    virtual void Open();
};

}  // namespace mb
