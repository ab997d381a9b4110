#pragma once
// The three classes. The run record stores a class as its number, cards and class properties
// name it by its member name.
#include "core/EnumNames.hpp"

namespace mb {

enum class PlayerClass { WARRIOR = 0, WARLOCK = 1, PALADIN = 2 };

inline constexpr EnumNames<PlayerClass, 3> playerClassNames{"class", {"WARRIOR", "WARLOCK", "PALADIN"}};

}  // namespace mb
