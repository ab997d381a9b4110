#include "combat/EffectQueue.hpp"

namespace mb {

void EffectQueue::ResolveEffects(const std::vector<std::shared_ptr<CardEffect>>&, Character*,
                                 engine::Component*, bool, engine::Component*, const std::string&, bool,
                                 bool) {}

void EffectQueue::ResolveCustomEffect(const std::string&, engine::Component*, const std::string&, bool) {}

EffectQueue& EffectQueue::Current() {
    static EffectQueue dropping;
    return current ? *current : dropping;
}

void EffectQueue::Install(std::shared_ptr<EffectQueue> queue) {
    current = std::move(queue);
}

}  // namespace mb
