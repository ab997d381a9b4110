#pragma once
// Where the game reads its content and keeps the player's data.
#include <string>

namespace engine {

class Paths {
public:
    // The content folder (resource paths are relative to it).
    static const std::string& ContentDir();
    static void SetContentDir(std::string dir);
    // The user data folder: saves, device id, crash reports, local leaderboard.
    static const std::string& DataDir();
    static void SetDataDir(std::string dir);
    // $XDG_DATA_HOME/marrowbeck, else ~/.local/share/marrowbeck.
    static std::string DefaultDataDir();
    // Creates the folder (and its parents); false with a message when it cannot be written.
    static bool EnsureWritableDir(const std::string& dir, std::string& error);
};

}  // namespace engine
