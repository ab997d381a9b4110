#pragma once
// Command-line options of the marrowbeck executable.
#include <string>
#include <vector>

#include "engine/Application.hpp"

namespace mb {

struct ParsedOptions {
    engine::AppOptions app;
    bool showHelp = false;
    // Test tooling for the kill test: save the run every frame once at the main menu.
    bool saveLoop = false;
    std::string error;  // non-empty: a bad option
};

ParsedOptions ParseOptions(const std::vector<std::string>& args);
const char* Usage();

}  // namespace mb
