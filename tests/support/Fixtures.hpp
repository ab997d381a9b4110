#pragma once
// Where a test folder keeps its small content fixtures: "relics/fixtures/run" and the like.
#include <string>
#include <string_view>

namespace mb::test {

inline std::string FixturePath(std::string_view relative) {
    return std::string(MARROWBECK_TESTS_DIR) + "/" + std::string(relative);
}

}  // namespace mb::test
