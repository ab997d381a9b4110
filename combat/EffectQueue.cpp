/*
 * These default bodies do nothing, so a record queued before a view is installed vanishes and its
 * callback is not called.
 */
#include "combat/EffectQueue.hpp"

namespace mb {

void EffectQueue::ResolveEffects(const std::vector<std::shared_ptr<CardEffect>>&, Character*,
                                 engine::Component*, bool, engine::Component*, const std::string&, bool,
                                 bool) {}

void EffectQueue::ResolveCustomEffect(const std::string&, engine::Component*, const std::string&, bool) {}

}  // namespace mb
