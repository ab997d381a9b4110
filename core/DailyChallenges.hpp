#pragma once
// DailyChallenges: what the scene flow's start-up asks of the daily challenges. Their manager
// answers, through a view installed at boot; until then there are none.
#include <memory>

namespace mb {

class DailyChallenges {
public:
    virtual ~DailyChallenges() = default;

    // Start-up, step 5: the ids of today's challenges.
    virtual void InitializeIds();

    static DailyChallenges& Current();
    // Null puts the absent daily challenges back.
    static void Install(std::shared_ptr<DailyChallenges> dailyChallenges);

private:
    static inline std::shared_ptr<DailyChallenges> current;
};

}  // namespace mb
