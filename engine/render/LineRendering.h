#pragma once
// Settings records of line renderers: how a line faces the camera, how its texture runs along it,
// and a colour gradient (colour and alpha keys at times 0..1).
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
};

}  // namespace Engine
