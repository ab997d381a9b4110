#pragma once
// The main loop shared by the window and headless runs: opens the data folder, the preferences
// store and the backend, lets the game boot its base scene, then runs frames until the window
// closes or the frame or time budget is spent. Headless runs never sleep: every frame advances the
// fixed step at once.
#include <functional>
#include <optional>
#include <string>

#include "engine/Backend.hpp"

namespace engine {

struct AppOptions {
    bool headless = false;
    long long frames = -1;  // stop after this many frames (-1: no limit)
    double seconds = -1;    // stop after this much game time (-1: no limit)
    std::string dataDir;    // empty: the default user data folder
    std::string contentDir = "content";
    std::optional<int> seed;  // seeds the shared generator; otherwise the time
    std::string screenshot;   // PNG of the last frame, written at exit
    float fixedStep = 1.0f / 60.0f;
    BackendConfig backend;
};

class Application {
public:
    // `boot` registers the game's scenes and loads the base scene; it returns false with a
    // message when start-up must stop. Returns the process exit code.
    static int Run(const AppOptions& options, const std::function<bool(std::string& error)>& boot);
    // Ends the run after the current frame with exit code 1 and `message`, for a fault that leaves
    // the game unable to go on (a store it cannot read). Outside Run it is only remembered.
    static void Stop(const std::string& message);
    // The message of a Stop since the last Run began; empty when none was asked.
    static const std::string& StopMessage();
    // The backend of the running application (null outside Run).
    static Backend* CurrentBackend();
    // Wires one frame's engine passes to a backend: input, service callbacks and pointer routing
    // at the frame's start; the interface and service overlays in the render step. The window and
    // every headless harness use the same wiring, so presses route identically.
    static void WireFrame(Backend& backend);
    // Undoes WireFrame and drops what the frame passes keep (services, device hooks, input).
    static void UnwireFrame();
};

}  // namespace engine
