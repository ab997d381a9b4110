/*
 * Holds the content and data folders as process-wide strings, and chooses and tests a folder for
 * the player's data. DefaultDataDir only computes a path: DataDir stays empty until SetDataDir
 * stores one. References returned by the getters show later changes.
 */
#include "engine/Paths.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace engine {
namespace {
std::string& Content() {
    static std::string dir = "content";
    return dir;
}
std::string& Data() {
    static std::string dir;
    return dir;
}
}  // namespace

const std::string& Paths::ContentDir() {
    return Content();
}
void Paths::SetContentDir(std::string dir) {
    Content() = std::move(dir);
}
const std::string& Paths::DataDir() {
    return Data();
}
void Paths::SetDataDir(std::string dir) {
    Data() = std::move(dir);
}

std::string Paths::DefaultDataDir() {
    // A variable that is set but empty counts as unset. With neither variable, the path is
    // relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/marrowbeck";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/marrowbeck";
    return ".marrowbeck";
}

bool Paths::EnsureWritableDir(const std::string& dir, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir)) {
        error = "cannot create the data folder " + dir + (ec ? ": " + ec.message() : "");
        return false;
    }
    const fs::path probe = fs::path(dir) / ".write-test";
    {
        // The inner scope closes the file before it is removed. A failed open also makes the write
        // test fail.
        std::ofstream out(probe);
        if (!(out << "ok")) {
            error = "the data folder " + dir + " is not writable";
            return false;
        }
    }
    fs::remove(probe, ec);
    return true;
}

}  // namespace engine
