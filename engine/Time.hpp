#pragma once
// The global clock. The runtime writes it once per frame; game code reads it and sets timeScale.
// At time scale 0 seconds-waits, delayed calls, animators, skeletons and tweens stand still;
// per-frame steps, frame waits and real-time waits go on.
namespace engine {

struct Time {
    static inline float deltaTime = 0;          // scaled
    static inline float unscaledDeltaTime = 0;  // real
    static inline float time = 0;               // scaled, since launch
    static inline float unscaledTime = 0;
    static inline float realtimeSinceStartup = 0;
    static inline float timeScale = 1;
    static inline long long frameCount = 0;

    // The same clocks in double precision, for waits that must land on an exact frame.
    static inline double timeExact = 0;
    static inline double unscaledTimeExact = 0;

    static void Reset() {
        deltaTime = unscaledDeltaTime = time = unscaledTime = realtimeSinceStartup = 0;
        timeScale = 1;
        frameCount = 0;
        timeExact = unscaledTimeExact = 0;
    }
};

}  // namespace engine
