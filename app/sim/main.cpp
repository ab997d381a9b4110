// marrowbeck-sim: plays fights or whole runs headless with a bot that acts only through the
// pointer, one line per fight or run, and fails on a soft-lock, a logged exception, a fight or run
// that never ends, a lock left taken after it, or a save that does not load back. Test tooling,
// not part of the game.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/sim/SimFight.hpp"
#include "app/sim/SimRun.hpp"

namespace {
const char* kUsage =
    "usage: marrowbeck-sim --fight LINEUP|all [--class WARRIOR|WARLOCK|PALADIN|all] [--seed N]\n"
    "                      [--count K] [--difficulty D] [--fast] [--data-dir DIR] [--content DIR]\n"
    "                      [--max-frames F] [--relics N]\n"
    "       marrowbeck-sim --run [--class WARRIOR|WARLOCK|PALADIN|all] [--seed N] [--count K]\n"
    "                      [--difficulty D] [--fast] [--data-dir DIR] [--content DIR]\n"
    "                      [--max-frames F] [--date YYYY-MM-DD] [--peak-rss] [--daily]\n";
// The position is the class number used in the setups, so --class PALADIN becomes 2 and the result
// line turns 2 back into the name.
const char* kClassNames[] = {"WARRIOR", "WARLOCK", "PALADIN"};

// The whole text must be a number: for "12x" the parse stops at the x, short of the end, and the
// result is false even though out already holds 12. Empty text and values beyond the range of long
// long fail as well. Callers give up on false, so a half-read value is not used.
bool ParseInt(const std::string& text, long long& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

int BadOption(const std::string& message) {
    std::fprintf(stderr, "marrowbeck-sim: %s\n%s", message.c_str(), kUsage);
    // Status 2 is kept for bad options, apart from the 1 that failed fights or runs give.
    return 2;
}

// The line-ups of the content, in byte order of their names.
std::vector<std::string> Lineups(const std::string& contentDir) {
    std::vector<std::string> names;
    // Taking the error code instead of an exception means a missing folder simply yields an empty
    // list, which main reports as a bad option.
    std::error_code ec;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(contentDir) / "Scenes" / "Lineups", ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            names.push_back(entry.path().stem().string());
    // Directory iteration has no promised order, so without the sort the lines of --fight all
    // could change places between machines.
    std::sort(names.begin(), names.end());
    return names;
}

// Each fight or run in a process of its own, so every line is what the same options give alone.
// `play` prints the line and returns whether it passed.
template <class Play>
bool PlayInChild(Play play) {
    // Text still waiting in the buffers would be copied into the child by the fork and written
    // twice, once by each process, for example when the output goes to a pipe.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = ::fork();
    if (child < 0) {
        std::fprintf(stderr, "marrowbeck-sim: cannot start: fork failed\n");
        return false;
    }
    if (child == 0) {
        const bool passed = play();
        std::fflush(stdout);
        std::fflush(stderr);
        // The child must end here. If it returned, it would carry on with the parent's loop and
        // fork children of its own.
        std::exit(passed ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) < 0) return false;
    // A child killed by a signal, such as a crash, has no exit status and counts as failed, so one
    // crash does not stop the remaining fights or runs.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool PlayFight(const mb::sim::FightSetup& setup) {
    const mb::sim::FightOutcome out = mb::sim::SimFight::Run(setup);
    std::printf("class=%s seed=%lld fight=%s result=%s turns=%d hp=%d/%d frames=%lld\n",
                kClassNames[setup.playerClass], setup.seed, setup.fight.c_str(), out.result.c_str(),
                out.turns, out.hp, out.maxHp, out.frames);
    // The result line above goes to standard output whether or not the fight passed. The reason
    // for a failure goes to standard error, so it does not mix with the results.
    if (!out.passed)
        std::fprintf(stderr, "marrowbeck-sim: class=%s seed=%lld fight=%s: %s\n",
                     kClassNames[setup.playerClass], setup.seed, setup.fight.c_str(), out.fault.c_str());
    return out.passed;
}

// The most memory the process held at once, in kilobytes; each run has a process of its own.
long PeakResidentKb() {
    rusage usage{};
    // The figure covers the calling process alone, here the child forked for the run; -1 means it
    // could not be read.
    return ::getrusage(RUSAGE_SELF, &usage) == 0 ? usage.ru_maxrss : -1;
}

// The peak memory differs from machine to machine, so it is only printed when asked for: the
// lines of the same options must stay the same.
bool PlayRun(const mb::sim::RunSetup& setup, bool peakRss) {
    const mb::sim::RunOutcome out = mb::sim::SimRun::Run(setup);
    std::printf("class=%s seed=%lld result=%s act=%d nodes=%d score=%d frames=%lld fights=%d digest=%016llx",
                kClassNames[setup.playerClass], setup.seed, out.result.c_str(), out.act, out.nodes, out.score,
                out.frames, out.fights, static_cast<unsigned long long>(out.digest));
    if (peakRss) std::printf(" difficulty=%d peak_rss_kb=%ld", setup.difficulty, PeakResidentKb());
    std::printf("\n");
    if (!out.passed)
        std::fprintf(stderr, "marrowbeck-sim: class=%s seed=%lld run: %s\n", kClassNames[setup.playerClass],
                     setup.seed, out.fault.c_str());
    return out.passed;
}
}  // namespace

// Reads the options, checks that they fit together, then plays every chosen combination one after
// another in child processes and counts the passes and failures. The exit status is 0 when none
// failed, 1 when at least one did and 2 for bad options.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string fight;
    int modes = 0;
    std::vector<int> classes = {0};
    long long seed = 1;
    long long count = 1;
    long long difficulty = 0;
    // Stays -1 unless the option is given, and then the setup keeps its own default limit.
    long long maxFrames = -1;
    long long relics = 0;
    bool fast = false;
    bool daily = false;
    bool run = false;
    bool peakRss = false;
    std::chrono::system_clock::time_point date = mb::sim::SimRun::DefaultDate();
    std::string dataDir;
    std::string contentDir = "content";
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        const std::string value = hasValue ? args[i + 1] : "";
        if (a == "--fast") {
            fast = true;
            continue;
        }
        if (a == "--peak-rss") {
            peakRss = true;
            continue;
        }
        if (a == "--daily") {
            daily = true;
            continue;
        }
        if (a == "--run") {
            run = true;
            ++modes;
            continue;
        }
        // The flags without a value were handled above, so whatever gets here takes the next
        // argument, and the extra step skips it. In "--seed 5 --fast" the value 5 is used with
        // --seed and the loop goes on at --fast. An unknown option in last place is therefore
        // reported as missing its value.
        if (!hasValue) return BadOption("missing value for " + a);
        ++i;
        if (a == "--fight") {
            fight = value;
            ++modes;
        } else if (a == "--class") {
            if (value == "all") {
                classes = {0, 1, 2};
                continue;
            }
            const auto* at = std::find(std::begin(kClassNames), std::end(kClassNames), value);
            if (at == std::end(kClassNames)) return BadOption("unknown class " + value);
            classes = {static_cast<int>(at - std::begin(kClassNames))};
        } else if (a == "--seed") {
            if (!ParseInt(value, seed)) return BadOption("bad seed " + value);
        } else if (a == "--count") {
            // A count of 0 would play nothing and still end with status 0, so it is refused.
            if (!ParseInt(value, count) || count < 1) return BadOption("bad count " + value);
        } else if (a == "--difficulty") {
            if (!ParseInt(value, difficulty) || difficulty < 0) return BadOption("bad difficulty " + value);
        } else if (a == "--max-frames") {
            if (!ParseInt(value, maxFrames) || maxFrames < 1) return BadOption("bad frame limit " + value);
        } else if (a == "--relics") {
            if (!ParseInt(value, relics) || relics < 0) return BadOption("bad relic count " + value);
        } else if (a == "--date") {
            if (!mb::sim::SimRun::ParseDate(value, date)) return BadOption("bad date " + value);
        } else if (a == "--data-dir") {
            dataDir = value;
        } else if (a == "--content") {
            contentDir = value;
        } else {
            return BadOption("bad option " + a);
        }
    }
    // Each use of either option adds one, so giving none, giving both or repeating one is refused.
    if (modes != 1) return BadOption("give exactly one of --fight and --run");
    if (run && relics > 0) return BadOption("--relics is for fights");
    if (!run && peakRss) return BadOption("--peak-rss is for runs");
    if (daily && !run) return BadOption("--daily is for runs");
    // A daily run plays the difficulty of its day's slot.
    if (daily && difficulty > 0) return BadOption("--difficulty is for classic runs");

    // Only a folder made up here is deleted at the end; one named with --data-dir is left in
    // place. The name uses the parent's process id and is fixed before the first fork, so the
    // children share the folder. They use it in turn, because PlayInChild waits for each to
    // finish.
    const bool ownDataDir = dataDir.empty();
    if (ownDataDir)
        dataDir = (std::filesystem::temp_directory_path() / ("marrowbeck-sim-" + std::to_string(::getpid())))
                      .string();
    int passed = 0;
    int failed = 0;
    const auto finish = [&] {
        if (ownDataDir) std::filesystem::remove_all(dataDir);
        std::printf("%d passed, %d failed\n", passed, failed);
        return failed == 0 ? 0 : 1;
    };
    if (run) {
        // Every class plays the same seeds: --seed 5 --count 3 gives 5, 6 and 7 for each.
        for (const int playerClass : classes)
            for (long long s = seed; s < seed + count; ++s) {
                mb::sim::RunSetup setup;
                setup.playerClass = playerClass;
                setup.seed = s;
                setup.difficulty = static_cast<int>(difficulty);
                setup.fast = fast;
                setup.daily = daily;
                setup.dataDir = dataDir;
                setup.contentDir = contentDir;
                if (maxFrames > 0) setup.maxFrames = maxFrames;
                setup.date = date;
                (PlayInChild([&setup, peakRss] { return PlayRun(setup, peakRss); }) ? passed : failed) += 1;
            }
        return finish();
    }

    const std::vector<std::string> known = Lineups(contentDir);
    std::vector<std::string> fights = {fight};
    if (fight == "all") fights = known;
    // The list can be empty only for "all", since a named fight always makes a list of one. A
    // named fight with no line-ups in the folder gets the message below instead.
    if (fights.empty()) return BadOption("no line-ups under " + contentDir + "/Scenes/Lineups");
    if (fight != "all" && std::find(known.begin(), known.end(), fight) == known.end())
        return BadOption("unknown line-up " + fight);
    // The line-up changes slowest and the seed fastest. With 4 line-ups, 3 classes and a count of
    // 2, this starts 24 children.
    for (const std::string& name : fights)
        for (const int playerClass : classes)
            for (long long s = seed; s < seed + count; ++s) {
                mb::sim::FightSetup setup;
                setup.playerClass = playerClass;
                setup.seed = s;
                setup.fight = name;
                setup.difficulty = static_cast<int>(difficulty);
                setup.fast = fast;
                setup.dataDir = dataDir;
                setup.contentDir = contentDir;
                if (maxFrames > 0) setup.maxFrames = maxFrames;
                setup.relics = static_cast<int>(relics);
                (PlayInChild([&setup] { return PlayFight(setup); }) ? passed : failed) += 1;
            }
    return finish();
}
