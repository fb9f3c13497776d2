#pragma once
// Draws the predicted flight path of a body with a line renderer: positions every 0.1 s over 3 s from
// the body's position, under gravity and drag. Every frame it follows the body's own velocity while
// the body is not kinematic; aiming code calls Predict with the velocity a throw would give. A hidden
// line (SetActive(false)) receives no points.
#include "CommonCode/Tools/Drawing/OffsetType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"

namespace Tools::Drawing {

class TrajectoryDrawer : public Engine::Component {
public:
    static constexpr float PredictSeconds = 3.0f;
    static constexpr float PredictStep = 0.1f;

    void OnFrame() override;

    void Predict(const Engine::Vector3& velocity);
    // Shows or hides the line.
    void SetActive(bool state);

    Engine::Ref<Engine::LineRenderer> _lineRenderer;
    OffsetType _space = OffsetType::Global;
    Engine::Vector3 _offset;  // kept with the scene; not used
    Engine::Ref<Engine::Rigidbody> _rigidbody;
};

}  // namespace Tools::Drawing
