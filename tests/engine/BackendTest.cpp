// The headless backend, and the SDL backend's start-up, input and clipboard under the offscreen
// video driver.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Backend.hpp"
#include "engine/Input.hpp"
#include "engine/Log.hpp"

namespace {

using engine::FontStyle;
using engine::Input;
using engine::KeyCode;
using engine::Vec2;

// Collects the errors logged while it lives.
class LoggedErrors {
public:
    // The hook captures this, so the object has to stay where it was built. texts is declared
    // before hook and so already exists when the hook is registered.
    LoggedErrors()
        : hook(engine::Log::AddHook([this](const engine::LogMessage& m) {
              if (m.kind == engine::LogKind::ERROR) texts.push_back(m.text);
          })) {}
    // Without the removal, a later log message would call a lambda whose object is gone.
    ~LoggedErrors() { engine::Log::RemoveHook(hook); }
    std::vector<std::string> texts;

private:
    int hook;
};

TEST(HeadlessBackendTest, ReportsTheConfiguredScreenSize) {
    auto backend = engine::CreateHeadlessBackend();
    std::string error;
    // The empty braces pass a default BackendConfig, so the 1280 by 720 checked below is the
    // default size.
    ASSERT_TRUE(backend->Open({}, error)) << error;
    EXPECT_TRUE(backend->IsHeadless());
    EXPECT_EQ(backend->renderer().ScreenSize(), Vec2(1280, 720));

    // The same backend is opened a second time without a Close between, and the new size must
    // replace the old one.
    engine::BackendConfig phone;
    phone.width = 720;
    phone.height = 1560;
    ASSERT_TRUE(backend->Open(phone, error)) << error;
    EXPECT_EQ(backend->renderer().ScreenSize(), Vec2(720, 1560));
}

TEST(HeadlessBackendTest, RejectsAnEmptyScreen) {
    auto backend = engine::CreateHeadlessBackend();
    engine::BackendConfig config;
    // Only the height is changed. The width keeps its default of 1280, which is why the message
    // must contain 1280x0.
    config.height = 0;
    std::string error;
    EXPECT_FALSE(backend->Open(config, error));
    EXPECT_NE(error.find("1280x0"), std::string::npos) << error;
}

TEST(HeadlessBackendTest, KeepsTheClipboardAndNeverReadsTheClockOrEvents) {
    auto backend = engine::CreateHeadlessBackend();
    std::string error;
    ASSERT_TRUE(backend->Open({}, error));
    EXPECT_EQ(backend->GetClipboard(), "");
    backend->SetClipboard("seed 1234 · Ironclad");
    EXPECT_EQ(backend->GetClipboard(), "seed 1234 · Ironclad");
    // False means that no quit was seen. Together with a clock that stays at 0, this keeps
    // headless runs independent of the machine's input and time.
    EXPECT_FALSE(backend->PollEvents());
    EXPECT_EQ(backend->NowSeconds(), 0);
}

TEST(HeadlessBackendTest, MeasuresTextInProportionToLengthAndSize) {
    auto backend = engine::CreateHeadlessBackend();
    std::string error;
    ASSERT_TRUE(backend->Open({}, error));
    engine::Renderer& r = backend->renderer();
    const FontStyle body{28, false};
    // One word at size 28 is the yardstick for the checks that follow. Twice the letters or twice
    // the size must give exactly twice the width, which leaves no room for fixed padding or
    // kerning.
    const float word = r.MeasureText("Strike", body);
    EXPECT_GT(word, 0);
    EXPECT_FLOAT_EQ(r.MeasureText("StrikeStrike", body), 2 * word);
    EXPECT_FLOAT_EQ(r.MeasureText("Strike", {56, false}), 2 * word);
    EXPECT_GT(r.MeasureText("Strike", {28, true}), word);
    // Code points, not bytes.
    EXPECT_FLOAT_EQ(r.MeasureText("Blök", body), r.MeasureText("Blok", body));
    EXPECT_EQ(r.MeasureText("", body), 0);
    // The difference is the room that a line keeps below its baseline.
    EXPECT_GT(r.LineHeight(body), r.Ascent(body));
}

TEST(HeadlessBackendTest, ClipsMustBalance) {
    auto backend = engine::CreateHeadlessBackend();
    std::string error;
    ASSERT_TRUE(backend->Open({}, error));
    engine::Renderer& r = backend->renderer();
    r.BeginFrame(engine::Color::Black());
    r.PushClip({0, 0, 10, 10});
    r.PopClip();
    // The push and pop above cancel out, so this pop finds no clip and must throw.
    EXPECT_THROW(r.PopClip(), std::logic_error);

    // Created only after the throwing pop, so the count of one below covers just the frame that
    // ends with a clip still open. EndFrame logs that case, where a surplus PopClip throws.
    LoggedErrors errors;
    r.PushClip({0, 0, 10, 10});
    r.EndFrame();
    ASSERT_EQ(errors.texts.size(), 1u);
    r.BeginFrame(engine::Color::Black());
    EXPECT_THROW(r.PopClip(), std::logic_error) << "the unbalanced clip must not outlive its frame";
}

TEST(HeadlessBackendTest, ScreenshotsFailWithAPointerToTheOffscreenDriver) {
    auto backend = engine::CreateHeadlessBackend();
    std::string error;
    ASSERT_TRUE(backend->Open({}, error));
    // A refused screenshot shows in two ways: the false return value and exactly one logged error.
    LoggedErrors errors;
    EXPECT_FALSE(backend->renderer().SaveScreenshot("/tmp/never.png"));
    ASSERT_EQ(errors.texts.size(), 1u);
    EXPECT_NE(errors.texts[0].find("use the offscreen video driver"), std::string::npos) << errors.texts[0];
}

// A window 200 pixels high makes the y flip easy to follow: SDL's y of 20 becomes 200 - 20 = 180.
// The font paths keep their defaults, so the tests that open this config depend on those fonts
// being present.
engine::BackendConfig SmallWindow() {
    engine::BackendConfig config;
    config.width = 320;
    config.height = 200;
    config.audio = false;
    return config;
}

TEST(SdlBackendOpenTest, FailsNamingAMissingFont) {
    // face is a pointer to a member of BackendConfig. Each pass breaks one path and leaves the
    // other at its default, so a missing bold file must fail the start-up just as a missing
    // regular one does.
    for (const auto face : {&engine::BackendConfig::fontPath, &engine::BackendConfig::boldFontPath}) {
        engine::BackendConfig config = SmallWindow();
        config.*face = "/nonexistent/fonts/Missing.ttf";
        auto backend = engine::CreateSdlBackend();
        std::string error;
        EXPECT_FALSE(backend->Open(config, error));
        EXPECT_NE(error.find("/nonexistent/fonts/Missing.ttf"), std::string::npos) << error;
        // After a failed Open there is no renderer to refer to, so asking for one must throw.
        EXPECT_THROW(backend->renderer(), std::logic_error);
    }
    // The failed attempts leave nothing behind that stops a good one.
    auto backend = engine::CreateSdlBackend();
    std::string error;
    EXPECT_TRUE(backend->Open(SmallWindow(), error)) << error;
    EXPECT_FALSE(backend->IsHeadless());
}

// Feeds made-up SDL events through a real backend and reads the result from Input. Each Deliver
// call stands for one frame, so a press and its release need two calls to be seen as separate
// edges.
class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Input is static and outlives the fixture, so buttons or keys left held by one test would
        // leak into the next. It is therefore cleared both here and in TearDown.
        Input::Reset();
        std::string error;
        ASSERT_TRUE(backend->Open(SmallWindow(), error)) << error;
        ASSERT_EQ(backend->renderer().ScreenSize(), Vec2(320, 200));
        backend->PollEvents();  // the window's own start-up events
    }
    void TearDown() override {
        backend->Close();
        Input::Reset();
    }
    // Pushes the events through the backend and starts a frame, as the main loop does.
    bool Deliver(std::vector<SDL_Event> events) {
        // SDL_PushEvent copies the event into SDL's queue, so the vector may go away afterwards.
        // Events are queued in the order given.
        for (SDL_Event& e : events)
            SDL_PushEvent(&e);
        const bool quit = backend->PollEvents();
        // Comes after PollEvents, so that the checks following Deliver see the events just pushed
        // as this frame's presses and releases.
        Input::BeginFrame();
        return quit;
    }
    // x and y are window pixels with y pointing down, as SDL reports them. which tells a real
    // mouse from SDL_TOUCH_MOUSEID, the id on mouse events that SDL makes out of touches.
    static SDL_Event Motion(int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    }
    static SDL_Event Button(Uint8 button, bool down, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.which = which;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    // x and y are fractions of the window from 0 to 1, with y pointing down. The default touch id
    // only has to differ from SDL_MOUSE_TOUCHID, which marks touches made out of mouse events.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 7) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = touch;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    // Only the keycode is filled in and the scancode stays 0, so the backend has to map keys by
    // keycode.
    static SDL_Event Key(SDL_Keycode sym, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        return e;
    }
    static Vec2 Pointer() { return Input::mousePosition().xy(); }

    // googletest builds a new fixture object for each test, so no two tests share a backend.
    std::unique_ptr<engine::Backend> backend = engine::CreateSdlBackend();
};

