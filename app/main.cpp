// marrowbeck: the game, in a window or headless.
#include <cstdio>
#include <string>
#include <vector>

#include "app/GameBoot.hpp"
#include "app/Options.hpp"
#include "app/SaveLoop.hpp"
#include "engine/Application.hpp"

// Errors are tested before help, so "--help" followed by an unknown option prints the error and
// exits with 2. The save loop is added only once BootGame has succeeded, because it needs the base
// scene.
int main(int argc, char** argv) {
    const mb::ParsedOptions parsed = mb::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "marrowbeck: %s\n%s", parsed.error.c_str(), mb::Usage());
        return 2;
    }
    if (parsed.showHelp) {
        std::fputs(mb::Usage(), stdout);
        return 0;
    }
    return engine::Application::Run(parsed.app, [&parsed](std::string& error) {
        if (!mb::BootGame(error)) return false;
        if (parsed.saveLoop) mb::SaveLoop::Install();
        return true;
    });
}
