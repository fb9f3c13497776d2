#pragma once
// The engine's global random source (main thread). Seed it for repeatable runs; tests may also
// script the values it hands out.
//   Value():            float in [0, 1], both ends included
//   Range(min, max):    float between min and max, both ends included
//   Range(imin, imax):  int in [imin, imax), upper end excluded; imin when imax <= imin
#include <cstdint>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Random {
public:
    static void InitState(std::int64_t seed);

    static float Value();
    static float Range(float minInclusive, float maxInclusive);
    static std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive);
    // A point inside the unit ball, and a uniformly distributed rotation.
    static Vector3 InsideUnitSphere();
    static Quaternion RotationUniform();

    // Scripting for tests: the next unit draws (Value and the float ranges, which map them onto the
    // range) come from `values` (each clamped to 0..1), the next integer draws from `ints` (clamped
    // into the asked range); once used up, the seeded sequence resumes.
    static void Script(std::vector<float> values);
    static void ScriptInts(std::vector<std::int32_t> ints);
    static void ClearScript();

    // A seed for a new generator, drawn from this source.
    static std::uint64_t NextSeed();
};

}  // namespace Engine
