#pragma once
// CardChoice: what a card widget asks of the card choice popup it was offered in: to close once
// the card is taken. The run's reward popups answer, through a view installed at boot; without
// them nothing closes.
#include <memory>

#include "core/Seam.hpp"

namespace mb {

class CardChoice : public Seam<CardChoice> {
public:
    virtual ~CardChoice() = default;

    virtual void Close();
};

}  // namespace mb
