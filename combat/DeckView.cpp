#include "combat/DeckView.hpp"

namespace mb {

void DeckView::Open() {}

}  // namespace mb
