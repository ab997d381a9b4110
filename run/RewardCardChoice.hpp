#pragma once
// RewardCardChoice: the reward popups' answer to a card widget taken in the card choice: the
// scene's card choice popup closes.
#include "cards/CardChoice.hpp"

namespace mb {

class RewardCardChoice final : public CardChoice {
public:
    void Close() override;
};

}  // namespace mb
