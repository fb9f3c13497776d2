#pragma once
// Settings records of line renderers: how a line faces the camera, how its texture runs along it,
// and a colour gradient (colour and alpha keys at times 0..1).
//
// Gradient::Evaluate(t): the colour keys and the alpha keys blended linearly between the two keys
// around t (t held to 0..1); before the first key or after the last, that key's value.
#include <algorithm>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

enum class LineAlignment { View = 0, TransformZ = 1 };

enum class LineTextureMode { Stretch = 0, Tile = 1, DistributePerSegment = 2, RepeatPerSegment = 3 };

struct GradientColorKey {
    Color color = Color::White();
    float time = 0.0f;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

struct Gradient {
    std::vector<GradientColorKey> colorKeys{{Color::White(), 0.0f}, {Color::White(), 1.0f}};
    std::vector<GradientAlphaKey> alphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}};

    Color Evaluate(float time) const {
        const float t = std::clamp(time, 0.0f, 1.0f);
        Color c = Blend(
            colorKeys, t, Color::White(), [](const GradientColorKey& k) { return k.color; },
            [](const Color& a, const Color& b, float f) { return Color::Lerp(a, b, f); });
        c.a = Blend(
            alphaKeys, t, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
            [](float a, float b, float f) { return a + (b - a) * f; });
        return c;
    }

private:
    template <class K, class V, class Get, class Mix>
    static V Blend(const std::vector<K>& keys, float t, V none, Get get, Mix mix) {
        if (keys.empty()) return none;
        std::vector<K> sorted = keys;
        std::stable_sort(sorted.begin(), sorted.end(), [](const K& a, const K& b) { return a.time < b.time; });
        if (t <= sorted.front().time) return get(sorted.front());
        for (std::size_t i = 1; i < sorted.size(); ++i) {
            const K& a = sorted[i - 1];
            const K& b = sorted[i];
            if (t > b.time) continue;
            const float span = b.time - a.time;
            return span > 0.0f ? mix(get(a), get(b), (t - a.time) / span) : get(b);
        }
        return get(sorted.back());
    }
};

}  // namespace Engine
