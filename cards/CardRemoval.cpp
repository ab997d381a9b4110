/*
 * Default answers without a grid: Build returns an empty reference, Open does nothing.
 */
#include "cards/CardRemoval.hpp"

namespace mb {

engine::Ref<engine::GameObject> CardRemoval::Build() {
    return {};
}

void CardRemoval::Open(engine::GameObject&) {}

}  // namespace mb
