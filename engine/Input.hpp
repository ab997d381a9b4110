#pragma once
// Pointer and keyboard state for the current frame. The backend queues events; at the start of
// each frame the queue is applied, at most one change per button or key per frame, so a press
// and its release never fall in the same frame (a quick tap reads as down, then up next frame).
// Touch is the pointer (button 0).
#include <string>

#include "engine/Math.hpp"

namespace engine {

enum class KeyCode {
    NONE,
    SPACE,
    RETURN,
    ESCAPE,
    BACKSPACE,
    TAB,
    LEFT,
    RIGHT,
    UP,
    DOWN,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    ALPHA0,
    ALPHA1,
    ALPHA2,
    ALPHA3,
    ALPHA4,
    ALPHA5,
    ALPHA6,
    ALPHA7,
    ALPHA8,
    ALPHA9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    COUNT
};

class Input {
public:
    // Screen pixels, y from the bottom.
    static Vec3 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();

    // Fed by the backends and the test harness.
    static void QueuePointerMove(Vec2 screen);
    static void QueueButton(int button, bool down);
    static void QueueKey(KeyCode key, bool down);
    // Applies queued events for the frame that starts now and clears last frame's edges.
    static void BeginFrame();
    static void Reset();
};

}  // namespace engine