TEST_F(SdlInputTest, MouseMovesFlipToYUp) {
    Deliver({Motion(10, 20)});
    EXPECT_EQ(Pointer(), Vec2(10, 180));
    // SDL's y of 200 is the bottom edge of the window, which is 0 in the engine.
    Deliver({Motion(0, 200)});
    EXPECT_EQ(Pointer(), Vec2(0, 0));
}

TEST_F(SdlInputTest, MouseButtonsMapLeftRightMiddle) {
    const struct {
        Uint8 sdl;
        // The two numberings differ: SDL counts left, middle, right as 1, 2, 3, while the engine
        // has left 0, right 1, middle 2.
        int engine;
    } cases[] = {{SDL_BUTTON_LEFT, 0}, {SDL_BUTTON_RIGHT, 1}, {SDL_BUTTON_MIDDLE, 2}};
    for (const auto& c : cases) {
        Deliver({Button(c.sdl, true, 40, 50)});
        EXPECT_TRUE(Input::GetMouseButtonDown(c.engine)) << int(c.sdl);
        EXPECT_EQ(Pointer(), Vec2(40, 150));
        Deliver({Button(c.sdl, false, 40, 50)});
        EXPECT_TRUE(Input::GetMouseButtonUp(c.engine)) << int(c.sdl);
    }
}

