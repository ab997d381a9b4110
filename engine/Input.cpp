/*
 * Turns a queue of raw input events into per-frame state that the getters read. Everything lives
 * in one shared InputState: the Queue methods only append, and BeginFrame moves events into the
 * held flags and the one-frame edge flags. Queued input is therefore invisible until the next
 * BeginFrame.
 */
#include "engine/Input.hpp"

#include <array>
#include <deque>
#include <variant>

namespace engine {
namespace {
constexpr int kButtons = 3;
constexpr int kKeys = static_cast<int>(KeyCode::COUNT);

struct Move {
    Vec2 to;
};
struct Button {
    int button;
    bool down;
};
struct Key {
    KeyCode key;
    bool down;
};
using Event = std::variant<Move, Button, Key>;

struct InputState {
    Vec2 pointer;
    std::array<bool, kButtons> held{}, wentDown{}, wentUp{};
    std::array<bool, kKeys> keyHeld{}, keyDown{}, keyUp{};
    std::deque<Event> queue;
};
// Built on first use, so it is ready even for callers that run during static initialization.
InputState& S() {
    static InputState s;
    return s;
}
}  // namespace

Vec3 Input::mousePosition() {
    return {S().pointer.x, S().pointer.y, 0};
}
bool Input::GetMouseButton(int b) {
    return b >= 0 && b < kButtons && S().held[b];
}
bool Input::GetMouseButtonDown(int b) {
    return b >= 0 && b < kButtons && S().wentDown[b];
}
bool Input::GetMouseButtonUp(int b) {
    return b >= 0 && b < kButtons && S().wentUp[b];
}
bool Input::GetKey(KeyCode k) {
    return S().keyHeld[static_cast<int>(k)];
}
bool Input::GetKeyDown(KeyCode k) {
    return S().keyDown[static_cast<int>(k)];
}
bool Input::GetKeyUp(KeyCode k) {
    return S().keyUp[static_cast<int>(k)];
}
// Mouse buttons count as keys here, so a click or touch also answers true.
bool Input::anyKeyDown() {
    for (bool b : S().keyDown)
        if (b) return true;
    for (bool b : S().wentDown)
        if (b) return true;
    return false;
}

void Input::QueuePointerMove(Vec2 screen) {
    S().queue.push_back(Move{screen});
}
void Input::QueueButton(int button, bool down) {
    // Buttons out of range are dropped here, which lets BeginFrame index its arrays without
    // checking.
    if (button >= 0 && button < kButtons) S().queue.push_back(Button{button, down});
}
void Input::QueueKey(KeyCode key, bool down) {
    if (key != KeyCode::NONE && key != KeyCode::COUNT) S().queue.push_back(Key{key, down});
}

void Input::BeginFrame() {
    auto& s = S();
    s.wentDown.fill(false);
    s.wentUp.fill(false);
    s.keyDown.fill(false);
    s.keyUp.fill(false);
    std::array<bool, kButtons> changed{};
    std::array<bool, kKeys> keyChanged{};
    while (!s.queue.empty()) {
        const Event& e = s.queue.front();
        if (auto* m = std::get_if<Move>(&e)) {
            // A move queued behind a button change of this frame waits with it.
            bool blocked = false;
            for (bool c : changed)
                blocked |= c;
            // Stopping the whole queue keeps events in order. With press, move, release queued,
            // this frame applies the press at the old position; the next applies the move, then
            // the release there.
            if (blocked) break;
            s.pointer = m->to;
        } else if (auto* b = std::get_if<Button>(&e)) {
            if (changed[b->button]) break;
            // An event that repeats the current state, such as key auto-repeat, is consumed
            // without an edge and does not hold up the queue.
            if (s.held[b->button] != b->down) {
                s.held[b->button] = b->down;
                (b->down ? s.wentDown : s.wentUp)[b->button] = true;
                changed[b->button] = true;
            }
        } else if (auto* k = std::get_if<Key>(&e)) {
            const int i = static_cast<int>(k->key);
            if (keyChanged[i]) break;
            if (s.keyHeld[i] != k->down) {
                s.keyHeld[i] = k->down;
                (k->down ? s.keyDown : s.keyUp)[i] = true;
                keyChanged[i] = true;
            }
        }
        s.queue.pop_front();
    }
}

void Input::Reset() {
    // Drops events still waiting in the queue as well as held buttons and keys.
    S() = InputState{};
}

}  // namespace engine
