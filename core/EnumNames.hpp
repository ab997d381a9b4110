#pragma once
// EnumNames: the member names of one enumeration, written once, in member order, next to the
// enumeration. Content files, templates, language keys and event keys name members by these
// texts; the index of a name is the member's stored number.
#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace mb {

template <class E, size_t N>
class EnumNames {
public:
    // `what` names the enumeration in the message of an out-of-range member ("relic type").
    constexpr EnumNames(std::string_view what, std::array<std::string_view, N> names)
        : what_(what), names_(names) {}

    std::string_view MemberName(E member) const {
        const auto index = static_cast<size_t>(member);
        if (index >= N)
            throw std::out_of_range("no " + std::string(what_) + " " +
                                    std::to_string(static_cast<int>(member)));
        return names_[index];
    }
    // The member of that exact name, or nullopt.
    std::optional<E> FromName(std::string_view name) const {
        for (size_t i = 0; i < N; ++i)
            if (names_[i] == name) return static_cast<E>(i);
        return std::nullopt;
    }

    static constexpr size_t size() { return N; }
    constexpr std::string_view operator[](size_t index) const { return names_[index]; }
    constexpr auto begin() const { return names_.begin(); }
    constexpr auto end() const { return names_.end(); }
    constexpr const std::array<std::string_view, N>& Names() const { return names_; }

private:
    std::string_view what_;
    std::array<std::string_view, N> names_;
};

}  // namespace mb
