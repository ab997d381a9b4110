/*
 * Turns the command-line arguments into a ParsedOptions and holds the usage text. ParseOptions
 * walks the arguments once, left to right: a flag sets its field, while an option with a value
 * takes the next argument through a local lambda, and numbers go through ParseNumber. The first
 * problem is written to the error field and ends the walk, so a caller must look at that field
 * before using the rest.
 */
#include "app/Options.hpp"

#include <charconv>
#include <cmath>

namespace mb {
namespace {
// Succeeds only when the whole text is one number that fits T. from_chars reports empty,
// non-numeric and out-of-range text through ec, and the ptr test turns down leftovers: "12x" fails
// although 12 was read.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}
}  // namespace

const char* Usage() {
    return "usage: marrowbeck [options]\n"
           "  --headless          run without a window or sound, on a fixed 1/60 s step\n"
           "  --frames N          stop after N frames\n"
           "  --seconds S         stop after S seconds of game time\n"
           "  --data-dir DIR      keep saves and settings in DIR\n"
           "  --content DIR       read the game's content from DIR (default: content)\n"
           "  --seed N            seed the shared random generator with N\n"
           "  --screenshot FILE   write the last frame as a PNG before exiting\n"
           "  --fullscreen        open the window full screen\n"
           "  --software          draw with the software renderer\n"
           "  --font FILE         use this font for regular text\n"
           "  --bold-font FILE    use this font for bold text\n"
           "  --save-loop         (test tooling) once at the main menu, save a run every frame\n"
           "  --help              show this text\n";
}

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
    ParsedOptions p;
    auto& o = p.app;
    o.backend.fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    o.backend.boldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Steps i onto the next argument whatever it looks like, so "--font --headless" takes
        // "--headless" as the font file. The reference a still names the option itself for the
        // messages.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                p.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            p.showHelp = true;
        } else if (a == "--save-loop") {
            p.saveLoop = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fullscreen") {
            o.backend.fullscreen = true;
        } else if (a == "--software") {
            o.backend.softwareRenderer = true;
        } else if (a == "--frames") {
            if (!value(v)) break;
            if (!ParseNumber(v, o.frames) || o.frames < 0)
                p.error = "--frames needs a whole number, not " + v;
        } else if (a == "--seconds") {
            if (!value(v)) break;
            // from_chars also accepts "inf" and "nan", and nan would pass the test for below zero,
            // hence isfinite.
            if (!ParseNumber(v, o.seconds) || !std::isfinite(o.seconds) || o.seconds < 0)
                p.error = "--seconds needs a number of seconds, not " + v;
        } else if (a == "--seed") {
            if (!value(v)) break;
            int seed = 0;
            if (!ParseNumber(v, seed)) p.error = "--seed needs a whole number, not " + v;
            o.seed = seed;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) break;
        } else if (a == "--content") {
            if (!value(o.contentDir)) break;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) break;
        } else if (a == "--font") {
            if (!value(o.backend.fontPath)) break;
        } else if (a == "--bold-font") {
            if (!value(o.backend.boldFontPath)) break;
        } else {
            p.error = "unknown option " + a;
        }
        // Ends the walk for the branches that set an error without a break, so a later argument
        // cannot replace the first message.
        if (!p.error.empty()) break;
    }
    return p;
}

}  // namespace mb
