#pragma once
// IconSet: every picture the game looks up by the icon path rule, folder by folder: the status,
// relic and curse templates', the twelve intents' and the seven map-node kinds'.
#include <vector>

#include "core/IconArt.hpp"

namespace mb {

class IconSet {
public:
    static std::vector<IconArt::Expected> All();
};

}  // namespace mb
