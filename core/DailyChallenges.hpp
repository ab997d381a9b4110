#pragma once
// DailyChallenges: what the scene flow's start-up asks of the daily challenges. Their manager
// answers, through a view installed at boot; until then there are none.
#include <memory>

#include "core/Seam.hpp"

namespace mb {

class DailyChallenges : public Seam<DailyChallenges> {
public:
    virtual ~DailyChallenges() = default;

    // Start-up, step 5: the ids of today's challenges.
    virtual void InitializeIds();
};

}  // namespace mb