TEST_F(SdlInputTest, TouchDrivesThePointerAndItsMouseEchoIsIgnored) {
    Deliver({Finger(SDL_FINGERDOWN, 1, 0.25f, 0.75f), Motion(300, 10, SDL_TOUCH_MOUSEID),
             Button(SDL_BUTTON_LEFT, true, 300, 10, SDL_TOUCH_MOUSEID)});
    // The finger lands at 0.25 * 320 = 80 across and 200 - 0.75 * 200 = 50 up. Had the mouse echo
    // been obeyed, the pointer would be at (300, 190).
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Pointer(), Vec2(80, 50));

    // A second finger neither moves the pointer nor lifts it.
    Deliver({Finger(SDL_FINGERMOTION, 1, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f),
             Finger(SDL_FINGERUP, 2, 0.9f, 0.9f)});
    // Finger 1 has moved to the middle of the window. Following finger 2 would have put the
    // pointer at (288, 20).
    EXPECT_EQ(Pointer(), Vec2(160, 100));
    EXPECT_TRUE(Input::GetMouseButton(0));

    // The lift carries a position of its own: 200 - 0.25 * 200 = 150, so the pointer moves in the
    // same frame as the release.
    Deliver({Finger(SDL_FINGERUP, 1, 0.5f, 0.25f)});
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Pointer(), Vec2(160, 150));

    // Touches SDL synthesises from the mouse are the mouse's business.
    Deliver({Finger(SDL_FINGERDOWN, 3, 0.1f, 0.1f, SDL_MOUSE_TOUCHID)});
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Pointer(), Vec2(160, 150));

    // After the lift, the next finger takes over.
    Deliver({Finger(SDL_FINGERDOWN, 4, 0.0f, 0.0f)});
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Pointer(), Vec2(0, 200));
}

TEST_F(SdlInputTest, KeysMapToKeyCodesAndRepeatsAreDropped) {
    const struct {
        SDL_Keycode sdl;
        // Two SDL keys may share one engine key: the main Enter and the keypad's both give RETURN.
        KeyCode key;
    } cases[] = {
        {SDLK_a, KeyCode::A},           {SDLK_z, KeyCode::Z},           {SDLK_0, KeyCode::ALPHA0},
        {SDLK_9, KeyCode::ALPHA9},      {SDLK_F1, KeyCode::F1},         {SDLK_F12, KeyCode::F12},
        {SDLK_SPACE, KeyCode::SPACE},   {SDLK_RETURN, KeyCode::RETURN}, {SDLK_KP_ENTER, KeyCode::RETURN},
        {SDLK_ESCAPE, KeyCode::ESCAPE}, {SDLK_LEFT, KeyCode::LEFT},     {SDLK_RIGHT, KeyCode::RIGHT},
        {SDLK_UP, KeyCode::UP},         {SDLK_DOWN, KeyCode::DOWN},     {SDLK_BACKSPACE, KeyCode::BACKSPACE},
        {SDLK_TAB, KeyCode::TAB}};
    // Each key is released before the next case. Otherwise RETURN would still be held when the
    // keypad's Enter is pressed, and that would not count as a new press.
    for (const auto& c : cases) {
        Deliver({Key(c.sdl, true)});
        EXPECT_TRUE(Input::GetKeyDown(c.key)) << SDL_GetKeyName(c.sdl);
        Deliver({Key(c.sdl, false)});
        EXPECT_TRUE(Input::GetKeyUp(c.key)) << SDL_GetKeyName(c.sdl);
    }

    Deliver({Key(SDLK_q, true)});
    // Sent in a frame of its own, because in the first frame GetKeyDown would be true from the
    // real press.
    Deliver({Key(SDLK_q, true, true)});
    EXPECT_TRUE(Input::GetKey(KeyCode::Q));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Q)) << "a held key's repeats are not new presses";
}

TEST_F(SdlInputTest, QuitIsReportedAfterTheRestOfTheQueue) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // The motion is queued behind the quit, so a poll that returned at the quit would leave the
    // pointer unmoved. The height of 195 is 200 - 5.
    EXPECT_TRUE(Deliver({quit, Motion(5, 5)}));
    EXPECT_EQ(Pointer(), Vec2(5, 195));
    // A quit is reported by one poll only and does not stick.
    EXPECT_FALSE(Deliver({}));
}

TEST_F(SdlInputTest, ClipboardRoundTrips) {
    backend->SetClipboard("seed 99 · Silent");
    EXPECT_EQ(backend->GetClipboard(), "seed 99 · Silent");
}

}  // namespace
