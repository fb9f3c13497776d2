#pragma once
// A renderer type with the settable values of a line renderer and no drawing of its own: the values
// are only stored, baking and setting points do nothing, and reading points back is not supported.
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/camera/Camera.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRendering.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Tools::Meshes {

class UltimateLineRenderer : public Engine::Renderer {
public:
    void BakeMesh(Engine::Mesh& /*mesh*/, Engine::Camera* /*camera*/, bool /*useTransform*/) {}
    void BakeMesh(Engine::Mesh& /*mesh*/, bool /*useTransform*/) {}
    void SetPosition(int /*index*/, const Engine::Vector3& /*position*/) {}
    void SetPositions(const std::vector<Engine::Vector3>& /*positions*/) {}
    void Simplify(float /*tolerance*/) {}
    // Both throw Architecture::NotImplementedException "Not Implemented".
    Engine::Vector3 GetPosition(int index) const;
    int GetPositions(std::vector<Engine::Vector3>& positions) const;

    Engine::LineAlignment alignment = Engine::LineAlignment::View;
    Engine::LineTextureMode textureMode = Engine::LineTextureMode::Stretch;
    bool generateLightingData = false;
    int positionCount = 0;
    Engine::Color startColor = Engine::Color::White();
    Engine::Color endColor = Engine::Color::White();
    bool loop = false;
    bool useWorldSpace = true;
    int numCapVertices = 0;
    int numCornerVertices = 0;
    float widthMultiplier = 1.0f;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Engine::AnimationCurve widthCurve = Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    Engine::Gradient colorGradient;
};

}  // namespace Tools::Meshes
