#pragma once
// The curse kinds. The damage pipeline and the player ask for a kind by this type, so it sits
// with the combatants; the curse family builds one kind per member. The member names are the
// keys of the curse templates and their language entries; the order fixes the stored numbers.
#include "core/EnumNames.hpp"

namespace mb {

enum class CurseType { STINGY = 0, WEARY, NECROTIC, STONED, REALITY, UNFORTUNATE, PHANTOM, FOOL };

inline constexpr EnumNames<CurseType, 8> curseTypeNames{
    "curse type", {"STINGY", "WEARY", "NECROTIC", "STONED", "REALITY", "UNFORTUNATE", "PHANTOM", "FOOL"}};

}  // namespace mb
