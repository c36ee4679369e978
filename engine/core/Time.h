#pragma once
// The frame clock. Values are set by the runtime at the start of each frame (and switched to the fixed
// step inside FixedUpdate); game code reads them and may set timeScale and fixedDeltaTime.

namespace engine {

struct Time {
    /// Seconds of game time since the last frame: real step × timeScale, the real step capped at
    /// maximumDeltaTime. Inside FixedUpdate and physics callbacks it reads fixedDeltaTime.
    static inline float deltaTime = 0.0f;
    /// Seconds of real time since the last frame (capped like deltaTime, not scaled).
    static inline float unscaledDeltaTime = 0.0f;
    /// Game speed: 1 normal, 0 frozen (no fixed steps, game-time waits stand still). Never negative.
    static inline float timeScale = 1.0f;
    /// Length of one fixed step in game seconds.
    static inline float fixedDeltaTime = 0.02f;
    /// Largest real step one frame may account for, in seconds.
    static inline float maximumDeltaTime = 1.0f / 3.0f;
    /// Game seconds since the runtime started.
    static inline float time = 0.0f;
    static inline double timeAsDouble = 0.0;
    /// Game seconds at the current or last fixed step.
    static inline float fixedTime = 0.0f;
    /// Real seconds since the runtime started (the sum of real steps fed to it).
    static inline float realtimeSinceStartup = 0.0f;
    static inline double realtimeSinceStartupAsDouble = 0.0;
    static inline float unscaledTime = 0.0f;
    /// Frames begun since the runtime started.
    static inline long frameCount = 0;
    static inline bool inFixedTimeStep = false;

    static void Reset() {
        deltaTime = unscaledDeltaTime = 0.0f;
        timeScale = 1.0f;
        fixedDeltaTime = 0.02f;
        maximumDeltaTime = 1.0f / 3.0f;
        time = fixedTime = realtimeSinceStartup = unscaledTime = 0.0f;
        timeAsDouble = realtimeSinceStartupAsDouble = 0.0;
        frameCount = 0;
        inFixedTimeStep = false;
    }
};

}  // namespace engine
