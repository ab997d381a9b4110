#pragma once
// Command-line options of the marrowbeck executable.
#include <string>
#include <vector>

#include "engine/Application.hpp"

namespace mb {

struct ParsedOptions {
    engine::AppOptions app;
    bool showHelp = false;
    std::string error;  // non-empty: a bad option
};

ParsedOptions ParseOptions(const std::vector<std::string>& args);
const char* Usage();

}  // namespace mb
