/*
 * Converts status types to names and back through one table, buffDebuffTypeNames, indexed by the
 * enumerator's number; a number outside the table throws, while an unknown name gives an empty
 * optional.
 */
#include "cards/BuffDebuffType.hpp"

#include <stdexcept>
#include <string>

namespace mb {

std::string_view BuffDebuffTypeName(BuffDebuffType type) {
    const auto index = static_cast<size_t>(type);
    if (index >= buffDebuffTypeNames.size())
        throw std::out_of_range("no status type " + std::to_string(static_cast<int>(type)));
    return buffDebuffTypeNames[index];
}

std::optional<BuffDebuffType> BuffDebuffTypeFromName(std::string_view name) {
    for (size_t i = 0; i < buffDebuffTypeNames.size(); ++i)
        if (buffDebuffTypeNames[i] == name) return static_cast<BuffDebuffType>(i);
    return std::nullopt;
}

}  // namespace mb
