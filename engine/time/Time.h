#pragma once
// Frame time of the current runtime. Scaled time stops while the time scale is 0.
#include <cstdint>

#include "engine/core/Runtime.h"

namespace Engine::Time {

inline float GameTime() { return static_cast<float>(Runtime::Current().Time().time); }
inline double GameTimeDouble() { return Runtime::Current().Time().time; }
inline float RealTime() { return static_cast<float>(Runtime::Current().Time().unscaledTime); }
inline double RealTimeDouble() { return Runtime::Current().Time().unscaledTime; }
// Inside a physics step this is the fixed step.
inline float Delta() {
    auto& t = Runtime::Current().Time();
    return t.inPhysicsStep ? t.fixedDeltaTime : t.deltaTime;
}
inline float RealDelta() { return Runtime::Current().Time().unscaledDeltaTime; }
inline float Scale() { return Runtime::Current().Time().timeScale; }
inline void SetScale(float s) { Runtime::Current().Time().timeScale = s < 0.0f ? 0.0f : s; }
// Scaled seconds since a scene last loaded singly (since start before the first such load).
inline float SceneTime() {
    auto& t = Runtime::Current().Time();
    return static_cast<float>(t.time - t.sceneLoadTime);
}
inline float FixedDelta() { return Runtime::Current().Time().fixedDeltaTime; }
inline void SetFixedDelta(float s) { Runtime::Current().Time().fixedDeltaTime = s; }
inline float FixedTime() { return static_cast<float>(Runtime::Current().Time().fixedTime); }
inline std::int64_t FrameCount() { return Runtime::Current().Time().frameCount; }
// Frames rendered since start: every frame renders headless, so this is the frame count.
inline std::int64_t RenderedFrameCount() { return FrameCount(); }
inline bool InPhysicsStep() { return Runtime::Current().Time().inPhysicsStep; }

}  // namespace Engine::Time
