/*
 * Takes the game from start-up to its exit code: it prepares the content folder, data folder and
 * preferences, opens a backend, boots the base scene, then repeats poll, frame and present until
 * something ends the loop. The runtime holds no backend of its own; WireFrame gives it closures
 * over one, and UnwireFrame removes them before that backend closes. The current backend and the
 * stop message are file-level state, through which the static accessors reach a run in progress.
 */
#include "engine/Application.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/Device.hpp"
#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "engine/Paths.hpp"
#include "engine/Prefs.hpp"
#include "engine/Random.hpp"
#include "engine/Runtime.hpp"
#include "engine/Screen.hpp"
#include "engine/Time.hpp"
#include "engine/services/Services.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiSystem.hpp"

namespace engine {
namespace {
Backend* current = nullptr;
// Empty means no stop was asked for; the main loop tests exactly that.
std::string stopMessage;

int Fail(const std::string& message) {
    std::fprintf(stderr, "marrowbeck: %s\n", message.c_str());
    return 1;
}

// Keeps the low 31 bits of the millisecond count, so the seed fits an int and is never negative.
// Seeds repeat after 2^31 ms, about 24.9 days.
int SeedFromClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() & 0x7fffffff);
}
}  // namespace

Backend* Application::CurrentBackend() {
    return current;
}

// The closures keep a raw pointer, so the backend must outlive them: call UnwireFrame before
// closing or destroying it.
void Application::WireFrame(Backend& backend) {
    Backend* b = &backend;
    Device::SetClipboardHooks([b](const std::string& text) { b->SetClipboard(text); },
                              [b] { return b->GetClipboard(); });
    Device::SetScreenshotHook([b](const std::string& path, int supersize) {
        return b->renderer().SaveScreenshot(path, supersize);
    });
    Canvas::SetScreenSize(b->renderer().ScreenSize());
    Screen::SetResolutionHook([b](int w, int h, bool fullscreen) { b->SetResolution(w, h, fullscreen); });
    Runtime& runtime = Runtime::Get();
    // The screen size is read again before pointer routing, so presses are matched against the
    // current window size. Callbacks run before the overlay test, which therefore sees an overlay
    // they have just opened or closed.
    runtime.onFrameBegin = [b] {
        Input::BeginFrame();
        Canvas::SetScreenSize(b->renderer().ScreenSize());
        Services::PumpCallbacks();
        // A service's full-screen overlay owns the pointer while it is up.
        if (!Services::OverlayActive()) UiSystem::ProcessPointer();
    };
    runtime.onRender = [b] {
        Renderer& r = b->renderer();
        r.BeginFrame(Color::Hex(0x16151c));
        UiSystem::Draw(r);
        Services::DrawOverlay(r);
        r.EndFrame();
    };
}

// The first message wins, so a later fault that follows from it cannot hide the cause. An empty
// message becomes "stopped", since an empty one would not end the loop.
void Application::Stop(const std::string& message) {
    if (stopMessage.empty()) stopMessage = message.empty() ? "stopped" : message;
}

const std::string& Application::StopMessage() {
    return stopMessage;
}

void Application::UnwireFrame() {
    Runtime& runtime = Runtime::Get();
    runtime.onFrameBegin = nullptr;
    runtime.onRender = nullptr;
    UiSystem::ResetPointer();
    Screen::SetResolutionHook(nullptr);
    Services::Reset();
    Device::Reset();
    Input::Reset();
}

int Application::Run(const AppOptions& options, const std::function<bool(std::string& error)>& boot) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(options.contentDir, ec))
        return Fail("the content folder " + options.contentDir + " is missing");
    Paths::SetContentDir(fs::absolute(options.contentDir, ec).string());

    const std::string dataDir = options.dataDir.empty() ? Paths::DefaultDataDir() : options.dataDir;
    std::string error;
    if (!Paths::EnsureWritableDir(dataDir, error)) return Fail(error);
    Paths::SetDataDir(dataDir);
    const std::string prefsPath = (fs::path(dataDir) / "prefs.sqlite3").string();
    if (!Prefs::Open(prefsPath, &error)) return Fail(error.empty() ? "cannot open " + prefsPath : error);

    Random::InitState(options.seed ? *options.seed : SeedFromClock());

    // A headless run that must leave a picture renders offscreen through the window backend.
    const bool offscreen = options.headless && !options.screenshot.empty();
    // The final 0 keeps a video driver already set in the environment. It has to be set before
    // Open, where SDL picks its driver.
    if (offscreen) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::unique_ptr<Backend> backend =
        options.headless && !offscreen ? CreateHeadlessBackend() : CreateSdlBackend();
    BackendConfig config = options.backend;
    if (options.headless) config.audio = false;
    // This early return skips the teardown at the end of Run, so the preferences opened above are
    // closed here.
    if (!backend->Open(config, error)) {
        Prefs::Close();
        return Fail(error);
    }
    current = backend.get();

    Runtime& runtime = Runtime::Get();
    WireFrame(*backend);

    // Cleared before boot, so a Stop asked for during boot still counts: it ends the run after the
    // first frame.
    stopMessage.clear();
    int exitCode = 0;
    // A boot that returns false has already printed its message and set exitCode; the second Fail
    // covers a boot that Guarded reports as failed while exitCode is still 0.
    if (!Guarded("start-up",
                 [&] {
                     if (!boot(error)) exitCode = Fail(error);
                 }) &&
        exitCode == 0)
        exitCode = Fail("start-up failed (see the log above)");

    const bool fixedClock = options.headless;
    double last = backend->NowSeconds();
    long long frames = 0;
    while (exitCode == 0) {
        if (backend->PollEvents()) break;
        float dt = options.fixedStep;
        if (!fixedClock) {
            const double now = backend->NowSeconds();
            // A stall is cut to a tenth of a second: after a 2 s pause the game advances 0.1 s,
            // not 2 s.
            dt = static_cast<float>(std::clamp(now - last, 0.0, 0.1));
            last = now;
        }
        runtime.Frame(dt);
        backend->Present();
        ++frames;
        if (!stopMessage.empty()) {
            exitCode = Fail(stopMessage);
            break;
        }
        // Tested after the frame, so a budget of 0 still runs one frame, just as 1 does.
        if (options.frames >= 0 && frames >= options.frames) break;
        // The small tolerance accepts a sum of steps that rounding leaves just under the budget,
        // which would otherwise cost one more frame.
        if (options.seconds >= 0 && Time::unscaledTimeExact >= options.seconds - 1e-9) break;
    }

    if (exitCode == 0 && !options.screenshot.empty() &&
        !backend->renderer().SaveScreenshot(options.screenshot))
        exitCode = Fail("cannot write the screenshot " + options.screenshot);

    // The order matters: the runtime is reset while the hooks and backend still work, the hooks go
    // before the backend they point to closes, and the preferences close last.
    Runtime::Reset();
    UnwireFrame();
    current = nullptr;
    backend->Close();
    Prefs::Close();
    return exitCode;
}

}  // namespace engine
