// marrowbeck-sim: plays headless runs with a bot and fails on an exception, a soft-lock or a save
// that does not read back. Test tooling, not part of the game.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameBoot.hpp"
#include "app/sim/SimBot.hpp"
#include "engine/Application.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "engine/Scene.hpp"

namespace {
const char* kUsage =
    "usage: marrowbeck-sim [--seed N] [--class WARRIOR|WARLOCK|PALADIN] [--frames N] [--content DIR]\n";

bool ParseInt(const std::string& text, long long& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}
}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    engine::AppOptions options;
    options.headless = true;
    options.frames = 60 * 60;
    long long seed = 1;
    int playerClass = 0;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--seed" && hasValue && ParseInt(args[i + 1], seed)) {
            ++i;
        } else if (a == "--frames" && hasValue && ParseInt(args[i + 1], options.frames) &&
                   options.frames > 0) {
            ++i;
        } else if (a == "--content" && hasValue) {
            options.contentDir = args[++i];
        } else if (a == "--class" && hasValue) {
            const std::string& c = args[++i];
            playerClass = c == "WARRIOR" ? 0 : c == "WARLOCK" ? 1 : c == "PALADIN" ? 2 : -1;
            if (playerClass < 0) {
                std::fprintf(stderr, "marrowbeck-sim: unknown class %s\n%s", c.c_str(), kUsage);
                return 2;
            }
        } else {
            std::fprintf(stderr, "marrowbeck-sim: bad option %s\n%s", a.c_str(), kUsage);
            return 2;
        }
    }
    options.seed = static_cast<int>(seed);
    const auto dataDir =
        std::filesystem::temp_directory_path() / ("marrowbeck-sim-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    options.dataDir = dataDir.string();

    mb::sim::SimReport& report = mb::sim::SimBot::Report();
    const int hook = engine::Log::AddHook([&](const engine::LogMessage& m) {
        if (m.kind == engine::LogKind::EXCEPTION) report.faults.push_back("exception: " + m.text);
    });
    std::vector<std::string> storeFaults;
    const int code = engine::Application::Run(options, [&](std::string& error) {
        if (!mb::BootGame(error)) return false;
        engine::GameObject* bot = engine::GameObject::Create("SimBot");
        engine::SceneManager::DontDestroyOnLoad(bot);
        bot->AddComponent<mb::sim::SimBot>()->playerClass = playerClass;
        return true;
    });
    engine::Log::RemoveHook(hook);
    // The store is closed by now: reopen it to read what the run left behind.
    if (code == 0 && engine::Prefs::Open((dataDir / "prefs.sqlite3").string())) {
        storeFaults = mb::sim::CheckStoredRecords();
        engine::Prefs::Close();
    }
    std::filesystem::remove_all(dataDir);
    report.faults.insert(report.faults.end(), storeFaults.begin(), storeFaults.end());
    if (code == 0 && !report.reachedMenu) report.faults.push_back("the main menu was never reached");
    std::string path;
    for (const std::string& v : report.visited)
        path += (path.empty() ? "" : " > ") + v;
    for (const std::string& f : report.faults)
        std::fprintf(stderr, "marrowbeck-sim: %s\n", f.c_str());
    if (code != 0) return code;
    std::printf("marrowbeck-sim: seed %lld, class %d, %lld frames, %s, %zu faults\n", seed, playerClass,
                report.frames, path.c_str(), report.faults.size());
    return report.faults.empty() ? 0 : 1;
}
