#pragma once
// TestGame: boots the game's base scene headless, with an in-memory preferences store (or a
// given file), a fixed 1/60 s clock, a seeded shared generator and the real content. One per test.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Backend.hpp"

namespace mb::test {

class TestGame {
public:
    struct Options {
        int seed = 1;
        bool boot = true;                    // load the game's base scene
        std::string prefsPath = ":memory:";  // a file path keeps the store across TestGames
        std::string dataDir;                 // empty: a fresh temporary folder
    };

    TestGame();
    explicit TestGame(Options options);
    ~TestGame();
    TestGame(const TestGame&) = delete;
    TestGame& operator=(const TestGame&) = delete;

    static constexpr float kStep = 1.0f / 60.0f;

    void RunFrames(int n);
    void RunSeconds(float seconds);
    // Runs frames until the predicate holds (checked before each frame); false at the limit.
    bool RunUntil(const std::function<bool()>& predicate, int limitFrames = 60 * 60);
    // Presses the named interface object through the pointer routing and runs the frames the
    // press and release take. False when no such object can be pressed.
    bool Press(std::string_view objectName);
    // A tap at a screen point (pixels, y from the bottom): down, then up next frame.
    void Tap(float x, float y);

    engine::Backend& backend() { return *backend_; }
    const std::string& dataDir() const { return dataDir_; }

private:
    std::unique_ptr<engine::Backend> backend_;
    std::string dataDir_;
    bool ownsDataDir_ = false;
};

}  // namespace mb::test
