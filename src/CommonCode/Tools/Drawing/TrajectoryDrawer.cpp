/*
 * Turns a velocity into line points: Predict samples the body's flight, converts the samples if
 * the space setting asks for it, and replaces the line's points. OnFrame is just another caller of
 * Predict.
 */
#include "CommonCode/Tools/Drawing/TrajectoryDrawer.h"

#include "CommonCode/Portable/Extensions/RigidbodyExtensions.h"
#include "engine/core/Transform.h"

namespace Tools::Drawing {

ENGINE_TYPE(TrajectoryDrawer, "Tools.Drawing.TrajectoryDrawer");

void TrajectoryDrawer::OnFrame() {
    const Engine::Rigidbody* body = _rigidbody.Get();
    // A kinematic body is skipped here, so points set by a direct Predict call are not
    // overwritten.
    if (body && !body->IsKinematic()) Predict(body->Velocity());
}

void TrajectoryDrawer::Predict(const Engine::Vector3& velocity) {
    Engine::LineRenderer* line = _lineRenderer.Get();
    const Engine::Rigidbody* body = _rigidbody.Get();
    if (!line || !line->Enabled() || !body) return;
    std::vector<Engine::Vector3> points =
        Extensions::RigidbodyExtensions::TrajectoryTime(*body, velocity, PredictSeconds, PredictStep);
    // Global makes the points relative to this object; other settings pass the samples on as
    // computed.
    if (_space == OffsetType::Global)
        for (Engine::Vector3& p : points) p = GetTransform().InverseTransformPoint(p);
    line->SetPositions(std::move(points));
}

void TrajectoryDrawer::SetActive(bool state) {
    if (Engine::LineRenderer* line = _lineRenderer.Get()) line->SetEnabled(state);
}

}  // namespace Tools::Drawing
