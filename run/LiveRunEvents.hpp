#pragma once
// LiveRunEvents: the run's answer to the scene flow's event questions. So far only the run's end:
// an event's bonus gold for its fight is forgotten, so a fight lost after it cannot hand the bonus
// to the first won fight of the next run.
#include "core/RunEvents.hpp"

namespace mb {

class LiveRunEvents final : public RunEvents {
public:
    void RunEnded() override;
};

}  // namespace mb
