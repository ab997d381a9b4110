#include "cards/CardChoice.hpp"

namespace mb {

void CardChoice::Close() {}

}  // namespace mb
